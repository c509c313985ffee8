#include "backends/qt/text_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "backends/qt/desktop_font.h"
#include "backends/qt/form_window.h"
#include "platform/box_text.h"

namespace desktop {

namespace {

// A label that never takes its text for markup, wrapped at the box's width.
QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

std::optional<std::string> askTextInBox(const platform::TextQuestion& question, const WindowHints& hints, FormWindow* owner) {
    const int32_t scale = owner ? owner->form().scale() : 1;
    QDialog box;
    box.setWindowTitle(QString::fromStdString(question.title));
    box.setFont(desktopFontAt(scale));
    auto* layout = new QVBoxLayout(&box);
    QLabel* prompt = plainLabel(&box);
    prompt->setText(QString::fromStdString(question.prompt));
    auto* field = new QLineEdit(QString::fromStdString(question.text), &box);
    field->setAccessibleName(QStringLiteral("Text"));
    QLabel* preview = plainLabel(&box);
    preview->setAccessibleName(QStringLiteral("Preview"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    layout->addWidget(prompt);
    layout->addWidget(field);
    layout->addWidget(preview);
    layout->addWidget(buttons);
    box.setMinimumWidth(box.fontMetrics().averageCharWidth() * 60);

    // The field's check: the text the colour would be copied as, or what is wrong. A long
    // run without a space is shortened, as in a message box, or it would widen the box.
    const auto showCheck = [&](const QString& text) {
        const platform::TextCheck check = question.check(text.toStdString());
        preview->setText(QString::fromStdString(platform::boxText(check.problem.empty() ? check.preview : check.problem)));
    };
    QObject::connect(field, &QLineEdit::textChanged, &box, showCheck);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    showCheck(field->text());
    field->selectAll();

    // X11: as for a message box, transient for the owner and above the topmost windows, or
    // Qt's leader window would own it among the ordinary ones.
    const auto window = static_cast<xcb_window_t>(box.winId());
    if (owner) box.windowHandle()->setTransientParent(owner->windowHandle());
    hints.statesBeforeShow(window, true, WindowHints::Taskbar::Show);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return field->text().toStdString();
}

}  // namespace desktop
