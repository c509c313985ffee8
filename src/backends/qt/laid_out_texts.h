// The texts of a window's labels laid out once and kept, so that a repaint of a label whose
// text was shown before draws its glyphs without shaping and breaking its lines again. The
// lines fall where the painter's own word-wrapped drawText puts them, pixel for pixel.
// A text is kept once it shows the second time: one that never comes back (a coordinate
// passed once) costs what the painter's drawText costs, which lays it out on the stack.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <tuple>

#include "forms/form_paint.h"

namespace desktop {

class LaidOutTexts {
public:
    // Draws `text` word-wrapped inside `box`, cut at its edges, as
    // QPainter::drawText(box, alignment | Qt::TextWordWrap, text) does.
    void draw(QPainter& p, const std::string& text, const QRect& box, const forms::TextLook& look);

    // How many texts were laid out to be kept since the window was made.
    int layouts() const { return layouts_; }

private:
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        qreal top = 0;  // of the first line, in the box
    };
    // The text, its face, pixel height and boldness, its alignment and the box's size: all
    // that decides where its lines fall. The colour is the pen's, at each draw.
    using Key = std::tuple<std::string, std::string, int32_t, bool, int, int, int>;

    Laid layOut(const QPainter& p, const QString& text, const QSize& box, Qt::Alignment alignment) const;

    // Whether the text was shown before, by its key's hash; a hash met by chance only keeps a
    // text early.
    bool seenBefore(const Key& key);

    std::map<Key, Laid> laid_;
    std::array<size_t, 1024> seen_{};
    int layouts_ = 0;
};

}  // namespace desktop
