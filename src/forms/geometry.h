// Whole-pixel points and rectangles shared by the runtime, the services and the backends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace forms {

// Edges and sizes are summed in 64 bits and kept within 32: a rectangle from outside (a
// compositor's answer, a stored place) can hold any two numbers without overflowing.
constexpr int32_t saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// No desktop reaches a million pixels from its origin: a place told farther out is broken.
constexpr int32_t kFarthestPlace = 1'000'000;
constexpr bool withinReach(Point p) {
    return p.x >= -kFarthestPlace && p.x <= kFarthestPlace && p.y >= -kFarthestPlace && p.y <= kFarthestPlace;
}

// A rectangle in pixels; right() and bottom() are exclusive.
struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    int32_t right() const { return saturated(int64_t{x} + w); }
    int32_t bottom() const { return saturated(int64_t{y} + h); }
    Point centre() const { return {saturated(int64_t{x} + w / 2), saturated(int64_t{y} + h / 2)}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    Rect intersected(const Rect& o) const {
        const int32_t l = std::max(x, o.x), t = std::max(y, o.y);
        const int32_t r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return r > l && b > t ? Rect{l, t, saturated(int64_t{r} - l), saturated(int64_t{b} - t)} : Rect{};
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int32_t l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, saturated(int64_t{std::max(right(), o.right())} - l), saturated(int64_t{std::max(bottom(), o.bottom())} - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A place told from outside (a compositor's pointer, a portal's stream) is a place only on one
// of the desktop's monitors; while none is known, being within reach is all that can be asked.
inline bool onSomeMonitor(Point p, std::span<const Rect> monitors) {
    if (!withinReach(p)) return false;
    return monitors.empty() || std::any_of(monitors.begin(), monitors.end(), [p](const Rect& m) { return m.contains(p); });
}

}  // namespace forms
