// Message boxes, the end of the process, profile files and (win32_pictures.h) picture files
// on Windows.
//
// Implements: [x] modal message box (the style's buttons and icon), owned by the program's
//                 active window or the main window, above it when it is topmost, its
//                 long paths shortened so that it fits the screen
//                 [x] a line of text asked for, checked as it is typed
//                 [x] immediate end  [x] profile files (the system's reader)
//                 [x] the system's save dialog, owned as the box is, in the Pictures folder
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "backends/win32/win32_pictures.h"
#include "platform/services.h"

namespace win32 {

class Win32Dialogs final : public platform::Dialogs {
public:
    // The window that owns the boxes when none of the program's is active.
    void setOwner(HWND main) { main_ = main; }
    // The box's own modal loop dispatches the timers' messages, so they keep ticking.
    int messageBox(const std::string& text, int style, const std::string& title) override;
    // Its modal loop dispatches the timers' messages too.
    std::optional<std::string> saveFileName(const std::string& title, const std::string& suggestedName,
                                            const platform::FileType& type) override;
    // A box of the system's controls (text_box.h), owned as a message box is.
    std::optional<std::string> askText(const platform::TextQuestion& question) override;
    // The system's open dialog, in the user's documents folder.
    std::optional<std::string> openFileName(const std::string& title,
                                            const std::vector<platform::FileType>& types) override;

private:
    // The program's active shown window, else the main window.
    HWND owner() const;
    HWND main_ = nullptr;
};

class Win32Process final : public platform::Process {
public:
    // Flushes the standard streams and leaves without destructors or exit handlers.
    [[noreturn]] void end(int status) override;
};

class Win32Profiles final : public platform::Profiles {
public:
    // The system's own profile reader, whose answers the portable one (platform/profile.h)
    // imitates elsewhere.
    std::string read(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view defaultValue) override;
};

}  // namespace win32
