// Where a skin places its elements, and the INI file written from it, so that the pictures
// and the element placement of every skin come from the same constants and cannot drift apart.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"

struct Layout {
    int width = 0, height = 0;            // the main window
    int shadeWidth = 0, shadeHeight = 0;  // the shade window
    Rect move, shade, minimize, exit;
    Rect zoomArea, color;
    Rect mouseX, mouseY, zoom, html, red, green, blue;
    Rect grid, onTop;
    // The knob where the slider starts: its left at 0 % when it runs across, its top at
    // 100 % when it runs down (travelY not 0).
    Rect knob;
    int travelX = 0, travelY = 0;
    bool vertical() const { return travelY != 0; }
};

// What the INI file says besides the places.
struct SkinText {
    std::string name, version, notes;
    Rgb trans, panel, ink, text, accent;
    int readoutBackStyle = 0;  // 1: the readouts fill their fields with Panel
    std::string valueFont, highlightFont, largeFont;  // "face,size,colour name"
};

inline std::string fields(Rect r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

inline std::string colour(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

inline std::string iniText(const Layout& l, const SkinText& t) {
    std::ostringstream s;
    const auto line = [&s](const std::string& text) { s << text << "\r\n"; };
    const auto button = [&](const char* key, Rect r, const char* tip) {
        line(std::string(key) + "=" + fields(r) + ",0,Panel," + tip);
    };
    const auto area = [&](const char* key, Rect r, const char* tip) {
        line(std::string(key) + "=" + fields(r) + ",Ink," + tip);
    };
    const auto readout = [&](const char* key, Rect r, const char* font) {
        line(std::string(key) + "=" + fields(r) + "," + std::to_string(t.readoutBackStyle) + ",Panel," + font);
    };
    line("[Skin Info]");
    line("SkinName=" + t.name);
    line("SkinVersion=" + t.version);
    line("SkinAuthor=the Lentix team");
    line("SkinNotes=" + t.notes);
    line("");
    line("[Window]");
    line("NormalSize=" + std::to_string(l.width) + "," + std::to_string(l.height));
    line("ShadeSize=" + std::to_string(l.shadeWidth) + "," + std::to_string(l.shadeHeight));
    line("");
    line("[Image Files]");
    line("Main=main.bmp");
    line("Over=over.bmp");
    line("Slider=knob.bmp");
    line("Shade=shade.bmp");
    line("");
    line("[Colors]");
    line("TransColor=" + colour(t.trans));
    line("Panel=" + colour(t.panel));
    line("Ink=" + colour(t.ink));
    line("Text=" + colour(t.text));
    line("Accent=" + colour(t.accent));
    line("");
    line("[Fonts]");
    line("Value=" + t.valueFont);
    line("Highlight=" + t.highlightFont);
    line("Large=" + t.largeFont);
    line("");
    line("[General]");
    // Tooltips are the last field of a comma-separated list, so they use no commas.
    button("Exit", l.exit, "Exit");
    button("Minimize", l.minimize, "Minimize to tray");
    button("Shade", l.shade, "Window shade");
    button("Move", l.move, "Drag to move; right-click for the menu");
    area("ZoomArea", l.zoomArea, "Magnified view");
    readout("MouseX", l.mouseX, "Value");
    readout("MouseY", l.mouseY, "Value");
    readout("Zoom", l.zoom, "Highlight");
    area("Color", l.color, "Colour under the cursor");
    readout("cHTML", l.html, "Large");
    readout("cRed", l.red, "Value");
    readout("cGreen", l.green, "Value");
    readout("cBlue", l.blue, "Value");
    button("Grid", l.grid, "Pixel grid on/off");
    button("OnTop", l.onTop, "Always on top on/off");
    line("Slider=" + std::to_string(l.knob.x) + "," + std::to_string(l.knob.y) + "," + std::to_string(l.travelX) + "," +
         std::to_string(l.travelY) + ",0,0,0,0," + std::to_string(l.knob.w) + "," + std::to_string(l.knob.h));
    return s.str();
}

// The four pictures of a skin.
struct SkinPictures {
    Image main, over, knob, shade;
};
