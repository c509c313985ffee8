#include "app/modRegistry.h"

#include <algorithm>

#include "app/modMain.h"
#include "chrome/stacking.h"
#include "platform/text_encoding.h"

using forms::vbFalse;
using forms::vbTrue;
using platform::kCurrentUser;

namespace {

const std::string kMainKey = platform::kProgramKey;
const std::string kSkinsKey = kMainKey + "\\Skins";

// As far as any desktop reaches, at 15 twips a pixel, and near enough that no sum of a
// place and a size overflows. Places beyond it, written by hand or by a broken
// program, are brought to it, and KeepOnScreen takes the window on from there.
constexpr float kPlaceLimit = forms::kFarthestPlace * 15.0f;

float InRange(float twips) { return std::clamp(twips, -kPlaceLimit, kPlaceLimit); }

// A stored place in twips. The store holds text, and a text that is no number (or no
// single-precision one) places the window as a missing value does.
float Coordinate(const std::optional<std::string>& text) {
    return InRange(forms::realNumber(text.value_or("")).value_or(0));
}

}  // namespace

std::optional<std::string> RegReadString(Lentix& app, uint32_t hKey, const std::string& strPath,
                                         const std::string& strValue) {
    const auto value = app.sys.settings.query(hKey, strPath, strValue);
    if (!value || value->type != platform::kRegSz) return std::nullopt;
    const std::string text = platform::storedText(value->data);
    return text.substr(0, text.find('\0'));
}

void RegWriteString(Lentix& app, uint32_t hKey, const std::string& strPath, const std::string& strValue,
                    const std::string& strData) {
    app.sys.settings.set(hKey, strPath, strValue, {platform::kRegSz, strData + '\0'});
}

void LoadSettings(Lentix& app) {
    // One reading of the store for all the values.
    const platform::SettingsBatch reading(app.sys.settings);
    auto& d = app.defs;
    const auto read = [&app](const std::string& key, const std::string& name) {
        return RegReadString(app, kCurrentUser, key, name);
    };
    app.frmMain.setLeft(Coordinate(read(kMainKey, "LastCoordX")));
    app.frmMain.setTop(Coordinate(read(kMainKey, "LastCoordY")));

    d.CurrentSkinFile = read(kSkinsKey, "CurrentSkinFile").value_or("");
    d.CurrentSkinPath = read(kSkinsKey, "CurrentSkinPath").value_or("");
    if (d.CurrentSkinFile.empty() || d.CurrentSkinPath.empty()) {
        d.CurrentSkinFile = kBuiltInSkinFile;
        d.CurrentSkinPath = BuiltInSkinPath(app);
    }
    d.DefaultSkinFile = read(kSkinsKey, "DefaultSkinFile").value_or("");
    d.DefaultSkinPath = read(kSkinsKey, "DefaultSkinPath").value_or("");
    if (d.DefaultSkinFile.empty() || d.DefaultSkinPath.empty()) {
        d.DefaultSkinFile = kBuiltInSkinFile;
        d.DefaultSkinPath = BuiltInSkinPath(app);
    }

    // Only the exact texts count; anything else leaves the flag and the stacking alone.
    const std::string onTop = read(kMainKey, "OnTop").value_or("");
    if (onTop == "True") {
        d.OnTopFlag = vbTrue;
        ReapplyTopmost(app);
    } else if (onTop == "False" || onTop.empty()) {
        d.OnTopFlag = vbFalse;
        ReapplyTopmost(app);
    }
    const std::string grid = read(kMainKey, "Grid").value_or("");
    if (grid == "True") d.GridFlag = vbTrue;
    else if (grid == "False" || grid.empty()) d.GridFlag = vbFalse;
    app.events.settingsLoaded.raise();

    // Skins stored by a copy of the program elsewhere name folders that may not be there.
    // Settings that name no program folder (written by hand, or by a tool) say nothing of a
    // move: their skins are tried, and a broken one is told as any other.
    const auto storedProgram = read(kMainKey, "ProgramPath");
    if (storedProgram && *storedProgram != app.files.programFolder()) {
        d.CurrentSkinFile = d.DefaultSkinFile = kBuiltInSkinFile;
        d.CurrentSkinPath = d.DefaultSkinPath = BuiltInSkinPath(app);
    }
}

void SaveSettings(Lentix& app) {
    // The values land together: a kill or a crash meanwhile leaves all the old ones.
    platform::SettingsBatch writing(app.sys.settings);
    const auto& d = app.defs;
    const auto write = [&app](const std::string& key, const std::string& name, const std::string& text) {
        RegWriteString(app, kCurrentUser, key, name, text);
    };
    write(kMainKey, "ProgramPath", app.files.programFolder());
    write(kMainKey, "LastCoordX", forms::singleText(InRange(app.frmMain.left())));
    write(kMainKey, "LastCoordY", forms::singleText(InRange(app.frmMain.top())));
    write(kSkinsKey, "CurrentSkinPath", d.CurrentSkinPath);
    write(kSkinsKey, "CurrentSkinFile", d.CurrentSkinFile);
    write(kSkinsKey, "DefaultSkinPath", d.DefaultSkinPath);
    write(kSkinsKey, "DefaultSkinFile", d.DefaultSkinFile);
    write(kMainKey, "OnTop", d.OnTopFlag == vbTrue ? "True" : "False");
    write(kMainKey, "Grid", d.GridFlag == vbTrue ? "True" : "False");
    app.events.settingsSaving.raise();
    writing.commit();
}

void KeepOnScreen(Lentix& app) {
    FrmMain& f = app.frmMain;
    const forms::Rect& at = f.pixelBounds();
    const std::vector<forms::Rect> monitors = app.sys.screen.monitors();
    for (const forms::Rect& m : monitors)
        if (!m.intersected(at).empty()) return;
    const forms::Rect& primary = monitors.front();
    // As near to where it was as the primary monitor allows, its top-left corner always on it.
    const int32_t x = std::max(primary.x, std::min(at.x, primary.right() - at.w));
    const int32_t y = std::max(primary.y, std::min(at.y, primary.bottom() - at.h));
    const forms::TwipsPerPixel tpp = f.twipsPerPixel();
    f.setLeft(static_cast<float>(x) * tpp.x);
    f.setTop(static_cast<float>(y) * tpp.y);
}
