#include "backends/qt/palette_window.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "backends/qt/desktop_font.h"
#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

using platform::PaletteRequest;
using Kind = PaletteRequest::Kind;

// An ordinary window with a close box, as the dialogs have.
constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class PalettePanel final : public QDialog {
public:
    explicit PalettePanel(platform::PaletteWindow& owner) : QDialog(nullptr, kFlags), owner_(owner) {
        setWindowTitle(QStringLiteral("Palettes"));
        setAccessibleName(QStringLiteral("Palettes"));
        auto* row = new QHBoxLayout(this);

        auto* left = new QVBoxLayout;
        left->addWidget(new QLabel(QStringLiteral("Palettes")));
        palettes_ = new QListWidget;
        palettes_->setAccessibleName(QStringLiteral("Palettes"));
        left->addWidget(palettes_, 1);
        auto* paletteButtons = new QGridLayout;
        newPalette_ = button(paletteButtons, 0, 0, "&New...", Kind::NewPalette, true);
        renamePalette_ = button(paletteButtons, 0, 1, "Re&name...", Kind::RenamePalette, true);
        duplicate_ = button(paletteButtons, 1, 0, "D&uplicate", Kind::DuplicatePalette, true);
        deletePalette_ = button(paletteButtons, 1, 1, "De&lete...", Kind::DeletePalette, true);
        left->addLayout(paletteButtons);
        row->addLayout(left);

        auto* right = new QVBoxLayout;
        right->addWidget(new QLabel(QStringLiteral("Colours")));
        colours_ = new QListWidget;
        colours_->setAccessibleName(QStringLiteral("Colours"));
        colours_->setDragDropMode(QAbstractItemView::InternalMove);
        colours_->setDefaultDropAction(Qt::MoveAction);
        colours_->installEventFilter(this);
        right->addWidget(colours_, 1);
        auto* colourButtons = new QGridLayout;
        add_ = button(colourButtons, 0, 0, "&Add Colour", Kind::AddColour, false);
        rename_ = button(colourButtons, 0, 1, "&Rename...", Kind::RenameColour, false);
        copy_ = button(colourButtons, 0, 2, "&Copy", Kind::CopyColour, false);
        delete_ = button(colourButtons, 1, 0, "&Delete", Kind::DeleteColour, false);
        button(colourButtons, 1, 1, "&Export...", Kind::Export, false);
        button(colourButtons, 1, 2, "&Import...", Kind::Import, false);
        reference_ = button(colourButtons, 2, 0, "Set as Re&ference", Kind::SetReference, false);
        right->addLayout(colourButtons);
        row->addLayout(right, 1);

        QObject::connect(palettes_, &QListWidget::currentRowChanged, this, [this](int r) {
            if (!updating_ && r >= 0) ask(Kind::Choose, static_cast<size_t>(r));
        });
        QObject::connect(colours_, &QListWidget::currentRowChanged, this, [this](int r) {
            if (!updating_ && r >= 0) ask(Kind::Select, static_cast<size_t>(r));
        });
        QObject::connect(colours_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            if (!shown_.readOnly) ask(Kind::RenameColour, static_cast<size_t>(colours_->row(item)));
        });
        // A drop has moved the item in the widget already; the program moves the colour
        // and shows its palette again.
        QObject::connect(colours_->model(), &QAbstractItemModel::rowsMoved, this,
                         [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                             if (updating_) return;
                             const int to = row > start ? row - 1 : row;
                             // The widget's order is not the program's now. The list is
                             // rebuilt once the drop is over, not inside it.
                             shown_.colours.clear();
                             QMetaObject::invokeMethod(this, [this, start, to] {
                                 ask(Kind::MoveColour, static_cast<size_t>(start), static_cast<size_t>(to));
                             }, Qt::QueuedConnection);
                         });
    }

    void setScale(int32_t scale) {
        if (scale == scale_) return;
        scale_ = scale;
        setFont(desktopFontAt(scale));
        const QSize icon(24 * scale, 24 * scale);
        colours_->setIconSize(icon);
        resize(520 * scale, 360 * scale);
        shown_.colours.clear();
        shown_.palettes.clear();
    }

    void showContent(const platform::PaletteWindowContent& content) {
        updating_ = true;
        if (content.palettes != shown_.palettes) {
            palettes_->clear();
            for (const std::string& name : content.palettes) palettes_->addItem(text(name));
        }
        if (palettes_->currentRow() != static_cast<int>(content.chosen)) palettes_->setCurrentRow(static_cast<int>(content.chosen));
        if (content.colours != shown_.colours) {
            colours_->clear();
            for (const auto& c : content.colours) {
                QPixmap swatch(colours_->iconSize());
                swatch.fill(toQColor(c.colour));
                // The same pixmap when selected: the style would tint the colour itself.
                QIcon icon(swatch);
                icon.addPixmap(swatch, QIcon::Selected);
                colours_->addItem(new QListWidgetItem(icon, text(c.name)));
            }
        }
        const int selected = content.selected ? static_cast<int>(*content.selected) : -1;
        if (colours_->currentRow() != selected) colours_->setCurrentRow(selected);
        const bool editable = !content.readOnly;
        colours_->setDragDropMode(editable ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
        for (QPushButton* b : {renamePalette_, deletePalette_, add_, rename_, delete_}) b->setEnabled(editable);
        const bool any = content.selected.has_value();
        for (QPushButton* b : {rename_, delete_}) b->setEnabled(editable && any);
        copy_->setEnabled(any);
        reference_->setVisible(content.offersReference);
        reference_->setEnabled(any);
        shown_ = content;
        updating_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != colours_ || e->type() != QEvent::KeyPress || !shown_.selected) return QDialog::eventFilter(watched, e);
        const auto* key = static_cast<QKeyEvent*>(e);
        const size_t at = *shown_.selected;
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        if (ctrl && key->key() == Qt::Key_C) {
            ask(Kind::CopyColour, at);
            return true;
        }
        if (shown_.readOnly) return QDialog::eventFilter(watched, e);
        if (ctrl && key->key() == Qt::Key_Up) {
            if (at > 0) ask(Kind::MoveColour, at, at - 1);
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Down) {
            if (at + 1 < shown_.colours.size()) ask(Kind::MoveColour, at, at + 1);
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            ask(Kind::DeleteColour, at);
            return true;
        }
        if (key->key() == Qt::Key_F2) {
            ask(Kind::RenameColour, at);
            return true;
        }
        return QDialog::eventFilter(watched, e);
    }
    // Escape, through QDialog's own rejection, and the close box hide the window only.
    void reject() override { closeByUser(); }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        closeByUser();
    }

private:
    QPushButton* button(QGridLayout* grid, int row, int column, const char* caption, Kind kind, bool onPalette) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        b->setAutoDefault(false);
        grid->addWidget(b, row, column);
        QObject::connect(b, &QPushButton::clicked, this, [this, kind, onPalette] {
            if (onPalette) return ask(kind, shown_.chosen);
            ask(kind, shown_.selected.value_or(0));
        });
        return b;
    }

    void ask(Kind kind, size_t index, size_t to = 0) {
        if (owner_.onRequest) owner_.onRequest({kind, index, to});
    }

    void closeByUser() {
        hide();
        if (owner_.onClosed) owner_.onClosed();
    }

    platform::PaletteWindow& owner_;
    QListWidget* palettes_ = nullptr;
    QListWidget* colours_ = nullptr;
    QPushButton *newPalette_ = nullptr, *renamePalette_ = nullptr, *duplicate_ = nullptr, *deletePalette_ = nullptr;
    QPushButton *add_ = nullptr, *rename_ = nullptr, *copy_ = nullptr, *delete_ = nullptr, *reference_ = nullptr;
    platform::PaletteWindowContent shown_;
    // Set while the widgets take the program's content, whose changes ask nothing.
    bool updating_ = false;
    int32_t scale_ = 0;
};

QtPaletteWindow::QtPaletteWindow() = default;
QtPaletteWindow::~QtPaletteWindow() = default;

void QtPaletteWindow::show(const platform::PaletteWindowContent& content, std::optional<forms::Point> at, int32_t scale) {
    if (!panel_) panel_ = std::make_unique<PalettePanel>(*this);
    const bool shown = panel_->isVisible();
    if (!shown) panel_->setScale(scale);
    panel_->showContent(content);
    if (shown) return;
    if (at) panel_->move(at->x, at->y);
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
}

void QtPaletteWindow::hide() {
    if (panel_) panel_->hide();
}

std::optional<forms::Point> QtPaletteWindow::place() {
    if (!panel_) return std::nullopt;
    const QPoint p = panel_->pos();
    return forms::Point{p.x(), p.y()};
}

}  // namespace desktop
