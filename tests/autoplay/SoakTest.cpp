#include "app/CommandLine.hpp"
#include "autoplay/SaveReload.hpp"
#include "autoplay/SoakChecker.hpp"
#include "autoplay/SoakRun.hpp"
#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/customers/CustomerMessageGenerator.hpp"
#include "game/player/HoldController.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The autoplay plays a new store with every rule checked each game second and a save and
// reload each morning; nothing may break, and the rules must have had something to look at.
void PlayAndExpectSound(std::uint64_t seed, int days) {
    SoakRun run(test::RealCatalog(), &test::RealLayout(), {seed, days, true, {}});
    const bool played = run.Play();
    EXPECT_TRUE(played) << Joined(run.Failures());
    EXPECT_TRUE(run.Failures().empty()) << Joined(run.Failures());
    ASSERT_EQ(static_cast<int>(run.Days().size()), days);
    // Each morning, once in opening hours, and while restocking when a moment of empty hands and
    // boxes at rest comes before the store opens.
    EXPECT_GE(run.Reloads(), 2 * days);
    // A day runs well over the clock's 156 seconds; every one of them was checked.
    EXPECT_GT(run.Checks(), 156 * days);
    EXPECT_EQ(run.Checker().ChargesChecked(), days) << "every settled day's charge";
    const ItemLedger::Count& items = run.Checker().LastItems();
    EXPECT_GT(items.delivered, 0);
    EXPECT_GT(items.gone.sold, 0);
    EXPECT_GT(items.places.displays, 0);
    for (const AutoPlayer::DayFigures& day : run.Days()) {
        EXPECT_GT(day.customers, 0) << "day " << day.day;
    }
}

TEST(SoakTest, ThreeDaysKeepEveryRule) {
    PlayAndExpectSound(11, 3);
}

// The long run, for the release build: `QM_SOAK_DAYS=30` (CTest: soak.thirty_days);
// QM_SOAK_SEED plays another store, QM_SOAK_TRACE prints the pools and bounds each day.
TEST(SoakLongTest, ManyDaysKeepEveryRule) {
    const char* days = std::getenv("QM_SOAK_DAYS");
    if (days == nullptr) {
        GTEST_SKIP() << "the long soak runs with QM_SOAK_DAYS set";
    }
    PlayAndExpectSound(
        std::getenv("QM_SOAK_SEED") != nullptr ? std::strtoull(std::getenv("QM_SOAK_SEED"), nullptr, 10) : 29,
        std::atoi(days));
}

// Each rule, broken on purpose in a store the checker watches, is reported.
struct BrokenRule {
    const char* name;
    std::function<void(test::TestScene&, SoakChecker&)> breakIt;
    float runFor; // game seconds for the checker to notice
    const char* reported;
};

const ProductSO& SomeProduct() {
    return IDManager::Instance()->ProductList().front();
}

Box& FullBox(glm::vec3 at) {
    const ProductSO& product = SomeProduct();
    Box& box =
        *BoxGenerator::Instance()->SpawnBox(product.GridLayoutInBox().boxSize, at, glm::quat(1, 0, 0, 0));
    box.Setup(&product, false);
    return box;
}

const BrokenRule kBrokenRules[] = {
    {"AnItemVanishes",
     [](test::TestScene& game, SoakChecker&) {
         game.GetScene().Find("SoakFixtureBox")->GetComponent<Box>()->Discard();
     },
     2.0f, "items: expected"},
    {"ItemsAppearUndelivered",
     [](test::TestScene&, SoakChecker&) {
         FullBox({7.0f, 0.5f, 2.0f});
     },
     2.0f, "items: expected"},
    {"AnItemObjectIsLost",
     [](test::TestScene& game, SoakChecker&) {
         TakeProductItem(game.GetScene(), SomeProduct(),
                         game.GetScene().CreateObject("Floor").GetTransform());
     },
     2.0f, "item object(s) out of the pool"},
    {"MoneyChangesSilently",
     [](test::TestScene&, SoakChecker&) { SaveController::Instance()->Progression.Money += 5.0f; }, 2.0f,
     "money: expected"},
    {"ACustomerStopsMidWalk",
     [](test::TestScene&, SoakChecker&) {
         Customer* customer = CustomerGenerator::Instance()->SpawnCustomer(
             CustomerController::Instance()->GetDoorLocation() + glm::vec3(0.0f, 0.0f, 3.0f),
             glm::quat(1, 0, 0, 0));
         customer->MoveToStore(CustomerController::Instance()->GetDoorLocation());
         customer->SetEnabled(false); // frozen in MoveToStore
     },
     150.0f, "stuck in MoveToStore"},
    {"APoolKeepsGrowing",
     [](test::TestScene& game, SoakChecker& checker) {
         checker.DayDone(1);
         checker.DayDone(2);
         for (int k = 0; k < 40; ++k) {
             CustomerMessageGenerator::Instance()->GenerateCustomerMessage(
                 game.GetScene().CreateObject("Speaker").GetTransform());
         }
         checker.DayDone(3);
     },
     0.0f, "pool '"},
    {"AReloadLosesWhatIsHeld",
     [](test::TestScene& game, SoakChecker& checker) {
         game.GetScene().Find("SoakFixtureBox")->GetComponent<Box>()->Interact(InteractType::Tap);
         game.RunFor(0.5f);
         if (const auto difference =
                 DifferenceAfterReload(game.GetScene(), test::RealCatalog(), &test::RealLayout(), 1)) {
             checker.Fail("reload: " + *difference);
         }
     },
     0.0f, "held"},
};

class SoakCheckerTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(SoakCheckerTest, ReportsTheBrokenRule) {
    const BrokenRule& rule = GetParam();
    test::TestScene game;
    FullBox({7.0f, 0.5f, 4.0f}).Object().SetName("SoakFixtureBox");
    SoakChecker& checker = SoakChecker::Attach(game.GetScene());
    game.RunFor(3.0f);
    ASSERT_TRUE(checker.Passed()) << "the store as it stands keeps every rule:\n"
                                  << Joined(checker.Failures());
    ASSERT_GT(checker.ChecksRun(), 1);

    rule.breakIt(game, checker);
    game.RunFor(rule.runFor);
    ASSERT_FALSE(checker.Passed()) << rule.name;
    EXPECT_NE(Joined(checker.Failures()).find(rule.reported), std::string::npos)
        << Joined(checker.Failures());
    EXPECT_NE(checker.Failures().front().find("day "), std::string::npos) << "says when";
}

// `sim --check` runs the same checker; its store stays in memory, so a save folder is refused.
TEST(SoakCommandLineTest, CheckIsAFlagOfTheSimAndKeepsOffTheSaveFolder) {
    const ParseResult checked = ParseCommandLine({"sim", "--days", "2", "--check"});
    ASSERT_TRUE(checked.options.has_value()) << checked.error;
    EXPECT_TRUE(checked.options->simCheck);
    EXPECT_EQ(checked.options->simDays, 2);
    const ParseResult plain = ParseCommandLine({"sim", "--days", "2"});
    ASSERT_TRUE(plain.options.has_value());
    EXPECT_FALSE(plain.options->simCheck);
    const ParseResult saved = ParseCommandLine({"sim", "--check", "--save-dir", "d"});
    EXPECT_FALSE(saved.options.has_value());
    EXPECT_NE(saved.error.find("--save-dir"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rules, SoakCheckerTest, ::testing::ValuesIn(kBrokenRules),
                         [](const ::testing::TestParamInfo<BrokenRule>& info) { return info.param.name; });

} // namespace
} // namespace qm
