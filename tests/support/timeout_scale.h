// The bound of a test's wait, stretched by LENTIX_TIMEOUT_SCALE as the desktop harness
// stretches its own (tests/desktop/harness.sh): one setting for a slow or busy machine.
#pragma once

#include <cstdlib>

namespace testing_support {

// `milliseconds` times LENTIX_TIMEOUT_SCALE; as given without it or when it is no positive number.
inline unsigned long long scaledMilliseconds(unsigned long long milliseconds) {
    const char* text = std::getenv("LENTIX_TIMEOUT_SCALE");
    const double scale = text != nullptr ? std::strtod(text, nullptr) : 1.0;
    return scale > 0 ? static_cast<unsigned long long>(static_cast<double>(milliseconds) * scale) : milliseconds;
}

}  // namespace testing_support
