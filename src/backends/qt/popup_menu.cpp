// Implements: [x] captions with access keys  [x] separators  [x] disabled items  [x] scale
//             [x] submenus  [x] check marks  [x] small pictures  [x] hidden items
#include "backends/qt/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>

#include <map>
#include <vector>

#include "backends/qt/desktop_font.h"

namespace desktop {

namespace {

// The menu draws it at the style's icon size, which follows the monitor's scale.
QIcon iconOf(const forms::Image& picture) {
    // The picture's rows are 0xFFRRGGBB words, as QImage's 32-bit RGB format holds them.
    const QImage image(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                       picture.width() * 4, QImage::Format_RGB32);
    return QIcon(QPixmap::fromImage(image));
}

// Qt takes "&" for the access key as the program writes it.
void fill(QMenu& menu, const std::vector<forms::MenuItem*>& items,
          std::map<const QAction*, const forms::MenuItem*>& chosen) {
    for (const forms::MenuItem* item : items) {
        if (!item->visible()) continue;
        QAction* action = nullptr;
        if (item->separator()) {
            action = menu.addSeparator();
        } else if (item->submenu()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item->caption()));
            sub->setFont(menu.font());
            fill(*sub, item->items(), chosen);
            action = sub->menuAction();
        } else {
            action = menu.addAction(QString::fromStdString(item->caption()));
            action->setCheckable(item->checked());
            action->setChecked(item->checked());
            chosen[action] = item;
        }
        if (item->picture()) action->setIcon(iconOf(*item->picture()));
        action->setEnabled(item->enabled());
    }
}

}  // namespace

const forms::MenuItem* popUpMenu(const forms::Menu& menu, int32_t scale) {
    QMenu popup;
    popup.setFont(desktopFontAt(scale));
    std::map<const QAction*, const forms::MenuItem*> chosen;
    fill(popup, menu.items(), chosen);
    const auto found = chosen.find(popup.exec(QCursor::pos()));
    return found == chosen.end() ? nullptr : found->second;
}

}  // namespace desktop
