// The colours a skin design draws with; each design gives its own.
#pragma once

#include "canvas.h"

struct Theme {
    Rgb trans;                        // cut out of the windows
    Rgb bodyTop, bodyBottom;          // the window's vertical gradient
    Rgb outline, bevel;               // the 1 px edge and the light just inside it
    double bevelStrength = 0.55;      // at the top; it fades by 0.4 towards the bottom
    Rgb grooveDark, grooveLight;      // separators and the grip's dimples
    Rgb wellRim, wellEdge, ink;       // the frame around a picture area and its fill
    Rgb panelEdge, panelTop, panelBottom;  // the readouts' inset fields
    Rgb sheen;                        // the faint light line under insets
    double sheenStrength = 0.06;
    Rgb legend;                       // the small capitals beside the fields
    Rgb text, accent;                 // the readouts' ink
    Rgb chipTop, chipBottom, chipEdge, icon;                // a button at rest
    Rgb hoverTop, hoverBottom, hoverInk;                    // a button under the pointer or on
    Rgb dangerTop, dangerBottom, dangerInk;                 // the Exit button under the pointer
    Rgb moveHoverTop, moveHoverBottom, moveHoverText;       // the title strip under the pointer
    Rgb knobTop, knobBottom, knobLine;
};
