/*
 * Shows a colour and a reference as swatches above a grid of lines, each with a name, a value and
 * a button. The panel is built at the first show and then only hidden, so its place can still be
 * asked for after it closes. Each show compares the new lines with those last set and touches only
 * the ones that differ; the widgets are rebuilt only when the number of lines changes. Buttons,
 * double-clicks and closing by the user go back through the owner's callbacks, the first two with
 * the line's index.
 */
#include "backends/qt/details_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "backends/qt/desktop_font.h"
#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

// An ordinary window with a close box, as the dialogs have (dialog_window.cpp says why).
constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QString text(const std::string& s) { return QString::fromStdString(s); }

// Eight bytes hold the '#', six digits and the closing NUL: red 255, green 128 and blue 0 give
// "#FF8000".
std::string hexOf(forms::Colour c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
    return out;
}

// A value that tells a double-click on it.
class ValueLabel final : public QLabel {
public:
    std::function<void()> onDoubleClick;

protected:
    // The label's own handling is not called, so a double-click does nothing beyond the callback.
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (onDoubleClick) onDoubleClick();
    }
};

// A swatch: a box filled with its colour, its name beneath.
struct Swatch {
    QLabel* box;
    QLabel* name;
};

}  // namespace

// The owner's callbacks are looked up at each event, so they may be set or changed after the panel
// is made. The owner holds the panel and must outlive it.
class DetailsPanel final : public QDialog {
public:
    explicit DetailsPanel(platform::DetailsWindow& owner) : QDialog(nullptr, kFlags), owner_(owner) {
        setWindowTitle(QStringLiteral("Colour Details"));
        setAccessibleName(QStringLiteral("Colour Details"));
        // Opening the window leaves the keyboard with the window that has it.
        setAttribute(Qt::WA_ShowWithoutActivating);
        auto* column = new QVBoxLayout(this);
        auto* swatches = new QHBoxLayout;
        colour_ = makeSwatch(swatches, "Colour");
        reference_ = makeSwatch(swatches, "Reference");
        swatches->addStretch(1);
        // Joining the panel's column makes the panel the parent of the swatches' widgets, which Qt
        // then deletes with it.
        column->addLayout(swatches);
        grid_ = new QGridLayout;
        // Some twenty lines: close together, so that the window fits a small screen.
        grid_->setVerticalSpacing(1);
        column->addLayout(grid_);
        // Holds the window at its layout's size: it grows and shrinks with the lines, and the user
        // cannot resize it.
        column->setSizeConstraint(QLayout::SetFixedSize);
    }

    void setScale(int32_t scale) {
        if (scale == scale_) return;
        scale_ = scale;
        setFont(desktopFontAt(scale));
        // At scale 2 a box is 96 by 48 pixels.
        for (const Swatch* s : {&colour_, &reference_}) s->box->setFixedSize(48 * scale, 24 * scale);
    }

    void showContent(const platform::DetailsContent& content) {
        // With the same number of lines the widgets stay, and with them the keyboard focus on a
        // button.
        if (content.lines.size() != lines_.size()) makeLines(content.lines);
        paint(colour_, content.colour);
        paint(reference_, content.reference);
        for (size_t i = 0; i < lines_.size(); ++i) {
            const platform::DetailsLine& now = content.lines[i];
            Line& l = lines_[i];
            // Besides saving work, this keeps text the user has selected in a value that did not
            // change.
            if (now == l.shown) continue;
            l.name->setText(text(now.name));
            // A screen reader reads the value by its text, and what it is by its description.
            l.value->setText(text(now.value));
            l.value->setAccessibleDescription(text(now.name));
            l.button->setVisible(!now.button.empty());
            l.button->setText(text(now.button));
            // And a button with the line it acts on: "Copy #RRGGBB".
            l.button->setAccessibleName(now.button.empty() ? QString() : text(now.button + " " + now.name));
            l.shown = now;
        }
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Enter presses the button that has the keyboard, as Space does.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
            // Returns even when no button has the focus, so Enter never reaches QDialog's own
            // handling of it.
            return;
        }
        QDialog::keyPressEvent(e);
    }
    // Escape, through QDialog's own rejection, and the close box hide the window only.
    void reject() override { closeByUser(); }
    void closeEvent(QCloseEvent* e) override {
        // Refuses Qt's own closing; hiding is done below, on the same path as Escape.
        e->ignore();
        closeByUser();
    }

private:
    struct Line {
        QLabel* name;
        ValueLabel* value;
        QPushButton* button;
        // The content last set, which showContent() compares with the new one.
        platform::DetailsLine shown;
    };

    Swatch makeSwatch(QHBoxLayout* row, const char* name) {
        auto* cell = new QVBoxLayout;
        Swatch s{new QLabel, new QLabel(QString::fromLatin1(name))};
        s.box->setFixedSize(48, 24);
        s.box->setFrameShape(QFrame::Box);
        // Without this the label would not fill itself with the palette's window colour, which
        // paint() uses for the swatch.
        s.box->setAutoFillBackground(true);
        cell->addWidget(s.box);
        cell->addWidget(s.name);
        row->addLayout(cell);
        return s;
    }

    void paint(const Swatch& s, std::optional<forms::Colour> c) {
        QPalette p = s.box->palette();
        // No colour shows as the panel's own background, so the box looks empty inside its frame.
        const QColor shown = c ? toQColor(*c) : palette().color(QPalette::Window);
        // The accessible name is empty until the first painting, which therefore goes through even
        // if the box already has the colour.
        if (p.color(QPalette::Window) == shown && !s.box->accessibleName().isEmpty()) return;
        p.setColor(QPalette::Window, shown);
        s.box->setPalette(p);
        s.box->setAccessibleName(s.name->text() + (c ? QString::fromStdString(" " + hexOf(*c)) : QString()));
    }

    // Replaces all the lines at once, so the index each callback captures stays equal to its
    // line's place in the content. Deleting a widget also takes it out of the grid.
    void makeLines(const std::vector<platform::DetailsLine>& lines) {
        for (Line& l : lines_) {
            delete l.name;
            delete l.value;
            delete l.button;
        }
        lines_.clear();
        for (size_t i = 0; i < lines.size(); ++i) {
            Line l{new QLabel, new ValueLabel, new QPushButton, {}};
            // The values show outside text: plain, never markup.
            l.name->setTextFormat(Qt::PlainText);
            l.value->setTextFormat(Qt::PlainText);
            l.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Buttons in a QDialog are otherwise candidates for its default button; here Enter is
            // left to keyPressEvent().
            l.button->setAutoDefault(false);
            // Uses the panel's font and scale, so the scale must be set before the lines are made,
            // as show() does. A font 30 pixels high at scale 2 gives 42.
            l.button->setFixedHeight(QFontMetrics(font()).height() + 6 * scale_);
            l.value->onDoubleClick = [this, i] {
                if (owner_.onDoubleClick) owner_.onDoubleClick(i);
            };
            QObject::connect(l.button, &QPushButton::clicked, this, [this, i] {
                if (owner_.onButton) owner_.onButton(i);
            });
            const int row = static_cast<int>(i);
            grid_->addWidget(l.name, row, 0);
            grid_->addWidget(l.value, row, 1);
            grid_->addWidget(l.button, row, 2);
            // A name that cannot match the first show's, so that every line is set.
            l.shown.name = "\n";
            lines_.push_back(l);
        }
    }

    // Hides before telling, so the callback finds the window already hidden.
    // QtDetailsWindow::hide() does not come this way and raises no onClosed.
    void closeByUser() {
        hide();
        if (owner_.onClosed) owner_.onClosed();
    }

    platform::DetailsWindow& owner_;
    Swatch colour_{}, reference_{};
    QGridLayout* grid_ = nullptr;
    std::vector<Line> lines_;
    int32_t scale_ = 1;
};

QtDetailsWindow::QtDetailsWindow() = default;
// Defined where DetailsPanel is a complete type, which destroying the panel requires.
QtDetailsWindow::~QtDetailsWindow() = default;

// The scale and the place count only when the window opens; while it is visible only the content
// changes, so it stays where the user moved it. The content is set before showing, so the window
// opens filled.
void QtDetailsWindow::show(const platform::DetailsContent& content, std::optional<forms::Point> at, int32_t scale) {
    if (!panel_) panel_ = std::make_unique<DetailsPanel>(*this);
    const bool shown = panel_->isVisible();
    if (!shown) panel_->setScale(scale);
    panel_->showContent(content);
    if (shown) return;
    if (at) panel_->move(at->x, at->y);
    panel_->show();
}

void QtDetailsWindow::hide() {
    if (panel_) panel_->hide();
}

// Gives the position in the terms move() takes, so it can be passed back to show() as the place.
// Before the first show there is none.
std::optional<forms::Point> QtDetailsWindow::place() {
    if (!panel_) return std::nullopt;
    const QPoint p = panel_->pos();
    return forms::Point{p.x(), p.y()};
}

}  // namespace desktop
