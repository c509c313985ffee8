#include "backends/win32/text_box.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "backends/win32/win32_text.h"
#include "platform/box_text.h"

namespace win32 {

namespace {

constexpr WORD kPromptId = 100, kFieldId = 101, kCheckId = 102;

// A dialog template in memory: DLGTEMPLATE, its menu, class, title and font, then each
// control's DLGITEMTEMPLATE on a DWORD boundary with its class atom, text and no data.
class DialogTemplate {
public:
    DialogTemplate(short width, short height) {
        add(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        add(0);          // extended style
        count_ = words_.size();
        words_.push_back(0);  // controls, counted as they come
        for (const short v : {short{0}, short{0}, width, height}) words_.push_back(static_cast<WORD>(v));
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the dialog class
        words_.push_back(0);  // no title here: it is set once the box is made
        words_.push_back(8);  // points
        text(L"MS Shell Dlg");
    }

    // `atom`: 0x0080 button, 0x0081 edit, 0x0082 static.
    void control(WORD atom, WORD id, DWORD style, short x, short y, short w, short h) {
        if (words_.size() % 2) words_.push_back(0);
        add(style | WS_CHILD | WS_VISIBLE);
        add(0);
        for (const short v : {x, y, w, h}) words_.push_back(static_cast<WORD>(v));
        words_.push_back(id);
        words_.push_back(0xFFFF);
        words_.push_back(atom);
        words_.push_back(0);  // no text: each is set once the box is made
        words_.push_back(0);  // no creation data
        ++words_[count_];
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void add(DWORD v) {
        words_.push_back(LOWORD(v));
        words_.push_back(HIWORD(v));
    }
    void text(std::wstring_view s) {
        words_.insert(words_.end(), s.begin(), s.end());
        words_.push_back(0);
    }

    // WORDs, which a vector lays out on the DWORD boundary DLGTEMPLATE needs.
    std::vector<WORD> words_;
    size_t count_ = 0;
};

struct Asking {
    const platform::TextQuestion& question;
    std::optional<std::string> answer;
};

std::string fieldText(HWND box) {
    HWND field = GetDlgItem(box, kFieldId);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return utf8(text);
}

void showCheck(HWND box, const Asking& asking) {
    const platform::TextCheck check = asking.question.check(fieldText(box));
    // The control wraps at spaces only: a long run is shortened, as in a message box.
    SetDlgItemTextW(box, kCheckId, wide(platform::boxText(check.problem.empty() ? check.preview : check.problem)).c_str());
}

INT_PTR CALLBACK boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* asking = reinterpret_cast<Asking*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    switch (message) {
        case WM_INITDIALOG: {
            asking = reinterpret_cast<Asking*>(lParam);
            SetWindowLongPtrW(box, GWLP_USERDATA, lParam);
            SetWindowTextW(box, wide(asking->question.title).c_str());
            SetDlgItemTextW(box, kPromptId, wide(asking->question.prompt).c_str());
            SetDlgItemTextW(box, IDOK, L"OK");
            SetDlgItemTextW(box, IDCANCEL, L"Cancel");
            // The check is shown as the field is filled (EN_CHANGE).
            SetDlgItemTextW(box, kFieldId, wide(asking->question.text).c_str());
            HWND owner = GetWindow(box, GW_OWNER);
            if (owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST))
                SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            HWND field = GetDlgItem(box, kFieldId);
            SendMessageW(field, EM_SETSEL, 0, -1);
            SetFocus(field);
            return FALSE;  // the focus was set here
        }
        case WM_COMMAND:
            if (!asking) return FALSE;
            if (LOWORD(wParam) == kFieldId && HIWORD(wParam) == EN_CHANGE) {
                showCheck(box, *asking);
                return TRUE;
            }
            if (LOWORD(wParam) == IDOK) {
                asking->answer = fieldText(box);
                EndDialog(box, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(box, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

std::optional<std::string> askTextInBox(const platform::TextQuestion& question, HWND owner) {
    // In dialog units of the 8-point font; SS_NOPREFIX, so that an & shows as itself.
    DialogTemplate t(260, 112);
    t.control(0x0082, kPromptId, SS_LEFT | SS_NOPREFIX, 7, 7, 246, 42);
    t.control(0x0081, kFieldId, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 52, 246, 14);
    t.control(0x0082, kCheckId, SS_LEFT | SS_NOPREFIX, 7, 70, 246, 18);
    t.control(0x0080, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 149, 92, 50, 14);
    t.control(0x0080, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 203, 92, 50, 14);
    Asking asking{question, std::nullopt};
    // The box's own modal loop dispatches the timers' messages, so they keep ticking.
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), t.get(), owner, boxProc, reinterpret_cast<LPARAM>(&asking));
    return asking.answer;
}

}  // namespace win32
