/*
 * Checks which pixels of a window survive when ShapeWindow cuts a key colour out of its picture.
 * ShapedForm runs the whole sequence in its constructor, sizing the form, giving it a picture and
 * shaping it, and each test then compares the resulting region with the pixels it painted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "skins/modSkins.h"

using forms::rgb;

namespace {

constexpr forms::Colour kCut = rgb(255, 0, 255);

// A form of the picture's size showing the picture.
struct ShapedForm {
    explicit ShapedForm(const forms::Image& picture) : form("frmTest", {15, 15}) {
        form.setWidth(static_cast<float>(picture.width() * 15));
        form.setHeight(static_cast<float>(picture.height() * 15));
        form.setPicture(std::make_shared<forms::Image>(picture));
        ShapeWindow(form, kCut);
    }
    // Needs a region to exist, which the constructor's ShapeWindow call provides.
    const forms::Region& region() const { return *form.region(); }
    forms::Form form;
};

}  // namespace

TEST(ShapeWindow, ARectangleWithoutTransparentPixelsStaysWhole) {
    const ShapedForm shaped(forms::Image(7, 5, rgb(1, 2, 3)));
    EXPECT_EQ(shaped.region().rects(), std::vector<forms::Rect>{(forms::Rect{0, 0, 7, 5})});
    EXPECT_FALSE(shaped.form.autoRedraw()) << "auto-redraw is off afterwards";
}

TEST(ShapeWindow, APictureAllOfTheTransparentColourLeavesNothing) {
    EXPECT_TRUE(ShapedForm(forms::Image(7, 5, kCut)).region().empty());
}

TEST(ShapeWindow, OnePixelAtTheCornerIsCutOutAlone) {
    forms::Image picture(7, 5, rgb(1, 2, 3));
    picture.setPixel(0, 0, kCut);
    const ShapedForm shaped(picture);
    // Row 0 loses x 0 and keeps 6 pixels from x 1; rows 1 to 4 have equal spans and join into one
    // 7 by 4 rectangle.
    const std::vector<forms::Rect> expected = {{1, 0, 6, 1}, {0, 1, 7, 4}};
    EXPECT_EQ(shaped.region().rects(), expected);
}

TEST(ShapeWindow, InnerPixelsOfTheColourBecomeHoles) {
    forms::Image picture(9, 9, rgb(1, 2, 3));
    picture.fillRect({3, 3, 3, 2}, kCut);
    picture.setPixel(8, 8, kCut);
    const ShapedForm shaped(picture);
    // Running to 9, one past the last pixel, also checks that the region ends at the picture's
    // edge.
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 10; ++x) {
            const bool hole = (x >= 3 && x < 6 && y >= 3 && y < 5) || (x == 8 && y == 8) || x == 9 || y == 9;
            EXPECT_EQ(shaped.region().contains({x, y}), !hole) << x << "," << y;
        }
    }
}

TEST(ShapeWindow, ShapingTheSamePictureAgainGivesTheSameRegion) {
    forms::Image picture(9, 9, rgb(1, 2, 3));
    picture.fillRect({0, 0, 2, 9}, kCut);
    ShapedForm shaped(picture);
    // A copy, because the second shaping may replace what region() refers to.
    const forms::Region first = shaped.region();
    ShapeWindow(shaped.form, kCut);
    EXPECT_EQ(shaped.region(), first);
}
