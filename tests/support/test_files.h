// Files for tests: a fresh temporary folder, text and bitmap writers.
#pragma once

#include <filesystem>
#include <string>

#include "forms/image.h"

namespace testing_support {

// A folder that exists for the lifetime of the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void writeFile(const std::filesystem::path& path, const std::string& bytes);
// Writes a 24-bit bottom-up Windows bitmap.
void writeBmp(const std::filesystem::path& path, const forms::Image& image);
std::string encodeBmp(const forms::Image& image);

}  // namespace testing_support
