/*
 * Keeps one memfd, its mapping and its wl_shm pool, with a single wl_buffer laid over the start of
 * them. get() returns the current buffer while the layout matches; otherwise it drops that buffer,
 * has reserve() provide room and creates another. The memory itself is replaced only when it is
 * too small, so a smaller layout reuses the larger pool.
 */
#include "backends/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace wayland {

ShmBuffer::~ShmBuffer() { release(); }

void ShmBuffer::dropBuffer() {
    if (buffer_) wl_buffer_destroy(buffer_);
    buffer_ = nullptr;
}

void ShmBuffer::release() {
    dropBuffer();
    if (pool_) wl_shm_pool_destroy(pool_);
    if (memory_) munmap(memory_, size_);
    if (fd_ >= 0) close(fd_);
    pool_ = nullptr;
    memory_ = nullptr;
    size_ = 0;
    fd_ = -1;
}

bool ShmBuffer::reserve(wl_shm* shm, size_t bytes) {
    if (bytes <= size_ && pool_) return true;
    release();
    fd_ = memfd_create("lentix-shm", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd_ < 0 || ftruncate(fd_, static_cast<off_t>(bytes)) != 0) {
        release();
        return false;
    }
    memory_ = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (memory_ == MAP_FAILED) {
        // MAP_FAILED is not null, so release() would try to unmap it.
        memory_ = nullptr;
        release();
        return false;
    }
    size_ = bytes;
    pool_ = wl_shm_create_pool(shm, fd_, static_cast<int32_t>(bytes));
    return true;
}

wl_buffer* ShmBuffer::get(wl_shm* shm, uint32_t format, int32_t width, int32_t height, int32_t stride) {
    if (holds(format, width, height, stride)) return buffer_;
    dropBuffer();
    if (width <= 0 || height <= 0 || stride < width) return nullptr;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    // The limit of 1 GiB also keeps the size within the int32_t that wl_shm_create_pool takes.
    if (bytes > size_t{1} << 30 || !reserve(shm, bytes)) return nullptr;
    buffer_ = wl_shm_pool_create_buffer(pool_, 0, width, height, stride, format);
    format_ = format, width_ = width, height_ = height, stride_ = stride;
    return buffer_;
}

}  // namespace wayland
