// A reader of Windows profile (INI) files that answers as the Windows profile API does:
// section and key names match without regard to letter case, blanks around names and
// values are ignored, a value in matching quotes loses them, and the default comes back
// when the section or the key is absent. Only the first section of a name is read, and a
// line without "=" names a key without a value, which reads as absent.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/services.h"

namespace platform {

// The longest value a read returns, in characters; longer values are cut.
constexpr size_t kProfileValueLimit = 255;

// Reads `key` of `section` from the text of a profile file (already decoded to UTF-8).
std::string profileValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view defaultValue);

// Profile files read by the program itself with profileValue(), for the backends that
// have no system reader (sim, Qt): the 8-bit text is decoded first, and a file that cannot
// be read gives the default.
class PortableProfiles final : public Profiles {
public:
    explicit PortableProfiles(const Files& files) : files_(files) {}
    std::string read(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view defaultValue) override;

private:
    const Files& files_;
};

}  // namespace platform
