#include "forms/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace forms;

TEST(Numbers, RoundingToIntegers) {
    struct Case { const char* why; double v; std::optional<int16_t> integer; int32_t nearest, floor; };
    const Case kCases[] = {
        {"ties go to the even neighbour, down", 10.5, 10, 10, 10},
        {"ties go to the even neighbour, up", 11.5, 12, 12, 11},
        {"negative tie to even zero", -0.5, 0, 0, -1},
        {"negative tie to even -2", -1.5, -2, -2, -2},
        {"not a tie", 2.6, 3, 3, 2},
        {"top of 16 bits", 32767.4, 32767, 32767, 32767},
        {"rounds past 16 bits", 32767.5, std::nullopt, 32768, 32767},
        {"bottom of 16 bits, tie to even", -32768.5, -32768, -32768, -32769},
        {"far beyond 32 bits saturates", 1e12, std::nullopt, 2147483647, 2147483647},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(toInteger(c.v), c.integer);
        EXPECT_EQ(nearestInt32(c.v), c.nearest);
        EXPECT_EQ(floorInt32(c.v), c.floor);
    }
}

TEST(Numbers, ReadingFieldsAsNumbers) {
    struct Case { const char* text; double lenient; std::optional<int16_t> whole; std::optional<float> real; };
    const Case kCases[] = {
        {"12", 12, 12, 12.0f},
        {"12px", 12, std::nullopt, std::nullopt},
        {"1 2", 12, std::nullopt, std::nullopt},
        {"abc", 0, std::nullopt, std::nullopt},
        {"", 0, std::nullopt, std::nullopt},
        {"&H1F", 31, 31, 31.0f},
        {"&HFFFF", -1, -1, -1.0f},
        {"&O17", 15, 15, 15.0f},
        {"2.5", 2.5, 2, 2.5f},
        {"3.5", 3.5, 4, 3.5f},
        {"-0.5", -0.5, 0, -0.5f},
        {" 7 ", 7, 7, 7.0f},
        {"\t-3\n", -3, -3, -3.0f},
        {"+4", 4, 4, 4.0f},
        {".5", 0.5, 0, 0.5f},
        {"1e2", 100, 100, 100.0f},
        {"1D2x", 100, std::nullopt, std::nullopt},
        {"1e", 1, std::nullopt, std::nullopt},
        {"40000", 40000, std::nullopt, 40000.0f},
        {"1e39", 1e39, std::nullopt, std::nullopt},
        {"8.25", 8.25, 8, 8.25f},
        {"- 5", -5, std::nullopt, std::nullopt},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("field '") + c.text + "'");
        EXPECT_DOUBLE_EQ(lenientNumber(c.text), c.lenient);
        EXPECT_EQ(wholeNumber(c.text), c.whole);
        EXPECT_EQ(realNumber(c.text), c.real);
    }
}

TEST(Numbers, DecimalTextHasNoPadding) {
    EXPECT_EQ(decimalText(0), "0");
    EXPECT_EQ(decimalText(-5), "-5");
    EXPECT_EQ(decimalText(1920), "1920");
}

TEST(Numbers, SingleTextReadsBack) {
    const struct {
        float value;
        const char* text;
    } kCases[] = {
        {4500, "4500"}, {-450, "-450"}, {0, "0"}, {1.5f, "1.5"}, {0.1f, "0.1"},
        {1234567, "1234567"}, {12345678, "1.234568E+07"}, {-3.4e38f, "-3.4E+38"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(forms::singleText(c.value), c.text);
        EXPECT_NEAR(*realNumber(c.text), c.value, std::abs(c.value) * 1e-6);
    }
}
