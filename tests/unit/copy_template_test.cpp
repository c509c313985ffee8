/*
 * Checks copy templates through their two steps: ReadTemplate turns text into a parsed template or
 * a sentence on what is wrong, and FillTemplate puts the figures of a colour into the parsed one.
 * The first test fills good templates with the figures of a single colour; the second feeds in bad
 * ones and compares the sentence word for word. The first field of each table row is its reason,
 * which SCOPED_TRACE adds to a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "colour/copy_template.h"
#include "colour/figures.h"

namespace {

TEST(CopyTemplate, GoodTemplatesFillEveryField) {
    // The expected texts below follow from this one colour. 26 / 255 is 0.10196, so {rf} gives
    // 0.102; the largest channel is 60 and the smallest 26, so {s} is 34 / 86 or 40 percent, while
    // {sv} is 34 / 60 or 57 percent.
    const colour::Figures f = colour::FiguresOf(26, 43, 60);
    struct Case {
        const char* why;
        const char* text;
        const char* filled;
    };
    const Case kCases[] = {
        {"the channels", "{r} {g} {b}", "26 43 60"},
        {"fractions in a shader's call", "vec3({rf}, {gf}, {bf})", "vec3(0.102, 0.169, 0.235)"},
        {"hex both ways", "{hex}/{HEX}", "1a2b3c/1A2B3C"},
        {"HSL and HSV share the hue", "{h} {s} {l} | {h} {sv} {v}", "210 40 17 | 210 57 24"},
        {"CMYK", "{c} {m} {y} {k}", "57 28 0 76"},
        {"CIE Lab and LCh", "{L} {a} {b*} {C} {H}", "16.68 -2.85 -13.25 13.55 257.85"},
        {"Oklab and OKLCH", "{okL}% {oka} {okb} {okC} {okH}", "28.3% -0.014 -0.036 0.039 249.34"},
        {"the bare name, not marked near", "{name}", "midnightblue"},
        {"doubled braces stand for themselves", "{{r}} is {r}", "{r} is 26"},
        {"no field at all", "colour", "colour"},
        {"letters beyond ASCII", "Farbe: {HEX} \u2014 \u00e9t\u00e9", "Farbe: 1A2B3C \u2014 \u00e9t\u00e9"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const colour::TemplateReading reading = colour::ReadTemplate(c.text);
        // An assertion, not an expectation: it leaves the test before the empty reading.read would
        // be dereferenced below.
        ASSERT_TRUE(reading.read) << reading.problem;
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(colour::FillTemplate(*reading.read, f), c.filled);
    }
    // Every field the help lists is one.
    for (const std::string_view name : colour::FieldNames())
        EXPECT_TRUE(colour::ReadTemplate("{" + std::string(name) + "}").read) << name;
}

TEST(CopyTemplate, BadTemplatesSayWhichPartIsWrong) {
    struct Case {
        const char* why;
        std::string text;
        const char* problem;
    };
    // Places count from 1 and point at the brace: in "rgb({r}, {green}, {b})" the second { is the
    // tenth character. In the row with two accented letters the brace is the fifth byte but the
    // third character.
    const Case kCases[] = {
        {"an unknown field", "rgb({r}, {green}, {b})", "{green} at character 10 is no field."},
        {"fields are case-sensitive", "{R}", "{R} at character 1 is no field."},
        {"an empty field", "a{}b", "{} at character 2 is no field."},
        {"a brace never closed", "{r} {g", "The { at character 5 is not closed; write {{ for a brace."},
        {"a brace opened inside a field", "{r{g}}", "The { at character 1 is not closed; write {{ for a brace."},
        {"a closing brace alone", "r} {g}", "The } at character 2 closes no {; write }} for a brace."},
        {"characters, not bytes, are counted", "\u00e9\u00e9{x}", "{x} at character 3 is no field."},
        {"nothing", "", "The template is empty."},
        {"too long", std::string(201, 'x'), "The template has 201 characters, more than 200."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const colour::TemplateReading reading = colour::ReadTemplate(c.text);
        EXPECT_FALSE(reading.read);
        EXPECT_EQ(reading.problem, c.problem);
    }
    // 200 characters fit, however many bytes they take; bytes of no character of UTF-8
    // count one each.
    std::string longest;
    for (int i = 0; i < 200; ++i) longest += "\u00e9";
    EXPECT_TRUE(colour::ReadTemplate(longest).read);
    EXPECT_EQ(colour::ReadTemplate(std::string(201, '\x80')).problem, "The template has 201 characters, more than 200.");
}

}  // namespace
