#include "picker/picker_settings.h"

#include "app/lentix.h"
#include "app/modRegistry.h"
#include "picker/colour_formats.h"
#include "picker/hotkeys.h"
#include "picker/picker_state.h"
#include "picker/recent_colours.h"
#include "picker/wheel_zoom.h"

void LoadPickerSettings(Lentix& app) {
    PickerState& p = *app.picker;
    const auto read = [&app](const char* name) {
        return RegReadString(app, platform::kCurrentUser, platform::kProgramKey, name).value_or("");
    };
    // The mark is on unless the settings say exactly that it is off.
    p.MarkPixel = read("MarkPixel") != "False";
    // What cannot be read leaves the default: the first format, no recent colours.
    p.CopyFormat = FormatNamed(read("CopyFormat")).value_or(ColourFormats().front().format);
    p.RecentColours = RecentColoursFrom(read("RecentColours"));
    p.KeepZoom = read("KeepZoom") == "True";
    p.KeptZoom = ZoomTenthsFrom(read("Zoom"));
    // A notice tells of a copy made with the window out of sight unless the user said no.
    p.CopyNotice = read("CopyNotice") != "False";
    LoadHotkeys(app);
}

void SavePickerSettings(Lentix& app) {
    const PickerState& p = *app.picker;
    const auto write = [&app](const char* name, const std::string& text) {
        RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, name, text);
    };
    write("CopyFormat", FormatName(p.CopyFormat));
    write("RecentColours", RecentColoursText(p.RecentColours));
    write("MarkPixel", p.MarkPixel ? "True" : "False");
    write("KeepZoom", p.KeepZoom ? "True" : "False");
    write("Zoom", ZoomText(app));
    write("CopyNotice", p.CopyNotice ? "True" : "False");
    SaveHotkeys(app);
}
