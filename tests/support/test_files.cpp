#include "support/test_files.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
    // A new folder of a random name, made by this call alone (as mkdtemp does, on Windows too).
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto name = "lentix-test-" + std::to_string(random()) + std::to_string(random());
        const std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {
void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
}  // namespace

std::string encodeBmp(const forms::Image& image) {
    const uint32_t stride = (static_cast<uint32_t>(image.width()) * 3 + 3) & ~3u;
    const uint32_t size = 54 + stride * image.height();
    std::string s = "BM";
    put32(s, size);
    put32(s, 0);
    put32(s, 54);
    put32(s, 40);
    put32(s, image.width());
    put32(s, image.height());
    put16(s, 1);
    put16(s, 24);
    for (int i = 0; i < 6; ++i) put32(s, 0);
    for (int32_t y = image.height() - 1; y >= 0; --y) {
        std::string row;
        for (int32_t x = 0; x < image.width(); ++x) {
            const forms::Colour c = *image.pixel(x, y);
            row += static_cast<char>(forms::blueOf(c));
            row += static_cast<char>(forms::greenOf(c));
            row += static_cast<char>(forms::redOf(c));
        }
        row.resize(stride, '\0');
        s += row;
    }
    return s;
}

void writeBmp(const std::filesystem::path& path, const forms::Image& image) { writeFile(path, encodeBmp(image)); }

}  // namespace testing_support
