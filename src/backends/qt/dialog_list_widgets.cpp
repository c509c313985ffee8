// Implements: [x] drive box  [x] arrows select  [x] indented folders
#include "backends/qt/dialog_list_widgets.h"

#include <QKeyEvent>

namespace desktop {

namespace {

// Pixels a folder moves right for each level at scale 1, half the width of its icon.
constexpr int kIndentStep = 8;

bool movesInList(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

}  // namespace

void DriveBox::showPopup() {
    if (onOpen) onOpen();
    QComboBox::showPopup();
}

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

void ChoiceList::keyPressEvent(QKeyEvent* e) {
    QListWidget::keyPressEvent(e);
    if (!movesInList(e->key()) || e->modifiers() != Qt::NoModifier) return;
    // Qt leaves the entry that became current on focus unselected, and an arrow that cannot
    // move leaves it so.
    if (QListWidgetItem* item = currentItem(); item && !item->isSelected())
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
}

int IndentedFolders::indentOf(const QModelIndex& index) const {
    return index.data(kDepthRole).toInt() * kIndentStep * scale_;
}

void IndentedFolders::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem indented(option);
    indented.rect.adjust(indentOf(index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize IndentedFolders::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
}

}  // namespace desktop
