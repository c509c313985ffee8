// The desktop's own widgets for a dialog's controls, one for each, kept in step with it.
//
// Implements: [x] labels (font, bold, colour, word wrap, back style, alignment)
//             [x] picture boxes (picture with its opacity over the back colour)
//             [x] frames with their controls inside  [x] lines (colour, solid, dash, dot,
//             dash-dot)  [x] command buttons with access keys  [x] drive list, refreshed
//             when opened  [x] folder list, indented, with open and closed folders
//             [x] file list  [x] Tab order of the controls  [x] tooltips
//             [ ] mouse events of the controls  [ ] enabled state of single controls
#pragma once

#include <QColor>
#include <QObject>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/form.h"

namespace desktop {

class DriveBox;

// A colour of the program as a dialog shows it. The classic desktop's button face, which a
// dialog and its controls start with, is this desktop's window colour, so that the dialog
// looks like the desktop's own.
QColor dialogColour(forms::Colour c);

class DialogWidgets {
public:
    // Makes a widget for each of the form's controls, in the form's order (which is the Tab
    // order too), inside `dialog` or inside the widget of their frame.
    DialogWidgets(QWidget& dialog, forms::Form& form);
    DialogWidgets(const DialogWidgets&) = delete;
    DialogWidgets& operator=(const DialogWidgets&) = delete;

    // Shows the control as it is now. Filling a list this way tells the form nothing.
    void update(const forms::Control& control);
    // From now on no widget calls into the form, which may go away before the widgets do.
    void detach();

private:
    QWidget* make(forms::Control& control, QWidget& parent);

    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    std::vector<DriveBox*> driveBoxes_;
    // The receiver of every connection to the form: deleting it ends them all.
    std::unique_ptr<QObject> links_ = std::make_unique<QObject>();
};

}  // namespace desktop
