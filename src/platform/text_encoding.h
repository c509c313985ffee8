// The 8-bit text of skin files and of the classic Windows desktop, turned into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined map to the
// control characters of the same number, as Windows does.
std::string windows1252ToUtf8(std::string_view bytes);

// The text of an 8-bit text file: UTF-8 when it starts with a UTF-8 byte-order mark
// (which is dropped), Windows-1252 otherwise.
std::string decodeTextFile(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool isUtf8(std::string_view bytes);

// The bytes of a stored string value as text: UTF-8 where they are UTF-8, as the settings
// file writes them; otherwise Windows-1252, as the 8-bit strings of the Windows registry.
std::string storedText(std::string_view bytes);

// The first `count` characters of UTF-8 text.
std::string_view firstCharacters(std::string_view utf8, size_t count);

}  // namespace platform
