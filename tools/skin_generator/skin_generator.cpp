// Draws the built-in skin "Rdx6g": writes Rdx6g.ini, main.bmp, over.bmp, knob.bmp and shade.bmp
// into the folder named on the command line. Every rectangle in the INI file comes from the
// layout constants below, so the pictures and the element placement cannot drift apart.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "palette.h"
#include "pixel_font.h"

namespace {

// Main window layout, in pixels of the window.
constexpr int kWidth = 300, kHeight = 154;
constexpr double kCorner = 8;
constexpr int kMargin = 10;  // from the window's sides to the outer edge of every element
constexpr Rect kMove{10, 6, 210, 16};
constexpr Rect kShade{226, 6, 20, 16};
constexpr Rect kMinimize{248, 6, 20, 16};
constexpr Rect kExit{270, 6, 20, 16};
constexpr int kSeparatorY = 27;
constexpr Rect kZoomArea{12, 37, 134, 84};
constexpr Rect kMouseX{164, 35, 55, 18}, kMouseY{235, 35, 55, 18};
constexpr Rect kRed{164, 59, 30, 18}, kGreen{212, 59, 30, 18}, kBlue{260, 59, 30, 18};
constexpr Rect kColor{158, 85, 36, 36};
constexpr Rect kHtml{204, 97, 86, 26};
constexpr Rect kZoom{156, 130, 46, 18};
constexpr Rect kGrid{208, 130, 42, 18};
constexpr Rect kOnTop{254, 130, 36, 18};

// Horizontal slider: the knob's left runs from kKnob.x to kKnob.x + kTravel.
constexpr Rect kKnob{37, 132, 11, 14};
constexpr int kTravel = 100;

constexpr int kShadeWidth = 104, kShadeHeight = 24;
constexpr double kShadeCorner = 7;

using Mask = std::vector<std::string>;

const Mask kExitIcon{
    "#+...+#",
    "+#+.+#+",
    ".+#+#+.",
    "..+#+..",
    ".+#+#+.",
    "+#+.+#+",
    "#+...+#",
};
const Mask kMinimizeIcon{
    "##...##",
    ".##.##.",
    "..###..",
    "...#...",
    ".......",
    "#######",
    "#######",
};
const Mask kShadeIcon{
    "#######",
    "#######",
    ".......",
    "...#...",
    "..###..",
    ".##.##.",
    "##...##",
};
const Mask kGridIcon{
    "#######",
    "#..#..#",
    "#..#..#",
    "#######",
    "#..#..#",
    "#..#..#",
    "#######",
};
const Mask kPinIcon{
    ".#####.",
    "..###..",
    "..###..",
    "..###..",
    "#######",
    "...#...",
    "...#...",
    "...+...",
};

Rgb bodyAt(int y, int height) { return mix(kBodyTop, kBodyBottom, y / double(height - 1)); }

// The rounded window: outside is the transparent colour, the 1 px outline and the bevel
// inside it fade only into the body, so no edge pixel carries a trace of the cut-out colour.
Image paintBody(int width, int height, double corner) {
    Image image(width, height, kTrans);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double d = roundRectDistance(0, 0, width, height, corner, x + 0.5, y + 0.5);
            if (d > 0) continue;
            const double bevel = std::clamp(1 - std::abs(d + 1.5), 0.0, 1.0) * (0.55 - 0.4 * y / height);
            const Rgb inner = mix(bodyAt(y, height), kBevel, bevel);
            image.set(x, y, mix(inner, kOutline, std::clamp(d + 1.5, 0.0, 1.0)));
        }
    return image;
}

void drawCentred(Image& image, Rect r, const Mask& mask, Rgb c) {
    const int w = static_cast<int>(mask[0].size()), h = static_cast<int>(mask.size());
    drawMask(image, r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, mask, c);
}

// The program's mark: a lens with its handle, 11 x 11 pixels from x, y.
void drawMark(Image& image, int x, int y, Rgb c) {
    const double cx = x + 4.5, cy = y + 4.5;
    fillShape(
        image, Rect{x, y, 11, 11},
        [&](double px, double py) {
            return std::min(ringDistance(cx, cy, 3.6, 0.9, px, py),
                            segmentDistance(cx + 2.9, cy + 2.9, cx + 5.3, cy + 5.3, 1.25, px, py));
        },
        [&](int, int) { return c; });
}

// An inset field: dark rim, darker fill, and a faint light line under it.
void drawPanel(Image& image, Rect r) {
    fillRoundRect(image, r, 3, kPanelEdge);
    fillRoundRect(image, r.grown(-1), 2, kPanelTop, kPanelBottom);
    for (int x = r.x + 2; x < r.right() - 2; ++x) image.blend(x, r.bottom(), kWhite, 0.06);
}

// A frame just outside a picture area, which the program paints over completely.
void drawWell(Image& image, Rect area) {
    fillRoundRect(image, area.grown(2), 2, kWellRim, mix(kWellRim, kBodyBottom, 0.5));
    fillRoundRect(image, area.grown(1), 0, kWellEdge);
    fillRoundRect(image, area, 0, kInk);
}

void drawLegend(Image& image, int x, Rect beside, const char* text) {
    pixel_font::draw(image, x, beside.y + (beside.h - pixel_font::kHeight) / 2, text, kLegend);
}

void drawTitleButton(Image& image, Rect r, const Mask& icon, bool hover, bool danger) {
    if (!hover) {
        fillRoundRect(image, r, 4, kChipEdge);
        fillRoundRect(image, r.grown(-1), 3, kChipTop, kChipBottom);
        drawCentred(image, r, icon, kIcon);
    } else if (danger) {
        fillRoundRect(image, r, 4, kDangerTop, kDangerBottom);
        drawCentred(image, r, icon, kDangerInk);
    } else {
        fillRoundRect(image, r, 4, kHoverTop, kHoverBottom);
        drawCentred(image, r, icon, kHoverInk);
    }
}

// A toggle chip: icon and legend side by side, amber while hovered or switched on.
void drawToggle(Image& image, Rect r, const Mask& icon, const char* legend, bool on) {
    fillRoundRect(image, r, 4, on ? kHoverBottom : kChipEdge);
    fillRoundRect(image, r.grown(-1), 3, on ? kHoverTop : kChipTop, on ? kHoverBottom : kChipBottom);
    const Rgb ink = on ? kHoverInk : kIcon;
    const int iconW = static_cast<int>(icon[0].size()), iconH = static_cast<int>(icon.size());
    const int contentW = iconW + 4 + pixel_font::width(legend);
    const int x = r.x + (r.w - contentW) / 2;
    drawMask(image, x, r.y + (r.h - iconH) / 2, icon, ink);
    pixel_font::draw(image, x + iconW + 4, r.y + (r.h - pixel_font::kHeight) / 2, legend, ink);
}

// Two staggered rows of dimples, the usual sign of a surface that drags.
void drawGrip(Image& image, Rect r, bool bright) {
    for (int x = r.x; x + 3 < r.right(); x += 4)
        for (int row = 0; row < 2; ++row) {
            const int px = x + row * 2, py = r.y + row * 3;
            image.blend(px, py, kGrooveDark, bright ? 1.0 : 0.8);
            image.blend(px + 1, py + 1, kWhite, bright ? 0.2 : 0.09);
        }
}

// Mark, title and a dotted grip filling the rest of the drag area.
void drawMoveArea(Image& image, Rect r, bool hover) {
    if (hover) fillRoundRect(image, r, 4, kMoveHoverTop, kMoveHoverBottom);
    const int markY = r.y + (r.h - 11) / 2;
    drawMark(image, r.x + 4, markY, kAccent);
    const int titleX = r.x + 21;
    pixel_font::draw(image, titleX, r.y + (r.h - pixel_font::kHeight) / 2, "LENTIX", hover ? kWhite : kText, true, 2);
    const int gripStart = titleX + pixel_font::width("LENTIX", true, 2) + 10;
    drawGrip(image, Rect{gripStart, r.y + r.h / 2 - 2, r.right() - 6 - gripStart, 5}, hover);
}

void drawSliderTrack(Image& image) {
    // The track spans the travel of the knob's centre.
    const int from = kKnob.x + kKnob.w / 2, to = from + kTravel;
    const Rect groove{from - 2, kKnob.y + kKnob.h / 2 - 2, to - from + 5, 4};
    fillRoundRect(image, groove, 2, kPanelEdge);
    for (int x = groove.x + 1; x < groove.right() - 1; ++x) image.blend(x, groove.bottom(), kWhite, 0.06);
    // A tick every 100 % of zoom, longer at 0, 500 and 1000 %, below the knob's reach.
    for (int step = 0; step <= 10; ++step) {
        const int x = from + step * kTravel / 10;
        for (int y = kKnob.bottom() + (step % 5 == 0 ? 0 : 1); y < kKnob.bottom() + 2; ++y)
            image.blend(x, y, kLegend, 0.7);
    }
}

Image paintMain() {
    Image image = paintBody(kWidth, kHeight, kCorner);
    drawMoveArea(image, kMove, false);
    drawTitleButton(image, kShade, kShadeIcon, false, false);
    drawTitleButton(image, kMinimize, kMinimizeIcon, false, false);
    drawTitleButton(image, kExit, kExitIcon, false, true);
    for (int x = kMargin; x < kWidth - kMargin; ++x) {
        image.set(x, kSeparatorY, kGrooveDark);
        image.blend(x, kSeparatorY + 1, kGrooveLight, 0.6);
    }

    drawWell(image, kZoomArea);
    drawWell(image, kColor);
    for (Rect r : {kMouseX, kMouseY, kRed, kGreen, kBlue, kHtml, kZoom}) drawPanel(image, r);
    drawLegend(image, kMouseX.x - 8, kMouseX, "X");
    drawLegend(image, kMouseY.x - 8, kMouseY, "Y");
    drawLegend(image, kRed.x - 8, kRed, "R");
    drawLegend(image, kGreen.x - 8, kGreen, "G");
    drawLegend(image, kBlue.x - 8, kBlue, "B");
    pixel_font::draw(image, kHtml.x, kColor.y - 2, "HTML", kLegend);
    drawLegend(image, kMargin, kZoom, "ZOOM");

    drawSliderTrack(image);
    drawToggle(image, kGrid, kGridIcon, "GRID", false);
    drawToggle(image, kOnTop, kPinIcon, "TOP", false);
    return image;
}

// Same as the main picture except inside each caption button, which shows its hover look.
Image paintOver(const Image& main) {
    Image over = main;
    const auto hover = [&](Rect r, auto draw) {
        Image scratch = main;
        draw(scratch);
        over.copyRect(scratch, r);
    };
    hover(kMove, [](Image& i) { drawMoveArea(i, kMove, true); });
    hover(kShade, [](Image& i) { drawTitleButton(i, kShade, kShadeIcon, true, false); });
    hover(kMinimize, [](Image& i) { drawTitleButton(i, kMinimize, kMinimizeIcon, true, false); });
    hover(kExit, [](Image& i) { drawTitleButton(i, kExit, kExitIcon, true, true); });
    hover(kGrid, [](Image& i) { drawToggle(i, kGrid, kGridIcon, "GRID", true); });
    hover(kOnTop, [](Image& i) { drawToggle(i, kOnTop, kPinIcon, "TOP", true); });
    return over;
}

// The knob is a plain rectangle on screen, so its rounded corners blend into the body colour
// of the rows it covers; the track stays clear of those corner rows.
Image paintKnob() {
    Image knob(kKnob.w, kKnob.h, {});
    for (int y = 0; y < kKnob.h; ++y)
        for (int x = 0; x < kKnob.w; ++x) knob.set(x, y, bodyAt(kKnob.y + y, kHeight));
    const Rect all{0, 0, kKnob.w, kKnob.h};
    fillRoundRect(knob, all, 3, kOutline);
    fillRoundRect(knob, all.grown(-1), 2, Rgb{236, 239, 244}, Rgb{168, 174, 188});
    for (int y = 4; y < kKnob.h - 4; ++y) knob.set(kKnob.w / 2, y, kHoverBottom);
    return knob;
}

Image paintShade() {
    Image image = paintBody(kShadeWidth, kShadeHeight, kShadeCorner);
    drawMark(image, 9, (kShadeHeight - 11) / 2, kAccent);
    pixel_font::draw(image, 26, (kShadeHeight - pixel_font::kHeight) / 2, "LENTIX", kText, true, 2);
    drawGrip(image, Rect{80, kShadeHeight / 2 - 2, kShadeWidth - 88, 5}, false);
    return image;
}

std::string fields(Rect r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

std::string colour(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string iniText() {
    std::ostringstream s;
    const auto line = [&s](const std::string& text) { s << text << "\r\n"; };
    const auto button = [&](const char* key, Rect r, const char* tip) {
        line(std::string(key) + "=" + fields(r) + ",0,Panel," + tip);
    };
    const auto area = [&](const char* key, Rect r, const char* tip) {
        line(std::string(key) + "=" + fields(r) + ",Ink," + tip);
    };
    const auto readout = [&](const char* key, Rect r, const char* font) {
        line(std::string(key) + "=" + fields(r) + ",0,Panel," + font);
    };
    line("[Skin Info]");
    line("SkinName=Rdx6g");
    line("SkinVersion=1.0");
    line("SkinAuthor=the Lentix team");
    line("SkinNotes=Graphite body with amber highlights; the default Lentix skin");
    line("");
    line("[Window]");
    line("NormalSize=" + std::to_string(kWidth) + "," + std::to_string(kHeight));
    line("ShadeSize=" + std::to_string(kShadeWidth) + "," + std::to_string(kShadeHeight));
    line("");
    line("[Image Files]");
    line("Main=main.bmp");
    line("Over=over.bmp");
    line("Slider=knob.bmp");
    line("Shade=shade.bmp");
    line("");
    line("[Colors]");
    line("TransColor=" + colour(kTrans));
    line("Panel=" + colour(kPanelTop));
    line("Ink=" + colour(kInk));
    line("Text=" + colour(kText));
    line("Accent=" + colour(kAccent));
    line("");
    line("[Fonts]");
    line("Value=DejaVu Sans,8,Text");
    line("Highlight=DejaVu Sans,8,Accent");
    line("Large=DejaVu Sans,10,Accent");
    line("");
    line("[General]");
    // Tooltips are the last field of a comma-separated list, so they use no commas.
    button("Exit", kExit, "Exit");
    button("Minimize", kMinimize, "Minimize to tray");
    button("Shade", kShade, "Window shade");
    button("Move", kMove, "Drag to move; right-click for the menu");
    area("ZoomArea", kZoomArea, "Magnified view");
    readout("MouseX", kMouseX, "Value");
    readout("MouseY", kMouseY, "Value");
    readout("Zoom", kZoom, "Highlight");
    area("Color", kColor, "Colour under the cursor");
    readout("cHTML", kHtml, "Large");
    readout("cRed", kRed, "Value");
    readout("cGreen", kGreen, "Value");
    readout("cBlue", kBlue, "Value");
    button("Grid", kGrid, "Pixel grid on/off");
    button("OnTop", kOnTop, "Always on top on/off");
    line("Slider=" + std::to_string(kKnob.x) + "," + std::to_string(kKnob.y) + "," + std::to_string(kTravel) +
         ",0,0,0,0,0," + std::to_string(kKnob.w) + "," + std::to_string(kKnob.h));
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <skin folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const Image main = paintMain();
    bool ok = main.saveBmp((folder / "main.bmp").string());
    ok = paintOver(main).saveBmp((folder / "over.bmp").string()) && ok;
    ok = paintKnob().saveBmp((folder / "knob.bmp").string()) && ok;
    ok = paintShade().saveBmp((folder / "shade.bmp").string()) && ok;
    std::ofstream ini(folder / "Rdx6g.ini", std::ios::binary);
    ini << iniText();
    ok = static_cast<bool>(ini) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write the skin into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
