/*
 * Asks for the custom template and takes it over only when it reads. The box gets a check that
 * turns the typed text into a preview or a problem; the answer is then read once more, and text,
 * template and format change together. A cancel or a refusal leaves all three as they were.
 */
#include "picker/custom_format.h"

#include <optional>
#include <string>

#include "app/lentix.h"
#include "app/modMain.h"
#include "colour/copy_template.h"
#include "picker/colour_formats.h"
#include "picker/picker_state.h"
#include "picker/sample.h"

namespace {

// What the box offers the first time.
constexpr char kFirstTemplate[] = "rgb({r} {g} {b})";

// Lists the field names in braces with a space between them, as in "{r} {g}"; the first gets no
// leading space.
std::string Prompt() {
    std::string fields;
    for (const std::string_view name : colour::FieldNames()) fields += (fields.empty() ? "{" : " {") + std::string(name) + "}";
    return "The text to copy, with fields in braces (write {{ and }} for braces themselves):\n" + fields;
}

}  // namespace

void AskCustomFormat(Lentix& app) {
    PickerState& p = *app.picker;
    const std::optional<forms::Colour> shown = ShownSample(app).colour;
    // Worked out once before the box opens, so the preview keeps to one colour however the pointer
    // moves meanwhile.
    const std::optional<colour::Figures> figures = shown ? std::optional(FiguresOfColour(*shown)) : std::nullopt;
    const auto check = [&figures](const std::string& text) -> platform::TextCheck {
        const colour::TemplateReading reading = colour::ReadTemplate(text);
        if (!reading.read) return {"", reading.problem};
        if (!figures) return {"(no colour read yet)", ""};
        return {colour::FillTemplate(*reading.read, *figures), ""};
    };
    const std::string start = p.copyTemplateText.empty() ? kFirstTemplate : p.copyTemplateText;
    const std::optional<std::string> answer = app.sys.dialogs.askText({"Custom Colour Format", Prompt(), start, check});
    if (!answer) return;
    // The check hands back only a preview, so the template itself has to be read from the answer
    // here.
    colour::TemplateReading reading = colour::ReadTemplate(*answer);
    if (!reading.read) {
        ShowError(app, "The custom format was not taken. " + reading.problem, forms::vbFalse);
        return;
    }
    // The text is kept beside the read template because the box offers it again next time.
    p.copyTemplateText = *answer;
    p.copyTemplate = std::move(*reading.read);
    p.copyFormat = ColourFormat::Custom;
}
