// Every number a copied text can hold, worked out once for a pixel, and each as the texts
// write it: the fields of the copy templates, of which the notations are made.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "colour/css_names.h"
#include "colour/lab.h"
#include "colour/rgb_models.h"

namespace colour {

struct Figures {
    int r, g, b;
    Hsl hsl;
    Hsv hsv;
    Cmyk cmyk;
    Lab oklab;
    Lch oklch;
    // CIE Lab and LCh, D50.
    Lab lab;
    Lch lch;
    // The three channels are equal: no hue, and no chroma however the matrices round.
    bool grey;
    NearestName name;
};

Figures FiguresOf(int r, int g, int b);

// The fields a template may name, in the order the help lists them.
std::span<const std::string_view> FieldNames();
bool IsField(std::string_view name);
// The text of the field with this name, as the notations write it; nothing for a name that
// is no field.
std::optional<std::string> FieldText(const Figures& f, std::string_view name);

}  // namespace colour
