// The labels' texts laid out once and kept: the same pixels as the painter's own word-wrapped
// drawText, and no new layout for a text drawn again.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "backends/qt/laid_out_texts.h"
#include "backends/qt/qt_values.h"

namespace {

// Text needs Qt's font database, which a GUI application brings; no display is needed.
void needFonts() {
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // static like the application. Both tests call this function; the first call builds the
    // statics and a later one finds them ready, since a process may hold only one application
    // object.
    static int argc = 1;
    static char name[] = "laid_out_texts_test";
    static char* argv[] = {name, nullptr};
    // The constructor below picks the platform plugin, so the variable has to be set before it
    // runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// Each call gives a new image with the same opaque fill, so two images differ only by what was
// drawn on them. A case's box has to fit in 160 by 60 pixels; the largest, 150 by 52 at the
// origin, does.
QImage canvas() {
    QImage image(160, 60, QImage::Format_RGB32);
    image.fill(QColor(30, 34, 44));
    return image;
}

// Center centres across and down, while Left and Right stay at the top of the box. Left leaves the
// switch for the return below it.
Qt::Alignment drawTextAlignment(forms::Alignment a) {
    switch (a) {
        case forms::Alignment::Center: return Qt::AlignCenter;
        case forms::Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case forms::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// The text drawn as the window drew every label before its texts were kept.
QImage byDrawText(const std::string& text, const QRect& box, const forms::TextLook& look) {
    QImage image = canvas();
    QPainter p(&image);
    p.setClipRect(box);
    p.setFont(desktop::toQFont(look.face, look.pixelHeight, look.bold));
    p.setPen(desktop::toQColor(look.colour));
    p.drawText(box, static_cast<int>(drawTextAlignment(look.alignment)) | Qt::TextWordWrap, QString::fromStdString(text));
    return image;
}

// The caller passes the kept texts in, so what one call stores is there for the next. The painter
// gets no clip, font or pen here: draw has to apply the box and the look itself.
QImage byLaidOutTexts(desktop::LaidOutTexts& texts, const std::string& text, const QRect& box, const forms::TextLook& look) {
    QImage image = canvas();
    QPainter p(&image);
    texts.draw(p, text, box, look);
    return image;
}

struct TextCase {
    const char* why;
    std::string text;
    QRect box;
    forms::TextLook look;
};

const forms::Colour kAmber = forms::rgb(255, 176, 32);

// The shipped skins' faces at their pixel heights (8 to 11 points at 96 dpi, and twice that at
// scale 2), in their fields' boxes, and a face the desktop lacks.
const TextCase kCases[] = {
    {"a coordinate, centred both ways", "1920", {10, 10, 55, 18}, {"DejaVu Sans", 11, false, kAmber, forms::Alignment::Center}},
    {"the widest colour code, in the large face", "#DDDDDD", {4, 4, 86, 26},
     {"DejaVu Sans", 13, false, kAmber, forms::Alignment::Center}},
    {"the same at scale 2", "#84BCE8", {0, 0, 150, 52}, {"DejaVu Sans", 26, false, kAmber, forms::Alignment::Center}},
    {"a monospaced face, bold", "255", {20, 5, 30, 18}, {"DejaVu Sans Mono", 15, true, kAmber, forms::Alignment::Center}},
    {"a face the desktop lacks", "1000%", {3, 3, 60, 20}, {"Tahoma", 12, false, kAmber, forms::Alignment::Left}},
    {"right, at the top", "100%", {3, 3, 60, 20}, {"DejaVu Sans", 12, false, kAmber, forms::Alignment::Right}},
    {"wrapped at words, centred", "Drag to move; right-click for the menu", {5, 5, 90, 50},
     {"DejaVu Sans", 11, false, kAmber, forms::Alignment::Center}},
    {"more lines than the box holds: the lines past it are not counted for the centre",
     "one two three four five six seven eight", {5, 5, 40, 20}, {"DejaVu Sans", 11, false, kAmber, forms::Alignment::Center}},
    {"wider than its box, cut at both edges", "#DDDDDD", {10, 10, 30, 12}, {"DejaVu Sans", 20, false, kAmber, forms::Alignment::Center}},
    {"a line feed breaks the line, a tab and a carriage return are spaces", "a\tb\rc\nd", {5, 5, 80, 40},
     {"DejaVu Sans", 11, false, kAmber, forms::Alignment::Left}},
};

}  // namespace

TEST(LaidOutTexts, DrawTheSamePixelsAsThePaintersDrawText) {
    needFonts();
    desktop::LaidOutTexts texts;
    // One object serves the whole table, so a layout kept for one case must not turn up in
    // another: "#DDDDDD" comes twice, in 13 and in 20 pixels.
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.why);
        const QImage expected = byDrawText(c.text, c.box, c.look);
        // Without this check a missing font would leave both images bare, and the three
        // comparisons below would pass on empty canvases.
        ASSERT_FALSE(expected == canvas()) << "no font drew the text";
        EXPECT_TRUE(byLaidOutTexts(texts, c.text, c.box, c.look) == expected) << "shown the first time";
        EXPECT_TRUE(byLaidOutTexts(texts, c.text, c.box, c.look) == expected) << "laid out to be kept";
        EXPECT_TRUE(byLaidOutTexts(texts, c.text, c.box, c.look) == expected) << "drawn as kept";
    }
}

TEST(LaidOutTexts, KeepATextShownAgainAndLayOutNoOtherAgain) {
    needFonts();
    desktop::LaidOutTexts texts;
    const forms::TextLook look{"DejaVu Sans", 11, false, kAmber, forms::Alignment::Center};
    QImage image = canvas();
    QPainter p(&image);
    const QRect box{10, 10, 55, 18};
    texts.draw(p, "640", box, look);
    EXPECT_EQ(texts.layouts(), 0) << "a text shown once is drawn as the painter draws it";
    // The box moves from x 10 to x 80 and keeps its 55 by 18 pixels, so a kept layout must not
    // depend on its place.
    texts.draw(p, "640", box.translated(70, 0), look);
    EXPECT_EQ(texts.layouts(), 1) << "shown again, in a box of the same size elsewhere: kept";
    forms::TextLook red = look;
    red.colour = forms::rgb(255, 0, 0);
    texts.draw(p, "640", box, red);
    EXPECT_EQ(texts.layouts(), 1) << "the colour is the pen's";
    forms::TextLook bold = look;
    bold.bold = true;
    // The first pass shows three new combinations once and lays out none, the second lays out
    // each, and the third draws what was kept. With the earlier layout of "640" that makes 1 + 3 =
    // 4.
    for (int i = 0; i < 3; ++i) {
        texts.draw(p, "641", box, look);
        texts.draw(p, "640", box, bold);
        texts.draw(p, "640", box.adjusted(0, 0, -20, 0), look);
    }
    EXPECT_EQ(texts.layouts(), 4) << "a new text, a new look, and a narrower box that may wrap it: each laid out once";
}
