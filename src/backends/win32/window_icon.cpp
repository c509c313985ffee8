// Implements: [x] icons with opacity  [x] nearest size
#include "backends/win32/window_icon.h"

#include <cstring>
#include <vector>

namespace win32 {

namespace {

const forms::Image* pick(const forms::Icon& icon, int size) {
    // The sizes come smallest first.
    for (const auto& image : icon.sizes)
        if (image->width() >= size) return image.get();
    return icon.sizes.empty() ? nullptr : icon.sizes.back().get();
}

}  // namespace

HICON makeIconHandle(const forms::Icon& icon, int size) {
    const forms::Image* image = pick(icon, size);
    if (!image || image->width() <= 0 || image->height() <= 0) return nullptr;
    const int w = image->width(), h = image->height();

    // The colour: the icon's 0xAARRGGBB words as a top-down 32-bit DIB, opacity unmultiplied,
    // as icons carry it.
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = w;
    header.bV5Height = -h;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return nullptr;
    std::memcpy(bits, image->data(), static_cast<size_t>(w) * h * 4);

    // The mask, for the desktops that draw without opacity: set where the icon is clear.
    const int stride = (w + 15) / 16 * 2;
    std::vector<uint8_t> maskBits(static_cast<size_t>(stride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((image->row(y)[x] >> 24) == 0) maskBits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    HBITMAP mask = CreateBitmap(w, h, 1, 1, maskBits.data());

    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    HICON made = mask ? CreateIconIndirect(&info) : nullptr;
    DeleteObject(colour);
    if (mask) DeleteObject(mask);
    return made;
}

}  // namespace win32
