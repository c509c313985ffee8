#include "forms/path_text.h"

#include <system_error>

namespace forms {

std::filesystem::path pathOf(std::string_view utf8) {
    const std::u8string_view text(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
    try {
        return std::filesystem::path(text);
    } catch (const std::system_error&) {
        // Windows converts to UTF-16 and refuses bytes that are no UTF-8: a name that
        // cannot exist, as an empty path is none.
        return {};
    }
}

std::string textOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace forms
