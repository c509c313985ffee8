#include "backends/wayland/frame_crop.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using forms::Image;
using forms::Point;
using forms::Rect;
using wayland::FrameView;
using wayland::PixelOrder;

// Each pixel of a frame tells where it is: red its column, green its row, blue 0x5A.
uint32_t pixelAt(int32_t x, int32_t y) { return 0xFF000000u | (uint32_t(x) << 16) | (uint32_t(y) << 8) | 0x5Au; }

// A frame in a given byte order, with `padding` bytes after each row.
struct Frame {
    std::vector<uint8_t> bytes;
    FrameView view;

    Frame(int32_t w, int32_t h, PixelOrder order, int32_t padding = 0) {
        const int32_t stride = w * 4 + padding;
        bytes.assign(static_cast<size_t>(stride) * h, 0xEE);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t p = pixelAt(x, y);
                const uint8_t r = p >> 16, g = p >> 8, b = p;
                const std::array<uint8_t, 4> inOrder = order == PixelOrder::BGRx   ? std::array<uint8_t, 4>{b, g, r, 0x11}
                                                       : order == PixelOrder::RGBx ? std::array<uint8_t, 4>{r, g, b, 0x11}
                                                       : order == PixelOrder::xRGB ? std::array<uint8_t, 4>{0x11, r, g, b}
                                                                                   : std::array<uint8_t, 4>{0x11, b, g, r};
                std::copy(inOrder.begin(), inOrder.end(), bytes.begin() + y * stride + x * 4);
            }
        view = {bytes.data(), w, h, stride, order};
    }
};

// What the image held before the crop, as it stores it.
constexpr forms::Colour kBefore = forms::rgb(0x12, 0x34, 0x56);
constexpr uint32_t kUntouched = forms::toPixel(kBefore);

Image cropped(const FrameView& frame, const Rect& area, const Rect& from) {
    Image into(from.w, from.h, kBefore);
    wayland::cropFrame(frame, area, from, into);
    return into;
}

TEST(FrameCrop, ReadsEveryByteOrderAsTheImageStoresPixels) {
    const PixelOrder kOrders[] = {PixelOrder::BGRx, PixelOrder::RGBx, PixelOrder::xRGB, PixelOrder::xBGR};
    for (const PixelOrder order : kOrders) {
        SCOPED_TRACE(static_cast<int>(order));
        for (const bool scaled : {false, true}) {
            SCOPED_TRACE(scaled ? "through the scaled path" : "at the frame's own scale");
            const Frame frame(6, 4, order);
            const Rect area = scaled ? Rect{0, 0, 3, 2} : Rect{0, 0, 6, 4};
            const Image view = cropped(frame.view, area, {1, 1, 2, 1});
            const Point at = scaled ? Point{2, 2} : Point{1, 1};
            EXPECT_EQ(view.row(0)[0], pixelAt(at.x, at.y));
        }
    }
}

TEST(FrameCrop, CutsTheMonitorsPartOfTheRectangleAndLeavesTheRest) {
    struct Case {
        const char* why;
        Rect area;  // the monitor on the desktop, the frame at its size
        Rect from;
        Rect onMonitor;  // the part of `from` the crop fills
    };
    const Case kCases[] = {
        {"inside the monitor", {0, 0, 40, 30}, {5, 7, 9, 5}, {5, 7, 9, 5}},
        {"over the right and bottom edges", {0, 0, 40, 30}, {35, 26, 9, 5}, {35, 26, 5, 4}},
        {"a monitor left of and above the primary one", {-40, -30, 40, 30}, {-3, -2, 9, 5}, {-3, -2, 3, 2}},
        {"a monitor placed right of another", {1920, 0, 40, 30}, {1915, 3, 9, 5}, {1920, 3, 4, 5}},
        {"no part on the monitor", {0, 0, 40, 30}, {50, 50, 9, 5}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Rows padded past their pixels, as a stream's stride may be.
        const Frame frame(c.area.w, c.area.h, PixelOrder::BGRx, 12);
        const Image view = cropped(frame.view, c.area, c.from);
        for (int32_t y = 0; y < c.from.h; ++y)
            for (int32_t x = 0; x < c.from.w; ++x) {
                const Point desk{c.from.x + x, c.from.y + y};
                const uint32_t want = c.onMonitor.contains(desk) ? pixelAt(desk.x - c.area.x, desk.y - c.area.y) : kUntouched;
                ASSERT_EQ(view.row(y)[x], want) << "at " << desk.x << ", " << desk.y;
            }
    }
}

TEST(FrameCrop, SamplesALargerFrameNearestSoTheViewKeepsItsSize) {
    // An output scale of 2: the monitor is 20 x 15 on the desktop, its frame 40 x 30.
    const Frame frame(40, 30, PixelOrder::BGRx);
    const Rect area{100, 0, 20, 15};
    const Image view = cropped(frame.view, area, {110, 5, 10, 10});
    ASSERT_EQ(view.width(), 10);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x) {
            const Point desk{110 + x, 5 + y};
            const uint32_t want = area.contains(desk) ? pixelAt(2 * (desk.x - 100), 2 * desk.y) : kUntouched;
            ASSERT_EQ(view.row(y)[x], want) << "at " << desk.x << ", " << desk.y;
        }
}

TEST(FrameCrop, PlacesTheStreamsCursorOnTheDesktop) {
    struct Case {
        const char* why;
        Point inFrame;
        int32_t frameW, frameH;
        Rect area;
        std::optional<Point> want;
    };
    const Case kCases[] = {
        {"the primary monitor", {10, 20}, 1920, 1080, {0, 0, 1920, 1080}, Point{10, 20}},
        {"a monitor right of the primary one", {0, 1079}, 1920, 1080, {1920, 0, 1920, 1080}, Point{1920, 1079}},
        {"a monitor left of and above it", {5, 6}, 800, 600, {-800, -600, 800, 600}, Point{-795, -594}},
        {"a frame at twice the monitor's size", {101, 51}, 3840, 2160, {1920, 0, 1920, 1080}, Point{1970, 25}},
        {"its last pixel", {3839, 2159}, 3840, 2160, {1920, 0, 1920, 1080}, Point{3839, 1079}},
        {"no frame yet: the monitor's size", {7, 8}, 0, 0, {100, 100, 10, 10}, Point{107, 108}},
        {"no frame and no monitor's size", {7, 8}, 0, 0, {100, 100, 0, 0}, std::nullopt},
        {"right of the frame, on no monitor of the stream's", {1920, 5}, 1920, 1080, {0, 0, 1920, 1080}, std::nullopt},
        {"below it", {5, 1080}, 1920, 1080, {0, 0, 1920, 1080}, std::nullopt},
        {"left of it", {-1, 5}, 1920, 1080, {0, 0, 1920, 1080}, std::nullopt},
        {"above it", {5, -1}, 1920, 1080, {0, 0, 1920, 1080}, std::nullopt},
        {"off a frame of no size yet", {10, 0}, 0, 0, {100, 100, 10, 10}, std::nullopt},
        {"a producer's numbers at the ends of the range", {INT32_MAX, INT32_MIN}, 1, 1, {INT32_MAX, INT32_MIN, 32768, 32768},
         std::nullopt},
        {"a monitor at the end of the range", {32767, 0}, 32768, 32768, {INT32_MAX - 5, 0, 32768, 32768}, Point{INT32_MAX, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(wayland::frameToDesktop(c.inFrame, c.frameW, c.frameH, c.area), c.want);
    }
}

}  // namespace
