// The colours of the built-in skin, which the program's icons share: graphite body,
// near-black wells, amber accent.
#pragma once

#include "canvas.h"

constexpr Rgb kTrans{255, 0, 255};
// The about picture's tile alternates these two as its unlit pixels, so they must stay
// distinguishable.
constexpr Rgb kBodyTop{48, 53, 64}, kBodyBottom{29, 32, 39};
constexpr Rgb kOutline{9, 10, 13};
constexpr Rgb kBevel{104, 112, 130};
constexpr Rgb kGrooveDark{17, 19, 24}, kGrooveLight{64, 70, 84};
constexpr Rgb kWellRim{70, 77, 92}, kWellEdge{7, 8, 10}, kInk{14, 15, 19};
constexpr Rgb kPanelEdge{13, 14, 18}, kPanelTop{20, 22, 28}, kPanelBottom{25, 27, 34};
constexpr Rgb kLegend{126, 135, 154};
constexpr Rgb kText{228, 232, 240};
constexpr Rgb kAccent{255, 176, 56};
// In the icons' lens kChipTop alternates with kText as the dark enlarged pixels.
constexpr Rgb kChipTop{62, 68, 82}, kChipBottom{51, 56, 68}, kChipEdge{22, 24, 30};
constexpr Rgb kIcon{186, 193, 208};
// The icons' handle is filled with kHoverBottom, then lit by a strip of kHoverTop at 0.8 opacity.
constexpr Rgb kHoverTop{255, 196, 92}, kHoverBottom{242, 156, 32}, kHoverInk{38, 28, 12};
// kDangerTop is also the picked pixel and the pipette's drop, which match by sharing it.
constexpr Rgb kDangerTop{236, 84, 80}, kDangerBottom{204, 52, 52}, kDangerInk{255, 255, 255};
constexpr Rgb kMoveHoverTop{70, 77, 93}, kMoveHoverBottom{60, 66, 80};
constexpr Rgb kWhite{255, 255, 255};
