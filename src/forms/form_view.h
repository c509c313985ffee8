// What a backend's window hears from its form. The form holds every property; the window
// reads what it must show when told that something changed.
#pragma once

#include <cstddef>
#include <optional>

#include "forms/geometry.h"

namespace forms {

class Control;
class Menu;
class MenuItem;

class FormView {
public:
    virtual ~FormView() = default;
    // Left, top, width or height changed.
    virtual void geometryChanged() = 0;
    virtual void visibilityChanged() = 0;
    // These device pixels of the window must be shown again (surface, labels or picture
    // boxes changed).
    virtual void invalidate(const Rect& area) = 0;
    // The form's region or scale changed. False when the window system refused the shape:
    // the window then shows its whole rectangle.
    virtual bool regionChanged() = 0;
    // Caption, icon or enabled state changed.
    virtual void attributesChanged() = 0;
    // A property of the control changed; a window that shows it as a widget of its own
    // follows. Windows that draw their controls need only invalidate().
    virtual void controlChanged(const Control&) {}
    // Pops the menu up at the pointer and waits until it closes: the item chosen, at any
    // depth of submenus, or null when the menu was dismissed.
    virtual const MenuItem* popupMenu(const Menu& menu) = 0;
};

}  // namespace forms
