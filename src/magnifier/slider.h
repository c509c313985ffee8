// The zoom slider's knob: where it is dragged, the zoom follows.
#pragma once

#include <cstdint>

struct Lentix;

// Where a drag of the knob stands; all zero between drags.
struct SliderDrag {
    int16_t SliderDragging = 0;
    int16_t DragStartX = 0;
    int16_t DragStartY = 0;
    int16_t DragKnobLeft = 0;
    int16_t DragKnobTop = 0;
    float DragPercent = 0;
};

void picSlider_MouseDown(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void picSlider_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void picSlider_MouseUp(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void picSlider_DblClick(Lentix& app);
