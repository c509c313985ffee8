// A form's icon as the desktop takes it: icon handles of the sizes it asks for.
//
// Implements: [x] 32-bit icons with their opacity  [x] the size nearest the one asked for
#pragma once

#include <windows.h>

#include "forms/icon.h"

namespace win32 {

// An icon handle drawn from the picture of `icon` that best fits `size` pixels: the
// smallest as large, else the largest. Null for an empty icon; the caller destroys it.
HICON makeIconHandle(const forms::Icon& icon, int size);

}  // namespace win32
