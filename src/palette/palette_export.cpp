#include "palette/palette_export.h"

#include <cctype>
#include <cstdio>
#include <set>

#include "palette/palette_names.h"

namespace {

std::string lowerHex(forms::Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
    return text;
}

std::string jsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// A comment's text that cannot end the comment.
std::string commentText(std::string text) {
    for (size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at)) text.replace(at, 2, "* /");
    return text;
}

}  // namespace

std::string CssIdentifier(const std::string& name) {
    std::string id;
    for (const char c : CleanName(name)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '_' || c == '-' || byte >= 0x80) {
            id += static_cast<char>(std::tolower(byte));
        } else if (!id.empty() && id.back() != '-') {
            id += '-';
        }
    }
    while (!id.empty() && id.back() == '-') id.pop_back();
    return id;
}

std::string PaletteCss(const Palette& palette) {
    std::string css = "/* " + commentText(CleanName(palette.name)) + " */\n:root {\n";
    std::set<std::string> taken;
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        const PaletteColour& c = palette.colours[i];
        std::string id = CssIdentifier(c.name);
        if (id.empty()) id = "colour-" + std::to_string(i + 1);
        for (int n = 2; taken.count(id); ++n) {
            const std::string numbered = id + "-" + std::to_string(n);
            if (!taken.count(numbered)) id = numbered;
        }
        taken.insert(id);
        css += "  --" + id + ": " + lowerHex(c.colour) + ";\n";
    }
    return css + "}\n";
}

std::string PaletteJson(const Palette& palette) {
    if (palette.colours.empty()) return "[]\n";
    std::string json = "[\n";
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        const PaletteColour& c = palette.colours[i];
        json += "  {\"name\": " + jsonString(CleanName(c.name)) + ", \"hex\": \"" + lowerHex(c.colour) +
                "\", \"rgb\": [" + std::to_string(forms::redOf(c.colour)) + ", " +
                std::to_string(forms::greenOf(c.colour)) + ", " + std::to_string(forms::blueOf(c.colour)) + "]}";
        json += i + 1 < palette.colours.size() ? ",\n" : "\n";
    }
    return json + "]\n";
}

std::string PaletteText(const Palette& palette, const std::function<std::string(forms::Colour)>& text) {
    std::string lines;
    for (const PaletteColour& c : palette.colours) lines += text(c.colour) + "\n";
    return lines;
}
