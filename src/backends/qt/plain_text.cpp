// Implements: [x] tooltips that show their characters, whatever they hold
#include "backends/qt/plain_text.h"

#include <QTextDocument>

namespace desktop {

QString plainToolTip(const std::string& text) {
    const QString plain = QString::fromStdString(text);
    // Left alone, an ordinary tip looks as the desktop's tips do, and a notification area
    // that takes the tray's tip as it stands (a StatusNotifierItem host) shows it unchanged.
    if (!Qt::mightBeRichText(plain)) return plain;
    // The escaped text holds no tag and no entity of its own; white-space:pre keeps a rich
    // tip on its lines, which Qt would otherwise wrap.
    return QStringLiteral("<p style='white-space:pre'>") + plain.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace desktop
