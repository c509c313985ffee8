// The program's paths are UTF-8 text; these make std::filesystem paths of them and back.
// A path made from a plain string takes its bytes in the system's 8-bit code page on
// Windows (and gives UTF-8 back from string()), so every folder name beyond ASCII would
// name another folder there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace forms {

// The path that `utf8` names; an empty path when it is no UTF-8 (Windows alone checks).
std::filesystem::path pathOf(std::string_view utf8);

// The path as UTF-8 text.
std::string textOf(const std::filesystem::path& path);

}  // namespace forms
