// Prints the text of the X selection PRIMARY, what was last selected with the mouse, for the
// desktop tests to read what a window shows. Ends with status 1 when nothing is selected.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication app(argc, argv);
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (text.isEmpty()) return 1;
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
