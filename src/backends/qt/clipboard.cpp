#include "backends/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace desktop {

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    // The X server may have handed the selection straight to another client.
    return clipboard->ownsClipboard();
}

}  // namespace desktop
