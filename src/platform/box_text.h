// The text a message box shows: no run without a space in it wider than a box can be.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The most characters a run without spaces keeps in a message box: a path of this length
// still fits a box on a screen of 1024 pixels at every scale the box's font has.
inline constexpr size_t kLongestBoxRun = 80;

// `text` (UTF-8) with each run of more than `longest` characters between spaces or line
// ends shortened in its middle to `longest`, an ellipsis ("…") standing for what was left
// out: the start of a long path and its last part (the file's name) stay. The desktops wrap
// a box's text at spaces only, so such a run, a path most often, would make the box wider
// than the screen.
std::string boxText(std::string_view text, size_t longest = kLongestBoxRun);

}  // namespace platform
