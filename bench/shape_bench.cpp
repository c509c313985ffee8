// Window shaping: the row-run method the program uses, beside one region subtraction per
// transparent pixel, on the default skin and on large pictures.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "forms/form.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "skins/modSkins.h"

namespace {

constexpr forms::Colour kCut = forms::rgb(255, 0, 255);

forms::Image defaultSkinMain() {
    const platform::Files files(LENTIX_SKINS_DIR);
    const auto bytes = files.read(std::string(LENTIX_SKINS_DIR) + "/Rdx6g/main.bmp", 64u << 20);
    if (!bytes) return {};
    return platform::decodeBmp(*bytes).value_or(forms::Image{});
}

// 1000 x 1000 with 30 % of the pixels transparent, as round blobs or as noise.
forms::Image largePicture(bool noise) {
    forms::Image picture(1000, 1000, forms::rgb(40, 50, 60));
    std::mt19937 random(7);
    if (noise) {
        std::uniform_real_distribution<double> chance(0, 1);
        for (int32_t y = 0; y < 1000; ++y)
            for (int32_t x = 0; x < 1000; ++x)
                if (chance(random) < 0.3) picture.setPixel(x, y, kCut);
        return picture;
    }
    std::uniform_int_distribution<int32_t> place(0, 999);
    for (int blob = 0; blob < 60; ++blob) {
        const int32_t cx = place(random), cy = place(random), r = 45;
        for (int32_t y = cy - r; y <= cy + r; ++y)
            for (int32_t x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) picture.setPixel(x, y, kCut);
    }
    return picture;
}

std::unique_ptr<forms::Form> formShowing(const forms::Image& picture) {
    auto form = std::make_unique<forms::Form>("frmBench", forms::TwipsPerPixel{15, 15});
    form->setWidth(static_cast<float>(picture.width() * 15));
    form->setHeight(static_cast<float>(picture.height() * 15));
    form->setPicture(std::make_shared<forms::Image>(picture));
    return form;
}

// The classic way: start from the whole rectangle and subtract one 1 x 1 cell for every
// transparent pixel. Rows are kept as sorted runs so each subtraction splits one run.
size_t shapePerPixel(const forms::Image& picture) {
    std::map<int32_t, std::vector<forms::Run>> rows;
    for (int32_t y = 0; y < picture.height(); ++y) rows[y] = {{0, picture.width()}};
    for (int32_t y = 0; y <= picture.height(); ++y) {
        for (int32_t x = 0; x <= picture.width(); ++x) {
            if (picture.pixel(x, y) != kCut) continue;
            auto& runs = rows[y];
            for (size_t i = 0; i < runs.size(); ++i) {
                if (x < runs[i].x0 || x >= runs[i].x1) continue;
                const forms::Run right{x + 1, runs[i].x1};
                runs[i].x1 = x;
                if (right.x1 > right.x0) runs.insert(runs.begin() + static_cast<long>(i) + 1, right);
                if (runs[i].x1 == runs[i].x0) runs.erase(runs.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    size_t count = 0;
    for (const auto& [y, runs] : rows) count += runs.size();
    return count;
}

void ShapeWindowRowRuns(benchmark::State& state, forms::Image picture) {
    if (picture.width() == 0) return state.SkipWithError("the default skin is not built");
    auto form = formShowing(picture);
    for (auto _ : state) {
        ShapeWindow(*form, kCut);
        benchmark::DoNotOptimize(form->region());
    }
}

void ShapeWindowPerPixel(benchmark::State& state, forms::Image picture) {
    if (picture.width() == 0) return state.SkipWithError("the default skin is not built");
    for (auto _ : state) benchmark::DoNotOptimize(shapePerPixel(picture));
}

}  // namespace

BENCHMARK_CAPTURE(ShapeWindowRowRuns, default_skin, defaultSkinMain())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeWindowPerPixel, default_skin, defaultSkinMain())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeWindowRowRuns, blobs_1000, largePicture(false))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeWindowPerPixel, blobs_1000, largePicture(false))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeWindowRowRuns, noise_1000, largePicture(true))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeWindowPerPixel, noise_1000, largePicture(true))->Unit(benchmark::kMillisecond);
