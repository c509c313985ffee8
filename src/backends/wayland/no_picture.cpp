#include "backends/wayland/no_picture.h"

namespace wayland {

namespace {

// Greys, the same in any byte order.
constexpr uint32_t kStripe = 0xFF606060, kGround = 0xFF202020;
constexpr int32_t kPeriod = 12, kStripeWidth = 3;

}  // namespace

void hatchNoPicture(const forms::Rect& area, const forms::Rect& from, forms::Image& into) {
    const forms::Rect part = area.intersected(from);
    for (int32_t y = part.y; y < part.bottom(); ++y) {
        uint32_t* row = into.row(y - from.y);
        for (int32_t x = part.x; x < part.right(); ++x) {
            // Desktop coordinates may be negative: the remainder is taken as a modulus.
            const int32_t phase = ((x + y) % kPeriod + kPeriod) % kPeriod;
            row[x - from.x] = phase < kStripeWidth ? kStripe : kGround;
        }
    }
}

}  // namespace wayland
