#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_paint.h"

namespace {

// Writes down what a painter is told to draw, one line a call.
class Recorder final : public forms::Canvas {
public:
    void fill(const forms::Rect& r, forms::Colour c) override { add() << "fill " << rect(r) << " " << c; }
    void image(const forms::Image& image, forms::Point at, int32_t scale, const forms::Rect& clip) override {
        add() << "image " << image.width() << "x" << image.height() << " at " << at.x << "," << at.y << " x" << scale
              << " in " << rect(clip);
    }
    void text(const std::string& text, const forms::Rect& box, const forms::TextLook& look) override {
        add() << "text '" << text << "' " << rect(box) << " " << look.face << " " << look.pixelHeight << "px";
    }
    std::vector<std::string> calls;

private:
    struct Line {
        std::vector<std::string>& to;
        std::ostringstream s;
        ~Line() { to.push_back(s.str()); }
        template <class T> Line& operator<<(const T& v) { s << v; return *this; }
    };
    Line add() { return Line{calls, {}}; }
    static std::string rect(const forms::Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
    }
};

// A 40 x 30 skinned form: a picture box made before a label, which it must still cover.
struct SmallForm {
    SmallForm() {
        form.setWidth(40 * 15);
        form.setHeight(30 * 15);
        picture.move(20, 0, 10, 10);
        picture.setBackColour(7);
        picture.setPicture(std::make_shared<forms::Image>(4, 4, 0));
        view.move(0, 20, 10, 10);
        view.setAutoRedraw(true);
        label.move(0, 0, 20, 10);
        label.setBackStyle(0);
        label.setCaption("#1A2B3C");
        label.setFontName("Face");
        label.setFontSize(9.0f);
        far.move(0, 0, 5, 5);
        far.setCaption("hidden");
        far.setVisible(false);
    }
    forms::Form form{"f", {}};
    forms::PictureBox picture{form, "picture"};
    forms::PictureBox view{form, "view"};
    forms::Label label{form, "label"};
    forms::Label far{form, "far"};
};

}  // namespace

TEST(FormPaint, LayersAndDeviceRectanglesAtEachScale) {
    struct Case { int32_t scale; std::vector<std::string> calls; };
    const Case kCases[] = {
        {1,
         {"image 40x30 at 0,0 x1 in 0,0 40x30", "text '#1A2B3C' 0,0 20x10 Face 12px", "fill 20,0 10x10 7",
          "image 4x4 at 20,0 x1 in 20,0 10x10", "image 10x10 at 0,20 x1 in 0,20 10x10"}},
        {2,
         {"image 40x30 at 0,0 x2 in 0,0 80x60", "text '#1A2B3C' 0,0 40x20 Face 24px", "fill 40,0 20x20 7",
          "image 4x4 at 40,0 x2 in 40,0 20x20", "image 20x20 at 0,40 x1 in 0,40 20x20"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scale);
        SmallForm s;
        s.form.setScale(c.scale);
        Recorder r;
        const forms::Rect all = s.form.toDevice({0, 0, 40, 30});
        forms::paintForm(s.form, {&all, 1}, r);
        EXPECT_EQ(r.calls, c.calls);
    }
}

TEST(FormPaint, OnlyTheControlsInTheAreaAreDrawn) {
    SmallForm s;
    s.form.setScale(2);
    Recorder r;
    const forms::Rect swatch{40, 0, 4, 4};  // a corner of the picture box alone
    forms::paintForm(s.form, {&swatch, 1}, r);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"image 40x30 at 0,0 x2 in 40,0 4x4", "fill 40,0 20x20 7",
                                                  "image 4x4 at 40,0 x2 in 40,0 20x20"}));
}

TEST(FormPaint, FontsAreTheir96DpiPixelSizeTimesTheScale) {
    struct Case { float points; int32_t scale, pixels; };
    for (const Case& c : {Case{8.25f, 1, 11}, Case{8.25f, 2, 22}, Case{9.0f, 3, 36}, Case{7.5f, 2, 20}, Case{0.0f, 2, 0}}) {
        forms::Font f;
        f.size = c.points;
        EXPECT_EQ(forms::fontPixels(f, c.scale), c.pixels) << c.points << " pt at " << c.scale;
    }
}
