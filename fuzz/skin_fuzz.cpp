// The program's start-up on the in-memory platform with a fuzzed built-in skin: the INI
// file and its four pictures, then a tick, and one more with both toggles on at 500 %. Whatever the skin holds, the program shows a
// message and goes on, or ends through its exit; it never crashes, hangs or leaks.
//
// Input: the INI file, then main.bmp, over.bmp, knob.bmp and shade.bmp, each part after a
// line "%%" (so "\n%%\n" between parts). Missing parts are missing files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/lentix.h"
#include "backends/sim/sim_platform.h"

namespace {

namespace fs = std::filesystem;

// One program folder for the whole run; each input rewrites the skin in it.
const fs::path& programFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "lentix-skin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        return fs::path(pattern);
    }();
    return folder;
}

void writeSkin(std::string_view in) {
    const fs::path skin = programFolder() / "Skins" / "Rdx6g";
    std::error_code ec;
    fs::remove_all(skin, ec);
    fs::create_directories(skin);
    const char* const names[] = {"Rdx6g.ini", "main.bmp", "over.bmp", "knob.bmp", "shade.bmp"};
    constexpr std::string_view kSeparator = "\n%%\n";
    for (const char* name : names) {
        const size_t end = std::min(in.find(kSeparator), in.size());
        std::ofstream(skin / name, std::ios::binary).write(in.data(), static_cast<std::streamsize>(end));
        if (end == in.size()) return;
        in.remove_prefix(end + kSeparator.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeSkin(std::string_view(reinterpret_cast<const char*>(data), size));
    sim::Platform sim(programFolder().string());
    // A small screen: the simulated desktop is filled and read pixel by pixel.
    sim.desktop.addScreen({0, 0, 64, 48}, forms::rgb(10, 20, 30));
    sim.desktop.setCursor({32, 24});
    Lentix app(sim.services, sim.files);
    sim.attach(app.frmMain);
    try {
        forms::runStartupForm(app.frmMain);
        sim.advance(50);
        // Both toggles and the grid, which paint over the skin's rectangles.
        app.defs.OnTopFlag = forms::vbTrue;
        app.defs.GridFlag = forms::vbTrue;
        DoSlider(app, 0.5f);
        sim.advance(50);
    } catch (const sim::ProgramEnded&) {
        // No skin could be loaded: the program said so and ended, as it must.
    }
    return 0;
}
