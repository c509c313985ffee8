/*
 * Drops told positions that lie on no monitor, marks the monitors whose corner equals a remaining
 * told position, then walks the streams in order. A told stream keeps its place, another gets the
 * first free monitor of exactly its size. One stream without a match ends the walk.
 */
#include "backends/wayland/stream_layout.h"

#include <algorithm>

namespace wayland {

namespace {

StreamPlace placed(const ToldStream& s, forms::Point at) { return {s.node, at, s.width, s.height}; }

}  // namespace

StreamLayout layOutStreams(std::vector<ToldStream> streams, std::vector<forms::Rect> monitors) {
    StreamLayout layout;
    if (streams.empty()) return layout;
    for (ToldStream& s : streams)
        if (s.position && !forms::onSomeMonitor(*s.position, monitors)) s.position.reset();
    std::sort(monitors.begin(), monitors.end(),
              [](const forms::Rect& a, const forms::Rect& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // A monitor a stream's told position lies on is taken.
    std::vector<bool> taken(monitors.size(), false);
    // Marking comes before placing, so a stream without a position cannot take the monitor told to
    // a later one.
    for (const ToldStream& s : streams)
        for (size_t i = 0; i < monitors.size() && s.position; ++i)
            if (monitors[i].x == s.position->x && monitors[i].y == s.position->y) taken[i] = true;

    for (const ToldStream& s : streams) {
        if (s.position) {
            layout.places.push_back(placed(s, *s.position));
            continue;
        }
        size_t i = 0;
        while (i < monitors.size() && (taken[i] || monitors[i].w != s.width || monitors[i].h != s.height)) ++i;
        // The assignment replaces places already gathered: with a third stream unmatched, the
        // second loses its place too.
        if (i == monitors.size()) {
            layout.places = {placed(streams.front(), streams.front().position.value_or(forms::Point{}))};
            layout.firstOnly = streams.size() > 1;
            return layout;
        }
        taken[i] = true;
        layout.places.push_back(placed(s, {monitors[i].x, monitors[i].y}));
    }
    return layout;
}

}  // namespace wayland
