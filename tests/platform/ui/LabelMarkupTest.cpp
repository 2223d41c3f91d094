/*
 * Checks how marked-up text is turned into plain text plus a list of styled runs, and how a Label
 * keeps that result up to date. The table-driven test passes one string at a time to
 * TextMarkup::Parse with a fixed base colour and size, then compares the plain text and each run
 * field by field. The remaining tests work on a Label whose text, colour and size change after
 * construction, and on the colour parser by itself. A tag takes effect when it is understood and
 * has its partner; otherwise its characters stay in the output.
 */
#include "platform/ui/Label.hpp"
#include "platform/ui/TextMarkup.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace qm {
namespace {

constexpr glm::vec4 kBase{0.2f, 0.4f, 0.6f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr float kSize = 32.0f;

struct RunCase {
    std::string text;
    std::string plain;
    std::vector<TextRun> runs;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failing case shows its markup string rather than raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// The defaults describe a run that no tag has touched, so a case spells out just what its markup
// changes. Lines count from 0.
TextRun Run(std::string text, glm::vec4 color = kBase, float size = kSize, bool bold = false, int line = 0) {
    return TextRun{std::move(text), color, size, bold, line};
}

class LabelMarkupTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(LabelMarkupTest, ParsesIntoPlainTextAndStyledRuns) {
    const RunCase& c = GetParam();
    const MarkedUpText parsed = TextMarkup::Parse(c.text, kBase, kSize);
    EXPECT_EQ(parsed.plainText, c.plain);
    // This has to be an ASSERT: the loop indexes parsed.runs up to the expected count and would
    // read past the end if the parser returned fewer runs.
    ASSERT_EQ(parsed.runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed.runs[i].text, c.runs[i].text);
        EXPECT_EQ(parsed.runs[i].color, c.runs[i].color);
        EXPECT_FLOAT_EQ(parsed.runs[i].fontSize, c.runs[i].fontSize);
        EXPECT_EQ(parsed.runs[i].bold, c.runs[i].bold);
        EXPECT_EQ(parsed.runs[i].line, c.runs[i].line);
    }
}

const glm::vec4 kTeal{0x32 / 255.0f, 0xE5 / 255.0f, 0xD8 / 255.0f, 1.0f};
const glm::vec4 kHalfRed{1.0f, 0.0f, 0.0f, 0x80 / 255.0f};

// Percent sizes apply to the enclosing size, not to the base: 150% of 32 is 48, and 50% inside 50%
// gives 32 * 0.5 * 0.5 = 8. A line break, whether \n or \r\n, becomes a single \n in the plain
// text and belongs to no run; the next run has a higher line number instead. Crossed tags close
// independently, so in the bold and red case y loses the bold but keeps the red.
INSTANTIATE_TEST_SUITE_P(
    LabelCases, LabelMarkupTest,
    ::testing::Values(
        RunCase{"Hello", "Hello", {Run("Hello")}},
        RunCase{"<color=white>Profit:</color>   $1.50",
                "Profit:   $1.50",
                {Run("Profit:", kWhite), Run("   $1.50")}},
        RunCase{"Box: <color=#32E5D8>12</color> items",
                "Box: 12 items",
                {Run("Box: "), Run("12", kTeal), Run(" items")}},
        RunCase{"<color=#FF000080>x</color>", "x", {Run("x", kHalfRed)}},
        RunCase{"<COLOR=Red>x</COLOR>", "x", {Run("x", kRed)}},
        RunCase{"Total Value\r\n<size=150%><color=yellow>$3.00</color></size>",
                "Total Value\n$3.00",
                {Run("Total Value"), Run("$3.00", kYellow, 48.0f, false, 1)}},
        RunCase{"<size=40>big</size>", "big", {Run("big", kBase, 40.0f)}},
        RunCase{"<size=50%><size=50%>s</size></size>", "s", {Run("s", kBase, 8.0f)}},
        RunCase{"<b>A</b>B", "AB", {Run("A", kBase, kSize, true), Run("B")}},
        RunCase{"<color=red>r<color=blue>b</color>r</color>",
                "rbr",
                {Run("r", kRed), Run("b", kBlue), Run("r", kRed)}},
        RunCase{"<b><color=red>x</b>y</color>", "xy", {Run("x", kRed, kSize, true), Run("y", kRed)}},
        RunCase{"a\nb", "a\nb", {Run("a"), Run("b", kBase, kSize, false, 1)}},
        // Anything not understood, or without its partner, is shown as written.
        RunCase{"<color=red>oops", "<color=red>oops", {Run("<color=red>oops")}},
        RunCase{"a</b>", "a</b>", {Run("a</b>")}}, RunCase{"<i>x</i>", "<i>x</i>", {Run("<i>x</i>")}},
        RunCase{"<color=chartreuse>x</color>",
                "<color=chartreuse>x</color>",
                {Run("<color=chartreuse>x</color>")}},
        RunCase{"<size=-5>x</size>", "<size=-5>x</size>", {Run("<size=-5>x</size>")}},
        RunCase{"<color=#12345>x</color>", "<color=#12345>x</color>", {Run("<color=#12345>x</color>")}},
        RunCase{"a < b > c", "a < b > c", {Run("a < b > c")}},
        RunCase{"<<b>x</b>", "<x", {Run("<"), Run("x", kBase, kSize, true)}}, RunCase{"", "", {}}));

TEST(LabelTest, ShowsTextOnLinesAndFollowsItsColour) {
    Label label("Total", "<color=blue>[Gold]</color>\r\nA sturdy card");
    label.SetColor(kWhite);
    EXPECT_EQ(label.Text(), "<color=blue>[Gold]</color>\r\nA sturdy card");
    EXPECT_EQ(label.PlainText(), "[Gold]\nA sturdy card");
    EXPECT_EQ(label.LineCount(), 2);
    ASSERT_EQ(label.Runs().size(), 2u);
    // Run 1 is the card text outside the colour tag, so it takes whatever base colour the label
    // has. Run 0 is tagged blue and has to stay blue when the base turns red below.
    EXPECT_EQ(label.Runs()[1].color, kWhite);

    label.SetColor(kRed);
    label.SetFontSize(20.0f);
    EXPECT_EQ(label.Runs()[1].color, kRed);
    EXPECT_FLOAT_EQ(label.Runs()[1].fontSize, 20.0f);
    EXPECT_EQ(label.Runs()[0].color, kBlue);

    label.SetText("Empty");
    EXPECT_EQ(label.PlainText(), "Empty");
    EXPECT_EQ(label.LineCount(), 1);
}

TEST(LabelTest, ParsesNamedAndHexColours) {
    EXPECT_EQ(TextMarkup::ParseColor("black"), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(TextMarkup::ParseColor("#ECAF16"),
              glm::vec4(0xEC / 255.0f, 0xAF / 255.0f, 0x16 / 255.0f, 1.0f));
    // Three-digit hex repeats each digit, so #F00 equals #FF0000. Bad digits and an empty string
    // give an empty optional rather than a fallback colour.
    EXPECT_EQ(TextMarkup::ParseColor("#F00"), kRed);
    EXPECT_FALSE(TextMarkup::ParseColor("#GG0000").has_value());
    EXPECT_FALSE(TextMarkup::ParseColor("").has_value());
}

} // namespace
} // namespace qm
