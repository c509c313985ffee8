// The bench's settings, under the program's key: "ReferenceColour" (#RRGGBB), "SampleSize"
// (the side in pixels) and the Colour Details window's place, "DetailsLeft" and "DetailsTop"
// (device pixels). The hotkeys are the hotkey table's.
#pragma once

struct Lentix;

void LoadDetailsSettings(Lentix& app);
void SaveDetailsSettings(Lentix& app);
