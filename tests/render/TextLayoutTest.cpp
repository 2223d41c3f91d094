/*
 * Checks how TextLayout places marked-up text, using real glyph widths. Each test passes markup
 * through TextMarkup::Parse and on to TextLayout::Lay, then reads the positions, colours and size
 * of the resulting pieces. The ImGui context made for each test owns the font, so layouts are
 * measured while that context is alive.
 */
#include "render/TextLayout.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qm {
namespace {

// ImGui's own font is enough to measure with; no window or GPU is needed.
struct TextLayoutTest : ::testing::Test {
    TextLayoutTest() {
        ImGui::CreateContext();
        font = ImGui::GetIO().Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        // Asking for the pixels builds the font atlas; until then the font has no glyph widths to
        // measure with. The pixels themselves are not used.
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    ~TextLayoutTest() override { ImGui::DestroyContext(); }

    TextLayout Lay(const std::string& markup, float wrap = 0.0f) {
        const MarkedUpText parsed = TextMarkup::Parse(markup, glm::vec4(1.0f), 20.0f);
        // The same font answers for every style and size, so only the text, its size and the wrap
        // width shape the result. A wrap of 0 leaves lines unbroken.
        return TextLayout::Lay(
            parsed.runs, parsed.lineCount, 1.0f, [this](bool, float) { return font; }, wrap);
    }

    ImFont* font = nullptr;
};

TEST_F(TextLayoutTest, StylesOfOneLineSitSideBySide) {
    const TextLayout layout = Lay("ab<color=red>cd</color>");
    ASSERT_EQ(layout.Pieces().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Pieces()[0].position.x, 0.0f);
    EXPECT_GT(layout.Pieces()[1].position.x, 0.0f);
    EXPECT_FLOAT_EQ(layout.Pieces()[1].position.y, layout.Pieces()[0].position.y);
    EXPECT_EQ(layout.Pieces()[1].color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(TextLayoutTest, WrappingKeepsLinesInsideTheWidthAndPushesLaterLinesDown) {
    const TextLayout plain = Lay("one two three four\nlast");
    // At 60% of its unwrapped width the longer line cannot fit and has to break.
    const TextLayout wrapped = Lay("one two three four\nlast", plain.Size().x * 0.6f);
    EXPECT_LE(wrapped.Size().x, plain.Size().x * 0.6f + 1.0f);
    EXPECT_GT(wrapped.Size().y, plain.Size().y);
    // "last" stays the final line, below every wrapped one.
    const TextLayout::Piece& last = wrapped.Pieces().back();
    EXPECT_EQ(last.text, "last");
    for (const TextLayout::Piece& piece : wrapped.Pieces()) {
        EXPECT_LE(piece.position.y, last.position.y);
    }
}

TEST_F(TextLayoutTest, AlignCentresEachLineInTheBox) {
    TextLayout layout = Lay("wide line here\nx");
    const glm::vec2 box{400.0f, 200.0f};
    layout.Align(box, 0.5f, 0.5f);
    const TextLayout::Piece& shortLine = layout.Pieces().back();
    // Measured at 20, the size Lay gives the parser. If x were 10 wide, it would start at (400 -
    // 10) / 2 = 195.
    const float width = font->CalcTextSizeA(20.0f, 1e9f, 0.0f, "x").x;
    EXPECT_NEAR(shortLine.position.x, (box.x - width) * 0.5f, 0.5f);
    EXPECT_NEAR(layout.Pieces().front().position.y, (box.y - layout.Size().y) * 0.5f, 6.0f);
}

} // namespace
} // namespace qm
