// A capture over the screen streams a ScreenCast portal opened: one PipeWire stream per
// monitor on the portal's PipeWire connection, read on PipeWire's own thread.
//
// A still screen sends a frame only now and then (about one in 10 s), so each stream keeps
// a copy of its newest picture and gives every buffer back at once; the view is cut from the
// copy under the thread's lock, and a new picture of the monitor the view is cut from is
// told to the program, which redraws the view for it. The pointer is the streams' cursor metadata, placed by the
// stream's monitor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/wayland/capture.h"

namespace wayland {

// What the user is told when the streams do not open or start.
inline constexpr char kStreamFailed[] = "Lentix cannot show the screen: the desktop's screen stream could not be opened.";

// One of the portal's streams: its PipeWire node and its monitor's place on the desktop.
struct StreamPlace {
    uint32_t node = 0;
    forms::Point position;
    // The monitor's size on the desktop; 0 when the portal did not say (the frame's size then).
    int32_t width = 0;
    int32_t height = 0;
};

class PipeWireCapture final : public Capture {
public:
    // Connects on the portal's PipeWire socket `fd`, which it takes; nothing, with a sentence
    // in `why`, when PipeWire does not answer on it.
    static std::unique_ptr<PipeWireCapture> open(int fd, const std::vector<StreamPlace>& places, std::string& why);
    ~PipeWireCapture() override;
    PipeWireCapture(const PipeWireCapture&) = delete;
    PipeWireCapture& operator=(const PipeWireCapture&) = delete;

    bool copy(const forms::Rect& from, forms::Image& into) override;
    std::vector<forms::Rect> monitors() override;
    std::optional<forms::Point> pointer() override;
    std::vector<forms::Rect> withoutPicture() override;
    bool takeNewPicture() override;

    enum class Progress { Starting, Streaming, Ended };
    // Starting until every stream runs; Ended once one stopped.
    Progress progress();
    // The sharing ended elsewhere (the portal closed the session): copies fail from now on.
    void end();

    // What PipeWire's thread and the program's share, under the thread's lock.
    struct State;

private:
    explicit PipeWireCapture(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace wayland
