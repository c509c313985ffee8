#include "skins/skin_fields.h"

#include <algorithm>
#include <cmath>

#include "forms/numbers.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "skins/modSkins.h"

namespace {

// Splits at every comma; an empty text has no fields.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

SkinValue::SkinValue(Lentix& app, std::string section, std::string key)
    : app_(app), section_(std::move(section)), key_(std::move(key)) {
    text_ = ReadSkinValue(app_, section_, key_);
    fields_ = SplitFields(text_);
}

bool SkinValue::absent() const {
    return text_ == platform::joinPath(app_.defs.CurrentSkinPath, app_.defs.CurrentSkinFile);
}

void SkinValue::fail(const std::string& why) const {
    const std::string ini = platform::joinPath(app_.defs.CurrentSkinPath, app_.defs.CurrentSkinFile);
    throw SkinError("The skin file '" + ini + "' has a bad value for '" + key_ + "' in [" + section_ + "]: '" +
                    text_ + "' (" + why + "). " + kAppName + " will load the default skin.");
}

const std::string& SkinValue::field(size_t i) const {
    // An absent key reads as the file's own path, which is no value the skin gave.
    if (absent())
        throw SkinError("The skin file '" + text_ + "' has no '" + key_ + "' in [" + section_ + "]. " + kAppName +
                        " will load the default skin.");
    if (i >= fields_.size())
        fail(fields_.empty() ? "the value is missing"
                             : "it has " + std::to_string(fields_.size()) + " fields where " + std::to_string(i + 1) +
                                   " are needed");
    return fields_[i];
}

double SkinValue::lenient(size_t i) const { return forms::lenientNumber(field(i)); }

double SkinValue::position(size_t i) const {
    const double v = lenient(i);
    if (!(v >= -32768.0 && v <= 32767.0)) fail("field " + std::to_string(i) + " is outside -32768 to 32767");
    return v;
}

double SkinValue::extent(size_t i) const {
    const double v = lenient(i);
    if (v < 0) fail("field " + std::to_string(i) + " is a negative size");
    if (!(v <= platform::kMaxPictureSide))
        fail("field " + std::to_string(i) + " is larger than " + std::to_string(platform::kMaxPictureSide) + " pixels");
    return v;
}

double SkinValue::windowExtent(size_t i) const {
    const double v = extent(i);
    if (!(v >= 1)) fail("field " + std::to_string(i) + " is a size below 1 pixel");
    return v;
}

int16_t SkinValue::whole(size_t i) const {
    const auto v = forms::wholeNumber(field(i));
    if (!v) fail("field " + std::to_string(i) + " is not a whole number from -32768 to 32767");
    return *v;
}

int16_t SkinValue::backStyle(size_t i) const {
    const auto v = forms::toInteger(lenient(i));
    if (!v || (*v != 0 && *v != 1)) fail("field " + std::to_string(i) + " is a back style other than 0 or 1");
    return *v;
}

forms::Colour SkinValue::colour(size_t i) const {
    const std::string& name = field(i);
    const SkinValue entry(app_, "Colors", name);
    if (entry.absent())
        fail("field " + std::to_string(i) + " names no colour of [Colors]");
    return entry.asColour();
}

forms::Colour SkinValue::asColour() const {
    // A component above 255 counts as 255, one below 0 as 0.
    const auto component = [this](size_t i) { return static_cast<uint32_t>(std::clamp<int>(whole(i), 0, 255)); };
    const uint32_t r = component(0), g = component(1), b = component(2);
    return forms::rgb(r, g, b);
}

SkinFont SkinValue::font(size_t i) const {
    const std::string& name = field(i);
    const SkinValue entry(app_, "Fonts", name);
    if (entry.absent())
        fail("field " + std::to_string(i) + " names no font of [Fonts]");
    SkinFont font;
    font.face = entry.field(0);
    const auto size = forms::realNumber(entry.field(1));
    if (!size || !(*size > 0 && *size <= 1000)) entry.fail("field 1 is not a font size from 0 to 1000 points");
    font.size = *size;
    font.colour = entry.colour(2);
    return font;
}
