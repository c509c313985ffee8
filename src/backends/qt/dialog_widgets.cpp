// Implements: [x] labels  [x] picture boxes  [x] frames  [x] lines  [x] command buttons
//             [x] drive, folder and file lists  [x] Tab order  [x] tooltips
//             [x] places, lines, pictures and icons at the dialog's scale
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
#include "forms/dialog_layout.h"
#include "forms/file_lists.h"

namespace desktop {

namespace {

// A line between two points of its parent, drawn on a transparent widget that covers them.
class LineView final : public QWidget {
public:
    explicit LineView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    // `width`: the dialog's scale, so that a line is as heavy beside its texts at every scale.
    void set(QPoint from, QPoint to, QColor colour, Qt::PenStyle style, int width) {
        from_ = from;
        to_ = to;
        pen_ = QPen(colour, width, style, Qt::SquareCap);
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

// Where the control's window (the dialog, or its frame's box) lies in the dialog, in device
// pixels.
QPoint containerOriginOf(const forms::Control& c) {
    const forms::Point o = forms::containerOrigin(c);
    const int32_t n = c.form().scale();
    return {o.x * n, o.y * n};
}

void setColour(QWidget& w, QPalette::ColorRole role, QColor colour) {
    QPalette p = w.palette();
    p.setColor(role, colour);
    w.setPalette(p);
}

QFont fittedFont(QFont font, const QString& text, QSize box, int flags) {
    font.setStretch(forms::fittedStretch([&](int32_t stretch) {
        font.setStretch(stretch);
        const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
        return need.width() <= box.width() && need.height() <= box.height();
    }));
    return font;
}

void showLabel(QLabel& w, const forms::Label& label) {
    const QString text = textOf(label.caption());
    const QFont font = toQFont(label.font(), label.form().scale());
    const bool wrap = forms::labelWraps(w.height(), QFontMetrics(font).lineSpacing());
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
    if (box.autoRedraw()) {
        // The image holds device pixels already.
        p.drawImage(box.imageArea().x, box.imageArea().y, imageView(box.image()));
    } else if (box.picture()) {
        // Enlarged by the whole scale without smoothing, so that each pixel stays a block.
        const QImage picture = imageWithAlpha(*box.picture());
        p.drawImage(QRect(QPoint(0, 0), picture.size() * box.form().scale()), picture);
    }
    p.end();
    w.setPixmap(canvas);
}

// `widgetAt`: the line widget's top-left corner in the window's device pixels.
void showLine(LineView& w, const forms::Line& line, QPoint widgetAt) {
    const int32_t n = line.form().scale();
    // The middle of the device pixels that stand for each end's client pixel.
    const QPoint from(line.from().x * n + n / 2, line.from().y * n + n / 2);
    const QPoint to(line.to().x * n + n / 2, line.to().y * n + n / 2);
    w.set(from - widgetAt, to - widgetAt, toQColor(line.colour()), penStyleOf(line.style()), n);
}

QString volumeText(const forms::Volume& v) { return textOf(v.name + " (" + v.root + ")"); }

void showDrives(QComboBox& w, const forms::DriveList& drives) {
    const QSignalBlocker quiet(w);
    w.clear();
    for (const forms::Volume& v : drives.volumes()) w.addItem(volumeText(v));
    w.setCurrentIndex(static_cast<int>(drives.listIndex()));
}

// The style's small icon enlarged by the whole scale: the style has no larger picture of
// it, and Qt never draws an icon above the sizes it has.
QIcon iconAtScale(const QWidget& w, QStyle::StandardPixmap which, int32_t scale) {
    const int side = w.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &w);
    const QPixmap small = w.style()->standardIcon(which, nullptr, &w).pixmap(side);
    return QIcon(scale == 1 ? small : small.scaled(small.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void showFolders(QListWidget& w, const forms::DirList& folders) {
    const QSignalBlocker quiet(w);
    w.clear();
    const QIcon open = iconAtScale(w, QStyle::SP_DirOpenIcon, folders.form().scale());
    const QIcon closed = iconAtScale(w, QStyle::SP_DirClosedIcon, folders.form().scale());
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
            w->setItemDelegate(new IndentedFolders(w, c.form().scale()));
            // The folder icons as large beside the names as at scale 1.
            const int icon = w->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w) * c.form().scale();
            w->setIconSize(QSize(icon, icon));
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
    const forms::Rect client = forms::placeInContainer(c);
    w.setFont(toQFont(c.font(), c.form().scale()));
    w.setToolTip(plainToolTip(c.toolTipText()));
    // A line's box holds both its ends, so that a line of no height or width still has one.
    const bool line = c.kind() == forms::ControlKind::Line;
    const QRect place = toQRect(c.form().toDevice(line ? forms::Rect{client.x, client.y, client.w + 1, client.h + 1} : client));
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
            showLine(static_cast<LineView&>(w), static_cast<const forms::Line&>(c), containerOriginOf(c) + place.topLeft());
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
