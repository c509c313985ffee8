// The lentix executable's own options, read before Qt starts or a display is opened, so that
// they answer on a machine with no display.
#pragma once

#include <optional>

namespace desktop {

// Answers --help, -h and --version on the standard output, and an unknown option or an
// argument on the standard error with the usage; returns the status to end with then.
// Nothing when the program is to start, Qt's own options left in place for Qt.
std::optional<int> answerCommandLine(int argc, char* argv[]);
// True when the arguments ask for pick mode (--pick).
bool pickModeAsked(int argc, char* argv[]);

}  // namespace desktop
