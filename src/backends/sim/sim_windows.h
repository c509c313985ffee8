// The simulated window manager and pointer: a stack of windows with a band of always-on-top
// windows above the ordinary ones, other applications' windows to cover the program's, the
// active window that hears the keys, and a pointer that tests press, move and release at
// screen positions.
//
// Implements: [x] topmost band and ordinary band  [x] activation by a press, the program's
//             windows too, and the keys typed into the active window
//             [x] shapes and hidden windows in the hit test  [x] the modal move of a window
//             [x] windows of the forms loaded later  [x] popup menus the test answers
//             [x] the scale of the screen a window lies on
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/form_view.h"
#include "forms/mouse.h"
#include "platform/services.h"

namespace sim {

class Desktop;

struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    forms::Point at;
    int16_t button = forms::vbLeftButton;
    bool secondClick = false;
};

class Pointer;

// A popup menu as the user saw it.
struct PoppedMenu {
    std::string owner;  // the form that popped it up
    forms::Point at;    // the pointer's screen position
    // The items of the menu itself, hidden ones left out.
    std::vector<std::string> captions;
    std::vector<bool> enabled;
    // Every item shown, submenus' items too, as its path: "Colour Format/#RRGGBB".
    std::vector<std::string> paths;
    // The paths of the items with a check mark, and of those with a picture.
    std::vector<std::string> checked;
    std::vector<std::string> pictured;
};

class Windows : public platform::Windows {
    friend class Pointer;

public:
    Windows(Pointer& pointer, const Desktop& desktop) : pointer_(pointer), desktop_(desktop) {}

    // Puts one of the program's forms under management; a form comes to the top of its
    // band whenever it is shown.
    void manage(forms::Form& form);
    // Another application's ordinary window, shown on top of the ordinary band; returns its id.
    int addWindow(std::string name, const forms::Rect& area);
    // The user activates another application's window: it comes to the top of its band.
    void activate(int id);
    // The window that has the keyboard: another application's by its id, or one of the
    // program's, which a press on it activates (hasKeyboard).
    std::optional<int> activeWindow() const { return active_; }
    bool hasKeyboard(const forms::Form& form) const;
    // A press on the form gives it the keyboard, as any desktop's click does.
    void pressed(forms::Form& form);

    // The user types a key (forms/keys.h) with the Shift argument's keys held: the window
    // that has the keyboard hears it.
    void type(int16_t keyCode, int16_t shift = 0);
    struct Typed {
        int window = 0;  // another application's window
        int16_t keyCode = 0;
        int16_t shift = 0;
    };
    // The keys that went to other applications' windows, in order.
    std::vector<Typed> typedElsewhere;

    bool isTopmost(const forms::Form& form) const;
    // Names from the top of the stack down, hidden forms included.
    std::vector<std::string> stack() const;
    // The form that takes the pointer at a screen point, or null (another window, or nothing).
    forms::Form* formAt(forms::Point p) const;
    // The window of another application under the point, if one is topmost there.
    std::optional<int> windowAt(forms::Point p) const;

    // The stacking calls made, in order: "setTopmost frmMain", "clearTopmost frmMain".
    std::vector<std::string> calls;

    // Every menu popped up, in order, and what the user does with the next ones: the
    // caption of the item to choose, or "" to dismiss the menu; an item of a submenu is
    // chosen by its path, "Colour Format/#RRGGBB". With no answer left, a menu is dismissed.
    // A disabled item cannot be chosen, nor can the items of a disabled submenu: choosing
    // one dismisses the menu.
    std::vector<PoppedMenu> menus;
    std::deque<std::string> menuAnswers;
    // Runs while a menu is open, as the events of its nested loop would.
    std::function<void()> whileMenuOpen;

    void open(forms::Form& form) override;
    void close(forms::Form& form) override;
    // Whether the form has a window now.
    bool isOpen(const forms::Form& form) const;

    // The most rectangles a window's shape may have; a longer one is refused, as a window
    // system short of memory refuses it. Nothing: no limit.
    std::optional<size_t> shapeLimit;

    void setTopmost(forms::Form& form) override;
    void clearTopmost(forms::Form& form) override;
    void dragMove(forms::Form& form) override;
    // The program's forms only: a menu the test answers has no place on the desktop.
    bool ownWindowAt(forms::Point p) override { return formAt(p) != nullptr; }

private:
    struct Entry {
        forms::Form* form = nullptr;  // null: another application's window
        int id = 0;
        std::string name;
        forms::Rect area;
        bool topmost = false;
    };
    class View : public forms::FormView {
    public:
        View(Windows& windows, forms::Form& form) : windows_(windows), form_(form) {}
        void geometryChanged() override { windows_.fitScale(form_); }
        void visibilityChanged() override;
        void invalidate(const forms::Rect&) override {}
        bool regionChanged() override;
        void attributesChanged() override {}
        const forms::MenuItem* popupMenu(const forms::Menu& menu) override { return windows_.popupMenu(form_, menu); }
        const forms::Form& form() const { return form_; }

    private:
        Windows& windows_;
        forms::Form& form_;
    };

    const forms::MenuItem* popupMenu(const forms::Form& owner, const forms::Menu& menu);
    size_t indexOf(const forms::Form& form) const;
    // Moves the entry to the top of the band its topmost flag names.
    void raise(size_t index);

    const Entry* entryAt(forms::Point p) const;
    // Gives the form the scale of the screen it lies on, as a desktop does once a window has
    // been placed or moved.
    void fitScale(forms::Form& form) const;

    Pointer& pointer_;
    const Desktop& desktop_;
    std::vector<Entry> stack_;  // top first; every topmost entry above every ordinary one
    std::list<View> views_;
    std::optional<int> active_;
    bool handOver_ = false;  // the window with the keyboard was hidden by the event being handled
    int nextId_ = 1;
};

class Pointer {
public:
    Pointer(Desktop& desktop, Windows& windows) : desktop_(desktop), windows_(windows) {}

    void press(forms::Point at, int16_t button = forms::vbLeftButton);
    void moveTo(forms::Point at);
    void release(int16_t button = forms::vbLeftButton);
    void click(forms::Point at, int16_t button = forms::vbLeftButton);
    void doubleClick(forms::Point at);
    // Press at `from`, move to `to` in `steps` even steps, release there.
    void drag(forms::Point from, forms::Point to, int steps = 4);
    // Turns the wheel at `at` by whole notches, positive away from the user, with the shift
    // keys given (vbShiftMask...); the form under the pointer hears it, or the one that holds a
    // press.
    void wheel(forms::Point at, int32_t notches, int16_t shift = 0);

    // For a modal loop that has taken the pointer: the next event of the gesture being
    // played, or nothing when the gesture has ended.
    std::optional<PointerEvent> take();
    // The modal loop consumed a release of these buttons.
    void consumed(int16_t buttons);

    forms::Point position() const;

private:
    void play(std::vector<PointerEvent> gesture);
    void dispatch(const PointerEvent& e);
    void deliver(const PointerEvent& e);

    Desktop& desktop_;
    Windows& windows_;
    std::deque<PointerEvent> queue_;
    forms::Form* grab_ = nullptr;  // the form that heard the press, as the X server grabs
    int16_t held_ = 0;
    forms::Point lastAt_;  // where the last event was, to tell a window the pointer left it
};

}  // namespace sim
