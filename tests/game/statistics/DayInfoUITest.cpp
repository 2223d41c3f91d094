/*
 * Checks that the clock display follows the day: its text, its fill and its colour change with the
 * time and with the store opening or closing. One test takes it from the closed morning through an
 * open step to the end of the day.
 */
#include "game/statistics/DayInfoUI.hpp"

#include "game/statistics/DayTesting.hpp"
#include "platform/ui/Image.hpp"

namespace qm::test {
namespace {

class DayInfoUITest : public DayFixture {
protected:
    DayInfoUI& Info() { return *game.GetScene().FindComponent<DayInfoUI>(); }
    static constexpr glm::vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
};

TEST_F(DayInfoUITest, TheClockShowsDayTimeAndFillAndIsHighlightedWhileTheStoreIsClosed) {
    EXPECT_EQ(Info().DayText().Text(), "Day 00");
    EXPECT_EQ(Info().TimeText().Text(), "08:00");
    // Times are minutes since midnight: 480 is 08:00 and 1260 is 21:00, so the fill measures from
    // midnight, not from opening.
    EXPECT_FLOAT_EQ(Info().DayFill().FillAmount(), 480.0f / 1260.0f);
    EXPECT_EQ(Info().TimeText().Color(), kYellow) << "255, 211, 0 shows as full yellow";
    EXPECT_EQ(Info().DayText().Color(), kYellow);
    EXPECT_EQ(Info().Separator().Color(), kYellow);

    // A slow tick leaves time to read a single five-minute step; the zero set further down hurries
    // the clock to the day's end.
    Clock().tickTimer = 1.0f;
    Status().SetIsOpen(true);
    EXPECT_EQ(Info().TimeText().Color(), kWhite);
    EXPECT_EQ(Info().Separator().Color(), kWhite);
    ASSERT_TRUE(game.RunUntil([&] { return Clock().CurrentTime() == 485; }, 2.0f));
    EXPECT_EQ(Info().TimeText().Text(), "08:05");
    EXPECT_FLOAT_EQ(Info().DayFill().FillAmount(), 485.0f / 1260.0f);
    EXPECT_EQ(Info().DayFill().Color(), Clock().EvaluateDayFillColor());

    Clock().tickTimer = 0.0f;
    ASSERT_TRUE(game.RunUntil([&] { return Clock().DayEnded(); }, 10.0f));
    EXPECT_EQ(Info().DayText().Text(), "Day 01");
    EXPECT_EQ(Info().TimeText().Text(), "00:00");
    EXPECT_FLOAT_EQ(Info().DayFill().FillAmount(), 0.0f);
    EXPECT_EQ(Info().TimeText().Color(), kYellow) << "the day end closed the store";
}

} // namespace
} // namespace qm::test
