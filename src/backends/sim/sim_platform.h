// The in-memory platform that tests drive: a virtual desktop of pixels, scripted message
// boxes, a clock the test advances, and an end of the program that a test can catch.
//
// Implements: [x] cursor and screen pixels (several screens, negative coordinates)
//             [x] message boxes  [x] ending  [x] pictures (BMP)  [x] timers on a clock
//             [x] window stacking and the pointer (sim_windows.h)  [x] a typed settings store
//             [x] a notification area whose host starts and quits  [x] profile files (the portable reader)
//             [x] a clipboard that records its texts  [x] desktop notices, recorded
//             [x] monitor colour profiles, each a conversion the test gives
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backends/sim/sim_windows.h"
#include "forms/form.h"
#include "platform/files.h"
#include "platform/local_data_files.h"
#include "platform/local_file_system.h"
#include "platform/profile.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace sim {

// Thrown where the program ends, with its exit status; the program itself never catches it.
struct ProgramEnded {
    int status = 0;
};

class Desktop : public platform::Screen {
public:
    // Adds a screen of the virtual desktop, filled with one colour, whose windows are drawn
    // at `scale` device pixels to a client pixel; the first is the primary.
    void addScreen(const forms::Rect& area, forms::Colour fill = 0, int32_t scale = 1);
    // The scale of the screen that holds the point, else of the primary screen.
    int32_t scaleAt(forms::Point p) const;
    void fillRect(const forms::Rect& area, forms::Colour c);
    void setPixel(forms::Point p, forms::Colour c);
    // Puts a picture on the desktop with its top-left corner at `at`.
    void paint(const forms::Image& picture, forms::Point at);
    void setCursor(forms::Point p) { cursor_ = p; }
    void setTwipsPerPixel(forms::TwipsPerPixel tpp) { tpp_ = tpp; }
    // Makes every pixel read fail, as on a desktop the program may not read.
    void setUnreadable(bool on) { unreadable_ = on; }
    // A desktop that shares its screen with consent: what it offers, a notice for the user,
    // what asking again does, and the colour its own pick answers (nothing: cancelled).
    void setAccess(const platform::ScreenAccess& access) { access_ = access; }
    void tell(const std::string& notice) { notice_ = notice; }
    std::function<void()> onAskAgain;
    void setPickOnce(std::optional<forms::Colour> answer) { pickAnswer_ = answer; }
    int picksOnce = 0;
    // A desktop whose pictures come by themselves: a new one came.
    void sendPicture() { newPicture_ = true; }

    forms::Point cursorPos() override { return cursor_; }
    std::optional<forms::Colour> pixel(forms::Point p) override;
    void copy(const forms::Rect& from, forms::Image& into) override;
    forms::TwipsPerPixel twipsPerPixel() override { return tpp_; }
    std::vector<forms::Rect> monitors() override;
    platform::ScreenAccess access() override { return access_; }
    std::string takeNotice() override { return std::exchange(notice_, {}); }
    void askAgain() override {
        if (onAskAgain) onAskAgain();
    }
    std::optional<forms::Colour> pickOnce() override {
        ++picksOnce;
        return pickAnswer_;
    }
    bool takeNewPicture() override { return std::exchange(newPicture_, false); }

private:
    bool onScreen(forms::Point p) const;
    std::vector<forms::Rect> screens_;
    std::vector<int32_t> scales_;
    forms::Rect extent_;
    forms::Image pixels_;  // covers extent_
    forms::Point cursor_;
    forms::TwipsPerPixel tpp_;
    bool unreadable_ = false;
    platform::ScreenAccess access_;
    std::string notice_;
    std::optional<forms::Colour> pickAnswer_;
    bool newPicture_ = false;
};

struct Message {
    std::string text;
    int style = 0;
    std::string title;
};

// A text box as the user saw it: its question, and what its check said of each text the
// field held, the first one included.
struct TextAsked {
    std::string title, prompt, text;
    std::vector<std::string> typed;
    std::vector<platform::TextCheck> checks;
};

// What the user does in a text box: types these texts in turn into the field, then presses
// OK, or cancels.
struct TextAnswer {
    std::vector<std::string> typed;
    bool ok = true;
};

class Dialogs : public platform::Dialogs {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    // Answered from saveAnswers, first in first out; a dialog without an answer is cancelled.
    std::optional<std::string> saveFileName(const std::string& title, const std::string& suggestedName,
                                            const platform::FileType& type) override;
    std::vector<Message> shown;
    struct SaveQuestion {
        std::string title;
        std::string suggestedName;
        platform::FileType type;
    };
    // Every save dialog opened, and the paths the user chooses in the next ones (nothing: cancel).
    std::vector<SaveQuestion> saveAsked;
    std::deque<std::optional<std::string>> saveAnswers;
    // Runs while a save dialog is open, as the events of its nested loop would.
    std::function<void(const SaveQuestion&)> whileSaveOpen;
    // Runs while a box is open, as the events of a nested message loop would.
    std::function<void(const Message&)> whileOpen;

    // Answers with the first of textAnswers, or cancels when there is none left.
    std::optional<std::string> askText(const platform::TextQuestion& question) override;
    std::vector<TextAnswer> textAnswers;
    std::vector<TextAsked> textsAsked;
    // Answered from openAnswers as the save dialog is; every open dialog's title is kept.
    std::optional<std::string> openFileName(const std::string& title,
                                            const std::vector<platform::FileType>& types) override;
    std::vector<std::string> openAsked;
    std::vector<platform::FileType> openTypes;
    std::deque<std::optional<std::string>> openAnswers;
    // The buttons the user presses in the next boxes that ask Yes or No (kAnswerYes, or 7 for
    // No); a box asked with none left is answered No.
    std::deque<int> boxAnswers;
};

class Process : public platform::Process {
public:
    [[noreturn]] void end(int status) override;
    bool ended = false;
    int status = 0;  // the exit status, once ended
};

class Pictures : public platform::Pictures {
public:
    explicit Pictures(const platform::Files& files) : files_(files) {}
    std::shared_ptr<const forms::Image> load(const std::string& path) override;
    // Keeps the image in `encoded` and answers a short text of its size ("PNG 95x51"), so
    // that tests compare pictures rather than a codec's bytes; nothing while failEncoding.
    std::optional<std::string> encodePng(const forms::Image& image) override;
    std::vector<forms::Image> encoded;
    bool failEncoding = false;

private:
    const platform::Files& files_;
};

// The settings store in memory, typed as in the registry. A test puts in a value of any
// type with set() (a number, a text without its NUL, an expandable string) and reads what
// the program stored with query() or values(). The writes of a batch are held, as the
// settings file holds them, and stored only when it is committed.
class Settings : public platform::SettingsStore {
public:
    struct Stored {
        std::string keyPath;
        std::string name;
        platform::StoredValue value;
    };

    std::optional<platform::StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) override;
    void set(uint32_t root, std::string_view keyPath, std::string_view name,
             const platform::StoredValue& value) override;
    void begin() override;
    void commit() override;
    void rollback() override { batch_.reset(); }
    std::optional<platform::SetAside> takeSetAside() override { return std::exchange(setAside, std::nullopt); }
    // Every value stored, in the order they were first set, each name as first spelled.
    const std::vector<Stored>& values() const { return values_; }

    // A damaged settings file that the store has set aside, as the settings file does with one
    // it cannot read: the program is told of it once.
    std::optional<platform::SetAside> setAside;

private:
    std::vector<Stored>::iterator find(uint32_t root, std::string_view keyPath, std::string_view name);
    void store(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value);
    std::vector<Stored> values_;
    std::optional<std::vector<Stored>> batch_;  // the open batch's writes
};

// The real file system under the test's own drives and current folder: a test gives it
// temporary folders as volumes, and a volume whose root is missing is a drive without a medium.
class FileSystem : public platform::LocalFileSystem {
public:
    std::vector<forms::Volume> volumes() override { return volumes_; }
    std::string currentFolder() override { return current_; }

    void setVolumes(std::vector<forms::Volume> volumes) { volumes_ = std::move(volumes); }
    void setCurrentFolder(std::string folder) { current_ = std::move(folder); }

private:
    std::vector<forms::Volume> volumes_{{"/", "File System"}};
    std::string current_ = "/";
};

// The user's data files on the real file system, in a palettes' folder the test gives (none
// at first, so that no test writes outside its own folders).
class DataFiles : public platform::LocalDataFiles {
public:
    DataFiles() : LocalDataFiles("") {}
    void setPalettesFolder(std::string folder) { palettesFolder_ = std::move(folder); }
};

// The notification area: its host running or not, and the icon the program put in it.
class Tray : public platform::Tray {
public:
    void add(const forms::Icon& icon, const std::string& tip) override;
    void remove() override;
    bool shown() override { return added && hostRunning_; }
    // The host of the notification area starts or quits.
    void setHostRunning(bool running);
    // The user acts on the icon, which must be shown: the Windows message number.
    void notify(int32_t message);

    bool added = false;
    std::string tip;
    int removals = 0;  // calls of remove(), with or without an icon

private:
    bool hostRunning_ = true;
};

// The clipboard: every text and picture put on it, the last one on top; a desktop that refuses them.
class Clipboard : public platform::Clipboard {
public:
    bool setText(const std::string& text) override {
        if (refuses) return false;
        texts.push_back(text);
        return true;
    }
    bool setImage(const forms::Image& image) override {
        if (refuses) return false;
        images.push_back(image);
        return true;
    }
    std::vector<std::string> texts;
    // Every picture put on it, the last one on top.
    std::vector<forms::Image> images;
    bool refuses = false;
};

// Global hotkeys: the combinations the program holds, some of them held by another program.
class Hotkeys : public platform::Hotkeys {
public:
    bool add(int id, const platform::KeyCombination& keys, const std::string& purpose) override;
    void remove(int id) override;
    // Another program holds the combination: adding it is refused.
    void holdElsewhere(const platform::KeyCombination& keys) { elsewhere_.push_back(keys); }
    // The user presses a combination; true when the program held it and was told.
    bool press(const platform::KeyCombination& keys);
    // The combinations the program holds, by number.
    std::vector<std::pair<int, platform::KeyCombination>> held;

private:
    std::vector<platform::KeyCombination> elsewhere_;
};

// The keyboard grab: held or not, refused on request, and the user's keys and clicks.
class KeyboardGrab : public platform::KeyboardGrab {
public:
    bool take() override;
    void release() override { held = false; }
    // The user presses a key; it reaches the program only while the keyboard is held.
    void press(platform::GrabbedKey key, bool shift = false);
    // A mouse click, or the desktop giving the keyboard to another program, ends a hold.
    void endFromOutside(platform::GrabEnd how);

    bool held = false;
    bool refuse = false;  // the desktop refuses the next takes
    int takes = 0;        // successful takes
};

// Moves the simulated desktop's pointer.
class PointerWarp : public platform::PointerWarp {
public:
    explicit PointerWarp(Desktop& desktop) : desktop_(desktop) {}
    void moveTo(forms::Point p) override { desktop_.setCursor(p); }

private:
    Desktop& desktop_;
};

// The desktop's notices: each one shown, in order.
class Notifications : public platform::Notifications {
public:
    struct Notice {
        std::string title;
        std::string text;
    };
    void show(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }
    std::vector<Notice> shown;
};

// The monitors' colour profiles: an area with the conversion its profile makes, which the
// test gives and changes while the program runs; the first area that holds a point is its
// monitor's.
class MonitorProfiles : public platform::MonitorProfiles {
public:
    using Conversion = std::function<platform::SrgbColour(forms::Colour)>;
    void setProfile(const forms::Rect& area, Conversion convert) {
        removeProfile(area);
        profiles_.push_back({area, std::move(convert)});
    }
    void removeProfile(const forms::Rect& area) {
        std::erase_if(profiles_, [&](const Profiled& p) { return p.area == area; });
    }
    bool profiled(forms::Point p) override { return find(p) != nullptr; }
    std::optional<platform::SrgbColour> toSrgb(forms::Point p, forms::Colour read) override {
        ++conversions;
        const Conversion* convert = find(p);
        if (!convert) return std::nullopt;
        return (*convert)(read);
    }
    int conversions = 0;

private:
    struct Profiled {
        forms::Rect area;
        Conversion convert;
    };
    const Conversion* find(forms::Point p) const {
        for (const Profiled& profile : profiles_)
            if (profile.area.contains(p)) return &profile.convert;
        return nullptr;
    }
    std::vector<Profiled> profiles_;
};

// The Colour Details window: what it shows, where, and the user's presses and closing.
class DetailsWindow : public platform::DetailsWindow {
public:
    void show(const platform::DetailsContent& content, std::optional<forms::Point> at, int32_t scale) override;
    void hide() override { shown = false; }
    std::optional<forms::Point> place() override { return where; }
    // The user presses a line's button, double-clicks its value, closes the window (Escape).
    void press(size_t line);
    void doubleClick(size_t line);
    void close();
    // The line of this name, or nothing.
    const platform::DetailsLine* line(const std::string& name) const;

    bool shown = false;
    platform::DetailsContent content;
    std::optional<forms::Point> where;
    int32_t scale = 1;
    // Shows that changed what the window holds, which a real window repaints.
    int32_t changes = 0;
};

// The Palette window: what it shows, where, and the user's requests and closing.
class PaletteWindow : public platform::PaletteWindow {
public:
    void show(const platform::PaletteWindowContent& content, std::optional<forms::Point> at, int32_t scale) override;
    void hide() override { shown = false; }
    std::optional<forms::Point> place() override { return where; }
    // The user asks for something, as the window's buttons, lists and keys would; nothing
    // happens while the window is hidden.
    void ask(platform::PaletteRequest::Kind kind, size_t index = 0, size_t to = 0);
    // The user closes the window (its close box, Escape).
    void close();

    bool shown = false;
    platform::PaletteWindowContent content;
    std::optional<forms::Point> where;
    int32_t scale = 1;
};

// Everything one simulated run needs, with a clock for the forms' timers.
class Platform {
public:
    explicit Platform(std::string programFolder);

    Desktop desktop;
    Pointer pointer{desktop, windows};
    Windows windows{pointer, desktop};
    Dialogs dialogs;
    Process process;
    platform::Files files;
    Pictures pictures{files};
    platform::PortableProfiles profiles{files};
    Settings settings;
    FileSystem fileSystem;
    Tray tray;
    Clipboard clipboard;
    Hotkeys hotkeys;
    KeyboardGrab keyboardGrab;
    PointerWarp pointerWarp{desktop};
    Notifications notifications;
    MonitorProfiles monitorProfiles;
    DataFiles dataFiles;
    DetailsWindow details;
    PaletteWindow palettes;
    platform::Services services{desktop,    windows, dialogs,   process, pictures,     profiles,    settings,
                                fileSystem, tray,    clipboard, hotkeys, keyboardGrab, pointerWarp, notifications,
                                monitorProfiles, dataFiles, details, palettes};

    // Puts the form under the window manager and lets the clock drive its timers.
    void attach(forms::Form& form);
    // Moves the clock on, firing every timer whose interval has passed, in order.
    void advance(int32_t milliseconds);

private:
    struct Armed {
        forms::Timer* timer;
        int32_t elapsed;
    };
    std::vector<Armed> timers_;
};

}  // namespace sim
