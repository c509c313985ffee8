// Texts from outside the program on every path the desktop backend shows one: a skinned
// window's tooltips, a dialog's labels, frames, buttons, lists and tooltips, and the tray's
// tip. Markup among them shows as the characters it is written with, never as rich text,
// which would read the pictures it names. Runs on a real X server with a notification area
// (shown_texts_test.sh starts both).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QThread>
#include <QToolTip>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/qt/dialog_widgets.h"
#include "backends/qt/form_window.h"
#include "backends/qt/monitor_scales.h"
#include "backends/qt/tray_icon.h"
#include "backends/qt/window_hints.h"
#include "forms/dialog_controls.h"
#include "forms/file_lists.h"

// GoogleTest shows a QString as its characters.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Markup of the kinds a skin's values, a folder's name or a volume's may hold.
const std::vector<std::string> kTexts = {
    "<b>bold</b>",
    "<img src=\"missing.png\"> a picture that is not there",
    "  <i>spaces</i>  before, between and after  ",
    "&lt;an entity&gt; & an ampersand",
    "<!DOCTYPE html><p>a document",
    "a < b > c: no tag, but one to Qt",
    "no markup at all",
};

QString qText(const std::string& text) { return QString::fromStdString(text); }

// What a widget that decides the format itself shows of `text`: the text as it stands, or
// what is left of it as rich text.
QString shownOf(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString shownBy(const QLabel& label) {
    switch (label.textFormat()) {
        case Qt::PlainText: return label.text();
        case Qt::AutoText: return shownOf(label.text());
        default: return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
    }
}

// Lets Qt run until `done` holds, for five seconds at most.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 5000) return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

// Volumes, folders and files named with the texts, as the desktop could name them.
class OutsideNames final : public forms::FileSystem {
public:
    std::vector<forms::Volume> volumes() override {
        std::vector<forms::Volume> all;
        for (size_t i = 0; i < kTexts.size(); ++i) all.push_back({i == 0 ? "/" : "/v" + std::to_string(i), kTexts[i]});
        return all;
    }
    std::string currentFolder() override { return "/outside"; }
    std::optional<std::vector<std::string>> folders(const std::string&) override { return kTexts; }
    std::optional<std::vector<std::string>> files(const std::string&) override { return kTexts; }
};

// The items a list shows.
std::vector<QString> itemsOf(const QListWidget& list) {
    std::vector<QString> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text());
    return items;
}

bool holds(const std::vector<QString>& items, const QString& text) {
    return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace

TEST(ShownTexts, SkinnedWindowTooltips) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11 && x11->connection()) << "no X display: run through shown_texts_test.sh";
    xcb_connection_t* c = x11->connection();
    const desktop::WindowHints hints(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
    forms::Form form("frmSkinned", {});
    form.setWidth(120 * 15.0f);
    form.setHeight(60 * 15.0f);
    forms::Label exit(form, "lblExit");
    exit.move(10, 10, 40, 20);
    const desktop::MonitorScales scales(c, {});
    desktop::FormWindow window(form, hints, scales);
    form.show();
    ASSERT_TRUE(waitFor([&window] { return window.isVisible(); }));

    const QPoint over(20, 20);
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        exit.setToolTipText(text);
        QHelpEvent hover(QEvent::ToolTip, over, window.mapToGlobal(over));
        QApplication::sendEvent(&window, &hover);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(shownOf(QToolTip::text()), qText(text));
        QToolTip::hideText();
    }
}

TEST(ShownTexts, DialogControls) {
    OutsideNames names;
    forms::Form form("frmDialog", {}, forms::Form::Dialog{forms::Font{}});
    forms::Label notes(form, "lblNotes");
    notes.move(60, 60, 3000, 500);
    forms::Frame frame(form, "frmInfo");
    frame.move(60, 700, 3000, 1500);
    forms::Label name(frame, "lblName");
    name.move(100, 300, 2000, 225);
    forms::CommandButton button(form, "cmdOk");
    button.move(60, 2300, 1200, 375);
    forms::DriveList drives(form, "drvList", names);
    drives.move(3200, 60, 2000, 315);
    forms::DirList folders(form, "dirList", names);
    folders.move(3200, 500, 2000, 1500);
    forms::FileList files(form, "filList", names);
    files.move(3200, 2100, 2000, 1500);
    const std::vector<forms::Control*> controls = {&notes, &frame, &name, &button, &drives, &folders, &files};
    QWidget dialog;
    desktop::DialogWidgets widgets(dialog, form);

    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        notes.setCaption(text);
        name.setCaption(text);
        frame.setCaption(text);
        button.setCaption(text);
        for (forms::Control* control : controls) {
            control->setToolTipText(text);
            widgets.update(*control);
        }

        int tips = 0;
        for (const QWidget* w : dialog.findChildren<QWidget*>()) {
            if (w->toolTip().isEmpty()) continue;
            ++tips;
            EXPECT_EQ(shownOf(w->toolTip()), qText(text)) << "the tooltip of a " << w->metaObject()->className();
        }
        EXPECT_EQ(tips, static_cast<int>(controls.size())) << "controls with a tooltip";
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        for (const QLabel* label : labels) EXPECT_EQ(shownBy(*label), qText(text));
        // Frames and buttons never take markup; their texts are checked all the same.
        EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), qText(text));
        EXPECT_EQ(dialog.findChild<QPushButton*>()->text(), qText(text));
    }

    // The lists show the names as they are; their items are never rich text.
    const auto* driveBox = dialog.findChild<QComboBox*>();
    ASSERT_EQ(driveBox->count(), static_cast<int>(kTexts.size()));
    const QList<QListWidget*> lists = dialog.findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 2);
    for (size_t i = 0; i < kTexts.size(); ++i) {
        SCOPED_TRACE(kTexts[i]);
        EXPECT_TRUE(driveBox->itemText(static_cast<int>(i)).startsWith(qText(kTexts[i]) + " ("));
        for (const QListWidget* list : lists) EXPECT_TRUE(holds(itemsOf(*list), qText(kTexts[i])));
    }
}

TEST(ShownTexts, TrayTip) {
    ASSERT_TRUE(waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
        << "no notification area: run through shown_texts_test.sh, which starts one";
    desktop::QtTray tray;
    const forms::Icon icon{{std::make_shared<forms::Image>(16, 16, 0xFF3366CC)}};
    // X11: the system tray's icon is a window of the program's, which carries the tip.
    const auto tipHolders = [] {
        std::vector<const QWidget*> found;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (!w->toolTip().isEmpty()) found.push_back(w);
        return found;
    };
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        tray.add(icon, text);
        ASSERT_TRUE(waitFor([&] { return tipHolders().size() == 1; })) << "the tray's icon shows no tip";
        EXPECT_EQ(shownOf(tipHolders().front()->toolTip()), qText(text));
        tray.remove();
        ASSERT_TRUE(waitFor([&] { return tipHolders().empty(); }));
    }
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qt(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
