#include "backends/win32/dialog_window.h"

#include "backends/win32/popup_menu.h"

namespace win32 {

DialogWindow::DialogWindow(forms::Form& form) : form_(form) { form_.attach(this); }
DialogWindow::~DialogWindow() { form_.attach(nullptr); }
bool DialogWindow::handleDialogMessage(MSG&) { return false; }
void DialogWindow::geometryChanged() {}
void DialogWindow::visibilityChanged() {}
void DialogWindow::invalidate(const forms::Rect&) {}
void DialogWindow::regionChanged() {}
void DialogWindow::attributesChanged() {}
void DialogWindow::controlChanged(const forms::Control&) {}
std::optional<size_t> DialogWindow::popupMenu(const forms::Menu& menu) { return trackPopupMenu(hwnd_, menu); }

}  // namespace win32
