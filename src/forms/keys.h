// The keyboard events of forms: a key's code and the Shift argument of the mouse events
// (vbShiftMask, vbCtrlMask, vbAltMask). Codes are the Windows virtual keys, as a forms
// toolkit of 2001 passed them on; a letter or digit is its capital's character code.
#pragma once

#include <cstdint>
#include <functional>

namespace forms {

constexpr int16_t vbKeyReturn = 0x0D;
constexpr int16_t vbKeyEscape = 0x1B;
constexpr int16_t vbKeySpace = 0x20;
constexpr int16_t vbKeyLeft = 0x25;
constexpr int16_t vbKeyUp = 0x26;
constexpr int16_t vbKeyRight = 0x27;
constexpr int16_t vbKeyDown = 0x28;
constexpr int16_t vbKeyA = 0x41;  // to vbKeyA + 25 for Z
constexpr int16_t vbKey0 = 0x30;  // to vbKey0 + 9
constexpr int16_t vbKeyAdd = 0x6B;       // + on the keypad
constexpr int16_t vbKeySubtract = 0x6D;  // - on the keypad
constexpr int16_t vbKeyF1 = 0x70;        // to vbKeyF1 + 11 for F12
// The + and - keys of the main block (VK_OEM_PLUS, VK_OEM_MINUS), whatever the layout
// prints on them besides.
constexpr int16_t kKeyPlus = 0xBB;
constexpr int16_t kKeyMinus = 0xBD;

constexpr int16_t keyOfLetter(char capital) { return static_cast<int16_t>(vbKeyA + (capital - 'A')); }

using KeyHandler = std::function<void(int16_t KeyCode, int16_t Shift)>;

}  // namespace forms
