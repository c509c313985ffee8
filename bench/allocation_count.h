// Counts the heap allocations of the whole process (the program, Qt, xcb), so that a
// benchmark can report how many one step makes.
#pragma once

#include <cstdint>

namespace bench {

// Allocations (malloc, calloc, realloc) since the process started.
uint64_t allocationCount();

}  // namespace bench
