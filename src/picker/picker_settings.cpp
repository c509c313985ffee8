#include "picker/picker_settings.h"

#include "app/lentix.h"
#include "app/modRegistry.h"
#include "colour/copy_template.h"
#include "picker/colour_formats.h"
#include "picker/picker_state.h"
#include "picker/recent_colours.h"
#include "picker/wheel_zoom.h"

void LoadPickerSettings(Lentix& app) {
    PickerState& p = *app.picker;
    const auto read = [&app](const char* name) {
        return RegReadString(app, platform::kCurrentUser, platform::kProgramKey, name).value_or("");
    };
    // The mark is on unless the settings say exactly that it is off.
    p.markPixel = read("MarkPixel") != "False";
    // What cannot be read leaves the default: the first format, no recent colours.
    p.copyFormat = FormatNamed(read("CopyFormat")).value_or(ColourFormats().front().format);
    // The template is kept as it was written; one that cannot be read leaves the custom
    // format for the default.
    p.copyTemplateText = read("CopyTemplate");
    colour::TemplateReading reading = colour::ReadTemplate(p.copyTemplateText);
    if (reading.read) p.copyTemplate = std::move(*reading.read);
    else if (p.copyFormat == ColourFormat::Custom) p.copyFormat = ColourFormats().front().format;
    p.recentColours = RecentColoursFrom(read("RecentColours"));
    p.keepZoom = read("KeepZoom") == "True";
    p.keptZoom = ZoomTenthsFrom(read("Zoom"));
    // A notice tells of a copy made with the window out of sight unless the user said no.
    p.copyNotice = read("CopyNotice") != "False";
}

void SavePickerSettings(Lentix& app) {
    const PickerState& p = *app.picker;
    const auto write = [&app](const char* name, const std::string& text) {
        RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, name, text);
    };
    write("CopyFormat", FormatName(p.copyFormat));
    if (!p.copyTemplateText.empty()) write("CopyTemplate", p.copyTemplateText);
    write("RecentColours", RecentColoursText(p.recentColours));
    write("MarkPixel", p.markPixel ? "True" : "False");
    write("KeepZoom", p.keepZoom ? "True" : "False");
    write("Zoom", ZoomText(app));
    write("CopyNotice", p.copyNotice ? "True" : "False");
}
