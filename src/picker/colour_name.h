// The nearest CSS name of the colour the swatch shows, in the swatch's tooltip after the
// skin's own words: "Colour under the cursor: ≈ steelblue".
#pragma once

struct Lentix;
struct Sample;

// As the readouts are written; a colour not read leaves the tooltip as it was.
void ShowColourName(Lentix& app, const Sample& sample);
