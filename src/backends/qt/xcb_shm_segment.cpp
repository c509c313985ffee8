// Implements: [x] growing segment  [x] fallback when the server cannot attach it
#include "backends/qt/xcb_shm_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace desktop {

namespace {

// Segments grow in steps of this size, so that zooming out a little at a time does not
// make a new segment for every step.
constexpr size_t kStep = 256 * 1024;

}  // namespace

XcbShmSegment::XcbShmSegment(xcb_connection_t* connection) : c_(connection) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_shm_id);
    usable_ = ext && ext->present;
}

XcbShmSegment::~XcbShmSegment() { release(); }

void XcbShmSegment::release() {
    if (!addr_) return;
    xcb_shm_detach(c_, seg_);
    shmdt(addr_);
    addr_ = nullptr;
    size_ = 0;
}

bool XcbShmSegment::reserve(size_t bytes) {
    if (bytes <= size_) return true;
    release();
    const size_t size = (bytes + kStep - 1) / kStep * kStep;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    seg_ = xcb_generate_id(c_);
    // X11: the server attaches the segment by its id; the check costs one round trip, once
    // for each growth. The id is removed at once, so the segment goes when both detach it.
    xcb_generic_error_t* error = xcb_request_check(c_, xcb_shm_attach_checked(c_, seg_, static_cast<uint32_t>(id), 0));
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        shmdt(addr);
        return false;
    }
    addr_ = static_cast<uint8_t*>(addr);
    size_ = size;
    return true;
}

const uint8_t* XcbShmSegment::read(xcb_drawable_t drawable, const forms::Rect& r, size_t bytes) {
    if (!usable_) return nullptr;
    if (!reserve(bytes)) {
        usable_ = false;
        return nullptr;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(
        c_,
        xcb_shm_get_image(c_, drawable, static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                          static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          seg_, 0),
        &error);
    const bool ok = reply && !error && reply->size >= bytes;
    std::free(reply);
    std::free(error);
    return ok ? addr_ : nullptr;
}

}  // namespace desktop
