// What the program needs of the operating system, each as a small interface that a
// backend implements. "Not supported here" is an explicit answer, never a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/colour.h"
#include "forms/file_system.h"
#include "forms/form.h"
#include "forms/form_slot.h"
#include "forms/geometry.h"
#include "forms/image.h"
#include "platform/settings_store.h"
#include "platform/data_files.h"

namespace platform {

// The desktop's pixels and pointer, in device pixels of the virtual screen (which may
// reach left of and above the primary screen).
// What the program can do with the desktop's pixels now.
struct ScreenAccess {
    bool live = true;          // the view shows the screen
    bool canAskAgain = false;  // no live view now, and the desktop may be asked for it again
    bool canPickOnce = false;  // the desktop picks one colour itself (pickOnce)
    bool waiting = false;      // the desktop was asked for the screen and has not answered yet
    bool operator==(const ScreenAccess&) const = default;
};

class Screen {
public:
    virtual ~Screen() = default;
    // The pointer's position; (0, 0) when it cannot be read.
    virtual forms::Point cursorPos() = 0;
    // One pixel, or nothing when it cannot be read (outside every screen).
    virtual std::optional<forms::Colour> pixel(forms::Point p) = 0;
    // Copies the rectangle `from` into `into`, resized to its size; what lies outside every
    // screen reads as black. The rectangle is taken as it is, never clamped.
    virtual void copy(const forms::Rect& from, forms::Image& into) = 0;
    virtual forms::TwipsPerPixel twipsPerPixel() = 0;
    // The monitors' areas, the primary one first; never empty.
    virtual std::vector<forms::Rect> monitors() = 0;

    // X11 and Windows always show their pixels. A Wayland desktop hands them out only through
    // a route the user agreed to, which may end while the program runs; these tell the
    // program about it, and keep their defaults on the other desktops.
    virtual ScreenAccess access() { return {}; }
    // What the user is to be told about the access since the last call, once; empty for
    // nothing. Asked at every tick, so cheap.
    virtual std::string takeNotice() { return {}; }
    // Asks the desktop for the screen once more, after the user refused or stopped sharing it.
    virtual void askAgain() {}
    // A colour the user picks on the desktop's own terms, while it waits; nothing when the
    // user cancelled or the desktop offers no such pick.
    virtual std::optional<forms::Colour> pickOnce() { return std::nullopt; }
    // Whether a new picture of the screen came since the last call. Only a route whose
    // pictures come by themselves says so (a portal's stream); where the pixels are always
    // there, the view's 250 ms redraw shows a change. Asked at every tick, so cheap.
    virtual bool takeNewPicture() { return false; }

    // The program will copy the square of this side centred on each colour it reads, at
    // once (the averaged sample): a screen may read both in one go. 1 for the pixel alone.
    virtual void sampleSquare(int32_t side) { (void)side; }
};

// The program's windows: made for the forms that are loaded while the program runs (the
// dialogs), stacked and moved. None of the stacking calls activates a window, shows a hidden
// one or changes its place, except the move the user makes.
class Windows : public forms::FormHost {
public:
    virtual ~Windows() = default;
    // Puts the window at the top of the band of always-on-top windows.
    virtual void setTopmost(forms::Form& form) = 0;
    // Takes a window out of that band and puts it above every ordinary window; a window
    // that is not in the band stays where it is.
    virtual void clearTopmost(forms::Form& form) = 0;
    // Called while the left button is down: the window follows the pointer until the
    // button is released, and returns then. Its new place is in the form's left and top.
    virtual void dragMove(forms::Form& form) = 0;
    // Whether one of the program's own windows (a skinned window, a dialog, a menu, a message
    // box) is what the user sees at this point of the screen.
    virtual bool ownWindowAt(forms::Point p) = 0;
};

// The message box style bits the program uses.
constexpr int kStyleCritical = 16;
constexpr int kStyleInformation = 64;
// The box asks a question with Yes and No; messageBox returns kAnswerYes for Yes.
constexpr int kStyleYesNo = 4;
constexpr int kStyleQuestion = 32;
constexpr int kAnswerYes = 6;

// A kind of file a save dialog offers: its name ("PNG picture") and its extension ("png").
struct FileType {
    std::string name;
    std::string extension;
};

// What a line of text asked for says of itself as it stands: what it would give, or what is
// wrong with it (empty when nothing is).
struct TextCheck {
    std::string preview;
    std::string problem;
};

// A line of text to ask for; every text in it is shown as plain text.
struct TextQuestion {
    std::string title;
    // Above the field; may run over several lines.
    std::string prompt;
    // What the field holds when the box opens.
    std::string text;
    // Asked again at each change of the field, and shown under it.
    std::function<TextCheck(const std::string&)> check;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; events, timer ticks included, go on while it is open.
    // Returns the button pressed (1 for OK).
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;

    // The desktop's own dialog that asks where to save a file of one type, offering
    // `suggestedName` in the user's pictures folder; the path chosen (UTF-8), or nothing when
    // the user cancelled. Modal as the box is, with the events going on.
    virtual std::optional<std::string> saveFileName(const std::string& title, const std::string& suggestedName,
                                                    const FileType& type) = 0;

    // A modal box with the question's field, its check under it, OK and Cancel; events go
    // on while it is open as for a message box. The text when OK was pressed, whatever its
    // check says; nothing when the box was cancelled or closed.
    virtual std::optional<std::string> askText(const TextQuestion& question) = 0;

    // The desktop's own dialog that asks which existing file to open, offering the types
    // given (and every file), in the user's documents folder; the path chosen (UTF-8), or
    // nothing when the user cancelled. Modal as the box is, with the events going on.
    virtual std::optional<std::string> openFileName(const std::string& title, const std::vector<FileType>& types) = 0;
};

class Process {
public:
    virtual ~Process() = default;
    // Ends the program at once with the exit status given (EXIT_SUCCESS, or EXIT_FAILURE
    // when it could not run): no further handler runs.
    [[noreturn]] virtual void end(int status) = 0;
};

class Pictures {
public:
    virtual ~Pictures() = default;
    // Loads a picture file; nothing when the file cannot be read or is no picture.
    virtual std::shared_ptr<const forms::Image> load(const std::string& path) = 0;
    // The image as a PNG file, opaque and compressed by the system's own encoder; nothing
    // when the system could not encode it.
    virtual std::optional<std::string> encodePng(const forms::Image& image) = 0;
};

// Profile (INI) files, which the skins are.
class Profiles {
public:
    virtual ~Profiles() = default;
    // Reads `key` of `section` from the profile file at `path` as the Windows profile API
    // does (platform/profile.h); the default when the file, the section or the key is absent.
    virtual std::string read(const std::string& path, std::string_view section, std::string_view key,
                             std::string_view defaultValue) = 0;
};

// The Windows mouse messages that the tray icon's notifications are numbered by
// (WM_MOUSEMOVE, WM_LBUTTONDOWN...), named apart from the macros <windows.h> gives them.
namespace mouse_message {
inline constexpr int32_t kMove = 0x200;
inline constexpr int32_t kLeftDown = 0x201;
inline constexpr int32_t kLeftUp = 0x202;
inline constexpr int32_t kLeftDoubleClick = 0x203;
inline constexpr int32_t kRightDown = 0x204;
inline constexpr int32_t kRightUp = 0x205;
inline constexpr int32_t kMiddleDown = 0x207;
}  // namespace mouse_message

// The program's icon in the desktop's notification area, which a host program (a panel or
// the window manager) provides and which may come and go while the program runs.
class Tray {
public:
    virtual ~Tray() = default;
    // Puts the icon with its tooltip into the notification area for the rest of the run,
    // now or as soon as the area appears.
    virtual void add(const forms::Icon& icon, const std::string& tip) = 0;
    // Takes the icon away; nothing happens when there is none.
    virtual void remove() = 0;
    // Whether the icon lies in a notification area now, where the user can reach it.
    virtual bool shown() = 0;
    // What the user did over the icon, as the number of the Windows mouse message
    // (mouse_message), on every desktop.
    std::function<void(int32_t message)> onNotify;
    // The icon, once added, went into a notification area or left it (its host started or
    // quit).
    std::function<void()> onShownChanged;
};

// The desktop's clipboard, from which other programs paste.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts the text (UTF-8) on the clipboard in place of what it held; false when the
    // desktop refused it.
    virtual bool setText(const std::string& text) = 0;
    // Puts the picture on the clipboard in place of what it held, as PNG and in the other
    // forms the desktop's programs paste; false when the desktop refused it.
    virtual bool setImage(const forms::Image& image) = 0;
};

// Short notices the desktop shows apart from the program's windows, for what the user would
// otherwise not see happen.
class Notifications {
public:
    virtual ~Notifications() = default;
    // Shows a notice from the program named `title` that says `text`, one line of plain text,
    // and returns at once; nothing happens, and nothing is told, where the desktop shows none.
    virtual void show(const std::string& title, const std::string& text) = 0;
};

// Modifier keys of a key combination, as bits.
namespace modifier {
inline constexpr uint32_t kCtrl = 1;
inline constexpr uint32_t kAlt = 2;
inline constexpr uint32_t kShift = 4;
inline constexpr uint32_t kSuper = 8;
}  // namespace modifier

// A key combination: modifier bits and one key, named as on the keyboard's cap: "A" to "Z",
// "0" to "9" or "F1" to "F12".
struct KeyCombination {
    uint32_t modifiers = 0;
    std::string key;
    bool operator==(const KeyCombination&) const = default;
};

// Key combinations that reach the program wherever the keyboard's focus is.
class Hotkeys {
public:
    virtual ~Hotkeys() = default;
    // Asks the desktop for the combination under the caller's number; false when it is
    // refused, most often because another program holds it. `purpose` says what it does, for
    // a desktop that lists the programs' shortcuts in its settings.
    virtual bool add(int id, const KeyCombination& keys, const std::string& purpose) = 0;
    // Gives the combination back; nothing happens for a number not added.
    virtual void remove(int id) = 0;
    // The user pressed the combination added under this number.
    std::function<void(int id)> onPressed;
};

// The keys the program reads while it holds the keyboard.
enum class GrabbedKey {
    Left, Right, Up, Down, Plus, Minus, Enter, Space, C, H, Escape,
    // The designer's bench: R sets the reference, [ and ] step the sample's size.
    R, BracketLeft, BracketRight,
    // A adds the colour under the pointer to the chosen palette.
    A,
    Other
};

// What ended a hold of the keyboard from outside the program.
enum class GrabEnd {
    LeftButton,   // the left mouse button was pressed
    OtherButton,  // another mouse button was pressed
    TakenAway,    // the desktop gave the keyboard to another program
};

// The whole keyboard for the program for a while, whichever window has the focus.
class KeyboardGrab {
public:
    virtual ~KeyboardGrab() = default;
    // Takes the keyboard; false when the desktop refuses it. Taking it while held does nothing.
    virtual bool take() = 0;
    // Gives the keyboard back; nothing happens when it is not held.
    virtual void release() = 0;
    // A key was pressed while the keyboard is held, with Shift down or not.
    std::function<void(GrabbedKey key, bool shift)> onKey;
    // The hold ended without the program, and why. The grab is released by then; the press
    // that ended it reaches no window.
    std::function<void(GrabEnd how)> onEnded;
};

// Moves the mouse pointer, as the user would.
class PointerWarp {
public:
    virtual ~PointerWarp() = default;
    // Puts the pointer at a point of the virtual screen, in device pixels.
    virtual void moveTo(forms::Point p) = 0;
};

// A colour of the screen converted from its monitor's colour profile to sRGB.
struct SrgbColour {
    forms::Colour colour = 0;
    // The monitor's colour lies outside sRGB: `colour` is the nearest, clipped.
    bool outOfGamut = false;
    bool operator==(const SrgbColour&) const = default;
};

// The colour profiles the desktop gives its monitors (ICC), and the screen's colours through them.
class MonitorProfiles {
public:
    virtual ~MonitorProfiles() = default;
    // Whether the monitor at this point of the virtual screen has a profile that can be used.
    virtual bool profiled(forms::Point p) = 0;
    // The colour just read at `p` (Screen::pixel) in sRGB, through the profile of the monitor
    // there: relative colorimetric, rounded and clipped to 0-255. Nothing where that monitor
    // has no usable profile. A screen of more than 8 bits a channel is converted from the
    // pixel's full value. Called at every tick, so cheap and without allocation.
    virtual std::optional<SrgbColour> toSrgb(forms::Point p, forms::Colour read) = 0;
};

// The Colour Details window: lines of text about the colour shown, made of the desktop's own
// widgets beside the main window.
// One line: what it tells, its value, and its button's caption (empty for none).
struct DetailsLine {
    std::string name;
    std::string value;
    std::string button;
    bool operator==(const DetailsLine&) const = default;
};

struct DetailsContent {
    // The two swatches: the colour shown (nothing when it could not be read) and the reference.
    std::optional<forms::Colour> colour;
    forms::Colour reference = 0;
    std::vector<DetailsLine> lines;
    bool operator==(const DetailsContent&) const = default;
};

class DetailsWindow {
public:
    virtual ~DetailsWindow() = default;
    // Shows the window with its content, its widgets at the scale given (the main window's),
    // its top-left corner at `place` on the virtual screen (device pixels), or where the
    // desktop puts it for nothing; never taking the keyboard from where it is. Shown already,
    // it only takes the new content, and a content of the same lines repaints only what changed.
    virtual void show(const DetailsContent& content, std::optional<forms::Point> place, int32_t scale) = 0;
    // Hides the window; nothing happens when it is hidden.
    virtual void hide() = 0;
    // The window's top-left corner now, or nothing when it never showed.
    virtual std::optional<forms::Point> place() = 0;
    // The user pressed a line's button (a click, Enter or Space), or double-clicked its value.
    std::function<void(size_t line)> onButton;
    std::function<void(size_t line)> onDoubleClick;
    // The user closed the window (its close box, Escape); it is hidden by then.
    std::function<void()> onClosed;
};

// The Palette window, made of the desktop's own widgets: the palettes in a list, the colours
// of the one chosen as swatches with their names, and buttons for what can be done.
struct PaletteWindowContent {
    std::vector<std::string> palettes;
    size_t chosen = 0;  // in `palettes`
    struct Swatch {
        forms::Colour colour = 0;
        std::string name;  // the colour's name, or its hex text for a colour without one
        bool operator==(const Swatch&) const = default;
    };
    std::vector<Swatch> colours;
    // The colour the list's selection is on; nothing for none.
    std::optional<size_t> selected;
    // The chosen palette cannot be changed (the recent colours): only Copy and Export.
    bool readOnly = false;
    // Set as Reference is offered: the program has a reference colour to set.
    bool offersReference = false;
    bool operator==(const PaletteWindowContent&) const = default;
};

// What the user asked for in the Palette window. `index` is a palette for the palettes'
// requests and a colour for the colours'; `to` is where a moved colour goes.
struct PaletteRequest {
    enum class Kind {
        Choose, NewPalette, RenamePalette, DeletePalette, DuplicatePalette,
        Select, AddColour, RenameColour, MoveColour, DeleteColour, CopyColour, Export, Import, SetReference
    };
    Kind kind = Kind::Choose;
    size_t index = 0;
    size_t to = 0;
};

class PaletteWindow {
public:
    virtual ~PaletteWindow() = default;
    // Shows the window with its content, at the scale given (the main window's), its top-left
    // corner at `place` (device pixels of the virtual screen) or where the desktop puts it for
    // nothing. Shown already, it only takes the new content, rebuilding nothing that is the same.
    virtual void show(const PaletteWindowContent& content, std::optional<forms::Point> place, int32_t scale) = 0;
    // Hides the window; nothing happens when it is hidden.
    virtual void hide() = 0;
    // The window's top-left corner now, or nothing when it never showed.
    virtual std::optional<forms::Point> place() = 0;
    std::function<void(const PaletteRequest&)> onRequest;
    // The user closed the window (its close box, Escape); it is hidden by then.
    std::function<void()> onClosed;
};

// The services one run of the program uses, owned by the backend.
struct Services {
    Screen& screen;
    Windows& windows;
    Dialogs& dialogs;
    Process& process;
    Pictures& pictures;
    Profiles& profiles;
    SettingsStore& settings;
    forms::FileSystem& fileSystem;
    Tray& tray;
    Clipboard& clipboard;
    Hotkeys& hotkeys;
    KeyboardGrab& keyboardGrab;
    PointerWarp& pointerWarp;
    Notifications& notifications;
    MonitorProfiles& monitorProfiles;
    DataFiles& dataFiles;
    DetailsWindow& details;
    PaletteWindow& palettes;
};

}  // namespace platform
