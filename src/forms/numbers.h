// The number rules the program relies on: 16-bit booleans and integers, single precision,
// floor and round-half-to-even, and the two ways a text becomes a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// A 16-bit boolean holds only these two values.
using Boolean = int16_t;
constexpr Boolean vbTrue = -1;
constexpr Boolean vbFalse = 0;

// Nearest integer, ties to even (10.5 gives 10, 11.5 gives 12).
double roundHalfEven(double v);

// Rounds half to even into a signed 16-bit integer; empty when the value does not fit.
std::optional<int16_t> toInteger(double v);

// Rounds half to even into a signed 32-bit integer, saturating at the ends of the range.
int32_t nearestInt32(double v);

// Rounds toward minus infinity into a signed 32-bit integer, saturating at the ends.
int32_t floorInt32(double v);

// The lenient reading: blanks anywhere are skipped, a leading number (sign, digits with one
// ".", an E or D exponent, or &H / &O whole numbers) is read up to the first other character;
// no number gives 0. Never fails.
double lenientNumber(std::string_view text);

// The strict reading: the whole text, blanks around it allowed, must be one number.
std::optional<double> strictNumber(std::string_view text);

// A whole number: a strict number rounded half to even into 16 bits.
std::optional<int16_t> wholeNumber(std::string_view text);

// A real number: a strict number that fits a single-precision value.
std::optional<float> realNumber(std::string_view text);

// Decimal text of an integer: a minus sign when negative, no padding.
std::string decimalText(int64_t v);

// Decimal text of a single-precision value: whole values as their digits, others with up
// to seven significant digits, very large or small ones as 1.5E+07. realNumber reads it back.
std::string singleText(float v);

}  // namespace forms
