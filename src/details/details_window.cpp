/*
 * Builds the Colour Details window's lines from a sample and answers its buttons, double-clicks
 * and closing. The state keeps the sample on display, so the window can be drawn again when the
 * reference changes, and a copy is built from that same sample. Lines are known by index alone:
 * the notations first, then those of Extra, counted from firstExtra(). Opening, new readouts and a
 * changed reference all end in show(), which rebuilds the whole content.
 */
#include "details/details_window.h"

#include <string>

#include "app/lentix.h"
#include "details/details_state.h"
#include "details/reference.h"
#include "details/sample_size.h"
#include "details/wcag_contrast.h"
#include "picker/colour_formats.h"
#include "picker/picker_state.h"
#include "picker/sample.h"

namespace {

using platform::DetailsLine;

// The lines after the notations, in order; the notations come first, one per format.
enum Extra : size_t { kPair, kContrast, kAaNormal, kAaaNormal, kAaLarge, kAaaLarge, kNonText, kSample };

const char* verdict(bool pass) { return pass ? "Pass" : "Fail"; }

// Taken from the format list, so a new notation moves the later lines by itself: with 10 formats
// the contrast line is 10 + 1 = 11.
size_t firstExtra() { return ColourFormats().size(); }

// What a line's button or a double-click copies: its value, or the whole contrast line.
std::string copiedText(Lentix& app, size_t line) {
    const DetailsState& d = *app.details;
    // The contrast line copies a fuller text than the value it displays; without a colour it falls
    // through to the plain value.
    if (line == firstExtra() + kContrast && d.detailsSample.colour) return ContrastLineOf(app, *d.detailsSample.colour);
    const platform::DetailsContent content = DetailsContentOf(app, d.detailsSample);
    return line < content.lines.size() ? content.lines[line].value : "";
}

// The first place: right of the main window; where the right has no monitor, the desktop's.
std::optional<forms::Point> besideMain(Lentix& app) {
    const forms::Rect main = app.frmMain.deviceBounds();
    constexpr int32_t kGap = 8;
    // The point tested is the window's top left corner only: a main window ending at x = 1912 puts
    // it at 1920, which a single monitor 1920 wide does not contain.
    const forms::Point right{main.right() + kGap, main.y};
    for (const forms::Rect& m : app.sys.screen.monitors())
        if (m.contains(right)) return right;
    return std::nullopt;
}

void show(Lentix& app) {
    DetailsState& d = *app.details;
    // A remembered place wins over the spot beside the main window; with neither, the empty place
    // goes through to the platform.
    const std::optional<forms::Point> place = d.detailsPlace ? d.detailsPlace : besideMain(app);
    app.sys.details.show(DetailsContentOf(app, d.detailsSample), place, app.frmMain.scale());
}

}  // namespace

platform::DetailsContent DetailsContentOf(Lentix& app, const Sample& sample) {
    const DetailsState& d = *app.details;
    platform::DetailsContent content;
    content.colour = sample.colour;
    content.reference = d.reference;
    // An unread sample is worked out as if it were 0, just so that the calls below have a colour;
    // value() then puts "-" in place of each result that depends on it.
    const forms::Colour c = sample.colour.value_or(0);
    const auto value = [&](const std::string& text) { return sample.colour ? text : std::string("-"); };
    // The nearest name is a notation among the others ("name"), and the custom format's
    // line fills the user's template.
    for (const ColourFormatEntry& f : ColourFormats())
        content.lines.push_back({f.name, value(ColourText(c, f.format, app.picker->copyTemplate)), "Copy"});

    // The swap changes which colour plays the text, and the pair's line below names them in the
    // same order.
    const forms::Colour text = d.referenceIsText ? d.reference : c;
    const forms::Colour background = d.referenceIsText ? c : d.reference;
    const double ratio = ContrastRatio(text, background);
    const ContrastLevels l = LevelsOf(ratio);
    const std::string on = d.referenceIsText ? ReferenceText(d.reference) + " on " + value(ReferenceText(c))
                                             : value(ReferenceText(c)) + " on " + ReferenceText(d.reference);
    // From here on the lines must be pushed in the order of Extra, because the button and
    // double-click handlers find them by those offsets.
    content.lines.push_back({"Text on background", on, "Swap"});
    content.lines.push_back({"Contrast", value(RatioText(ratio) + ", " + LevelText(ratio)), "Copy"});
    content.lines.push_back({"AA normal text (4.5:1)", value(verdict(l.aaNormal)), ""});
    content.lines.push_back({"AAA normal text (7:1)", value(verdict(l.aaaNormal)), ""});
    content.lines.push_back({"AA large text (3:1)", value(verdict(l.aaLarge)), ""});
    content.lines.push_back({"AAA large text (4.5:1)", value(verdict(l.aaaLarge)), ""});
    content.lines.push_back({"User interface (3:1)", value(verdict(l.nonText)), ""});
    // The sample's area does not pass through value(), so this line has a text of its own even
    // when no colour was read.
    content.lines.push_back({"Sample", SampleAreaText(SampleAreaAt(app, sample.at), d.sampleSide), ""});
    return content;
}

void ToggleDetails(Lentix& app) {
    if (DetailsOpen(app))
        CloseDetails(app);
    else
        OpenDetails(app);
}

void OpenDetails(Lentix& app) {
    DetailsState& d = *app.details;
    d.detailsOpen = true;
    d.detailsSample = ShownSample(app);
    show(app);
}

void CloseDetails(Lentix& app) {
    DetailsState& d = *app.details;
    // Leaving early keeps the remembered place from being overwritten by that of a window that is
    // not open.
    if (!d.detailsOpen) return;
    // The place is asked for before the window is hidden.
    d.detailsPlace = app.sys.details.place();
    d.detailsOpen = false;
    app.sys.details.hide();
}

bool DetailsOpen(const Lentix& app) { return app.details->detailsOpen; }

void ShowDetailsAgain(Lentix& app) {
    if (DetailsOpen(app)) show(app);
}

// The sample is stored before showing, since show() and later copies read it from the state.
void Details_ReadoutsShown(Lentix& app, const Sample& sample) {
    DetailsState& d = *app.details;
    if (!d.detailsOpen) return;
    d.detailsSample = sample;
    show(app);
}

void Details_Button(Lentix& app, size_t line) {
    // On the pair's line the button swaps text and background, while a double-click there copies
    // the line.
    if (line == firstExtra() + kPair) {
        SwapContrast(app);
        return;
    }
    Details_DoubleClick(app, line);
}

void Details_DoubleClick(Lentix& app, size_t line) {
    const std::string text = copiedText(app, line);
    // Nothing unread is ever copied.
    if (!app.details->detailsSample.colour && line < firstExtra() + kSample) return;
    app.sys.clipboard.setText(text);
}

// Notes the same things as CloseDetails but does not call hide(), the window having been closed
// already.
void Details_Closed(Lentix& app) {
    DetailsState& d = *app.details;
    d.detailsPlace = app.sys.details.place();
    d.detailsOpen = false;
}
