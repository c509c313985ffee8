#include "backends/qt/laid_out_texts.h"

#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>

#include <cmath>
#include <functional>

#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

// Enough for the coordinates and colour values a pointer moving about one place shows; past
// it the texts are laid out afresh, so that what they keep stays near 130 kB (about 500 bytes
// a text).
constexpr size_t kKept = 256;

Qt::Alignment alignmentOf(forms::Alignment a) {
    switch (a) {
        case forms::Alignment::Center: return Qt::AlignCenter;
        case forms::Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case forms::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// The characters as the painter's drawText lays them out: a carriage return and a tab are
// spaces, a line feed breaks the line.
QString laidOutCharacters(const std::string& text) {
    QString s = QString::fromStdString(text);
    for (QChar& c : s) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return s;
}

// Where the line starts across the box.
qreal lineLeft(const QTextLine& line, Qt::Alignment alignment, int width) {
    if (alignment & Qt::AlignRight) return width - line.horizontalAdvance();
    if (alignment & Qt::AlignHCenter) return (width - line.horizontalAdvance()) / 2;
    return 0;
}

}  // namespace

LaidOutTexts::Laid LaidOutTexts::layOut(const QPainter& p, const QString& text, const QSize& box,
                                        Qt::Alignment alignment) const {
    // The painter's font, resolved against the window, which its drawText lays out with.
    auto layout = std::make_unique<QTextLayout>(text, p.font());
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(Qt::AlignLeft);  // each line is placed below, as drawText does
    option.setTextDirection(p.layoutDirection());
    layout->setTextOption(option);
    const qreal leading = QFontMetricsF(p.font()).leading();
    qreal height = -leading;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(std::max(0, box.width()));
        // Each line on a whole pixel, and none begun below the box.
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        // Not line.height(), which is rounded up.
        height += line.ascent() + line.descent();
        if (height >= box.height()) break;
    }
    layout->endLayout();
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    return {std::move(layout), top};
}

bool LaidOutTexts::seenBefore(const Key& key) {
    const auto& [text, face, height, bold, alignment, width, boxHeight] = key;
    size_t h = std::hash<std::string>{}(text);
    for (const size_t part : {std::hash<std::string>{}(face), static_cast<size_t>(height), static_cast<size_t>(bold),
                              static_cast<size_t>(alignment), static_cast<size_t>(width), static_cast<size_t>(boxHeight)})
        h = h * 1000003u ^ part;
    size_t& slot = seen_[h % seen_.size()];
    const size_t mark = h | 1;  // never the empty slot's 0
    const bool seen = slot == mark;
    slot = mark;
    return seen;
}

void LaidOutTexts::draw(QPainter& p, const std::string& text, const QRect& box, const forms::TextLook& look) {
    const Qt::Alignment alignment = alignmentOf(look.alignment);
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(toQFont(look.face, look.pixelHeight, look.bold));
    p.setPen(toQColor(look.colour));
    const QString shown = laidOutCharacters(text);
    Key key{text, look.face, look.pixelHeight, look.bold, static_cast<int>(look.alignment), box.width(), box.height()};
    auto found = laid_.find(key);
    if (found == laid_.end()) {
        // U+009C separates the variants of a text of several lengths, of which drawText shows
        // the first that fits; no label of the program's has one.
        if (!seenBefore(key) || shown.contains(QChar(0x9c))) {
            p.drawText(box, static_cast<int>(alignment) | Qt::TextWordWrap, shown);
            p.restore();
            return;
        }
        if (laid_.size() >= kKept) laid_.clear();
        found = laid_.emplace(std::move(key), layOut(p, shown, box.size(), alignment)).first;
        ++layouts_;
    }
    const Laid& laid = found->second;
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        line.draw(&p, QPointF(box.x() + lineLeft(line, alignment, box.width()), box.y() + laid.top));
    }
    p.restore();
}

}  // namespace desktop
