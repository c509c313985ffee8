// What a backend's window hears from its form. The form holds every property; the window
// reads what it must show when told that something changed.
#pragma once

#include "forms/geometry.h"

namespace forms {

class FormView {
public:
    virtual ~FormView() = default;
    // Left, top, width or height changed.
    virtual void geometryChanged() = 0;
    virtual void visibilityChanged() = 0;
    // These client pixels must be shown again (surface, labels or picture boxes changed).
    virtual void invalidate(const Rect& area) = 0;
    virtual void regionChanged() = 0;
    // Caption, icon or enabled state changed.
    virtual void attributesChanged() = 0;
};

}  // namespace forms
