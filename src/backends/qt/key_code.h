// A Qt key event as the forms runtime's key code (forms/keys.h).
#pragma once

#include <cstdint>

class QKeyEvent;

namespace desktop {

// The code of the key pressed; 0 for a key the runtime has no code for. Qt names the
// character a key types, so + and - are found on whichever key the layout puts them.
int16_t keyCodeOf(const QKeyEvent& e);

}  // namespace desktop
