// The widgets that show a dialog's drive, folder and file lists.
//
// Implements: [x] volumes read again when the drive box opens  [x] arrows select in lists
//             [x] folders indented by depth, at the dialog's scale
//             [ ] type-ahead to a volume by its letter
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <cstdint>
#include <functional>

namespace desktop {

// The drive list's box. Its volumes are read again whenever the user opens it, as a
// medium may have come or gone since.
class DriveBox final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Runs before the list of volumes drops down.
    std::function<void()> onOpen;
    void showPopup() override;
};

// A folder or file list. An arrow key selects the entry it moves to, and the entry already
// current too: in a list of one file the user would otherwise find no key that selects it
// but Space.
class ChoiceList final : public QListWidget {
public:
    explicit ChoiceList(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The item data role that holds how deep a folder lies below the root.
constexpr int kDepthRole = Qt::UserRole;

// Draws each folder indented by its depth, so that the list reads as a path down to the
// current folder and its subfolders below it.
class IndentedFolders final : public QStyledItemDelegate {
public:
    // `scale`: the dialog's, which the indent follows as the icons do.
    IndentedFolders(QObject* parent, int32_t scale) : QStyledItemDelegate(parent), scale_(scale) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int indentOf(const QModelIndex& index) const;

    int32_t scale_;
};

}  // namespace desktop
