#include "magnifier/slider.h"

#include "app/lentix.h"
#include "forms/numbers.h"
#include "magnifier/sample.h"

using forms::floorInt32;
using forms::nearestInt32;

void SetSlider(Lentix& app, float Percent) {
    auto& d = app.defs;
    forms::PictureBox& knob = app.frmMain.picSlider;
    d.SliderPercent = Percent;
    int16_t pos = 0;
    if (d.SliderTravelY == 0) {
        pos = static_cast<int16_t>(floorInt32(static_cast<double>(d.SliderTravelX) * Percent) + d.SliderStartX);
        if (pos != d.LastKnobPos) knob.move(pos, knob.top(), knob.width(), knob.height());
    } else {
        const int16_t bottom = static_cast<int16_t>(d.SliderStartY + d.SliderTravelY);
        pos = static_cast<int16_t>(bottom - floorInt32(static_cast<double>(d.SliderTravelY) * Percent));
        if (pos != d.LastKnobPos) knob.move(knob.left(), pos, knob.width(), knob.height());
    }
    d.LastKnobPos = pos;
    knob.refresh();
}

void DoSlider(Lentix& app, const float& Percent) {
    auto& d = app.defs;
    int32_t N = floorInt32(100.0 * Percent);
    // A percent below 0.01 makes no step: the track's end does, and on a track of 100 pixels
    // the next pixel too, as the float 0.01 lies just below 0.01. It takes the smallest zoom,
    // so that the caption says what the view shows.
    if (N == 0) N = 1;
    d.ZoomFactor = static_cast<float>(N * 10 / 100.0);
    AskRedraw(app);
    app.frmMain.lblZoom.setCaption(forms::decimalText(N * 10) + "%");
}

void picSlider_MouseDown(Lentix& app, int16_t, int16_t, float X, float Y) {
    SliderDrag& s = app.sliderDrag;
    if (s.SliderDragging != 0) return;
    const forms::PictureBox& knob = app.frmMain.picSlider;
    if (app.defs.SliderTravelY == 0) {
        s.DragStartX = static_cast<int16_t>(nearestInt32(X));
        s.DragKnobLeft = static_cast<int16_t>(nearestInt32(knob.left()));
    } else {
        s.DragStartY = static_cast<int16_t>(nearestInt32(Y));
        s.DragKnobTop = static_cast<int16_t>(nearestInt32(knob.top()));
    }
    s.SliderDragging = 1;
}

void picSlider_MouseMove(Lentix& app, int16_t, int16_t, float X, float Y) {
    SliderDrag& s = app.sliderDrag;
    if (s.SliderDragging <= 0) return;
    const auto& d = app.defs;
    // The same clamp for both directions: the lower end first, then the upper one.
    const auto clamp = [](int32_t n, int32_t start, int32_t travel) {
        if (n < start) n = start;
        if (n > start + travel) n = start + travel;
        return n;
    };
    if (d.SliderTravelY == 0) {
        const int32_t n = clamp(nearestInt32(static_cast<double>(X) - s.DragStartX + s.DragKnobLeft), d.SliderStartX,
                                d.SliderTravelX);
        s.DragKnobLeft = static_cast<int16_t>(n);
        // A track of no length has no percent to give: the zoom stays.
        if (d.SliderTravelX == 0) return;
        s.DragPercent = static_cast<float>(static_cast<double>(n - d.SliderStartX) / d.SliderTravelX);
    } else {
        const int32_t n = clamp(nearestInt32(static_cast<double>(Y) - s.DragStartY + s.DragKnobTop), d.SliderStartY,
                                d.SliderTravelY);
        s.DragKnobTop = static_cast<int16_t>(n);
        s.DragPercent = static_cast<float>(1.0 - static_cast<double>(n - d.SliderStartY) / d.SliderTravelY);
    }
    SetSlider(app, s.DragPercent);
    DoSlider(app, s.DragPercent);
}

void picSlider_MouseUp(Lentix& app, int16_t, int16_t, float, float) { app.sliderDrag.SliderDragging = 0; }

void picSlider_DblClick(Lentix& app) {
    SetSlider(app, 0.5f);
    DoSlider(app, 0.5f);
}
