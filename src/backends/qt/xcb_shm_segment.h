// A shared memory segment that the X server copies screen rectangles into (MIT-SHM), so
// that the pixels of the zoom view do not travel through the X connection.
//
// Implements: [x] rectangle reads into a segment that grows as needed
//             [x] "not here" when the server lacks MIT-SHM or cannot attach the segment
//                 (another host, another IPC namespace): the caller reads through the socket
//             [ ] shared memory passed as a file descriptor (MIT-SHM 1.2)
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

#include "forms/geometry.h"

namespace desktop {

class XcbShmSegment {
public:
    explicit XcbShmSegment(xcb_connection_t* connection);
    ~XcbShmSegment();
    XcbShmSegment(const XcbShmSegment&) = delete;
    XcbShmSegment& operator=(const XcbShmSegment&) = delete;

    // False when the server cannot share memory with this process.
    bool usable() const { return usable_; }

    // Has the server write the rectangle of `drawable` (inside it) as a Z pixmap of `bytes`
    // bytes; the pixels, or nullptr when the read failed.
    const uint8_t* read(xcb_drawable_t drawable, const forms::Rect& r, size_t bytes);

private:
    bool reserve(size_t bytes);
    void release();

    xcb_connection_t* c_;
    bool usable_ = false;
    xcb_shm_seg_t seg_ = 0;
    uint8_t* addr_ = nullptr;
    size_t size_ = 0;
};

}  // namespace desktop
