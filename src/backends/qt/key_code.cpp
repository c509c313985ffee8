#include "backends/qt/key_code.h"

#include <QKeyEvent>

#include "forms/keys.h"

namespace desktop {

int16_t keyCodeOf(const QKeyEvent& e) {
    const int key = e.key();
    const bool keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(forms::vbKeyA + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(forms::vbKey0 + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<int16_t>(forms::vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Plus: return keypad ? forms::vbKeyAdd : forms::kKeyPlus;
        case Qt::Key_Minus: return keypad ? forms::vbKeySubtract : forms::kKeyMinus;
        case Qt::Key_Return:
        case Qt::Key_Enter: return forms::vbKeyReturn;
        case Qt::Key_Escape: return forms::vbKeyEscape;
        case Qt::Key_Space: return forms::vbKeySpace;
        case Qt::Key_Left: return forms::vbKeyLeft;
        case Qt::Key_Up: return forms::vbKeyUp;
        case Qt::Key_Right: return forms::vbKeyRight;
        case Qt::Key_Down: return forms::vbKeyDown;
        default: return 0;
    }
}

}  // namespace desktop
