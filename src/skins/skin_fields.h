// A skin value as a list of fields, with the conversions each field takes. A field that
// does not convert throws SkinError, which names the INI file, the key and the value;
// the skin loader turns it into its message.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/lentix.h"

class SkinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A font entry of the skin: face, size in points and text colour.
struct SkinFont {
    std::string face;
    float size = 0;
    forms::Colour colour = 0;
};

class SkinValue {
public:
    // Reads `key` of `section` from the current skin and splits it at every comma.
    SkinValue(Lentix& app, std::string section, std::string key);

    const std::string& text() const { return text_; }
    // True when the key is absent: the read gave the INI file's path.
    bool absent() const;

    // Field i as the lenient reading of a number.
    double lenient(size_t i) const;
    // A left or top edge: a lenient number within the 16-bit range.
    double position(size_t i) const;
    // A width or height: a lenient number from 0 to the largest picture side.
    double extent(size_t i) const;
    // A window's width or height: an extent of at least one pixel, as a window without one
    // is never seen.
    double windowExtent(size_t i) const;
    // The whole number reading, rounded half to even to 16 bits.
    int16_t whole(size_t i) const;
    // 0 transparent or 1 opaque.
    int16_t backStyle(size_t i) const;
    const std::string& field(size_t i) const;
    // The colour named by field i, looked up in [Colors].
    forms::Colour colour(size_t i) const;
    // The font named by field i, looked up in [Fonts].
    SkinFont font(size_t i) const;

    // This value read as a colour: three whole numbers red, green, blue.
    forms::Colour asColour() const;

    [[noreturn]] void fail(const std::string& why) const;

private:
    Lentix& app_;
    std::string section_;
    std::string key_;
    std::string text_;
    std::vector<std::string> fields_;
};
