/*
 * Changes the reference colour and its role in the details state, asking for the details to be
 * shown again after each change, and converts the colour to and from its stored text.
 */
#include "details/reference.h"

#include <cctype>

#include "app/lentix.h"
#include "details/details_state.h"
#include "details/details_window.h"
#include "details/wcag_contrast.h"
#include "picker/colour_formats.h"
#include "picker/sample.h"

void SetAsReference(Lentix& app, const Sample& sample) {
    if (!sample.colour) return;
    app.details->reference = *sample.colour;
    ShowDetailsAgain(app);
}

void SetShownAsReference(Lentix& app) { SetAsReference(app, ShownSample(app)); }

void SetReferenceUnderPointer(Lentix& app) { SetAsReference(app, SampleUnderPointer(app)); }

void SwapContrast(Lentix& app) {
    app.details->referenceIsText = !app.details->referenceIsText;
    ShowDetailsAgain(app);
}

std::string ContrastLineOf(const Lentix& app, forms::Colour live) {
    const forms::Colour reference = app.details->reference;
    return app.details->referenceIsText ? ContrastLine(reference, live) : ContrastLine(live, reference);
}

std::string ReferenceText(forms::Colour c) { return ColourText(c, ColourFormat::Hex); }

std::optional<forms::Colour> ReferenceFrom(std::string_view text) {
    // With exactly six digits after the mark, the value stays within 24 bits and the red shifted
    // out below is at most 255.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    for (const char ch : text.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::toupper(ch) - 'A' + 10);
    }
    // The text has red in its highest byte and Colour in its lowest, so #1A2B3C becomes
    // 0x003C2B1A.
    return forms::rgb(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
}
