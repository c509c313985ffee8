#include <cmath>

#include "app/lentix.h"
#include "forms/numbers.h"

using forms::floorInt32;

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
    const int32_t N = floorInt32(100.0 * Percent);
    if (N != 0) {
        d.ZoomFactor = static_cast<float>(N * 10 / 100.0);
        d.LastMouseX = -100;
        app.frmMain.lblZoom.setCaption(forms::decimalText(N * 10) + "%");
    } else {
        app.frmMain.lblZoom.setCaption("0%");
    }
}
