// Picture files on Windows: bitmaps through the program's own decoder, PNG, GIF and JPEG
// through the system's (Windows Imaging Component).
//
// Implements: [x] BMP, PNG, GIF, JPEG, no side above platform::kMaxPictureSide
//             [x] transparent pixels opaque, in their own colour (GIF's: black)
//             [ ] other formats the system decodes (TIFF, ICO...), refused as elsewhere
#pragma once

#include "platform/services.h"

#include <wincodec.h>

namespace win32 {

class Win32Pictures final : public platform::Pictures {
public:
    Win32Pictures() = default;
    ~Win32Pictures() override;
    Win32Pictures(const Win32Pictures&) = delete;
    Win32Pictures& operator=(const Win32Pictures&) = delete;

    std::shared_ptr<const forms::Image> load(const std::string& path) override;

private:
    // Made at the first picture that is no bitmap, on the thread that loads pictures.
    IWICImagingFactory* factory();

    bool comStarted_ = false;
    IWICImagingFactory* factory_ = nullptr;
};

}  // namespace win32
