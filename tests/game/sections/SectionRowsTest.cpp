/*
 * Drives the section and storage purchase rows through the computer's screens and checks what they
 * display, when their buttons unlock and what a purchase changes. Setup sorts the row components
 * into two lists and opens the manage tab, so a test only has to pick a page. Tests then move the
 * store's level and money, either through the controllers, which raise events, or by writing the
 * saved progression directly. They read the outcome back from labels, colours and button state,
 * and in the purchase tests from the section controllers, walls and balance too.
 */
#include "game/computer/ComputerTesting.hpp"
#include "game/computer/ScrollPanel.hpp"
#include "game/core/MessageColors.hpp"
#include "game/sections/SectionController.hpp"
#include "game/sections/SectionPurchaseSingleUI.hpp"
#include "game/sections/SectionsTesting.hpp"
#include "game/sections/StorageSectionController.hpp"
#include "game/sections/StorageSectionPurchaseSingleUI.hpp"
#include "game/store/StoreGeometry.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The rows on the management pages of the store's computer, used at the computer as a player does.
class SectionRowsTest : public test::ComputerFixture {
protected:
    void SetUp() override {
        GameObject* rows = game.GetScene().Find("SectionRows");
        ASSERT_NE(rows, nullptr);
        for (const auto& c : rows->Components()) {
            // Both kinds of row sit on one object, so the component type decides the list; other
            // components are skipped. Component order is kept, which the lookups by id depend on.
            if (auto* row = dynamic_cast<SectionPurchaseSingleUI*>(c.get())) {
                sectionRows.push_back(row);
            } else if (auto* row = dynamic_cast<StorageSectionPurchaseSingleUI*>(c.get())) {
                storageRows.push_back(row);
            }
        }
        // A failed assertion here stops the test body from running, so no test indexes into a
        // short list.
        ASSERT_EQ(sectionRows.size(), 6u);
        ASSERT_EQ(storageRows.size(), 3u);
        OpenPortal();
        OpenTab(Portal().ManageButton());
    }
    void OpenPage(ManageTabUI::Tab tab) { OpenTab(Manage().SubTab(tab).GetButton()); }
    // Ids start at 1: Row(3) reads index 2. An id of 0 wraps to a huge index, and at() throws
    // instead of reading out of bounds.
    SectionPurchaseSingleUI& Row(int id) { return *sectionRows.at(static_cast<std::size_t>(id - 1)); }
    StorageSectionPurchaseSingleUI& StorageRow(int id) {
        return *storageRows.at(static_cast<std::size_t>(id - 1));
    }
    // Levels up the way play does, with the event the rows listen to.
    void LevelUpTo(int level) {
        StoreLevelController& levels = *StoreLevelController::Instance();
        // The threshold is read again on each pass, because it belongs to the level just reached.
        // The level can only go up; asking for one already reached does nothing.
        while (levels.StoreLevel() < level) {
            levels.UpdateStoreExperience(levels.StoreLevelExperienceThreshold());
        }
    }
    // What the row offers: "owned", "buy" (enabled) or "locked" (shown, disabled).
    template <typename R>
    static std::string Offer(const R& row) {
        if (row.OwnedLabel().ActiveSelf() && !row.PurchaseButton().ActiveSelf()) {
            return "owned";
        }
        if (row.PurchaseButton().ActiveSelf() && !row.OwnedLabel().ActiveSelf()) {
            return row.PurchaseButton().Interactable() ? "buy" : "locked";
        }
        // Matches none of the expected words, so a row showing both widgets, or none, fails the
        // comparison.
        return "both or neither";
    }

    // Borrowed pointers: the scene's object owns the components.
    std::vector<SectionPurchaseSingleUI*> sectionRows;
    std::vector<StorageSectionPurchaseSingleUI*> storageRows;
};

TEST_F(SectionRowsTest, RowsShowTheirRequirementsAndCostsAsWritten) {
    EXPECT_TRUE(Manage().GrowthContent().IsSelfOrAncestorOf(&Row(6).Row()));
    EXPECT_TRUE(Manage().StorageContent().IsSelfOrAncestorOf(&StorageRow(1).Row()));
    // The two checks above concern parentage and hold on a closed page; being active in the
    // hierarchy needs the page open.
    OpenPage(ManageTabUI::Tab::Growth);
    EXPECT_TRUE(Row(1).Row().ActiveInHierarchy());
    EXPECT_EQ(Row(1).RequiredStoreLevelText().Text(), "Required Store Level: 1");
    EXPECT_FALSE(Row(1).RequiredSectionText().ActiveSelf()) << "no prerequisite, no line for it";
    // The hidden line's text is checked too, so a missing prerequisite never leaks out as an id of
    // -1.
    EXPECT_EQ(Row(1).RequiredSectionText().Text().find("-1"), std::string::npos);
    EXPECT_FALSE(StorageRow(1).RequiredStorageSectionText().ActiveSelf());
    EXPECT_TRUE(Row(3).RequiredSectionText().ActiveSelf());
    EXPECT_EQ(Row(1).CostText().Text(), "$0");
    EXPECT_EQ(Row(3).RequiredStoreLevelText().Text(), "Required Store Level: 4");
    EXPECT_EQ(Row(3).RequiredSectionText().Text(), "Required Section: 2");
    EXPECT_EQ(Row(3).CostText().Text(), "$1500") << "the plain number after the dollar sign";
    EXPECT_EQ(StorageRow(2).RequiredStorageSectionText().Text(), "Required Section: 1");
    EXPECT_EQ(StorageRow(2).CostText().Text(), "$1200");

    EXPECT_EQ(Offer(Row(1)), "owned") << "a new store owns its default section";
    EXPECT_EQ(Row(1).RequiredStoreLevelText().Color(), MessageColors::Green);
    EXPECT_EQ(Offer(Row(2)), "locked");
    EXPECT_EQ(Row(2).RequiredStoreLevelText().Color(), MessageColors::Red);
    // Section 1 is already owned, so the level alone keeps this row locked.
    EXPECT_EQ(Row(2).RequiredSectionText().Color(), MessageColors::Green);
    EXPECT_EQ(Offer(StorageRow(1)), "locked");
    EXPECT_EQ(StorageRow(1).RequiredStorageSectionText().Color(), MessageColors::Green);
}

// Beside a greyed (or hopeless) button the row says, in red, the first thing in the way: the
// level, then the section before it, then the money; nothing once it can be bought or is owned.
TEST_F(SectionRowsTest, TheRowSaysWhatStandsBetweenThePlayerAndItsButton) {
    struct Case {
        int level;
        float money;
        int row;
        bool storage;
        const char* hint; // "" when none shows
        const char* offer;
    };
    // The cases run in order on one store, so levels must not decrease down the table, while money
    // may move either way. Lack of cash gives a hint but leaves the button enabled: section 2
    // costs 600, so at level 2 with 250 it reads "Not enough cash!" and still offers "buy".
    const Case cases[] = {
        {1, 250.0f, 1, false, "", "owned"},
        {1, 250.0f, 2, false, "Required Store Level: 2", "locked"},
        {2, 250.0f, 2, false, "Not enough cash!", "buy"},
        {2, 250.0f, 3, false, "Required Store Level: 4", "locked"},
        {4, 250.0f, 3, false, "Required Section: 2", "locked"},
        {4, 250.0f, 1, true, "Not enough cash!", "buy"},
        {4, 700.0f, 2, false, "", "buy"},
        {4, 700.0f, 1, true, "", "buy"},
        {4, 700.0f, 2, true, "Required Store Level: 8", "locked"},
    };
    OpenPage(ManageTabUI::Tab::Growth);
    for (const Case& c : cases) {
        LevelUpTo(c.level);
        // UpdateMoney takes a difference, so going from 250 to 700 passes 450. The balance is read
        // after levelling up.
        MoneyController::Instance()->UpdateMoney(c.money - Money()); // as trade moves it
        const Label& hint = c.storage ? StorageRow(c.row).HintText() : Row(c.row).HintText();
        const std::string offer = c.storage ? Offer(StorageRow(c.row)) : Offer(Row(c.row));
        // A hidden label counts as no hint, whatever text it still holds.
        const std::string shown = hint.ActiveSelf() ? hint.Text() : "";
        EXPECT_EQ(shown, c.hint) << (c.storage ? "storage " : "section ") << c.row << " at level " << c.level;
        EXPECT_EQ(offer, c.offer) << (c.storage ? "storage " : "section ") << c.row << " at level "
                                  << c.level;
        if (hint.ActiveSelf()) {
            EXPECT_EQ(hint.Color(), MessageColors::Red);
        }
    }
}

TEST_F(SectionRowsTest, TheButtonOpensOnceLevelAndOrderAllowAndTheRowThenShowsItOwned) {
    OpenPage(ManageTabUI::Tab::Growth);
    LevelUpTo(4);
    // Level 4 is enough for section 3, but section 2 comes first.
    EXPECT_EQ(Offer(Row(3)), "locked");
    EXPECT_EQ(Row(3).RequiredStoreLevelText().Color(), MessageColors::Green);
    EXPECT_EQ(Row(3).RequiredSectionText().Color(), MessageColors::Red);
    ASSERT_EQ(Offer(Row(2)), "buy");
    // The level was already raised with events, which unlocked the row; this only supplies cash
    // for both purchases.
    test::Grow(4, 2500.0f);
    // The play count is cumulative, so the press is measured against this starting value.
    const int clicks = test::CuePlays(game, AudioName::ButtonClick);

    EXPECT_TRUE(game.PressEnabled(Shown(Row(2).PurchaseButton())));

    EXPECT_EQ(test::CuePlays(game, AudioName::ButtonClick) - clicks, 1);
    EXPECT_TRUE(SectionController::Instance()->IsSectionOwned(2));
    EXPECT_FALSE(StoreGeometry::Instance()->WallStands("Section2Divider"));
    EXPECT_EQ(Offer(Row(2)), "owned");
    EXPECT_EQ(Offer(Row(3)), "buy") << "its prerequisite is open now";
    EXPECT_EQ(Row(3).RequiredSectionText().Color(), MessageColors::Green);
    EXPECT_EQ(Offer(Row(4)), "locked");

    EXPECT_TRUE(game.PressEnabled(Shown(Row(3).PurchaseButton())));
    EXPECT_EQ(Offer(Row(3)), "owned");
    // Both prices are taken exactly once, leaving 400.
    EXPECT_FLOAT_EQ(SaveController::Instance()->Progression.Money, 2500.0f - 600.0f - 1500.0f);
}

TEST_F(SectionRowsTest, APressWithoutEnoughCashIsRefusedAndTheRowStaysOnOffer) {
    OpenPage(ManageTabUI::Tab::Storage);
    LevelUpTo(3);
    // One short of the 400 this row costs.
    test::Grow(3, 399.0f);
    ASSERT_EQ(Offer(StorageRow(1)), "buy");

    // The press itself succeeds because the button is enabled; the purchase behind it is what gets
    // refused.
    EXPECT_TRUE(game.PressEnabled(Shown(StorageRow(1).PurchaseButton())));

    EXPECT_EQ(game.LastToast(), "Not enough cash!");
    EXPECT_EQ(Offer(StorageRow(1)), "buy");
    EXPECT_FALSE(StorageSectionController::Instance()->IsStorageSectionOwned(1));

    // Exactly the price is enough. No event announces the new balance, so the purchase has to look
    // at the current money when pressed.
    test::Grow(3, 400.0f);
    EXPECT_TRUE(game.PressEnabled(Shown(StorageRow(1).PurchaseButton())));
    EXPECT_EQ(Offer(StorageRow(1)), "owned");
    EXPECT_EQ(Offer(StorageRow(2)), "locked") << "level 8 is still far";
    EXPECT_EQ(StorageRow(2).RequiredStorageSectionText().Color(), MessageColors::Green);
    EXPECT_FALSE(StoreGeometry::Instance()->WallStands("StorageSection1Divider"));
}

} // namespace
} // namespace qm
