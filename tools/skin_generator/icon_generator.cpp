// Draws the program's icons into the folder named on the command line: the window icon at 16,
// 32 and 48 pixels (window-16.bmp, window-32.bmp, window-48.bmp), a magnifying glass whose lens
// shows a few enlarged pixels, and the about box's picture (about-32.bmp), the same glass over
// a tile of small pixels with a pipette picking the one it enlarges. The desktop's icon theme
// gets the same glass as PNG files at 16, 32, 48, 64, 128 and 256 pixels (lentix-16.png and
// so on). No size is scaled from another picture: the 16-pixel glass is drawn pixel by pixel,
// the larger ones from shapes, 32 and 48 with measures of their own, 64 and up with the
// measures of 48 grown in proportion.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "canvas.h"
#include "icon_canvas.h"
#include "palette.h"

namespace {

struct Point {
    double x, y;
};

double discDistance(Point c, double radius, double px, double py) { return std::hypot(px - c.x, py - c.y) - radius; }

// One magnifying glass, in pixels of its icon.
struct Glass {
    Point centre;
    double rim;        // outer radius of the amber rim
    double rimWidth;
    double outline;    // the dark edge around everything, so the glass reads on light and dark
    Point handleFrom, handleTo;
    double handleHalfWidth;
    // The dark line inside the rim, and the glint's distance inside the glass and half width.
    double innerLine = 0.4, glintInset = 1.6, glintHalfWidth = 0.7;
};

// What the lens shows at a point of the icon.
using LensView = std::function<Rgb(double px, double py)>;

void paintHandle(IconImage& image, const Glass& g) {
    const auto handle = [&](double grow, double px, double py) {
        return segmentDistance(g.handleFrom.x, g.handleFrom.y, g.handleTo.x, g.handleTo.y, g.handleHalfWidth + grow,
                               px, py);
    };
    fillShape(image, [&](double px, double py) { return handle(g.outline, px, py); }, kOutline);
    fillShape(image, [&](double px, double py) { return handle(0, px, py); }, kHoverBottom);
    // Light along the handle's upper side, the side the glint faces.
    const double off = g.handleHalfWidth * 0.45;
    fillShape(image, [&](double px, double py) {
        return std::max(handle(-0.5, px, py),
                        segmentDistance(g.handleFrom.x + off, g.handleFrom.y - off, g.handleTo.x + off,
                                        g.handleTo.y - off, g.handleHalfWidth * 0.35, px, py));
    }, kHoverTop, 0.8);
}

void paintLens(IconImage& image, const Glass& g, const LensView& view) {
    const Point c = g.centre;
    const double glass = g.rim - g.rimWidth;
    fillShape(image, [&](double px, double py) { return discDistance(c, g.rim + g.outline, px, py); }, kOutline);
    fillShape(image, [&](double px, double py) {
        return ringDistance(c.x, c.y, g.rim - g.rimWidth / 2, g.rimWidth / 2, px, py);
    }, kAccent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            image.blend(x, y, view(px, py), std::clamp(0.5 - discDistance(c, glass, px, py), 0.0, 1.0));
        }
    // A dark line inside the rim, and a glint on the upper left of the glass.
    fillShape(image, [&](double px, double py) {
        return ringDistance(c.x, c.y, glass + g.innerLine, g.innerLine, px, py);
    }, kOutline, 0.6);
    fillShape(image, [&](double px, double py) {
        const double d = ringDistance(c.x, c.y, glass - g.glintInset, g.glintHalfWidth, px, py);
        return px + py < c.x + c.y - glass ? d : 1.0;
    }, kWhite, 0.7);
}

// Enlarged pixels of `cell` pixels, a corner of four at the lens's centre: light and graphite
// in turn, one red where the picked colour shows.
LensView chequer(Point centre, int cell) {
    return [=](double px, double py) {
        const int i = static_cast<int>(std::floor((px - centre.x) / cell));
        const int j = static_cast<int>(std::floor((py - centre.y) / cell));
        if (i == 0 && j == 0) return kDangerTop;
        return (i + j) % 2 == 0 ? kText : kChipTop;
    };
}

IconImage paintWindowIcon(int size, const Glass& g, const LensView& view) {
    IconImage image(size, size);
    paintHandle(image, g);
    paintLens(image, g, view);
    return image;
}

// At 16 pixels the glass is drawn pixel by pixel, so that every edge is sharp: the outline
// ('o', with ':' its softened corners), the rim ('a'), the handle ('h') and four enlarged
// pixels, light ('w') and graphite ('g').
IconImage paintWindow16() {
    static const char* const kRows[16] = {
        "...:oooo:.......",
        "..ooaaaaoo......",
        ".oaaaaaaaao.....",
        ":oaawwggaao:....",
        "oaawwwgggaao....",
        "oaawwwgggaao....",
        "oaagggwwwaao....",
        "oaagggwwwaao....",
        ":oaaggwwaao:....",
        ".oaaaaaaaaoo....",
        "..ooaaaaoohho...",
        "...:oooo:ohhho..",
        "..........ohhho.",
        "...........ohhho",
        "............ohho",
        ".............oo.",
    };
    struct Ink {
        char key;
        Rgb colour;
        double opacity;
    };
    const Ink kInks[] = {{'o', kOutline, 1}, {':', kOutline, 0.45}, {'a', kAccent, 1},
                         {'h', kHoverBottom, 1}, {'w', kText, 1}, {'g', kChipTop, 1}};
    IconImage image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (const Ink& ink : kInks)
                if (kRows[y][x] == ink.key) image.blend(x, y, ink.colour, ink.opacity);
    return image;
}

IconImage paintWindow32() {
    const Glass g{{13, 13}, 11, 2.6, 1.2, {20, 20}, {27.5, 27.5}, 2.4};
    return paintWindowIcon(32, g, chequer(g.centre, 5));
}

IconImage paintWindow48() {
    const Glass g{{19, 19}, 16.5, 3.5, 1.5, {30, 30}, {41.5, 41.5}, 3.5};
    return paintWindowIcon(48, g, chequer(g.centre, 7));
}

// 64 pixels and up: the glass of 48 grown in proportion, so a theme's sizes all look alike.
IconImage paintWindowLarge(int size) {
    const double k = size / 48.0;
    const Glass g{{19 * k, 19 * k}, 16.5 * k, 3.5 * k, 1.5 * k, {30 * k, 30 * k}, {41.5 * k, 41.5 * k}, 3.5 * k,
                  0.4 * k, 1.6 * k, 0.7 * k};
    return paintWindowIcon(size, g, chequer(g.centre, static_cast<int>(std::lround(7 * k))));
}

// The about picture's tile: 8 x 8 pixels of 4, a dark screen with a few lit ones round the
// red one the pipette picks. The grid starts one pixel left of and above the picture, so the
// lens's centre (13, 13) is the middle of the red pixel.
constexpr int kAboutSize = 32, kTileCell = 4, kTileOrigin = -1;

Rgb tilePixel(double x, double y) {
    static const char* const kRows[8] = {
        "abababab",
        "babababa",
        "abwwlbab",
        "bawrlaba",
        "ablllbab",
        "babababa",
        "abababab",
        "babababa",
    };
    const int i = std::clamp(static_cast<int>(std::floor((x - kTileOrigin) / kTileCell)), 0, 7);
    const int j = std::clamp(static_cast<int>(std::floor((y - kTileOrigin) / kTileCell)), 0, 7);
    switch (kRows[j][i]) {
        case 'w': return kText;
        case 'l': return kLegend;
        case 'r': return kDangerTop;
        case 'b': return kBodyTop;
        default: return kBodyBottom;
    }
}

// A pipette from its tip towards its bulb, holding a drop of the picked red.
void paintPipette(IconImage& image, Point tip, Point toward, double outline) {
    const double length = std::hypot(toward.x - tip.x, toward.y - tip.y);
    const Point u{(toward.x - tip.x) / length, (toward.y - tip.y) / length};
    const auto part = [&](double from, double to, double halfWidth) {
        return [=](double px, double py) {
            return segmentDistance(tip.x + u.x * from, tip.y + u.y * from, tip.x + u.x * to, tip.y + u.y * to,
                                   halfWidth, px, py);
        };
    };
    const auto nozzle = part(0.3, 4, 0.8), tube = part(4, 10, 1.8), collar = part(10.5, 11.5, 2.6),
               bulb = part(13, 15, 2.6), drop = part(1.5, 7.5, 0.9);
    fillShape(image, [&](double px, double py) {
        return std::min({nozzle(px, py), tube(px, py), collar(px, py), bulb(px, py)}) - outline;
    }, kOutline);
    fillShape(image, [&](double px, double py) { return std::min(nozzle(px, py), tube(px, py)); }, kText);
    fillShape(image, drop, kDangerTop);
    fillShape(image, collar, kLegend);
    fillShape(image, bulb, kIcon);
}

IconImage paintAbout() {
    IconImage image(kAboutSize, kAboutSize);
    const auto tile = [](double px, double py) { return roundRectDistance(0, 0, kAboutSize, kAboutSize, 6, px, py); };
    fillShape(image, tile, kOutline);
    for (int y = 0; y < kAboutSize; ++y)
        for (int x = 0; x < kAboutSize; ++x)
            image.blend(x, y, tilePixel(x + 0.5, y + 0.5), std::clamp(-0.5 - tile(x + 0.5, y + 0.5), 0.0, 1.0));
    // No handle: the pipette takes its place.
    const Glass g{{13, 13}, 10.5, 2.4, 1.2, {}, {}, 0};
    paintLens(image, g, [&](double px, double py) {
        constexpr double kZoom = 2;
        return tilePixel(g.centre.x + (px - g.centre.x) / kZoom, g.centre.y + (py - g.centre.y) / kZoom);
    });
    paintPipette(image, {16, 16}, {28.5, 28.5}, 1);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = paintWindow16().saveBmp((folder / "window-16.bmp").string());
    ok = paintWindow32().saveBmp((folder / "window-32.bmp").string()) && ok;
    ok = paintWindow48().saveBmp((folder / "window-48.bmp").string()) && ok;
    ok = paintAbout().saveBmp((folder / "about-32.bmp").string()) && ok;
    ok = paintWindow16().savePng((folder / "lentix-16.png").string()) && ok;
    ok = paintWindow32().savePng((folder / "lentix-32.png").string()) && ok;
    ok = paintWindow48().savePng((folder / "lentix-48.png").string()) && ok;
    for (int size : {64, 128, 256})
        ok = paintWindowLarge(size).savePng((folder / ("lentix-" + std::to_string(size) + ".png")).string()) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write the icons into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
