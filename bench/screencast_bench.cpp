// The view's rectangle cut out of a monitor's frame from a screen stream, as each tick does on
// the portal's route: 95 x 51 out of a 1920 x 1080 frame in shared memory (a MemFd buffer),
// the view moving over the frame so that the rows it reads are not all in the cache.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "backends/wayland/frame_crop.h"

namespace {

using wayland::FrameView;
using wayland::PixelOrder;

// A frame in a memfd mapping, as PipeWire hands a MemFd buffer over, filled with a pattern.
class SharedFrame {
public:
    SharedFrame(int32_t w, int32_t h) : size_(static_cast<size_t>(w) * h * 4) {
        const int fd = memfd_create("lentix-bench-frame", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(size_)) != 0) return;
        void* at = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        if (at == MAP_FAILED) return;
        bytes_ = static_cast<uint8_t*>(at);
        for (size_t i = 0; i < size_; ++i) bytes_[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
        width_ = w;
        height_ = h;
    }
    ~SharedFrame() {
        if (bytes_) munmap(bytes_, size_);
    }
    SharedFrame(const SharedFrame&) = delete;
    SharedFrame& operator=(const SharedFrame&) = delete;

    FrameView view(PixelOrder order) const { return {bytes_, width_, height_, width_ * 4, order}; }
    bool ready() const { return bytes_ != nullptr; }

private:
    size_t size_;
    uint8_t* bytes_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// One tick's copy: the image resized and blackened, then the monitor's part cut in.
void cropView(benchmark::State& state, int32_t frameW, int32_t frameH, PixelOrder order) {
    const SharedFrame frame(frameW, frameH);
    if (!frame.ready()) {
        state.SkipWithError("no shared memory");
        return;
    }
    const forms::Rect monitor{0, 0, 1920, 1080};
    forms::Image view;
    int32_t step = 0;
    for (auto _ : state) {
        // Across and down the monitor in steps that are no multiple of a cache line.
        const forms::Rect from{(step * 97) % (1920 - 95), (step * 53) % (1080 - 51), 95, 51};
        ++step;
        view.resize(from.w, from.h);
        view.fill(0);
        wayland::cropFrame(frame.view(order), monitor, from, view);
        benchmark::DoNotOptimize(view.data());
        benchmark::ClobberMemory();
    }
}

void CropBgrx1920(benchmark::State& state) { cropView(state, 1920, 1080, PixelOrder::BGRx); }
void CropRgbx1920(benchmark::State& state) { cropView(state, 1920, 1080, PixelOrder::RGBx); }
// An output scale of 2: the frame is twice the monitor's size, sampled nearest.
void CropBgrxScale2(benchmark::State& state) { cropView(state, 3840, 2160, PixelOrder::BGRx); }

BENCHMARK(CropBgrx1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(CropRgbx1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(CropBgrxScale2)->Unit(benchmark::kMicrosecond);

}  // namespace
