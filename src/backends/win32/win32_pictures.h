// Picture files on Windows: bitmaps through the program's own decoder, PNG, GIF and JPEG
// through the system's (Windows Imaging Component), which also writes the PNG files.
//
// Implements: [x] BMP, PNG, GIF, JPEG, no side above platform::kMaxPictureSide
//             [x] transparent pixels opaque, in their own colour (GIF's: black)
//             [ ] other formats the system decodes (TIFF, ICO...), refused as elsewhere
//             [x] PNG encoding, 24-bit, through the system's encoder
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
    std::optional<std::string> encodePng(const forms::Image& image) override;

private:
    // Made at the first picture that is no bitmap or at the first encoding, on the program's
    // thread, which loads and encodes the pictures.
    IWICImagingFactory* factory();

    bool comStarted_ = false;
    IWICImagingFactory* factory_ = nullptr;
};

}  // namespace win32
