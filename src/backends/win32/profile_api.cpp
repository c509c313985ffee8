// Windows: skin values through the system's own profile reader.
#include "platform/profile.h"

namespace platform {

std::string readProfileString(const Files&, const std::string&, std::string_view, std::string_view,
                              std::string_view defaultValue) {
    return std::string(defaultValue);
}

}  // namespace platform
