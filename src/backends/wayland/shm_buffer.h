// A wl_shm buffer in memory of our own (a memfd), kept while its size and format stay, so
// that each copy of the same rectangle reuses it.
#pragma once

#include <wayland-client.h>

#include <cstddef>
#include <cstdint>

namespace wayland {

class ShmBuffer {
public:
    ShmBuffer() = default;
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    // A buffer of this layout, made anew only when it differs from the last; null when the
    // memory cannot be had.
    wl_buffer* get(wl_shm* shm, uint32_t format, int32_t width, int32_t height, int32_t stride);
    // Whether the buffer has this layout now.
    bool holds(uint32_t format, int32_t width, int32_t height, int32_t stride) const {
        return buffer_ && format == format_ && width == width_ && height == height_ && stride == stride_;
    }
    const uint8_t* pixels() const { return static_cast<const uint8_t*>(memory_); }
    uint8_t* pixels() { return static_cast<uint8_t*>(memory_); }

private:
    bool reserve(wl_shm* shm, size_t bytes);
    void dropBuffer();
    void release();

    int fd_ = -1;
    void* memory_ = nullptr;
    size_t size_ = 0;
    wl_shm_pool* pool_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    uint32_t format_ = 0;
    int32_t width_ = 0, height_ = 0, stride_ = 0;
};

}  // namespace wayland
