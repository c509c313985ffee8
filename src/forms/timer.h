// A timer control: the backend calls tick() every `interval` milliseconds while enabled.
#pragma once

#include <cstdint>
#include <functional>

namespace forms {

struct Timer {
    int32_t interval = 0;
    bool enabled = true;
    std::function<void()> onTimer;

    void tick() const {
        if (enabled && onTimer) onTimer();
    }
};

}  // namespace forms
