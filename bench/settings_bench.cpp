// The start's and the exit's settings over the settings file, from a few KB to the size cap:
// LoadSettings reads the file once, SaveSettings replaces it once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/modRegistry.h"
#include "backends/sim/sim_platform.h"
#include "platform/settings_file.h"

namespace {

// A settings file of about `bytes`: the program's values and, before them, another
// program's key of many values.
std::string settingsText(size_t bytes) {
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Someone Else]\n";
    for (int n = 0; text.size() + 200 < bytes; ++n) text += "\"Value" + std::to_string(n) + "\"=\"" + std::string(40, 'x') + "\"\n";
    text += "\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"LastCoordX\"=\"1500\"\n\"OnTop\"=\"True\"\n";
    return text;
}

std::string freshFolder() {
    char name[] = "/tmp/lentix-bench-XXXXXX";
    return ::mkdtemp(name);
}

// One run of the program whose settings store is a file in a fresh folder.
struct FileRun {
    explicit FileRun(size_t bytes) {
        std::ofstream(folder + "/settings.reg", std::ios::binary) << settingsText(bytes);
        sim.attach(app.frmMain);  // LoadSettings stacks it
    }
    ~FileRun() { std::filesystem::remove_all(folder); }
    std::string folder = freshFolder();
    platform::SettingsFile store{folder + "/settings.reg"};
    sim::Platform sim{folder};
    platform::Services services{sim.desktop,  sim.windows, sim.dialogs,    sim.process, sim.pictures,
                                sim.profiles, store,       sim.fileSystem, sim.tray, sim.clipboard,
                                sim.hotkeys,  sim.keyboardGrab, sim.pointerWarp, sim.notifications, sim.monitorProfiles,
                                sim.dataFiles, sim.details, sim.palettes};
    Lentix app{services, sim.files};
};

void LoadSettingsFromFile(benchmark::State& state) {
    FileRun run(static_cast<size_t>(state.range(0)));
    for (auto _ : state) LoadSettings(run.app);
}

void SaveSettingsToFile(benchmark::State& state) {
    FileRun run(static_cast<size_t>(state.range(0)));
    for (auto _ : state) SaveSettings(run.app);
}

}  // namespace

BENCHMARK(LoadSettingsFromFile)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveSettingsToFile)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
