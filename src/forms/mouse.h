// The mouse events of forms and controls, delivered as the program's handlers expect them:
// the pressed control keeps the pointer until the last button is released, a click follows
// a press and release of the left button on the same control, and a double-click arrives
// as press, release, click, double-click, release.
#pragma once

#include <cstdint>
#include <functional>

namespace forms {

// The Button argument: the button that changed, or for a move every button held.
constexpr int16_t vbLeftButton = 1;
constexpr int16_t vbRightButton = 2;
constexpr int16_t vbMiddleButton = 4;
// The Shift argument.
constexpr int16_t vbShiftMask = 1;
constexpr int16_t vbCtrlMask = 2;
constexpr int16_t vbAltMask = 4;

// X and Y are in the receiver's own scale: pixels from its top-left corner.
using MouseHandler = std::function<void(int16_t Button, int16_t Shift, float X, float Y)>;

struct MouseEvents {
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
};

}  // namespace forms
