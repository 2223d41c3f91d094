/*
 * Checks how the card collection adds, counts, removes, sorts and prices its entries, using a
 * small catalog of nine cards. An entry stands for one card in one rarity, with a count and a
 * value that comes from CardValue when the entry is made. The manager works directly on the list
 * in the save, so an edit to an entry is an edit to what gets stored. Order in that list matters:
 * new entries go to the end and the album reads from the end, so an ascending sort shows the
 * largest first.
 */
#include "game/cards/CardManager.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/cards/CardTesting.hpp"
#include "game/cards/CardValue.hpp"
#include "support/TestCatalog.hpp"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace qm {
namespace {

using test::CardScene;
using test::SmallCatalog;

// The small catalog: regular cards 1..7 (Water 1, 2, 5, 6, 7; Fire 3, 4), primordial 8, ghost 9.
constexpr int kFireTwo = 4;    // base value 2.00
constexpr int kWaterThree = 5; // base value 0.125

using Pair = std::pair<int, CardRarity>;

// Keeps the order of the list, so a comparison with the result checks the order as well as the
// contents.
std::vector<Pair> Pairs(const CardManager& cards) {
    std::vector<Pair> pairs;
    for (const auto& entry : *cards.UnlockedCardList()) {
        pairs.emplace_back(entry->cardID, entry->rarity);
    }
    return pairs;
}

TEST(CardValueTest, BaseTimesMultiplierRoundedToTheEvenCent) {
    struct Case {
        float base;
        CardRarity rarity;
        float expected;
    };
    // 0.125 and 0.375 have exact binary forms, so 12.5 and 37.5 cents are true midpoints: they go
    // to 12 and 38, the even neighbours. Rounding halves up would give 13 for the first.
    const std::vector<Case> cases = {
        {2.00f, CardRarity::GoldEdition, 32.91f}, // 32.908
        {0.125f, CardRarity::Basic, 0.12f},       // a midpoint goes to the even cent
        {0.375f, CardRarity::Basic, 0.38f},       // and up when that one is even
        {0.02f, CardRarity::FullArt, 4.22f},
        {0.02f, CardRarity::Ghost, 1093.92f},     // 1093.915 in single precision lies above the midpoint
        {0.10f, CardRarity::FirstEdition, 0.14f}, // 0.1418
        {1.00f, CardRarity::FullArtFoil, 11614.14f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " in rarity " << static_cast<int>(c.rarity));
        // Exact equality on purpose: the rounded value must be the same float as the two-decimal
        // literal, not just close to it.
        EXPECT_EQ(CardValue(c.base, c.rarity), c.expected);
    }
}

TEST(CardValueTest, EveryRarityHasItsNameAndMultiplier) {
    // A row's position is the rarity's number. The six foils at 6 to 11 repeat the order of the
    // regular ones at 0 to 5, then come Primordial at 12 and Ghost at 13.
    const std::vector<std::pair<const char*, float>> table = {
        {"Basic", 1.0f},
        {"First Edition", 1.418f},
        {"Silver Edition", 5.254f},
        {"Gold Edition", 16.454f},
        {"EX", 54.454f},
        {"Full Art", 211.0f},
        {"Basic Foil", 18.4f},
        {"First Edition Foil", 68.0f},
        {"Silver Edition Foil", 271.181f},
        {"Gold Edition Foil", 1101.272f},
        {"EX Foil", 2335.136f},
        {"Full Art Foil", 11614.136f},
        {"Primordial", 33154.953f},
        {"Ghost", 54695.773f},
    };
    // Stops before the loop if a rarity was added without a row here, so the table cannot silently
    // cover only some of them.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kCardRarityCount));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto rarity = static_cast<CardRarity>(i);
        EXPECT_EQ(CardManager::GetNameFromCardRarity(rarity), table[i].first);
        EXPECT_EQ(CardManager::GetMultplierFromCardRarity(rarity), table[i].second) << table[i].first;
    }
    // A value that is no rarity names nothing and is worth nothing.
    EXPECT_EQ(CardManager::GetNameFromCardRarity(static_cast<CardRarity>(14)), "");
    EXPECT_EQ(CardValue(5.0f, static_cast<CardRarity>(-1)), 0.0f);
}

TEST(CardManagerTest, TheCollectionIsTheSavedList) {
    CardScene s(SmallCatalog());
    // Compares the handles, not the contents: the manager must hold the save's own list, since
    // changes to a copy would not be saved.
    EXPECT_EQ(s.Cards().UnlockedCardList(), s.Save().Progression.UnlockedCardList);
    EXPECT_EQ(CardManager::Instance(), &s.Cards());
}

TEST(CardManagerTest, OneEntryPerCardAndRarity) {
    CardScene s(SmallCatalog());
    CardManager& cards = s.Cards();
    // AddCard answers whether a new entry was made. The foil of the same card is an entry of its
    // own, while a second Basic copy only raises the count and gives false.
    EXPECT_TRUE(cards.AddCard(1, CardRarity::Basic));
    EXPECT_TRUE(cards.AddCard(1, CardRarity::BasicFoil));
    EXPECT_FALSE(cards.AddCard(1, CardRarity::Basic));
    EXPECT_EQ(cards.CardsCollected(), 2);
    EXPECT_EQ(cards.GetCardCount(1, CardRarity::Basic), 2);
    EXPECT_EQ(cards.GetCardCount(1, CardRarity::BasicFoil), 1);
    EXPECT_EQ(cards.GetCardCount(1, CardRarity::Ex), 0);
    EXPECT_EQ(cards.GetCardCount(2, CardRarity::Basic), 0);
    // The value is the formula's, fixed when the entry is made.
    EXPECT_EQ((*cards.UnlockedCardList())[1]->value, CardValue(0.1f, CardRarity::BasicFoil));
    // Special cards count as entries too.
    EXPECT_TRUE(cards.AddCard(9, CardRarity::Ghost));
    EXPECT_EQ(cards.CardsCollected(), 3);
}

TEST(CardManagerTest, AfterTheLastCopyGoesTheNextAddIsNewAgain) {
    CardScene s(SmallCatalog());
    CardManager& cards = s.Cards();
    EXPECT_TRUE(cards.AddCard(kFireTwo, CardRarity::Ex));
    EXPECT_FALSE(cards.AddCard(kFireTwo, CardRarity::Ex));
    // The first removal takes the count from 2 to 1 and keeps the entry; the second reaches 0 and
    // drops it from the list, which is why the last add reports a new card.
    cards.RemoveCard(kFireTwo, CardRarity::Ex);
    EXPECT_EQ(cards.GetCardCount(kFireTwo, CardRarity::Ex), 1);
    cards.RemoveCard(kFireTwo, CardRarity::Ex);
    EXPECT_EQ(cards.CardsCollected(), 0);
    cards.RemoveCard(kFireTwo, CardRarity::Ex); // nothing held: nothing happens
    EXPECT_TRUE(cards.AddCard(kFireTwo, CardRarity::Ex));
}

TEST(CardManagerTest, RemovingCopiesOfAnEntry) {
    CardScene s(SmallCatalog());
    CardManager& cards = s.Cards();
    for (int i = 0; i < 4; ++i) {
        cards.AddCard(2, CardRarity::SilverEdition);
    }
    cards.AddCard(3, CardRarity::Basic);
    // Card 2 was added first, so its entry is at index 0. The raw pointer is good only while that
    // entry is in the list.
    const CardQuantity* entry = (*cards.UnlockedCardList())[0].get();
    cards.RemoveCard(entry, 0);
    cards.RemoveCard(entry, -3); // would add copies nobody drew
    EXPECT_EQ(cards.GetCardCount(2, CardRarity::SilverEdition), 4);
    // Takes three of the four copies in one call, leaving the entry with one.
    cards.RemoveCard(entry, 3);
    EXPECT_EQ(cards.GetCardCount(2, CardRarity::SilverEdition), 1);
    // An entry that is not this collection's (a copy) changes nothing.
    const CardQuantity stranger(3, 1, CardRarity::Basic, 0.3f);
    // The copy has the same card and rarity as a held entry, so matching by contents would remove
    // card 3. Entries are matched by identity, and null matches none.
    cards.RemoveCard(&stranger, 1);
    cards.RemoveCard(nullptr, 1);
    EXPECT_EQ(cards.GetCardCount(3, CardRarity::Basic), 1);
    // More than are held removes the entry without complaint.
    cards.RemoveCard(entry, 1'000'000'000);
    // The entry is gone and the count did not go below zero; card 3 is untouched. The pointer to
    // the removed entry must not be used from here on.
    EXPECT_EQ(Pairs(cards), (std::vector<Pair>{{3, CardRarity::Basic}}));
}

TEST(CardManagerTest, UnknownCardsAreNotCollected) {
    CardScene s(SmallCatalog());
    CardManager& cards = s.Cards();
    // The IDs 0 and 10 lie just outside the catalog's 1 to 9, and rarity 14 is one past Ghost at
    // 13. Each is refused without leaving an entry.
    EXPECT_FALSE(cards.AddCard(0, CardRarity::Basic));
    EXPECT_FALSE(cards.AddCard(10, CardRarity::Basic));
    EXPECT_FALSE(cards.AddCard(1, static_cast<CardRarity>(14)));
    EXPECT_EQ(cards.CardsCollected(), 0);
}

// Starts each sort test with seven entries in mixed order. The highest rarity, count and value
// each belong to a single entry, so which one is shown first does not hang on a tie.
class CardSortTest : public testing::Test {
protected:
    CardSortTest() : s_(SmallCatalog()) {
        // In no order: (card, rarity, copies).
        const std::vector<std::tuple<int, CardRarity, int>> adds = {
            {2, CardRarity::Basic, 1},       {1, CardRarity::FirstEdition, 3}, {kFireTwo, CardRarity::Ex, 2},
            {1, CardRarity::Basic, 5},       {9, CardRarity::Ghost, 1},        {3, CardRarity::BasicFoil, 4},
            {1, CardRarity::FullArtFoil, 2},
        };
        for (const auto& [id, rarity, copies] : adds) {
            // AddCard adds one copy at a time: the first call makes the entry and the others raise
            // its count, so the 18 calls give seven entries.
            for (int i = 0; i < copies; ++i) {
                s_.Cards().AddCard(id, rarity);
            }
        }
    }
    // The order the album shows: from the list's last entry to its first.
    std::vector<Pair> AlbumOrder() {
        // Reverses a copy, leaving the collection's own order alone.
        std::vector<Pair> pairs = Pairs(s_.Cards());
        return {pairs.rbegin(), pairs.rend()};
    }
    CardScene s_;
};

TEST_F(CardSortTest, ByIDShowsTheLowestCardFirstAndItsLowestRarityFirst) {
    // The stored list itself therefore runs downwards, from card 9 to card 1 in Basic, the
    // opposite of what the album shows.
    s_.Cards().SortByID();
    EXPECT_EQ(AlbumOrder(), (std::vector<Pair>{{1, CardRarity::Basic},
                                               {1, CardRarity::FirstEdition},
                                               {1, CardRarity::FullArtFoil},
                                               {2, CardRarity::Basic},
                                               {3, CardRarity::BasicFoil},
                                               {kFireTwo, CardRarity::Ex},
                                               {9, CardRarity::Ghost}}));
}

TEST_F(CardSortTest, TheOtherSortsShowTheLargestFirst) {
    CardManager& cards = s_.Cards();
    auto shownFirst = [&] { return cards.UnlockedCardList()->back(); };
    // Takes the field to compare as a function. Equal neighbours pass, which the counts need: two
    // entries have one copy and two have two.
    auto isAscending = [&](auto key) {
        const auto& list = *cards.UnlockedCardList();
        return std::is_sorted(list.begin(), list.end(),
                              [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    };
    cards.SortByRarity();
    EXPECT_EQ(shownFirst()->rarity, CardRarity::Ghost);
    EXPECT_TRUE(isAscending([](const CardQuantity& e) { return e.rarity; }));
    cards.SortByQuantity();
    EXPECT_EQ(shownFirst()->quantity, 5);
    EXPECT_TRUE(isAscending([](const CardQuantity& e) { return e.quantity; }));
    cards.SortByValue();
    // Card 1 in Full Art Foil (1161.41) outweighs the ghost card (1093.92).
    EXPECT_EQ(shownFirst()->cardID, 1);
    EXPECT_EQ(shownFirst()->rarity, CardRarity::FullArtFoil);
    EXPECT_TRUE(isAscending([](const CardQuantity& e) { return e.value; }));
    // Three sorts later there are still seven entries: sorting reorders the list and neither drops
    // nor merges any.
    EXPECT_EQ(cards.CardsCollected(), 7);
    // A new entry goes to the end, so the album shows it first until the next sort.
    cards.AddCard(kWaterThree, CardRarity::Basic);
    EXPECT_EQ(shownFirst()->cardID, kWaterThree);
}

TEST(CardManagerTest, StartRepairsOnlyValuesSavedAsZero) {
    // Declared outside the inner block so that the saved data outlives the first scene, which is
    // destroyed before the second one starts.
    MemorySaveStore::Entries saved;
    {
        CardScene first(SmallCatalog());
        CardManager& cards = first.Cards();
        cards.AddCard(kFireTwo, CardRarity::GoldEdition);
        cards.AddCard(kWaterThree, CardRarity::Basic);
        cards.AddCard(1, CardRarity::Ex);
        auto& list = *cards.UnlockedCardList();
        // Written through the list the save itself holds, so the changed values are in the data
        // taken below.
        list[0]->value = 0.0f;
        list[1]->value = 0.0f;
        list[2]->value = 99.5f; // differs from the catalog's, and is kept
        saved = first.Saved();
    }
    // Starting on the saved data does the repair. The two zeros are worked out again, 2.00 times
    // 16.454 giving 32.91 and 0.125 giving 0.12, while 99.5 stays although the formula would give
    // 5.45.
    CardScene second(SmallCatalog(), saved);
    const auto& list = *second.Cards().UnlockedCardList();
    // Stops here if an entry was lost in loading, since the checks below index the list directly.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->value, 32.91f);
    EXPECT_EQ(list[1]->value, 0.12f);
    EXPECT_EQ(list[2]->value, 99.5f);
}

} // namespace
} // namespace qm
