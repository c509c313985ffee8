// The X display, tried before Qt starts: Qt's xcb platform aborts the process when it cannot
// open its display (a core dump and a hint to reinstall), before the program could say why.
#pragma once

#include <string>

namespace desktop {

// The display that Qt's xcb platform opens: the last "-display NAME" of the arguments, else
// DISPLAY; empty when neither names one.
std::string xDisplayName(int argc, char* argv[]);

// Whether the display that Qt's xcb platform would open can be opened: the one named by the
// last "-display NAME" of the arguments, else DISPLAY. Prints one line saying so when it
// cannot. True when Qt is told to use another platform, which finds its own way.
bool xDisplayOpens(int argc, char* argv[]);

}  // namespace desktop
