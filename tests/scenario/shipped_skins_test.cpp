// The skins that come with the program, each loaded from the source tree as the current
// skin at start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/settings_store.h"
#include "support/sim_run.h"

using testing_support::SimRun;

namespace {

namespace fs = std::filesystem;

// One row of expectations, in pixels. The knob travels along one axis, so one of the two travel
// values is 0.
struct Shipped {
    const char* name;
    int width, height, shadeWidth, shadeHeight;
    int travelX, travelY;
    forms::Point cut;  // a point inside the window's rectangle that the outline cuts away
};

const Shipped kShipped[] = {
    {"Rdx6g", 300, 154, 104, 24, 100, 0, {0, 0}},
    {"Birch", 312, 168, 104, 24, 100, 0, {0, 0}},
    {"Fathom", 508, 428, 120, 26, 200, 0, {0, 0}},
    // Below the panel, right of the lens: a rounded rectangle would keep it.
    {"Cairn", 372, 204, 112, 24, 0, 80, {260, 196}},
};

// Adds up the rectangles, so it is the pixel count as long as they do not overlap. Widening w
// before the multiplication keeps the product in 64 bits.
int64_t area(const forms::Region& r) {
    int64_t n = 0;
    for (const forms::Rect& rect : r.rects()) n += int64_t{rect.w} * rect.h;
    return n;
}

// Tests the four corner pixels only. right() and bottom() lie one past the rectangle, hence the 1
// taken off.
bool insideShape(const forms::Region& shape, const forms::Rect& r) {
    return shape.contains({r.x, r.y}) && shape.contains({r.right() - 1, r.y}) &&
           shape.contains({r.x, r.bottom() - 1}) && shape.contains({r.right() - 1, r.bottom() - 1});
}

// How many pixels of `r` differ between the two pictures.
int differing(const forms::Image& a, const forms::Image& b, const forms::Rect& r) {
    // Each comparison adds 0 or 1. Both pictures must cover `r`.
    int n = 0;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

TEST(ShippedSkins, EachLoadsCleanlyWithASaneShape) {
    for (const Shipped& skin : kShipped) {
        SCOPED_TRACE(skin.name);
        // A fresh run for each skin keeps the settings and dialogs of one from reaching the next.
        SimRun run;
        run.installDefaultSkin();
        const std::string folder = (fs::path(run.programFolder()) / "Skins" / skin.name).string();
        // Without overwrite_existing, fs::copy reports an error for a file that is already in the
        // target folder.
        fs::copy(fs::path(LENTIX_SKINS_DIR) / skin.name, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string main = "Software\\Orvek Software\\Lentix", skins = main + "\\Skins";
        // A stored string carries its terminating null as part of the data, hence the appended
        // character.
        const auto sz = [](const std::string& text) { return platform::StoredValue{platform::kRegSz, text + '\0'}; };
        run.sim().settings.set(platform::kCurrentUser, main, "ProgramPath", sz(run.programFolder()));
        run.sim().settings.set(platform::kCurrentUser, skins, "CurrentSkinPath", sz(folder));
        run.sim().settings.set(platform::kCurrentUser, skins, "CurrentSkinFile", sz(std::string(skin.name) + ".ini"));
        // The settings must be stored before this call, because start-up picks the current skin
        // from them.
        ASSERT_FALSE(run.start());

        const Lentix& app = run.app();
        const FrmMain& f = app.frmMain;
        // A rejected skin would show a message here. The text is streamed only on failure, when
        // shown[0] exists.
        ASSERT_TRUE(run.sim().dialogs.shown.empty()) << run.sim().dialogs.shown[0].text;
        EXPECT_EQ(app.defs.SkinName, skin.name);
        EXPECT_EQ(app.defs.CurrentSkinPath, folder);
        EXPECT_EQ(app.defs.SkinAuthor, "the Lentix team");
        EXPECT_EQ(f.pixelBounds().w, skin.width);
        EXPECT_EQ(f.pixelBounds().h, skin.height);
        EXPECT_EQ(app.frmShade.pixelBounds().w, skin.shadeWidth);
        EXPECT_EQ(app.frmShade.pixelBounds().h, skin.shadeHeight);

        // The outline cuts some pixels away and keeps most.
        const forms::Region& shape = *f.region();
        const int64_t whole = int64_t{skin.width} * skin.height;
        EXPECT_FALSE(shape.contains(skin.cut));
        EXPECT_LT(area(shape), whole);
        // More than three fifths must stay: for 300 by 154 that is more than 27720 of 46200
        // pixels.
        EXPECT_GT(area(shape), whole * 3 / 5);
        const forms::Region& shadeShape = *app.frmShade.region();
        EXPECT_FALSE(shadeShape.contains({0, 0}));
        EXPECT_TRUE(shadeShape.contains({skin.shadeWidth / 2, skin.shadeHeight / 2}));
        EXPECT_GT(area(shadeShape), int64_t{skin.shadeWidth} * skin.shadeHeight * 4 / 5);

        for (const forms::Control* c : f.controls()) {
            if (!c->visible()) continue;
            SCOPED_TRACE(c->name());
            EXPECT_TRUE(insideShape(shape, c->pixelRect())) << "every element lies inside the outline";
        }
        EXPECT_EQ(app.defs.SliderTravelX, skin.travelX);
        EXPECT_EQ(app.defs.SliderTravelY, skin.travelY);
        // Only the knob's size is kept from its present rectangle; the start of the track replaces
        // x and y, since start-up has already moved the knob along. A travel of 100 then widens
        // the rectangle by 100, so it covers each position.
        forms::Rect reach = f.picSlider.pixelRect();
        reach.x = app.defs.SliderStartX, reach.y = app.defs.SliderStartY;
        reach.w += skin.travelX, reach.h += skin.travelY;
        EXPECT_TRUE(insideShape(shape, reach)) << "the knob's whole travel lies inside the outline";

        // The over picture changes most of every button and nothing else.
        const forms::Image& normal = *f.picture();
        const forms::Image& over = *f.picOver.picture();
        int buttons = 0;
        for (const forms::Label* b : {&f.lblExit, &f.lblMinimize, &f.lblWindowShade, &f.lblMove, &f.lblGrid, &f.lblOnTop}) {
            SCOPED_TRACE(b->name());
            const forms::Rect r = b->pixelRect();
            EXPECT_GT(differing(normal, over, r), r.w * r.h / 3) << "the hover look stands out";
            buttons += differing(normal, over, r);
        }
        // The count over the whole picture matches the sum for the buttons when no pixel differs
        // elsewhere. Buttons that overlapped at a differing pixel would break this, as that pixel
        // would be summed twice.
        EXPECT_EQ(differing(normal, over, {0, 0, normal.width(), normal.height()}), buttons)
            << "outside the buttons the over picture is the main one";
    }
}
