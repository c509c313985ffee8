#include "forms/colour.h"

#include <iterator>

namespace forms {

Colour systemColour(uint32_t index) {
    // The default scheme of the Windows desktop of 2001.
    static constexpr Colour kScheme[] = {
        rgb(212, 208, 200), rgb(58, 110, 165),  rgb(10, 36, 106),   rgb(128, 128, 128), rgb(212, 208, 200),
        rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(255, 255, 255),
        rgb(212, 208, 200), rgb(212, 208, 200), rgb(128, 128, 128), rgb(10, 36, 106),   rgb(255, 255, 255),
        rgb(212, 208, 200), rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),       rgb(212, 208, 200),
        rgb(255, 255, 255), rgb(64, 64, 64),    rgb(212, 208, 200), rgb(0, 0, 0),       rgb(255, 255, 225),
        rgb(181, 181, 181), rgb(0, 0, 128),     rgb(166, 202, 240), rgb(192, 192, 192),
    };
    return index < std::size(kScheme) ? kScheme[index] : 0;
}

}  // namespace forms
