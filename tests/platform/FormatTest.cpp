/*
 * Pins the exact results of the helpers that format, round and parse numbers, mostly as tables of
 * input and expected output that one loop walks through. The helpers break ties differently:
 * fixed-point text rounds half away from zero, while the numeric rounding functions go to the even
 * neighbour. The parsers return whether they accepted the text and leave the output argument alone
 * when they refuse it.
 */
#include "platform/Format.hpp"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// The views point at string literals, which outlive the table.
struct FloatText {
    float value;
    std::string_view want;
};

struct IntText {
    int value;
    std::string_view want;
};

TEST(FormatFixed2Test, RoundsTheExactDecimalValueHalfAwayFromZero) {
    const std::vector<FloatText> cases = {
        {0.125f, "0.13"},    // exact tie goes away from zero
        {-0.125f, "-0.13"},  //
        {0.375f, "0.38"},    //
        {2.675f, "2.67"},    // really 2.67499995...
        {0.015f, "0.01"},    // really 0.01499999...
        {0.045f, "0.05"},    // really 0.04500000178...
        {9.995f, "9.99"},    // really 9.99499988...
        {0.995f, "1.00"},    // carries into the units
        {99.995f, "100.00"}, // carries into a new digit
        {2.5f, "2.50"},      {1500.0f, "1500.00"}, {0.0f, "0.00"},
        {-0.0f, "0.00"},     {-0.004f, "0.00"},    {1e20f, "100000002004087734272.00"},
        {kNotANumber, "NaN"},       {kInfinity, "Infinity"},   {-kInfinity, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed2(c.value), c.want) << "value " << c.value;
    }
}

// The sign doesn't count towards the two digits, so -5 gives "-05", and longer numbers are not
// cut. INT_MIN is the edge case because its positive counterpart doesn't fit in an int.
TEST(FormatTwoDigitsTest, PadsToTwoDigitsAfterTheSign) {
    const std::vector<IntText> cases = {
        {0, "00"}, {5, "05"}, {12, "12"}, {123, "123"}, {-5, "-05"}, {-12, "-12"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTwoDigits(c.value), c.want) << "value " << c.value;
    }
}

// Prints the fewest digits that read back as the same float. In these cases 0.00001 is still plain
// and 1E+15 is the first to switch to an exponent, which has a sign and at least two digits.
TEST(FormatFloatTest, ShortestRoundTripWithExponentOutsidePlainRange) {
    const std::vector<FloatText> cases = {
        {12.5f, "12.5"},
        {211.0f, "211"},
        {1.42f, "1.42"},
        {0.1f, "0.1"},
        {54695.773f, "54695.773"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1e-5f, "0.00001"},
        {1.5e-6f, "1.5E-06"},
        {1e-7f, "1E-07"},
        {9.999999e14f, "999999900000000"},
        {1e15f, "1E+15"},
        {1e20f, "1E+20"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {kNotANumber, "NaN"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.want) << "value " << c.value;
    }
}

// The number is split by 60 as seconds would be: 725 is 12 * 60 + 5, hence "12:05". The first part
// wraps at 60, so 3661 gives 61 and then "01:01"; negative input counts as zero.
TEST(FormatClockTest, MinutesReadAsSecondsWrapAtTheHour) {
    const std::vector<IntText> cases = {
        {480, "08:00"}, {1260, "21:00"}, {725, "12:05"},  {59, "00:59"},
        {0, "00:00"},   {3600, "00:00"}, {3661, "01:01"}, {-5, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMinutesAsMmSs(c.value), c.want) << "minutes " << c.value;
    }
}

// 59.99 must stay "00:59", where rounding would show a minute too early. 3725.9 is 62 minutes and
// 5 seconds, which wraps to "02:05". NaN needs its own answer because converting it to an integer
// is undefined.
TEST(FormatClockTest, DurationTruncatesToWholeSeconds) {
    const std::vector<FloatText> cases = {
        {75.4f, "01:15"},   {0.0f, "00:00"},  {59.99f, "00:59"}, {600.0f, "10:00"},
        {3725.9f, "02:05"}, {-3.0f, "00:00"}, {kNotANumber, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMmSs(c.value), c.want) << "seconds " << c.value;
    }
}

// The value is multiplied by 100 as a float before rounding, and that product decides the tie.
// 2.125f gives 212.5 and goes to the even 212, while 2.375f gives 237.5 and goes to 238.
// FormatFixed2 turns the same 0.045f into "0.05", so the two are not interchangeable.
TEST(FormatRoundingTest, Round2TiesToEvenOnTheSinglePrecisionProduct) {
    struct Case {
        float value;
        float want;
    };
    const std::vector<Case> cases = {
        {2.125f, 2.12f},    {2.375f, 2.38f}, {-2.125f, -2.12f},
        {0.125f, 0.12f},    {0.045f, 0.04f}, // scales to exactly 4.5f although the value is above 0.045
        {0.015f, 0.02f},                     // scales to exactly 1.5f although the value is below 0.015
        {12.3456f, 12.35f}, {10.0f, 10.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round2(c.value), c.want) << "value " << c.value;
    }
}

// NaN gives 0 and values beyond the int range stop at its ends, since a plain conversion of either
// is undefined.
TEST(FormatRoundingTest, RoundHalfEvenToInt) {
    struct Case {
        float value;
        int want;
    };
    const std::vector<Case> cases = {
        {0.5f, 0},  {1.5f, 2}, {2.5f, 2},        {-2.5f, -2},       {2.6f, 3},
        {-0.4f, 0}, {kNotANumber, 0}, {1e10f, INT_MAX}, {-1e10f, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.want) << "value " << c.value;
    }
}

struct Parsed {
    std::string_view text;
    float want;
};

TEST(FormatParseTest, PriceInputTakesDigitsAndOneDot) {
    const std::vector<Parsed> accepted = {
        {"5", 5.0f}, {"5.", 5.0f}, {".5", 0.5f}, {"12.34", 12.34f}, {"007", 7.0f},
    };
    for (const auto& c : accepted) {
        // No accepted price is negative, so -1 shows whether the output was written.
        float out = -1.0f;
        EXPECT_TRUE(ParsePriceInput(c.text, out)) << c.text;
        EXPECT_EQ(out, c.want) << c.text;
    }
    // 1e40 in plain digits: well formed, but beyond the largest float. The string is named because
    // the table below keeps only a view of it.
    const std::string tooLarge = "1" + std::string(40, '0');
    const std::vector<std::string_view> refused = {"",   ".",   "1.2.3", "-1",  "+1",    " 1",
                                                   "1 ", "1e3", "1,5",   "inf", tooLarge};
    for (std::string_view text : refused) {
        float out = -1.0f;
        EXPECT_FALSE(ParsePriceInput(text, out)) << text;
        EXPECT_EQ(out, -1.0f) << "a refusal leaves the output alone: " << text;
    }
}

// A number too small for a float is accepted as zero (1e-50), but one too large is refused (1e39).
TEST(FormatParseTest, InvariantFloatAcceptsSpacesSignAndExponent) {
    const std::vector<Parsed> accepted = {
        {" 12.5\t", 12.5f}, {"+3", 3.0f}, {"-1.5e2", -150.0f}, {"1E-3", 0.001f}, {"2e+2", 200.0f},
        {".5", 0.5f},       {"5.", 5.0f}, {"1e-50", 0.0f},     {"-0", -0.0f},    {"1.5E+00", 1.5f},
    };
    for (const auto& c : accepted) {
        float out = -1.0f;
        EXPECT_TRUE(ParseInvariantFloat(c.text, out)) << c.text;
        EXPECT_EQ(out, c.want) << c.text;
        // 0 and -0 compare equal, so only the sign bit shows that "-0" kept its sign.
        EXPECT_EQ(std::signbit(out), std::signbit(c.want)) << c.text;
    }
    const std::vector<std::string_view> refused = {
        "",      "  ",
        "1,5",   "abc",
        "1e",    "1e+",
        "--1",   "+-1",
        "- 1",   ".",
        "+",     "e5",
        "1.2.3", "1 2",
        "inf",   "Infinity",
        "nan",   "NaN",
        "0x10",  "1e39",
        "-1e39", "1e999999999999999999",
    };
    for (std::string_view text : refused) {
        float out = -1.0f;
        EXPECT_FALSE(ParseInvariantFloat(text, out)) << text;
        EXPECT_EQ(out, -1.0f) << "a refusal leaves the output alone: " << text;
    }
}

// A placeholder is an index with an optional format. One that can't be filled stays in the text as
// written: an index without an argument, an unknown format, a number format on text, or a missing
// brace. Doubled braces give single ones.
TEST(FormatTextTest, FillsItemsAndLeavesTheRestAsWritten) {
    struct Case {
        std::string got;
        std::string_view want;
    };
    // In "{0:0{0}" the first brace is never closed before the next one opens, so "{0:0" is copied
    // as text and the scan goes on to fill the second "{0}", which gives "{0:01".
    const std::vector<Case> cases = {
        {FormatText("Store level {0}", {7}), "Store level 7"},
        {FormatText("+{0}", {-1}), "+-1"},
        {FormatText("${0}", {1500}), "$1500"},
        {FormatText("Bundle {0}", {12.5f}), "Bundle 12.5"},
        {FormatText("Day {0:00}", {3}), "Day 03"},
        {FormatText("<color=white>Profit:</color>   ${0:0.00}", {2.675f}),
         "<color=white>Profit:</color>   $2.67"},
        {FormatText("{0} ${1:0.00}", {std::string_view("+"), 12.345f}), "+ $12.35"},
        {FormatText("{0:0.00}", {5}), "5.00"},
        {FormatText("Hire Cashier ({0}/{1})", {3, 8}), "Hire Cashier (3/8)"},
        {FormatText("Stop! ({0}s)", {4}), "Stop! (4s)"},
        {FormatText("{1}{0}{1}", {1, 2}), "212"},
        {FormatText("{0:00}", {2.5f}), "03"},
        {FormatText("{0:00}", {-2.5f}), "-03"},
        {FormatText("{0:00}", {-0.3f}), "00"},
        {FormatText("{0:mm\\:ss}", {725}), "12:05"},
        {FormatText("{0:mm\\:ss}", {75.4f}), "01:15"},
        {FormatText("{{0}} }}", {1}), "{0} }"},
        {FormatText("{1} and {0}", {1}), "{1} and 1"},
        {FormatText("{0:xyz}", {1}), "{0:xyz}"},
        {FormatText("{0:0.00}", {std::string_view("abc")}), "{0:0.00}"},
        {FormatText("{0", {1}), "{0"},
        {FormatText("{a}{0}", {1}), "{a}1"},
        {FormatText("{0:0{0}", {1}), "{0:01"},
        {FormatText("a}b{}", {1}), "a}b{}"},
        {FormatText("{99999999999999999999}", {1}), "{99999999999999999999}"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    }
}

} // namespace
} // namespace qm
