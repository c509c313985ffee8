// Implements: [x] captions with access keys  [x] separators  [x] disabled items
#include "backends/qt/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <vector>

namespace desktop {

std::optional<size_t> popUpMenu(const forms::Menu& menu) {
    // Qt takes "&" for the access key as the program writes it.
    QMenu popup;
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
