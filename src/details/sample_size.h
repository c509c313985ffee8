// The averaged sample: the colour of a square around the pointer, each channel averaged in
// linear light, as a blur of the screen would give it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "forms/geometry.h"

struct Lentix;
struct Sample;

// The sides the user can choose, in pixels; the first, one pixel, reads the pixel alone.
std::span<const int32_t> SampleSides();
// The side a setting's text names; one pixel for a text that names none.
int32_t SampleSideFrom(std::string_view text);

// The square of the side centred on `at`, and how many of its pixels lie on a monitor.
struct SampleArea {
    forms::Rect square;
    int32_t pixels = 0;
};
SampleArea SampleAreaAt(Lentix& app, const forms::Point& at);
// "9 x 9, 63 pixels"; "1 pixel" for the pixel alone.
std::string SampleAreaText(const SampleArea& area, int32_t side);

// The listener of a read sample: with a side above one, puts the mean of the square's pixels
// that lie on a monitor in place of the pixel's colour.
void AverageSample(Lentix& app, Sample& sample);
// Chooses the side, and the next or the previous one (pick mode's ] and [).
void SetSampleSide(Lentix& app, int32_t side);
void StepSampleSide(Lentix& app, int32_t steps);

// Outlines the square over the zoom view in black and white dashes, on the grid's lines,
// when the side is above one and the cells are large enough and the square fits the view.
void DrawSampleBox(Lentix& app, const forms::Point& pt);
