// Loading the default skin: the INI file's values, the pictures, every element placed.
#include <benchmark/benchmark.h>

#include "app/modMain.h"
#include "backends/sim/sim_platform.h"
#include "skins/modSkins.h"

namespace {

void LoadSkinDefault(benchmark::State& state) {
    sim::Platform sim(LENTIX_SKINS_DIR);
    Lentix app(sim.services, sim.files);
    HideAllElements(app);
    InitDefaults(app);
    const std::string folder = std::string(LENTIX_SKINS_DIR) + "/Rdx6g";
    for (auto _ : state)
        if (LoadSkin(app, folder, "Rdx6g.ini") != forms::vbTrue) return state.SkipWithError("the default skin did not load");
}

}  // namespace

BENCHMARK(LoadSkinDefault)->Unit(benchmark::kMicrosecond);
