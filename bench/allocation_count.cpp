// glibc: the C library's allocator under its internal names; these definitions take the
// place of malloc, calloc and realloc for every library of the process.
#include "allocation_count.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
}

namespace {
std::atomic<uint64_t> gCount{0};
}

extern "C" void* malloc(size_t size) {
    gCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
    gCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, size_t size) {
    gCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

namespace bench {
uint64_t allocationCount() { return gCount.load(std::memory_order_relaxed); }
}  // namespace bench
