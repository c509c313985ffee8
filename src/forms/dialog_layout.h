// How a dialog's controls and texts are laid out, the same on every desktop: where a control
// lies in the window that holds it, and how a label's text is fitted to the label.
#pragma once

#include <cstdint>
#include <functional>

#include "forms/controls.h"
#include "forms/geometry.h"

namespace forms {

// The top-left corner of the window a control lies in (the dialog, or its frame's box), in
// the form's client pixels.
Point containerOrigin(const Control& c);
// The control's rectangle in the window it lies in, in client pixels.
Rect placeInContainer(const Control& c);

// A label less than two lines high keeps its text on one line: a word carried to a second
// line would not show at all.
bool labelWraps(int32_t labelHeight, int32_t lineSpacing);

// The desktop's substitute for a face it lacks is mostly wider than the face the dialog was
// laid out for, and a text would lose its end or its second line. Such a text is narrowed
// just enough to fit its label instead: the widest stretch (in percent of the font's width,
// from 100 down to 80) for which `fits` holds, else the narrowest.
int32_t fittedStretch(const std::function<bool(int32_t stretch)>& fits);

}  // namespace forms
