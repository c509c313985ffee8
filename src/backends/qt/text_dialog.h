// A line of text asked for in a modal box of Qt's own widgets: the question's prompt, a
// field, the check of the field as it stands, OK and Cancel.
//
// Implements: [x] plain texts everywhere  [x] the check at each change  [x] the owner's
//             scale  [x] transient for the owner, above every window  [ ] a multi-line field
#pragma once

#include <optional>
#include <string>

#include "backends/qt/window_hints.h"
#include "platform/services.h"

namespace desktop {

class FormWindow;

// `owner` may be null; the box then has scale 1 and no transient parent.
std::optional<std::string> askTextInBox(const platform::TextQuestion& question, const WindowHints& hints, FormWindow* owner);

}  // namespace desktop
