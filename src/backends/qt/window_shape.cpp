// Implements: [x] a region as the server's bitmap  [x] strips within one request
//             [x] refusals checked
#include "backends/qt/window_shape.h"

#include <xcb/shape.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

// The largest request that needs no BIG-REQUESTS, in bytes.
constexpr size_t kPlainRequestBytes = 65535 * 4;
constexpr size_t kPutImageHeaderBytes = 24;

// A one-bit picture laid out as the server's bitmaps are: rows padded to its scanline pad,
// each pixel a bit of a scanline unit in its bit order, the unit's bytes in its byte order.
class ServerBitmap {
public:
    ServerBitmap(const xcb_setup_t& setup, const forms::Rect& bounds) : bounds_(bounds) {
        const int32_t pad = setup.bitmap_format_scanline_pad;
        stride_ = static_cast<size_t>((bounds.w + pad - 1) / pad * pad / 8);
        bits_.assign(stride_ * static_cast<size_t>(bounds.h), 0);
        const int32_t unitBits = setup.bitmap_format_scanline_unit;
        const bool lsbBits = setup.bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
        const bool lsbBytes = setup.image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        byteOf_.resize(static_cast<size_t>(bounds.w));
        maskOf_.resize(static_cast<size_t>(bounds.w));
        for (int32_t x = 0; x < bounds.w; ++x) {
            const int32_t inUnit = x % unitBits;
            const int32_t bit = lsbBits ? inUnit : unitBits - 1 - inUnit;
            const int32_t byteInUnit = lsbBytes ? bit / 8 : unitBits / 8 - 1 - bit / 8;
            byteOf_[static_cast<size_t>(x)] = static_cast<size_t>(x - inUnit) / 8 + static_cast<size_t>(byteInUnit);
            maskOf_[static_cast<size_t>(x)] = static_cast<uint8_t>(1u << (bit % 8));
        }
    }

    // Sets the pixels of the region, band by band: a band's rows are all alike.
    void fill(const std::vector<forms::Rect>& rects) {
        std::vector<uint8_t> row(stride_);
        for (size_t i = 0; i < rects.size();) {
            std::fill(row.begin(), row.end(), uint8_t{0});
            const forms::Rect& band = rects[i];
            for (; i < rects.size() && rects[i].y == band.y; ++i)
                for (int32_t x = rects[i].x - bounds_.x; x < rects[i].right() - bounds_.x; ++x)
                    row[byteOf_[static_cast<size_t>(x)]] |= maskOf_[static_cast<size_t>(x)];
            for (int32_t y = band.y; y < band.bottom(); ++y)
                std::memcpy(&bits_[static_cast<size_t>(y - bounds_.y) * stride_], row.data(), stride_);
        }
    }

    size_t stride() const { return stride_; }
    const uint8_t* row(int32_t y) const { return &bits_[static_cast<size_t>(y) * stride_]; }

private:
    forms::Rect bounds_;
    size_t stride_ = 0;
    std::vector<uint8_t> bits_;
    std::vector<size_t> byteOf_;
    std::vector<uint8_t> maskOf_;
};

forms::Rect boundsOf(const std::vector<forms::Rect>& rects) {
    int32_t left = rects.front().x, right = rects.front().right();
    for (const forms::Rect& r : rects) {
        left = std::min(left, r.x);
        right = std::max(right, r.right());
    }
    const int32_t top = rects.front().y;
    return {left, top, right - left, rects.back().bottom() - top};
}

bool accepted(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    const Reply<xcb_generic_error_t> error(xcb_request_check(c, cookie));
    return !error;
}

bool allAccepted(xcb_connection_t* c, const std::vector<xcb_void_cookie_t>& cookies) {
    bool all = true;
    for (const xcb_void_cookie_t cookie : cookies) all = accepted(c, cookie) && all;
    return all;
}

xcb_void_cookie_t removeShape(xcb_connection_t* c, xcb_window_t window) {
    return xcb_shape_mask_checked(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_NONE);
}

// The cookies of the requests that give the window the bitmap of these rectangles.
std::vector<xcb_void_cookie_t> sendShape(xcb_connection_t* c, xcb_window_t window, const std::vector<forms::Rect>& rects) {
    const forms::Rect bounds = boundsOf(rects);
    ServerBitmap bitmap(*xcb_get_setup(c), bounds);
    bitmap.fill(rects);

    std::vector<xcb_void_cookie_t> cookies;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const auto w = static_cast<uint16_t>(bounds.w), h = static_cast<uint16_t>(bounds.h);
    cookies.push_back(xcb_create_pixmap_checked(c, 1, pixmap, window, w, h));
    cookies.push_back(xcb_create_gc_checked(c, gc, pixmap, 0, nullptr));
    const size_t maxBytes = std::min(kPlainRequestBytes, size_t{xcb_get_maximum_request_length(c)} * 4);
    const auto rowsPerRequest = static_cast<int32_t>(std::max<size_t>((maxBytes - kPutImageHeaderBytes) / bitmap.stride(), 1));
    for (int32_t y = 0; y < bounds.h; y += rowsPerRequest) {
        const int32_t rows = std::min(rowsPerRequest, bounds.h - y);
        cookies.push_back(xcb_put_image_checked(c, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc, w, static_cast<uint16_t>(rows), 0,
                                                static_cast<int16_t>(y), 0, 1,
                                                static_cast<uint32_t>(bitmap.stride() * static_cast<size_t>(rows)),
                                                bitmap.row(y)));
    }
    cookies.push_back(xcb_shape_mask_checked(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window,
                                             static_cast<int16_t>(bounds.x), static_cast<int16_t>(bounds.y), pixmap));
    cookies.push_back(xcb_free_gc_checked(c, gc));
    cookies.push_back(xcb_free_pixmap_checked(c, pixmap));
    return cookies;
}

}  // namespace

bool setWindowShape(xcb_connection_t* c, xcb_window_t window, const std::optional<forms::Region>& region) {
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (!shape || !shape->present) return true;
    if (!region) return accepted(c, removeShape(c, window));
    if (region->empty()) {
        // No rectangle at all: the window keeps no pixel, for drawing and for the mouse.
        return accepted(c, xcb_shape_rectangles_checked(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                                                        XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0, 0, nullptr));
    }
    if (allAccepted(c, sendShape(c, window, region->rects()))) return true;
    accepted(c, removeShape(c, window));
    return false;
}

}  // namespace desktop
