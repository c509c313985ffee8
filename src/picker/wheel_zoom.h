// The mouse wheel over the main window, and the keys, zoom through a few stops; with Shift
// by one step of 10 %.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Lentix;

// The zoom stops in tenths (100 % is 10): what the wheel, + and - and the Zoom submenu go
// through. Whole tenths, as the slider holds the zoom.
std::span<const int32_t> ZoomStops();
// Moves the zoom by `notches` stops, up to zoom in, or by `notches` steps of 10 % when `fine`,
// between 10 % and 1000 %, through the slider, so the knob follows.
void WheelZoom(Lentix& app, int32_t notches, bool fine = false);
// Sets the zoom to `tenths` (1 to 100) through the slider.
void SetZoomTenths(Lentix& app, int32_t tenths);
// The zoom now, in tenths.
int32_t ZoomTenths(const Lentix& app);
// At the end of start-up: the zoom the last run kept, if it kept one.
void ApplyKeptZoom(Lentix& app);
// The zoom as the settings keep it, "300" for 300 %, and back in tenths; 0 for a text that is
// no zoom.
std::string ZoomText(const Lentix& app);
int32_t ZoomTenthsFrom(const std::string& text);
// Checks the Zoom submenu's stop that the zoom stands at, if any, and Keep Zoom.
void ShowZoomMenu(Lentix& app);
void frmMain_MouseWheel(Lentix& app, int32_t Notches, int16_t Shift);
void mnuZoomStop_Click(Lentix& app, size_t index);
void mnuKeepZoom_Click(Lentix& app);
