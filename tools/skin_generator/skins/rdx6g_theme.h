// Rdx6g's colours: those of palette.h, which the program's icons share.
#pragma once

#include "../palette.h"
#include "../theme.h"

// Fills a Theme from the shared palette constants, adding only two knob colours of its own and
// leaving both strengths at Theme's defaults.
inline Theme rdx6gTheme() {
    Theme t;
    // rdx6gText() reads kTrans and the panel, ink, text and accent colours straight from the
    // palette, so a different value set only here would make the pictures and the INI file
    // disagree.
    t.trans = kTrans;
    t.bodyTop = kBodyTop, t.bodyBottom = kBodyBottom;
    t.outline = kOutline, t.bevel = kBevel;
    t.grooveDark = kGrooveDark, t.grooveLight = kGrooveLight;
    t.wellRim = kWellRim, t.wellEdge = kWellEdge, t.ink = kInk;
    t.panelEdge = kPanelEdge, t.panelTop = kPanelTop, t.panelBottom = kPanelBottom;
    t.sheen = kWhite;
    t.legend = kLegend;
    t.text = kText, t.accent = kAccent;
    t.chipTop = kChipTop, t.chipBottom = kChipBottom, t.chipEdge = kChipEdge, t.icon = kIcon;
    t.hoverTop = kHoverTop, t.hoverBottom = kHoverBottom, t.hoverInk = kHoverInk;
    t.dangerTop = kDangerTop, t.dangerBottom = kDangerBottom, t.dangerInk = kDangerInk;
    t.moveHoverTop = kMoveHoverTop, t.moveHoverBottom = kMoveHoverBottom, t.moveHoverText = kWhite;
    t.knobTop = Rgb{236, 239, 244}, t.knobBottom = Rgb{168, 174, 188}, t.knobLine = kHoverBottom;
    return t;
}
