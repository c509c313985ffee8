// A top-level window of the program. Left, top, width and height are twips, as the
// program reads and writes them; the window itself covers whole pixels.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour.h"
#include "forms/controls.h"
#include "forms/form_view.h"
#include "forms/icon.h"
#include "forms/image.h"
#include "forms/keys.h"
#include "forms/menu.h"
#include "forms/mouse.h"
#include "forms/region.h"
#include "forms/timer.h"

namespace forms {

enum class WindowState : int16_t { Normal = 0, Minimized = 1 };

// None: the skinned windows, which draw their own frame. FixedSingle: a dialog in the
// desktop's frame with a close box, neither resizable nor minimizable.
enum class BorderStyle { None, FixedSingle };

// The unit of the places and sizes of a form's controls.
enum class ScaleMode { Pixels, Twips };

// How many twips a screen pixel spans, read once from the desktop.
struct TwipsPerPixel {
    float x = 15.0f;
    float y = 15.0f;
};

// The form itself hears the mouse where no control lies.
class Form : public MouseEvents {
public:
    Form(std::string name, TwipsPerPixel tpp);
    // A dialog: a fixed frame, its controls placed in twips, in this font unless they set
    // their own.
    struct Dialog {
        Font font;
    };
    Form(std::string name, TwipsPerPixel tpp, Dialog dialog);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& name() const { return name_; }
    TwipsPerPixel twipsPerPixel() const { return tpp_; }

    BorderStyle borderStyle() const { return border_; }
    ScaleMode scaleMode() const { return scale_; }
    // The font the form's controls start with.
    const Font& font() const { return font_; }

    // Place and size in twips: of the whole window for a borderless form, of the area inside
    // the desktop's frame for a dialog (the frame's size is the desktop's).
    float left() const { return static_cast<float>(px_.x) * tpp_.x; }
    float top() const { return static_cast<float>(px_.y) * tpp_.y; }
    float width() const { return static_cast<float>(px_.w) * tpp_.x; }
    float height() const { return static_cast<float>(px_.h) * tpp_.y; }
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);
    // The window's place and size in screen pixels.
    const Rect& pixelBounds() const { return px_; }
    // Inner size in pixels, as the skinned windows have no border.
    float scaleWidth() const { return static_cast<float>(px_.w); }
    float scaleHeight() const { return static_cast<float>(px_.h); }

    // How many device pixels each client pixel spans, both ways: the whole-number scale of
    // the monitor the window is on, which the backend sets. The program's places, sizes and
    // pointer positions are client pixels at every scale; only the window's place is a
    // device position, so that a place means the same spot on any monitor.
    int32_t scale() const { return pixelScale_; }
    void setScale(int32_t n);
    // The scale of the monitor the window has just come to, or whose scale changed: it is
    // placed on that monitor by rescaledPlace (rescaled_place.h), so that it stays whole there.
    void setScaleOn(int32_t n, const Rect& monitor);
    // The native window's place and size in device pixels.
    Rect deviceBounds() const { return {px_.x, px_.y, px_.w * pixelScale_, px_.h * pixelScale_}; }
    Rect toDevice(const Rect& client) const;
    // The client pixel that holds a device pixel of the window (outside it too).
    Point fromDevice(Point device) const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    const Icon& icon() const { return icon_; }
    void setIcon(Icon icon);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void show();
    void hide();
    WindowState windowState() const { return state_; }
    void setWindowState(WindowState s) { state_ = s; }

    // The background: the back colour with the picture at the top-left corner.
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour c);
    const std::shared_ptr<const Image>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Image> picture);
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // What the window shows under its controls: the background and whatever was painted
    // over it since. Also the image the form's pixels are read from.
    const Image& surface() const { return surface_; }
    // The paint-picture operation, as a 1:1 copy of a rectangle of `picture`.
    void paintPicture(const Image& picture, const Rect& to, int32_t fromX, int32_t fromY);

    // The window's shape; nothing means the whole rectangle.
    const std::optional<Region>& region() const { return region_; }
    // False when the window refused the shape; the form then has none, as its window.
    bool setRegion(Region r);

    // Controls in the order they were created; labels are drawn first, picture boxes above.
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<Timer*>& timers() const { return timers_; }

    std::function<void()> onLoad;
    std::function<void()> onUnload;
    // The user asked the window to close (its close box, or Escape in a dialog).
    void closeRequested();
    // Set by whoever loaded the form: unloads it.
    std::function<void()> onCloseRequest;
    // The mouse wheel turned over the window, wherever it lies: the whole window hears it,
    // its controls too. Notches are whole steps of the wheel, positive away from the user.
    std::function<void(int32_t Notches, int16_t Shift)> onMouseWheel;
    // A key went down while the window has the keyboard (forms/keys.h).
    KeyHandler onKeyDown;

    // Pops the menu up at the pointer, from this form's window, and runs the click of the
    // item chosen, if any, once the menu has closed.
    void popupMenu(const Menu& menu);

    // The window that shows this form; set by the backend, may be null.
    void attach(FormView* view) { view_ = view; }
    // These client pixels must be shown again.
    void invalidate(const Rect& area) const;
    void controlChanged(const Control& control) const;
    // The window manager or the user moved the window to this top-left corner (pixels).
    void windowMoved(Point topLeft) { px_.x = topLeft.x; px_.y = topLeft.y; }

    // Pointer input from the window, in client pixels. A press that the desktop counts as
    // the second of a double-click passes `secondClick`. A disabled form hears nothing.
    void pointerPressed(Point at, int16_t button, int16_t shift, bool secondClick);
    void pointerMoved(Point at, int16_t buttons, int16_t shift);
    void pointerReleased(Point at, int16_t button, int16_t shift);
    // The pointer left the window with no button held (a backend tells no leave while one
    // is): the form hears a move over its bare surface at the last point it heard, as if the
    // pointer had crossed it on the way out, so that what lit up under the pointer goes out.
    void pointerLeft();
    // The wheel turned by whole notches with the pointer at `at`.
    void pointerWheel(Point at, int32_t notches, int16_t shift);
    // A key went down while the window has the keyboard. A disabled form hears nothing.
    void keyPressed(int16_t keyCode, int16_t shift);
    // Ends the current press: its release and click are not delivered.
    void releaseCapture() { capture_ = {}; }
    // The topmost shown control under `at`; picture boxes lie above labels. Null: the form.
    Control* controlAt(Point at) const;
    // A timer that ticks with the form's; before the backend runs the form's timers.
    void addTimer(Timer& t) { timers_.push_back(&t); }

private:
    friend class Control;
    void resizeSurface();
    void notifyGeometry() const;

    std::string name_;
    TwipsPerPixel tpp_;
    BorderStyle border_ = BorderStyle::None;
    ScaleMode scale_ = ScaleMode::Pixels;
    Font font_;
    Rect px_;
    int32_t pixelScale_ = 1;
    std::string caption_;
    Icon icon_;
    bool enabled_ = true;
    bool visible_ = false;
    WindowState state_ = WindowState::Normal;
    Colour backColour_ = kButtonFace;
    std::shared_ptr<const Image> picture_;
    bool autoRedraw_ = false;
    Image surface_;
    std::optional<Region> region_;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    FormView* view_ = nullptr;

    // Who hears the mouse: a control, or the form itself when `control` is null.
    struct Receiver {
        Control* control = nullptr;
        bool operator==(const Receiver&) const = default;
    };
    MouseEvents& events(Receiver r) { return r.control ? static_cast<MouseEvents&>(*r.control) : *this; }
    void deliver(const MouseHandler& handler, Receiver r, Point at, int16_t button, int16_t shift) const;
    struct Capture {
        bool active = false;
        Receiver receiver;
        int16_t buttons = 0;   // held since the press
        bool clickable = false;  // a left press that may end in a click
    };
    Capture capture_;
    Point lastPointer_;
    // The receiver of the last left press, which a second click must hit to double-click.
    std::optional<Receiver> lastLeftPress_;
};

// Starts a program's start-up form: its load event runs, then the form is shown.
void runStartupForm(Form& form);

}  // namespace forms
