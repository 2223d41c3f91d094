#include "app/CommandLine.hpp"
#include "autoplay/AutoPlayer.hpp"
#include "autoplay/SimReport.hpp"
#include "autoplay/StateHash.hpp"
#include "game/boxes/Box.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/computer/LicensePurchaseSingleUI.hpp"
#include "game/computer/ManageTabUI.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/ordering/LicenseController.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "game/store/LicenseSO.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

struct SimRun {
    std::vector<AutoPlayer::DayFigures> days;
    AutoPlayer::Troubles troubles;
    float startMoney = 0.0f;
    std::uint64_t hash = 0;
};

// A new store played by the autoplay for a number of days, as `quillmere sim` plays it.
SimRun Play(std::uint64_t seed, int days) {
    test::TestScene::Options options;
    options.seed = seed;
    test::TestScene game(options);
    game.GetScene().GetTime().fixedDeltaTime = SimHands::kStep;
    AutoPlayer player(game.GetScene());
    SimRun run;
    run.startMoney = MoneyController::Instance()->Money();
    player.Arrive();
    for (int k = 0; k < days; ++k) {
        AutoPlayer::DayFigures figures;
        EXPECT_TRUE(player.PlayDay(figures)) << "day " << k + 1;
        run.days.push_back(figures);
    }
    run.troubles = player.GetTroubles();
    run.hash = StateHash(game.GetScene());
    return run;
}

bool SameDay(const AutoPlayer::DayFigures& a, const AutoPlayer::DayFigures& b) {
    return a.day == b.day && a.customers == b.customers && a.revenues == b.revenues &&
           a.spending == b.spending && a.rent == b.rent && a.tax == b.tax && a.balance == b.balance &&
           a.level == b.level;
}

TEST(SimTest, TheSameSeedPlaysTheSameDayAndEndsInTheSameState) {
    const SimRun first = Play(7, 1);
    const SimRun second = Play(7, 1);
    ASSERT_EQ(first.days.size(), 1u);
    ASSERT_EQ(second.days.size(), 1u);
    EXPECT_TRUE(SameDay(first.days[0], second.days[0]));
    EXPECT_EQ(first.hash, second.hash);
}

TEST(SimTest, AnotherSeedEndsInAnotherState) {
    EXPECT_NE(Play(1, 1).hash, Play(2, 1).hash);
}

// The player orders, stocks, prices and serves for real: customers pay, every payment is taken
// at the first try, and the money moves by exactly the day's figures.
TEST(SimTest, TheMoneyFollowsTheDailyFiguresOverARun) {
    const SimRun run = Play(3, 3);
    ASSERT_EQ(run.days.size(), 3u);
    float balance = run.startMoney;
    for (const AutoPlayer::DayFigures& d : run.days) {
        EXPECT_GT(d.customers, 0) << "day " << d.day;
        EXPECT_GT(d.revenues, 0.0f) << "day " << d.day;
        EXPECT_NEAR(d.balance, balance + d.revenues - d.spending - d.rent - d.tax, 0.02f) << "day " << d.day;
        balance = d.balance;
    }
    // Numbered as the summary and the clock show them: a new store's first day is Day 00.
    EXPECT_EQ(run.days[0].day, 0);
    EXPECT_EQ(run.days[2].day, 2);
    EXPECT_GT(run.days[0].spending, 0.0f) << "the first morning buys the stock";
    EXPECT_EQ(run.troubles.refusedSales, 0);
    EXPECT_EQ(run.troubles.unseen, 0);
    EXPECT_EQ(run.troubles.strandedBoxes, 0);
}

// Items of a product on the shelves and in the boxes on the racks, as a look along them shows.
struct Stock {
    int onShelves = 0;
    int onRacks = 0;
};

std::vector<DisplaySlot*> DefaultShelfSlots() {
    std::vector<DisplaySlot*> slots;
    for (Furniture* piece : FurnitureManager::Instance()->DefaultDisplayFurniture()) {
        if (const Display* display = piece->Object().GetComponent<Display>()) {
            slots.insert(slots.end(), display->DisplaySlotArray().begin(), display->DisplaySlotArray().end());
        }
    }
    return slots;
}

Stock StockOf(int productID) {
    Stock stock;
    for (DisplaySlot* slot : DefaultShelfSlots()) {
        if (slot->GetProduct() != nullptr && slot->GetProduct()->ID == productID) {
            stock.onShelves += slot->GetProductCount();
        }
    }
    for (Box* box : StorageManager::Instance()->GetBoxList()) {
        if (box->GetBoxData()->productID == productID) {
            stock.onRacks += box->GetBoxData()->productCount;
        }
    }
    return stock;
}

// A store that has reached level 2 with money to spare buys the license the level unlocks at
// the computer, orders its products, shelves them, and its customers buy them.
TEST(SimTest, ALicenseTheLevelUnlocksIsBoughtAndItsProductsSell) {
    test::TestScene::Options options;
    options.seed = 11;
    test::TestScene game(options);
    game.GetScene().GetTime().fixedDeltaTime = SimHands::kStep;
    StoreLevelController& level = *StoreLevelController::Instance();
    level.UpdateStoreExperience(level.StoreLevelExperienceThreshold());
    ASSERT_EQ(level.StoreLevel(), 2);
    MoneyController::Instance()->UpdateMoney(600.0f);
    const LicenseSO* license = nullptr;
    for (const LicensePurchaseSingleUI* row : ManageTabUI::Instance()->LicenseRows()) {
        if (!row->License().isDefault && row->License().requiredStoreLevel == 2) {
            license = &row->License();
        }
    }
    ASSERT_NE(license, nullptr);
    ASSERT_FALSE(LicenseController::Instance()->IsLicenseOwned(license->ID));

    AutoPlayer player(game.GetScene());
    player.Arrive();
    std::vector<AutoPlayer::DayFigures> days(2);
    for (AutoPlayer::DayFigures& day : days) {
        ASSERT_TRUE(player.PlayDay(day));
    }
    EXPECT_TRUE(LicenseController::Instance()->IsLicenseOwned(license->ID));
    EXPECT_EQ(player.GetActivity().licensesBought, 1);
    EXPECT_GE(days[0].spending, license->cost) << "paid for on the first morning";
    int sold = 0;
    for (const ProductSO* product : license->products) {
        const auto it = player.GetActivity().scanned.find(product->ID);
        sold += it != player.GetActivity().scanned.end() ? it->second : 0;
    }
    EXPECT_GT(sold, 0) << "its products reach the shelves and the counter";
    EXPECT_EQ(player.GetTroubles().unseen, 0);
    EXPECT_EQ(player.GetTroubles().strandedBoxes, 0);
}

// A rush empties a product's shelves after the morning round; the boxes of it kept on the rack
// are fetched between customers and every item of them is either on a shelf or sold at closing.
TEST(SimTest, ShelvesEmptiedDuringTheDayAreRefilledFromTheRackBoxes) {
    test::TestScene::Options options;
    options.seed = 5;
    test::TestScene game(options);
    game.GetScene().GetTime().fixedDeltaTime = SimHands::kStep;
    AutoPlayer player(game.GetScene());
    player.Arrive();
    // The first morning whose order leaves boxes on the rack.
    player.Restock();
    for (int day = 1; day < 4 && StorageManager::Instance()->GetBoxList().empty(); ++day) {
        AutoPlayer::DayFigures figures;
        ASSERT_TRUE(player.OpenAndServe(figures));
        player.Restock();
    }
    const std::vector<Box*> racked = StorageManager::Instance()->GetBoxList();
    ASSERT_FALSE(racked.empty()) << "the morning's order leaves boxes on the rack";
    const int productID = racked.front()->GetBoxData()->productID;
    const Stock morning = StockOf(productID);
    ASSERT_GT(morning.onRacks, 0);
    for (DisplaySlot* slot : DefaultShelfSlots()) {
        while (slot->GetProduct() != nullptr && slot->GetProduct()->ID == productID && !slot->IsEmpty()) {
            Product* item = slot->RemoveProduct();
            ASSERT_NE(item, nullptr);
            item->Object().SetActive(false); // carried off by the rush
        }
    }
    ASSERT_EQ(StockOf(productID).onShelves, 0);

    AutoPlayer::DayFigures day;
    ASSERT_TRUE(player.OpenAndServe(day));
    const Stock closing = StockOf(productID);
    const auto it = player.GetActivity().scanned.find(productID);
    const int sold = it != player.GetActivity().scanned.end() ? it->second : 0;
    EXPECT_EQ(closing.onRacks, 0) << "every box of it was fetched";
    EXPECT_GT(closing.onShelves + sold, 0);
    EXPECT_EQ(closing.onShelves + sold, morning.onRacks) << "no item lost on the way";
    EXPECT_GE(player.GetActivity().shelfRuns, 1);
    EXPECT_GE(player.GetActivity().boxesFromRacks, 1);
    EXPECT_EQ(player.GetTroubles().unseen, 0);
    EXPECT_EQ(player.GetTroubles().refusedSales, 0);
}

// The place control hides while the finger is on it when the shelf slips out of view (the view
// nudged by a passing customer); the finger's lift must still end the repeat, or the next rack
// the player looks at takes the box unasked.
TEST(SimHandsTest, APlaceHoldCutShortByTheViewPutsNothingOnTheRackLater) {
    test::TestScene game;
    test::StockingPlayer player{game};
    DisplaySlot& slot = test::StockingPlayer::ChestSlot(player.DefaultShelf());
    Box& box = player.PickUp(BoxSize::_15x15x15, test::kVelvet);
    player.LookAt(slot);
    ASSERT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    player.Press(player.Ui().PlaceButton());
    game.RunFor(0.05f);
    player.LookAway();
    ASSERT_FALSE(player.Ui().PlaceButton().ActiveInHierarchy());
    player.Lift(player.Ui().PlaceButton());
    EXPECT_FALSE(player.Unit().HoldingToPlace());

    StorageSlot& rackSlot = player.RackSlot();
    player.LookAt(rackSlot);
    ASSERT_EQ(player.Unit().CurrentStorageSlot(), &rackSlot);
    game.RunFor(0.5f);
    EXPECT_EQ(player.Unit().HeldBox(), &box);
    EXPECT_EQ(rackSlot.GetBoxCount(), 0);
}

TEST(StateHashTest, FollowsTheSavedStateTheClockAndTheCustomers) {
    test::TestScene game;
    game.RunFor(0.5f);
    Scene& scene = game.GetScene();
    const std::uint64_t before = StateHash(scene);
    EXPECT_EQ(StateHash(scene), before) << "reading it changes nothing";

    MoneyController::Instance()->UpdateMoney(1.0f);
    const std::uint64_t richer = StateHash(scene);
    EXPECT_NE(richer, before);

    Customer* customer =
        CustomerGenerator::Instance()->SpawnCustomer({7.0f, 0.0f, 12.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(customer, nullptr);
    const std::uint64_t withCustomer = StateHash(scene);
    EXPECT_NE(withCustomer, richer);
    // Float noise under a millimetre is not a different state; a centimetre is.
    const glm::vec3 at = customer->GetTransform().Position();
    customer->GetTransform().SetPosition(at + glm::vec3(0.0001f, 0.0f, 0.0f));
    EXPECT_EQ(StateHash(scene), withCustomer);
    customer->GetTransform().SetPosition(at + glm::vec3(0.01f, 0.0f, 0.0f));
    EXPECT_NE(StateHash(scene), withCustomer);
}

TEST(SimReportTest, APlotPerFigureWithAPointPerDayAndNoScript) {
    std::vector<AutoPlayer::DayFigures> days(4);
    for (int k = 0; k < 4; ++k) {
        days[k].day = k + 1;
        days[k].balance = 250.0f + 40.0f * static_cast<float>(k);
        days[k].customers = 10 + k;
        days[k].level = 1 + k / 2;
    }
    const std::string html = SimReportHtml(days);
    auto count = [&html](const std::string& what) {
        int n = 0;
        for (std::size_t at = html.find(what); at != std::string::npos; at = html.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("<svg"), 4);
    EXPECT_EQ(count("<circle"), 16);
    EXPECT_EQ(count("<script"), 0);
    EXPECT_EQ(count("http://") - count("http://www.w3.org/2000/svg"), 0) << "nothing fetched";
    EXPECT_NE(html.find("$370.00"), std::string::npos) << "the last balance in the table";
    // The axes are labelled between their ends: the balance of 250..370 over 0..400 in hundreds,
    // and every one of the days 1..4.
    for (const char* tick : {">100</text>", ">200</text>", ">300</text>", ">2</text>", ">3</text>"}) {
        EXPECT_NE(html.find(tick), std::string::npos) << tick;
    }
}

struct SimArgs {
    std::vector<std::string> args;
    bool ok;
    int days;
};

class SimCommandLineTest : public ::testing::TestWithParam<SimArgs> {};

TEST_P(SimCommandLineTest, ParsesTheSubCommand) {
    const SimArgs& c = GetParam();
    const ParseResult parsed = ParseCommandLine(c.args);
    ASSERT_EQ(parsed.options.has_value(), c.ok) << parsed.error;
    if (c.ok) {
        EXPECT_TRUE(parsed.options->sim);
        EXPECT_EQ(parsed.options->simDays, c.days);
    } else {
        EXPECT_FALSE(parsed.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Args, SimCommandLineTest,
    ::testing::Values(SimArgs{{"sim"}, true, 1}, SimArgs{{"sim", "--days", "12", "--seed", "5"}, true, 12},
                      SimArgs{{"sim", "--days", "3", "--report", "r.html", "--save-dir", "d"}, true, 3},
                      SimArgs{{"sim", "--days", "0"}, false, 0}, SimArgs{{"sim", "--days", "two"}, false, 0},
                      SimArgs{{"sim", "--days"}, false, 0},
                      SimArgs{{"sim", "--screenshot", "a.png"}, false, 0},
                      SimArgs{{"sim", "--report", ""}, false, 0}));

} // namespace
} // namespace qm
