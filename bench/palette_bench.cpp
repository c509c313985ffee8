// A palette of 10 000 colours: its text read, written, and its file read by the store from
// the palettes' folder, as the Palette window does when it opens.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "palette/gpl.h"
#include "palette/palette_store.h"
#include "platform/local_data_files.h"

namespace {

constexpr size_t kColours = 10000;

Palette bigPalette() {
    Palette p{"Big", 16, {}};
    for (size_t i = 0; i < kColours; ++i)
        p.colours.push_back({forms::rgb(i % 256, i / 256 % 256, i * 7 % 256), "Colour number " + std::to_string(i)});
    return p;
}

void ReadGplText(benchmark::State& state) {
    const std::string text = GplText(bigPalette());
    for (auto _ : state) benchmark::DoNotOptimize(ReadGpl(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadGplText)->Unit(benchmark::kMillisecond);

void WriteGplText(benchmark::State& state) {
    const Palette p = bigPalette();
    for (auto _ : state) benchmark::DoNotOptimize(GplText(p));
}
BENCHMARK(WriteGplText)->Unit(benchmark::kMillisecond);

// The folder read whole by a new store, the file from the disk's cache.
void ReadStoreFolder(benchmark::State& state) {
    char name[] = "/tmp/lentix-bench-XXXXXX";
    const std::string folder = ::mkdtemp(name);
    std::ofstream(folder + "/Big.gpl", std::ios::binary) << GplText(bigPalette());
    platform::LocalDataFiles files(folder);
    for (auto _ : state) {
        PaletteStore store(files);
        benchmark::DoNotOptimize(store.read());
        if (store.palettes().size() != 1 || store.palettes()[0].palette.colours.size() != kColours)
            state.SkipWithError("the palette was not read whole");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(ReadStoreFolder)->Unit(benchmark::kMillisecond);

}  // namespace
