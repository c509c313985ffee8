// The program's own pictures, built into it: the window icon and the about box's picture.
#pragma once

#include <memory>

#include "forms/icon.h"
#include "forms/image.h"

// The program's icon, for its windows, its about box and the notification area: 16, 32 and
// 48 pixels, smallest first.
forms::Icon ProgramIcon();

// The about box's 32 x 32 picture, with its opacity (0xAARRGGBB), as an icon's.
std::shared_ptr<const forms::Image> AboutPicture();
