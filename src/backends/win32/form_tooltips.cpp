// Implements: [x] tools per control  [x] always shown  [x] topmost first
#include "backends/win32/form_tooltips.h"

#include <commctrl.h>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

// comctl32 before version 6 takes only the shorter record.
TOOLINFOW toolInfo(HWND window, size_t index) {
    TOOLINFOW t{};
    t.cbSize = TTTOOLINFOW_V2_SIZE;
    t.hwnd = window;
    t.uId = index + 1;
    return t;
}

}  // namespace

FormToolTips::FormToolTips(HWND window) : window_(window) {
    // The skinned windows are never active, and by default tips show for active windows only.
    tips_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
}

FormToolTips::~FormToolTips() {
    if (tips_) DestroyWindow(tips_);
}

void FormToolTips::update(const forms::Form& form) {
    if (!tips_) return;
    // The tooltip control shows the first tool under the pointer: the topmost controls come
    // first, picture boxes above labels and later controls above earlier ones.
    std::vector<Tool> wanted;
    for (const forms::ControlKind kind : {forms::ControlKind::PictureBox, forms::ControlKind::Label}) {
        for (auto it = form.controls().rbegin(); it != form.controls().rend(); ++it) {
            const forms::Control& c = **it;
            if (c.kind() != kind || !c.visible() || c.toolTipText().empty()) continue;
            const forms::Rect r = form.toDevice(c.pixelRect());
            if (!r.empty()) wanted.push_back({r, wide(c.toolTipText())});
        }
    }
    if (wanted == tools_) return;
    for (size_t i = 0; i < tools_.size(); ++i) {
        TOOLINFOW t = toolInfo(window_, i);
        SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&t));
    }
    tools_ = std::move(wanted);
    for (size_t i = 0; i < tools_.size(); ++i) {
        TOOLINFOW t = toolInfo(window_, i);
        // The control hears the window's mouse messages itself.
        t.uFlags = TTF_SUBCLASS;
        t.rect = {tools_[i].rect.x, tools_[i].rect.y, tools_[i].rect.right(), tools_[i].rect.bottom()};
        t.lpszText = tools_[i].text.data();
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&t));
    }
}

}  // namespace win32
