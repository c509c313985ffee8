// Message boxes, the end of the process and picture files, through Qt.
//
// Implements: [x] modal message box (OK, critical or information icon)  [x] immediate end,
//             the clipboard handed over first
//             [x] boxes transient for the main window, above the topmost ones, at its scale
//             [x] pictures: BMP, PNG, GIF, JPEG  [ ] other message box buttons and icons
//             [x] the save dialog, Qt's own or the desktop's, owned and above like the box
//             [x] a line of text asked for, checked as it is typed
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "backends/qt/clipboard.h"
#include "backends/qt/window_hints.h"
#include "platform/services.h"

namespace desktop {

class FormWindow;

class QtDialogs final : public platform::Dialogs {
public:
    explicit QtDialogs(const WindowHints& hints) : hints_(hints) {}
    // The boxes belong to this window from now on, and take its scale; it must outlive them.
    void setOwner(FormWindow& owner) { owner_ = &owner; }
    // Its nested event loop keeps the timers ticking while it is open. The box is transient
    // for the owner and above every window, so that neither the owner nor a dialog kept
    // above the others covers it.
    int messageBox(const std::string& text, int style, const std::string& title) override;
    // The path in the file system's own encoding.
    std::optional<std::string> saveFileName(const std::string& title, const std::string& suggestedName,
                                            const platform::FileType& type) override;
    // A box of Qt's widgets (text_dialog.h), owned and placed as a message box is.
    std::optional<std::string> askText(const platform::TextQuestion& question) override;
    // Qt's own file dialog, in the user's documents folder.
    std::optional<std::string> openFileName(const std::string& title,
                                            const std::vector<platform::FileType>& types) override;

private:
    // Makes a dialog transient for the owner, above every window, before it is shown.
    void ownAndRaise(QWidget& dialog) const;
    const WindowHints& hints_;
    FormWindow* owner_ = nullptr;
};

class QtProcess final : public platform::Process {
public:
    explicit QtProcess(QtClipboard& clipboard) : clipboard_(clipboard) {}
    // Flushes the standard streams and leaves without destructors or exit handlers, once
    // `tidy` has run and the clipboard's text is handed over.
    [[noreturn]] void end(int status) override;
    // What must not be left behind however the program ends (the single instance's files).
    void atEnd(std::function<void()> tidy) { tidy_ = std::move(tidy); }

private:
    QtClipboard& clipboard_;
    std::function<void()> tidy_;
};

class QtPictures final : public platform::Pictures {
public:
    // A picture in one of the formats skins use, no side above platform::kMaxPictureSide.
    std::shared_ptr<const forms::Image> load(const std::string& path) override;
    std::optional<std::string> encodePng(const forms::Image& image) override;
};

}  // namespace desktop
