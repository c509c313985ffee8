// Implements: [x] message box, owned and above, at the owner's scale, no wider than a screen
//             [x] immediate end, the clipboard handed over first  [x] picture loading
//             [x] the save dialog  [x] PNG encoding
#include "backends/qt/qt_services.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QStandardPaths>
#include <QString>
#include <QStyle>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/qt/desktop_font.h"
#include "backends/qt/form_window.h"
#include "backends/qt/png_encoding.h"
#include "backends/qt/text_dialog.h"
#include "platform/bmp.h"
#include "platform/box_text.h"

namespace desktop {

namespace {

// The icon bits of a message box style.
constexpr int kIconBits = 0x70;

// The format of a picture as its first bytes tell it, among those a skin may use; empty for
// another. Told here, whatever the file's name: Qt's own look at the content loads every
// image plugin it has to ask each, which stay in memory for the rest of the run.
QByteArray skinFormat(QIODevice& file) {
    const QByteArray head = file.peek(8);
    if (head.startsWith("BM")) return "bmp";
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
    if (head.startsWith("\xff\xd8\xff")) return "jpeg";
    return {};
}

bool tooLarge(const QSize& s) { return s.width() > platform::kMaxPictureSide || s.height() > platform::kMaxPictureSide; }

}  // namespace

int QtDialogs::messageBox(const std::string& text, int style, const std::string& title) {
    const int iconBits = style & kIconBits;
    const QMessageBox::Icon icon = iconBits == platform::kStyleCritical      ? QMessageBox::Critical
                                   : iconBits == platform::kStyleInformation ? QMessageBox::Information
                                                                             : QMessageBox::NoIcon;
    // Qt wraps the text at spaces; a long path has none, and would widen the box past the screen.
    const bool yesNo = (style & 0xF) == platform::kStyleYesNo;
    const QMessageBox::Icon shownIcon =
        icon == QMessageBox::NoIcon && (style & kIconBits) == platform::kStyleQuestion ? QMessageBox::Question : icon;
    QMessageBox box(shownIcon, QString::fromStdString(title), QString::fromStdString(platform::boxText(text)),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    if (yesNo) box.setDefaultButton(QMessageBox::No);
    // The texts carry paths and skin values as they stand; Qt would take one that looks
    // like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    // On the main window's monitor, at its scale, so that the box matches the window.
    const int32_t scale = owner_ ? owner_->form().scale() : 1;
    box.setFont(desktopFontAt(scale));
    if (icon != QMessageBox::NoIcon) {
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * scale;
        const auto standard = icon == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
        box.setIconPixmap(box.style()->standardIcon(standard, nullptr, &box).pixmap(side));
    }
    // The style has the buttons' icons in one small size, which Qt never enlarges itself.
    if (scale > 1)
        for (QAbstractButton* button : box.buttons()) {
            const QPixmap small = button->icon().pixmap(button->iconSize());
            button->setIconSize(button->iconSize() * scale);
            button->setIcon(QIcon(small.scaled(button->iconSize(), Qt::KeepAspectRatio, Qt::FastTransformation)));
        }
    ownAndRaise(box);
    const int pressed = box.exec();
    constexpr int kAnswerNo = 7;
    if (yesNo) return pressed == QMessageBox::Yes ? platform::kAnswerYes : kAnswerNo;
    return 1;
}

std::optional<std::string> QtDialogs::saveFileName(const std::string& title, const std::string& suggestedName,
                                                   const platform::FileType& type) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString extension = QString::fromStdString(type.extension);
    QFileDialog dialog(nullptr, QString::fromStdString(title), QDir(folder).filePath(QString::fromStdString(suggestedName)),
                       QString::fromStdString(type.name) + " (*." + extension + ")");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension);
    dialog.setFont(desktopFontAt(owner_ ? owner_->form().scale() : 1));
    ownAndRaise(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtDialogs::openFileName(const std::string& title,
                                                   const std::vector<platform::FileType>& types) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QStringList filters;
    QString all;
    for (const platform::FileType& type : types) {
        const QString pattern = "*." + QString::fromStdString(type.extension);
        filters << QString::fromStdString(type.name) + " (" + pattern + ")";
        all += (all.isEmpty() ? "" : " ") + pattern;
    }
    if (types.size() > 1) filters.prepend("All of these (" + all + ")");
    filters << QStringLiteral("Every file (*)");
    QFileDialog dialog(nullptr, QString::fromStdString(title), folder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setFont(desktopFontAt(owner_ ? owner_->form().scale() : 1));
    ownAndRaise(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

void QtDialogs::ownAndRaise(QWidget& dialog) const {
    // X11: a dialog left to Qt is transient for Qt's hidden leader window and kept among the
    // ordinary windows, under the main window when that is on top or a dialog is open.
    const auto window = static_cast<xcb_window_t>(dialog.winId());
    if (owner_) dialog.windowHandle()->setTransientParent(owner_->windowHandle());
    hints_.statesBeforeShow(window, true, WindowHints::Taskbar::Show);
}

std::optional<std::string> QtDialogs::askText(const platform::TextQuestion& question) {
    return askTextInBox(question, hints_, owner_);
}

void QtProcess::end(int status) {
    if (tidy_) tidy_();
    clipboard_.handOver();
    std::fflush(nullptr);
    std::_Exit(status);
}

std::shared_ptr<const forms::Image> QtPictures::load(const std::string& path) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray format = skinFormat(file);
    if (format.isEmpty()) return nullptr;
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    // The header's size is checked before anything is decoded.
    if (!reader.canRead() || tooLarge(reader.size())) return nullptr;
    const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || tooLarge(picture.size())) return nullptr;

    auto image = std::make_shared<forms::Image>(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(image->row(y), picture.constScanLine(y), static_cast<size_t>(picture.width()) * 4);
    return image;
}

std::optional<std::string> QtPictures::encodePng(const forms::Image& image) { return pngOf(image); }

}  // namespace desktop
