// The native controls of a dialog's controls, one for each, kept in step with it.
//
// Implements: [x] labels as static texts (font, bold, colours, back style, alignment,
//             word wrap only when two lines high, narrowed to fit)  [x] picture boxes drawn
//             with their opacity over the back colour  [x] frames as group boxes with
//             their controls inside  [x] lines (colour, solid, dash, dot, dash-dot)
//             [x] command buttons with access keys, the focused one the default
//             [x] drive box, read again when it drops down  [x] folder list, opened by
//             Enter or a double-click  [x] file list, selected by the mouse and the arrows
//             [x] Tab order of the controls  [x] placed, drawn and lettered at the
//             dialog's scale: device rectangles, fonts at 96 dpi times the scale, pictures
//             enlarged pixel for pixel, lines as wide as a client pixel  [ ] tooltips
//             [ ] mouse events of the controls  [ ] enabled state of single controls
#pragma once

#include <windows.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "backends/win32/dialog_fonts.h"
#include "backends/win32/dialog_list_controls.h"
#include "forms/dialog_controls.h"
#include "forms/form.h"

namespace win32 {

// A colour of the program as a dialog shows it: the classic button face, which a dialog
// and its controls start with, is the system's button face.
COLORREF dialogColour(forms::Colour c);

// Posted to the dialog with a control's index in the form's order: show that control again.
constexpr UINT kFollowControl = WM_APP + 1;

class DialogControls {
public:
    // Makes a control for each of the form's controls, in the form's order (which is the
    // Tab order too), inside `dialog` or inside the group box of their frame.
    DialogControls(HWND dialog, forms::Form& form);
    DialogControls(const DialogControls&) = delete;
    DialogControls& operator=(const DialogControls&) = delete;
    // The controls' windows go with the dialog's; from now on they call nothing here.
    ~DialogControls();

    // Shows the control as it is now. Filling a list this way tells the form nothing.
    void update(const forms::Control& control);
    // The control at `index` in the form's order, shown again (after a native control
    // finished what it was doing when the runtime changed it).
    void update(size_t index);
    // Every control shown again at the form's scale, when it changed.
    void rescale();

    // A notification of a child's: true when it was one of these controls'. It may unload
    // the form, which destroys this object: return at once.
    bool command(HWND child, WORD code);
    // Enter where the dialog's keyboard found no default button: presses the focused
    // button, if a button has the focus.
    void pressFocusedButton();
    bool drawItem(const DRAWITEMSTRUCT& item);
    // The brush and colours of a static text or group box (WM_CTLCOLORSTATIC), or null.
    HBRUSH colours(HWND child, HDC dc);
    // What the form or a frame (`frame`, null for the form) shows under its controls.
    void paintBackground(HDC dc, const RECT& area, const forms::Frame* frame);
    void paintLines(HDC dc, const forms::Frame* frame) const;

    // The index of a control in the form's order, or -1.
    int indexOf(const forms::Control& control) const;
    HWND windowOf(const forms::Control& control) const;
    // The frame a group box shows, or null.
    const forms::Frame* frameOf(HWND box) const;

private:
    HWND make(forms::Control& control, HWND parent, int id);
    void showLabel(HWND w, const forms::Label& label, SIZE size);
    void showLine(const forms::Line& line);
    void drawPicture(const DRAWITEMSTRUCT& item, const forms::PictureBox& box) const;
    HBRUSH brush(COLORREF colour);
    COLORREF colourUnder(const forms::Control& control) const;
    forms::Control* controlOf(HWND w) const;

    HWND dialog_;
    forms::Form& form_;
    // The scale the controls are laid out at.
    int32_t scale_;
    std::vector<forms::Control*> controls_;
    std::unordered_map<const forms::Control*, HWND> windows_;
    std::unordered_map<HWND, forms::Control*> byWindow_;
    // Where each line was last drawn, in its parent's pixels, to show that place again.
    std::unordered_map<const forms::Control*, RECT> lineBoxes_;
    std::map<COLORREF, HBRUSH> brushes_;
    DialogFonts fonts_;
    FolderIcons folderIcons_;
};

}  // namespace win32
