/*
 * Reads the user's template into pieces, either plain words or field names, and fills them with a
 * colour's figures. ReadTemplate checks the whole text and stops at the first fault, so
 * FillTemplate has only to join the pieces in order.
 */
#include "colour/copy_template.h"

namespace colour {

namespace {

// Characters, not bytes, as the user counts them: a UTF-8 sequence is one, and so is each
// byte that belongs to none, so that no text has more than four bytes to a character.
size_t Characters(std::string_view text) {
    size_t n = 0, following = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (following > 0 && (c & 0xC0) == 0x80) {
            --following;
            continue;
        }
        ++n;
        // A lead byte says how many bytes may follow: C3 A9 counts as one character, while an A9
        // alone counts as one by itself.
        following = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    }
    return n;
}

// Turns a byte offset into the user's count from 1, so an é before the fault moves it by one, not
// two.
std::string At(std::string_view text, size_t byte) { return "at character " + std::to_string(Characters(text.substr(0, byte)) + 1); }

TemplateReading Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

TemplateReading ReadTemplate(std::string_view text) {
    if (text.empty()) return Refused("The template is empty.");
    if (const size_t n = Characters(text); n > kTemplateLimit)
        return Refused("The template has " + std::to_string(n) + " characters, more than " + std::to_string(kTemplateLimit) + ".");
    CopyTemplate t;
    std::string words;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        // Pairs are taken from the left: "{{{r}" is a brace and then the field r.
        if ((c == '{' || c == '}') && doubled) {
            words += c;
            ++i;
            continue;
        }
        if (c == '}') return Refused("The } " + At(text, i) + " closes no {; write }} for a brace.");
        if (c != '{') {
            words += c;
            continue;
        }
        const size_t end = text.find_first_of("{}", i + 1);
        if (end == std::string_view::npos || text[end] == '{')
            return Refused("The { " + At(text, i) + " is not closed; write {{ for a brace.");
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (!IsField(name))
            return Refused("{" + std::string(name) + "} " + At(text, i) + " is no field.");
        if (!words.empty()) t.pieces.push_back({std::move(words), false});
        // A moved-from string may hold anything, so it is emptied before more words are added.
        words.clear();
        t.pieces.push_back({std::string(name), true});
        // Going on after the closing brace keeps it from pairing with the next: "{r}}}" is the
        // field and then a brace.
        i = end;
    }
    if (!words.empty()) t.pieces.push_back({std::move(words), false});
    return {std::move(t), ""};
}

std::string FillTemplate(const CopyTemplate& t, const Figures& f) {
    std::string text;
    // ReadTemplate lets in only names from the table FieldText searches, so the empty text is
    // never used for a template it read.
    for (const CopyTemplate::Piece& p : t.pieces) text += p.field ? FieldText(f, p.text).value_or("") : p.text;
    return text;
}

}  // namespace colour
