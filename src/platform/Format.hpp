#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qm {

// Number texts as the game shows them. All output is locale-independent.

// "{0:0.00}": two decimals, the decimal expansion of the float rounded half away from zero.
std::string FormatFixed2(float value);
// "{0:00}": at least two digits.
std::string FormatTwoDigits(int value);
// "{0}" of a float: the shortest text that reads back as the same float (12.5, 211, 1.42).
std::string FormatFloat(float value);
// "mm\:ss" over minutes read as seconds: 480 (08:00 on the clock) gives "08:00".
std::string FormatMinutesAsMmSs(int minutes);
// "mm\:ss" of a duration in seconds (the gift timer): 75.4 gives "01:15".
std::string FormatMmSs(float seconds);

// Rounds to cents with ties to even in single precision: 2.125 → 2.12, 2.375 → 2.38.
float round2(float value);
// Rounds to a whole number with ties to even.
int RoundHalfEven(float value);

// The price keypad: digits with at most one '.', nothing else; false for anything else.
bool ParsePriceInput(std::string_view text, float& out);
// Invariant parsing of a typed amount: surrounding spaces, a leading sign and an exponent are
// accepted, ',' is not a decimal mark; false for empty or malformed text or an infinite result.
bool ParseInvariantFloat(std::string_view text, float& out);

// A small composite formatter for the game's texts: "{0}", "{1:0.00}", "{0:00}", "{0:mm\:ss}"
// (minutes read as seconds for ints, seconds for floats). "{{" and "}}" are literal braces.
// An index with no argument is left in the text as written.
using FormatArg = std::variant<int, float, std::string_view>;
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args);

} // namespace qm
