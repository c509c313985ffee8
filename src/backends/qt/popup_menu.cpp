// Implements: [x] captions with access keys  [x] separators  [x] disabled items  [x] scale
#include "backends/qt/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <vector>

#include "backends/qt/desktop_font.h"

namespace desktop {

std::optional<size_t> popUpMenu(const forms::Menu& menu, int32_t scale) {
    // Qt takes "&" for the access key as the program writes it.
    QMenu popup;
    popup.setFont(desktopFontAt(scale));
    std::vector<const QAction*> actions;
    for (const forms::MenuItem* item : menu.items()) {
        QAction* action = item->separator() ? popup.addSeparator() : popup.addAction(QString::fromStdString(item->caption()));
        action->setEnabled(item->enabled());
        actions.push_back(action);
    }
    const QAction* chosen = popup.exec(QCursor::pos());
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen) return i;
    return std::nullopt;
}

}  // namespace desktop
