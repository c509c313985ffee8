// Implements: [x] labels  [x] picture boxes  [x] frames  [x] lines  [x] command buttons
//             [x] drive, folder and file lists  [x] Tab order  [x] tooltips
#include "backends/qt/dialog_widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "backends/qt/dialog_list_widgets.h"
#include "backends/qt/plain_text.h"
#include "backends/qt/qt_values.h"
#include "forms/dialog_controls.h"
#include "forms/file_lists.h"

namespace desktop {

namespace {

// A line between two points of its parent, drawn on a transparent widget that covers them.
class LineView final : public QWidget {
public:
    explicit LineView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void set(QPoint from, QPoint to, QColor colour, Qt::PenStyle style) {
        from_ = from;
        to_ = to;
        pen_ = QPen(colour, 0, style);  // width 0: one pixel, whatever the painter's scale
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(pen_);
        p.drawLine(from_, to_);
    }

private:
    QPoint from_, to_;
    QPen pen_;
};

Qt::PenStyle penStyleOf(forms::LineStyle s) {
    switch (s) {
        case forms::LineStyle::Dash: return Qt::DashLine;
        case forms::LineStyle::Dot: return Qt::DotLine;
        case forms::LineStyle::DashDot: return Qt::DashDotLine;
        case forms::LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

Qt::Alignment alignmentOf(forms::Alignment a) {
    // A dialog's label keeps its text at the top, however it is aligned across.
    switch (a) {
        case forms::Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case forms::Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case forms::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QString textOf(const std::string& s) { return QString::fromStdString(s); }

// Where the control lies in its parent widget: the dialog, or the widget of its frame.
QPoint originOf(const forms::Control& c) {
    if (!c.container()) return {};
    const forms::Rect outer = c.container()->pixelRect();
    return {outer.x, outer.y};
}

void setColour(QWidget& w, QPalette::ColorRole role, QColor colour) {
    QPalette p = w.palette();
    p.setColor(role, colour);
    w.setPalette(p);
}

// The narrowest a label's font is made, in percent of its width.
constexpr int kNarrowest = 80;

// The desktop's substitute for a face it lacks is mostly wider than the face the dialog was
// laid out for, and a text would lose its end or its second line. Such a text is narrowed
// just enough to fit its label instead, down to kNarrowest percent.
QFont fittedFont(QFont font, const QString& text, QSize box, int flags) {
    for (int stretch = 100; stretch > kNarrowest; stretch -= 2) {
        font.setStretch(stretch);
        const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
        if (need.width() <= box.width() && need.height() <= box.height()) return font;
    }
    font.setStretch(kNarrowest);
    return font;
}

void showLabel(QLabel& w, const forms::Label& label) {
    const QString text = textOf(label.caption());
    const QFont font = toQFont(label.font(), label.form().scale());
    // A label one line high keeps its text on that line: a word carried to a second line
    // would not show at all.
    const bool wrap = w.height() >= 2 * QFontMetrics(font).lineSpacing();
    const Qt::Alignment alignment = alignmentOf(label.alignment());
    const int flags = static_cast<int>(alignment) | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    w.setWordWrap(wrap);
    w.setFont(fittedFont(font, text, w.size(), flags));
    w.setText(text);
    w.setAlignment(alignment);
    setColour(w, QPalette::WindowText, toQColor(label.foreColour()));
    // Transparent (0): the dialog shows through; opaque (1): the label fills its back colour.
    w.setAutoFillBackground(label.backStyle() == 1);
    setColour(w, QPalette::Window, dialogColour(label.backColour()));
}

void showPicture(QLabel& w, const forms::PictureBox& box, QSize size) {
    QPixmap canvas(size);
    canvas.fill(dialogColour(box.backColour()));
    QPainter p(&canvas);
    if (box.autoRedraw())
        p.drawImage(box.imageArea().x, box.imageArea().y, imageView(box.image()));
    else if (box.picture())
        p.drawImage(0, 0, imageWithAlpha(*box.picture()));
    p.end();
    w.setPixmap(canvas);
}

// `widgetAt`: the line widget's top-left corner in the form's client pixels.
void showLine(LineView& w, const forms::Line& line, QPoint widgetAt) {
    const QPoint from(line.from().x, line.from().y), to(line.to().x, line.to().y);
    w.set(from - widgetAt, to - widgetAt, toQColor(line.colour()), penStyleOf(line.style()));
}

QString volumeText(const forms::Volume& v) { return textOf(v.name + " (" + v.root + ")"); }

void showDrives(QComboBox& w, const forms::DriveList& drives) {
    const QSignalBlocker quiet(w);
    w.clear();
    for (const forms::Volume& v : drives.volumes()) w.addItem(volumeText(v));
    w.setCurrentIndex(static_cast<int>(drives.listIndex()));
}

void showFolders(QListWidget& w, const forms::DirList& folders) {
    const QSignalBlocker quiet(w);
    w.clear();
    const QIcon open = w.style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = w.style()->standardIcon(QStyle::SP_DirClosedIcon);
    QListWidgetItem* current = nullptr;
    for (const forms::DirList::Entry& e : folders.entries()) {
        auto* item = new QListWidgetItem(e.open ? open : closed, textOf(e.label), &w);
        item->setData(kDepthRole, e.depth);
        // The last open folder is the current one; its subfolders follow it.
        if (e.open) current = item;
    }
    if (!current) return;
    w.setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
    w.scrollToItem(current);
}

bool listsNames(const QListWidget& w, const std::vector<std::string>& names) {
    if (w.count() != static_cast<int>(names.size())) return false;
    for (int i = 0; i < w.count(); ++i)
        if (w.item(i)->text() != textOf(names[static_cast<size_t>(i)])) return false;
    return true;
}

void showFiles(QListWidget& w, const forms::FileList& files) {
    const QSignalBlocker quiet(w);
    // Filled again only when the names changed: the user's click selects, and a list filled
    // anew would lose the item pressed, so that the second click made no double-click.
    if (!listsNames(w, files.names())) {
        w.clear();
        for (const std::string& name : files.names()) new QListWidgetItem(textOf(name), &w);
    }
    if (const auto selected = files.listIndex()) {
        w.setCurrentRow(static_cast<int>(*selected), QItemSelectionModel::ClearAndSelect);
        w.scrollToItem(w.currentItem());
    } else {
        w.setCurrentItem(nullptr);
        w.clearSelection();
    }
}

}  // namespace

QColor dialogColour(forms::Colour c) {
    return c == forms::kButtonFace ? QApplication::palette().color(QPalette::Window) : toQColor(c);
}

DialogWidgets::DialogWidgets(QWidget& dialog, forms::Form& form) {
    for (forms::Control* c : form.controls()) {
        QWidget& parent = c->container() ? *widgets_.at(c->container()) : dialog;
        QWidget* w = make(*c, parent);
        widgets_.emplace(c, w);
        update(*c);
        // Labels and lines have no window of their own on the classic desktop: they lie
        // under every control that has one.
        if (c->kind() == forms::ControlKind::Label || c->kind() == forms::ControlKind::Line) w->lower();
    }
}

QWidget* DialogWidgets::make(forms::Control& c, QWidget& parent) {
    QObject* links = links_.get();
    switch (c.kind()) {
        case forms::ControlKind::Label: {
            auto* w = new QLabel(&parent);
            // The program's texts are never markup: a skin's notes may hold "<".
            w->setTextFormat(Qt::PlainText);
            return w;
        }
        case forms::ControlKind::PictureBox: {
            auto* w = new QLabel(&parent);
            w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return w;
        }
        case forms::ControlKind::Frame: return new QGroupBox(&parent);
        case forms::ControlKind::Line: return new LineView(&parent);
        case forms::ControlKind::CommandButton: {
            auto* w = new QPushButton(&parent);
            // Enter presses the focused button only (the dialog sees to it): Qt would
            // otherwise make the first button the default, which Enter in a list presses too.
            w->setAutoDefault(false);
            auto* button = static_cast<forms::CommandButton*>(&c);
            QObject::connect(w, &QPushButton::clicked, links, [button] { button->click(); });
            return w;
        }
        case forms::ControlKind::DriveList: {
            auto* w = new DriveBox(&parent);
            auto* drives = static_cast<forms::DriveList*>(&c);
            w->onOpen = [drives] { drives->refresh(); };
            driveBoxes_.push_back(w);
            QObject::connect(w, &QComboBox::activated, links,
                             [drives](int index) { drives->choose(static_cast<size_t>(index)); });
            return w;
        }
        case forms::ControlKind::DirList: {
            auto* w = new ChoiceList(&parent);
            w->setItemDelegate(new IndentedFolders(w));
            auto* folders = static_cast<forms::DirList*>(&c);
            // Enter and the desktop's activation (a double-click, or one click where the
            // desktop opens items so) open a folder; the arrows only move.
            QObject::connect(w, &QListWidget::activated, links, [folders](const QModelIndex& index) {
                const int row = index.row();  // before the list is filled again
                folders->open(static_cast<size_t>(row));
            });
            return w;
        }
        case forms::ControlKind::FileList: {
            auto* w = new ChoiceList(&parent);
            auto* files = static_cast<forms::FileList*>(&c);
            QObject::connect(w, &QListWidget::itemSelectionChanged, links, [w, files] {
                const QList<QListWidgetItem*> selected = w->selectedItems();
                if (!selected.empty()) files->select(static_cast<size_t>(w->row(selected.front())));
            });
            // A double-click only: where the desktop activates items with one click, that
            // click would apply a skin the user only meant to select.
            QObject::connect(w, &QListWidget::itemDoubleClicked, links, [w, files](QListWidgetItem* item) {
                files->dblClick(static_cast<size_t>(w->row(item)));
            });
            return w;
        }
    }
    assert(!"a control kind without a widget: add it to DialogWidgets::make");
    return new QWidget(&parent);
}

void DialogWidgets::update(const forms::Control& c) {
    const auto found = widgets_.find(&c);
    assert(found != widgets_.end() && "a control made after its form's window: make it in the form's constructor");
    QWidget& w = *found->second;
    const forms::Rect r = c.pixelRect();
    w.setFont(toQFont(c.font(), c.form().scale()));
    w.setToolTip(plainToolTip(c.toolTipText()));
    // A line's box holds both its ends, so that a line of no height or width still has one.
    const bool line = c.kind() == forms::ControlKind::Line;
    const QRect place = (line ? QRect(r.x, r.y, r.w + 1, r.h + 1) : toQRect(r)).translated(-originOf(c));
    w.setGeometry(place);
    switch (c.kind()) {
        case forms::ControlKind::Label:
            showLabel(static_cast<QLabel&>(w), static_cast<const forms::Label&>(c));
            break;
        case forms::ControlKind::PictureBox:
            showPicture(static_cast<QLabel&>(w), static_cast<const forms::PictureBox&>(c), place.size());
            break;
        case forms::ControlKind::Frame:
            static_cast<QGroupBox&>(w).setTitle(textOf(static_cast<const forms::Frame&>(c).caption()));
            break;
        case forms::ControlKind::Line:
            showLine(static_cast<LineView&>(w), static_cast<const forms::Line&>(c), QPoint(r.x, r.y));
            break;
        case forms::ControlKind::CommandButton:
            static_cast<QPushButton&>(w).setText(textOf(static_cast<const forms::CommandButton&>(c).caption()));
            break;
        case forms::ControlKind::DriveList:
            showDrives(static_cast<QComboBox&>(w), static_cast<const forms::DriveList&>(c));
            break;
        case forms::ControlKind::DirList:
            showFolders(static_cast<QListWidget&>(w), static_cast<const forms::DirList&>(c));
            break;
        case forms::ControlKind::FileList:
            showFiles(static_cast<QListWidget&>(w), static_cast<const forms::FileList&>(c));
            break;
    }
    w.setVisible(c.visible());
}

void DialogWidgets::detach() {
    links_.reset();
    for (DriveBox* box : driveBoxes_) box->onOpen = nullptr;
}

}  // namespace desktop
