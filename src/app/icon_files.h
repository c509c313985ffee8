// The files of the program's icons (Icons/ in the source tree), built into the program so
// that none can go missing: the build makes their definitions from the files.
#pragma once

#include <string_view>

namespace icon_files {

extern const std::string_view window16, window32, window48, about32;

}  // namespace icon_files
