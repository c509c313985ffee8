/*
 * Puts a colour on the clipboard and lets the HTML readout tell the outcome for a while. The
 * clicks and the copy under the pointer differ only in the sample they take; both end in
 * CopyColourValue, or in "No colour" when nothing was read. The feedback lives in the picker's
 * state as its text, the ticks left and the caption it covers, which CopyFeedback_Shown renews and
 * CopyFeedback_Timer puts back.
 */
#include "picker/copy_colour.h"

#include <string>

#include "app/lentix.h"
#include "picker/copy_notice.h"
#include "picker/custom_format.h"
#include "picker/picker_state.h"
#include "picker/recent_colours.h"
#include "picker/sample.h"

namespace {

void ShowFeedback(Lentix& app, const std::string& text) {
    // Saved only when no feedback stands: during a second copy the caption is the first one's
    // feedback, which would later be put back as if it were the value.
    if (app.picker->feedbackTicks == 0) app.picker->feedbackCovers = app.frmMain.lblHTML.caption();
    app.picker->feedbackText = text;
    app.picker->feedbackTicks = kFeedbackTicks;
    app.frmMain.lblHTML.setCaption(text);
}

void copySample(Lentix& app, const Sample& sample) {
    if (!sample.colour) {
        ShowFeedback(app, "No colour");
        return;
    }
    CopyColourValue(app, *sample.colour);
}

}  // namespace

void CopyColour(Lentix& app) { copySample(app, ShownSample(app)); }

std::string CopiedText(const Lentix& app, forms::Colour c) {
    return ColourText(c, app.picker->copyFormat, app.picker->copyTemplate);
}

void CopyColourUnderPointer(Lentix& app) { copySample(app, SampleUnderPointer(app)); }

void CopyColourValue(Lentix& app, forms::Colour c) {
    const std::string text = CopiedText(app, c);
    // A failed copy ends here, so it is neither remembered as a recent colour nor told in a
    // notice.
    if (!app.sys.clipboard.setText(text)) {
        ShowFeedback(app, "Not copied");
        return;
    }
    RememberColour(app, c);
    // The readout shows #RRGGBB: another format is named, so that the user knows what went.
    const std::string brief = FormatBrief(app.picker->copyFormat);
    // Hex has an empty brief and gives "Copied"; Rgb gives "Copied rgb".
    ShowFeedback(app, brief.empty() ? "Copied" : "Copied " + brief);
    TellCopyOutOfSight(app, text);
}

void CopyFeedback_Shown(Lentix& app) {
    auto& p = *app.picker;
    if (p.feedbackTicks == 0) return;
    // The readouts were just written: the feedback stands over the new value.
    forms::Label& html = app.frmMain.lblHTML;
    p.feedbackCovers = html.caption();
    html.setCaption(p.feedbackText);
}

void CopyFeedback_Timer(Lentix& app) {
    auto& p = *app.picker;
    if (p.feedbackTicks == 0) return;
    // From 20 the count reaches 0 at the twentieth call, which puts the covered value back.
    if (--p.feedbackTicks == 0) app.frmMain.lblHTML.setCaption(p.feedbackCovers);
}

void picColor_Click(Lentix& app) { CopyColour(app); }

void lblHTML_Click(Lentix& app) { CopyColour(app); }

void mnuCopyColour_Click(Lentix& app) { CopyColour(app); }

void mnuFormat_Click(Lentix& app, ColourFormat format) {
    // AskCustomFormat sets the format itself once a template is taken; setting it here would
    // choose Custom even after a cancel.
    if (format == ColourFormat::Custom) AskCustomFormat(app);
    else app.picker->copyFormat = format;
}

void ShowCopyFormat(Lentix& app) {
    const auto formats = ColourFormats();
    // Items and formats are matched by index, so the menu must hold one item per format in the
    // same order.
    for (size_t i = 0; i < formats.size(); ++i)
        app.picker->mnuFormat[i].setChecked(formats[i].format == app.picker->copyFormat);
}
