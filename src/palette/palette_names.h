// Names of palettes and colours from outside, made safe to show and to write.
#pragma once

#include <string>
#include <string_view>

// A name is cut to this many characters.
inline constexpr size_t kMaxNameCharacters = 200;

// The name as text to show and write: bytes that are no UTF-8 read as Windows-1252, each
// control character (line ends and tabs too) a space, no spaces at either end, at most
// kMaxNameCharacters characters.
std::string CleanName(std::string_view raw);

// The name of the file in the palettes' folder that holds the palette of this name: the
// name with the characters no file name may hold on Windows or Linux made '_', and ".gpl".
std::string PaletteFileName(std::string_view paletteName);

// Whether two file names are the same on a desktop that ignores letter case (Windows).
bool SameFileName(std::string_view a, std::string_view b);
