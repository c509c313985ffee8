// The DPI of the Wine desktop a Windows test runs on, as tests/wine/run_gtest.sh set it
// (--log-pixels) and told in LENTIX_LOG_PIXELS: 96 without it.
#pragma once

#include <cstdlib>

namespace testing_support {

inline unsigned desktopDpi() {
    const char* text = std::getenv("LENTIX_LOG_PIXELS");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 96;
}

}  // namespace testing_support
