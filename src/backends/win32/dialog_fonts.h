// The fonts of a dialog's controls, made at the dialog's scale and kept while the dialog lives.
//
// Implements: [x] face, points at 96 dpi times the scale, bold  [x] a face the system lacks
//             falls back to the system's message font  [x] a text narrowed to fit its
//             control, down to four fifths of its width
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "forms/controls.h"

namespace win32 {

// The font's measures, as the screen draws it.
TEXTMETRICW textMetrics(HFONT font);

class DialogFonts {
public:
    DialogFonts() = default;
    DialogFonts(const DialogFonts&) = delete;
    DialogFonts& operator=(const DialogFonts&) = delete;
    ~DialogFonts();

    // The font at its own width, `scale` times its size at 96 dpi.
    HFONT font(const forms::Font& font, int32_t scale) { return make(font, scale, 100); }
    // The font as narrow as `text` needs to fit in `size` (device pixels) when drawn with the
    // DrawText `format` (DT_WORDBREAK or DT_SINGLELINE, ...), but never narrower than 80 percent.
    HFONT fitted(const forms::Font& font, int32_t scale, const std::wstring& text, SIZE size, UINT format);

    // The face a font is made in: its own when the system has it, the message font's
    // otherwise.
    static std::wstring faceFor(const std::string& name);

private:
    HFONT make(const forms::Font& font, int32_t scale, int stretch);

    using Key = std::tuple<std::string, float, bool, int32_t, int>;
    std::map<Key, HFONT> fonts_;
};

}  // namespace win32
