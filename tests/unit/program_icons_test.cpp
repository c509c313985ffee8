#include "app/program_icons.h"

#include <gtest/gtest.h>

#include "support/sim_run.h"

namespace {

uint32_t alphaAt(const forms::Image& image, int32_t x, int32_t y) { return image.row(y)[x] >> 24; }

}  // namespace

TEST(ProgramIcons, ComeAtTheirSizesWithClearCornersSolidMiddlesAndSoftEdges) {
    const forms::Icon icon = ProgramIcon();
    ASSERT_EQ(icon.sizes.size(), 3u);
    const std::shared_ptr<const forms::Image> about = AboutPicture();
    struct Case { const char* why; const forms::Image& image; int32_t side; };
    const Case kCases[] = {
        {"window icon, smallest first", *icon.sizes[0], 16},
        {"window icon, middle size", *icon.sizes[1], 32},
        {"window icon, largest", *icon.sizes[2], 48},
        {"about picture", *about, 32},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(c.image.width(), c.side);
        ASSERT_EQ(c.image.height(), c.side);
        const int32_t last = c.side - 1, middle = c.side / 2;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(alphaAt(c.image, x, y), 0u);
        EXPECT_EQ(alphaAt(c.image, middle, middle), 0xFFu);
        int softEdges = 0;
        for (int32_t y = 0; y < c.side; ++y)
            for (int32_t x = 0; x < c.side; ++x) softEdges += alphaAt(c.image, x, y) % 0xFF != 0;
        EXPECT_GT(softEdges, 0) << "edges are softened with partial opacity";
    }
    EXPECT_NE(*icon.sizes[1], *about) << "the about picture is a picture of its own";
}

TEST(ProgramIcons, BothWindowsShowTheProgramIcon) {
    testing_support::SimRun run;
    const forms::Icon icon = ProgramIcon();
    EXPECT_EQ(run.app().frmMain.icon().sizes, icon.sizes);
    EXPECT_EQ(run.app().frmShade.icon().sizes, icon.sizes);
}
