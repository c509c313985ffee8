#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form.h"

namespace {

// A form with a label partly under a picture box, logging every event it hears.
struct Logged : forms::Form {
    Logged() : Form("frmTest", {}) {
        setWidth(100 * 15);
        setHeight(50 * 15);
        label.move(10, 10, 30, 10);
        box.move(30, 10, 20, 20);  // overlaps the label's right part
        listen(*this, "form");
        listen(label, "label");
        listen(box, "box");
    }
    void listen(forms::MouseEvents& e, std::string name) {
        const auto handler = [this, name](const char* what) {
            return [this, name, what](int16_t b, int16_t, float x, float y) {
                log.push_back(name + " " + what + " " + std::to_string(b) + " " + std::to_string(int(x)) + "," +
                              std::to_string(int(y)));
            };
        };
        e.onMouseDown = handler("down");
        e.onMouseMove = handler("move");
        e.onMouseUp = handler("up");
        e.onClick = [this, name] { log.push_back(name + " click"); };
        e.onDblClick = [this, name] { log.push_back(name + " dblclick"); };
    }
    forms::Label label{*this, "lbl"};
    forms::PictureBox box{*this, "pic"};
    std::vector<std::string> log;
};

using forms::vbLeftButton;
using forms::vbRightButton;

}  // namespace

TEST(Mouse, PressMoveReleaseClick) {
    Logged f;
    f.pointerPressed({12, 11}, vbLeftButton, 0, false);
    f.pointerMoved({90, 45}, vbLeftButton, 0);  // outside the label: still its own, in its scale
    f.pointerMoved({-5, -5}, vbLeftButton, 0);
    f.pointerReleased({14, 12}, vbLeftButton, 0);
    f.pointerMoved({60, 40}, 0, 0);  // no button: whatever lies under the pointer
    EXPECT_EQ(f.log, (std::vector<std::string>{"label down 1 2,1", "label move 1 80,35", "label move 1 -15,-15",
                                               "label up 1 4,2", "label click", "form move 0 60,40"}));
}

TEST(Mouse, ClickNeedsTheReleaseOnTheSameControl) {
    Logged f;
    f.pointerPressed({12, 11}, vbLeftButton, 0, false);
    f.pointerReleased({35, 15}, vbLeftButton, 0);  // over the picture box
    EXPECT_EQ(f.log, (std::vector<std::string>{"label down 1 2,1", "label up 1 25,5"}));
}

TEST(Mouse, DoubleClickOrder) {
    Logged f;
    f.pointerPressed({35, 15}, vbLeftButton, 0, false);
    f.pointerReleased({35, 15}, vbLeftButton, 0);
    f.pointerPressed({35, 15}, vbLeftButton, 0, true);
    f.pointerReleased({35, 15}, vbLeftButton, 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"box down 1 5,5", "box up 1 5,5", "box click", "box dblclick",
                                               "box up 1 5,5"}));
}

TEST(Mouse, SecondClickElsewhereIsAPress) {
    Logged f;
    f.pointerPressed({35, 15}, vbLeftButton, 0, false);
    f.pointerReleased({35, 15}, vbLeftButton, 0);
    f.log.clear();
    f.pointerPressed({12, 11}, vbLeftButton, 0, true);
    EXPECT_EQ(f.log, (std::vector<std::string>{"label down 1 2,1"}));
}

TEST(Mouse, RightButtonPressesWithoutAClick) {
    Logged f;
    f.pointerPressed({80, 40}, vbRightButton, 0, false);
    f.pointerReleased({80, 40}, vbRightButton, 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"form down 2 80,40", "form up 2 80,40"}));
}

TEST(Mouse, HiddenControlsDisabledFormsAndEndedPresses) {
    Logged f;
    f.box.setVisible(false);
    f.pointerPressed({35, 15}, vbLeftButton, 0, false);  // the label shows where the box was
    f.releaseCapture();                                    // as a window move takes the pointer
    f.pointerReleased({35, 15}, vbLeftButton, 0);
    f.setEnabled(false);
    f.pointerPressed({35, 15}, vbLeftButton, 0, false);
    f.pointerMoved({36, 15}, vbLeftButton, 0);
    f.pointerReleased({35, 15}, vbLeftButton, 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"label down 1 25,5"}));
}

TEST(Mouse, APressWhoseReleaseWasLostEnds) {
    Logged f;
    f.pointerPressed({12, 11}, vbLeftButton, 0, false);  // a menu opened here took the release
    f.pointerMoved({35, 15}, 0, 0);
    f.pointerPressed({80, 40}, vbRightButton, 0, false);
    f.pointerPressed({80, 40}, vbRightButton, 0, false);  // and took this release too
    EXPECT_EQ(f.log, (std::vector<std::string>{"label down 1 2,1", "box move 0 5,5", "form down 2 80,40",
                                               "form down 2 80,40"}));
}
