/*
 * Checks which characters a text field accepts, when it accepts them, and how keyboard focus moves
 * between fields. Typed text goes through a filter chosen by content type and then through a
 * character limit, and is ignored without focus. In the canvas tests a press focuses a field, the
 * canvas forwards typing to it, and losing focus ends the edit with one notification. Text set by
 * code is filtered too but needs no focus.
 */
#include "platform/ui/Canvas.hpp"
#include "platform/ui/TextInput.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

struct FilterCase {
    ContentType type;
    // Counts characters; 0 means no limit.
    std::size_t limit;
    std::string typed;
    std::string expected;
};

TEST(UiTextInputTest, KeepsOnlyWhatTheContentTypeAndLimitAllow) {
    // Decimal fields keep digits and the first point, so the second point in 1a2.3.4 is dropped,
    // and so are the minus and the comma in -5,25. Integer fields keep a minus at the front alone.
    // The point counts towards the limit: 9.999 with limit 3 gives 9.9.
    const FilterCase cases[] = {
        {ContentType::Standard, 0, "Brasswick Cards", "Brasswick Cards"},
        {ContentType::Standard, 5, "Brasswick", "Brass"},
        {ContentType::Standard, 4, "Café Ünï", "Café"}, // characters, not bytes
        {ContentType::Standard, 0, "a\tb\nc", "abc"},
        {ContentType::Standard, 0, "ok\xff\xfe!", "ok!"}, // malformed bytes dropped
        {ContentType::DecimalNumber, 0, "12.5", "12.5"},
        {ContentType::DecimalNumber, 0, "1a2.3.4", "12.34"},
        {ContentType::DecimalNumber, 0, "-5,25", "525"},
        {ContentType::DecimalNumber, 3, "9.999", "9.9"},
        {ContentType::IntegerNumber, 0, "-12-3.5", "-1235"},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TextInput input("Field");
        input.SetContentType(c.type);
        input.SetCharacterLimit(c.limit);
        // Has to come before InsertText, which does nothing on a field without focus.
        input.Focus();
        input.InsertText(c.typed);
        EXPECT_EQ(input.Text(), c.expected);
    }
}

TEST(UiTextInputTest, TypingNeedsTheFocusAndBackspaceRemovesACharacter) {
    TextInput input("Name");
    std::vector<std::string> changes;
    Subscription s = input.OnValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    input.InsertText("x");
    EXPECT_EQ(input.Text(), "");
    input.Focus();
    input.InsertText("Ca");
    input.InsertText("fé");
    input.Backspace();
    EXPECT_EQ(input.Text(), "Caf");
    // One notification comes per edit, not per character, and the ignored x causes none. Backspace
    // removes the whole é, which is two bytes in UTF-8; removing one byte would leave malformed
    // text.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ca", "Café", "Caf"}));
    EXPECT_FALSE(input.ShowsPlaceholder());
}

TEST(UiTextInputTest, ShorterLimitCutsTheTextAndSetTextIsFiltered) {
    TextInput input("Amount");
    input.SetContentType(ContentType::DecimalNumber);
    input.SetText("12.50$");
    EXPECT_EQ(input.Text(), "12.50");
    // Lowering the limit applies at once to the text already there.
    input.SetCharacterLimit(2);
    EXPECT_EQ(input.Text(), "12");
}

class UiTextInputFocusTest : public ::testing::Test {
protected:
    UiTextInputFocusTest() {
        first.SetSize({400.0f, 80.0f});
        // First is centred at y 540 + 200 = 740 and Second at 540 - 200 = 340, which are the
        // heights the tests tap. The 80-unit height leaves a wide gap between them.
        first.SetAnchoredPosition({0.0f, 200.0f});
        second.SetSize({400.0f, 80.0f});
        second.SetAnchoredPosition({0.0f, -200.0f});
        // Just the first field is watched, so ended holds its final texts in order.
        ends = first.OnEndEdit.Subscribe([this](const std::string& t) { ended.push_back(t); });
    }
    void Tap(glm::vec2 canvasPoint) {
        canvas.Pointer(0, TouchPhase::Began, canvas.CanvasToScreen(canvasPoint));
        canvas.Pointer(0, TouchPhase::Ended, canvas.CanvasToScreen(canvasPoint));
    }

    Canvas canvas;
    TextInput& first = canvas.AddChild<TextInput>("First");
    TextInput& second = canvas.AddChild<TextInput>("Second");
    std::vector<std::string> ended;
    Subscription ends;
};

TEST_F(UiTextInputFocusTest, PressingAFieldFocusesItAndTheCanvasRoutesTyping) {
    Tap({960.0f, 740.0f});
    EXPECT_TRUE(first.IsFocused());
    EXPECT_EQ(canvas.FocusedInput(), &first);
    canvas.InsertText("Shop");
    canvas.Backspace();
    EXPECT_EQ(first.Text(), "Sho");

    // Focusing the second field takes the focus from the first, which is what ends the first edit
    // and reports Sho.
    Tap({960.0f, 340.0f});
    EXPECT_FALSE(first.IsFocused());
    EXPECT_TRUE(second.IsFocused());
    canvas.InsertText("x");
    EXPECT_EQ(second.Text(), "x");
    EXPECT_EQ(ended, (std::vector<std::string>{"Sho"}));
}

TEST_F(UiTextInputFocusTest, EditingEndsOnceOnSubmitOrWhenPressingElsewhere) {
    first.Focus();
    canvas.InsertText("A");
    canvas.Submit();
    EXPECT_FALSE(first.IsFocused());
    EXPECT_EQ(canvas.FocusedInput(), nullptr);
    // Nothing has the focus after Submit, so the canvas drops this text.
    canvas.InsertText("B");
    EXPECT_EQ(first.Text(), "A");

    first.Focus();
    Tap({100.0f, 100.0f}); // empty canvas
    // The tap on empty canvas has already ended the edit, so this call must not report a second
    // time. The two entries come from Submit and from the tap.
    first.Unfocus();
    EXPECT_EQ(ended, (std::vector<std::string>{"A", "A"}));
}

TEST_F(UiTextInputFocusTest, DisabledOrHiddenFieldsLoseAndRefuseTheFocus) {
    first.Focus();
    // Hiding a focused field ends its edit immediately, and it can't be focused again while
    // hidden.
    first.SetActive(false);
    EXPECT_FALSE(first.IsFocused());
    EXPECT_EQ(canvas.FocusedInput(), nullptr);
    first.Focus();
    EXPECT_FALSE(first.IsFocused());
    first.SetActive(true);
    first.SetInteractable(false);
    Tap({960.0f, 740.0f});
    EXPECT_FALSE(first.IsFocused());
    // The single entry comes from hiding the field. The refused attempts started no edit, so they
    // had none to end.
    EXPECT_EQ(ended.size(), 1u);
}

} // namespace
} // namespace qm
