#include "game/cards/CardManager.hpp"
#include "game/cards/PackDraw.hpp"
#include "game/store/IDManager.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace qm {
namespace {

using Entry = std::tuple<int, CardRarity, int, float>;

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (const auto& e : *CardManager::Instance()->UnlockedCardList()) {
        entries.emplace_back(e->cardID, e->rarity, e->quantity, e->value);
    }
    return entries;
}

// The store as the game builds it: packs opened in play are in the collection after a restart,
// every entry in its place with its count and its value to the bit.
TEST(CardCollectionSaveTest, TheCollectionAndEveryValueSurviveARestart) {
    test::TestScene game;
    ASSERT_NE(CardManager::Instance(), nullptr);
    PackDraw draw(game.GetScene(), *IDManager::Instance(), *CardManager::Instance());
    for (int pack = 0; pack < 300; ++pack) {
        draw.Open(static_cast<CardPackType>(pack % kCardPackTypeCount),
                  static_cast<CardElement>(pack % kCardElementCount));
    }
    // Sorted by ID, as the album sorts the collection whenever the game starts.
    CardManager::Instance()->SortByID();
    const std::vector<Entry> before = Entries();
    ASSERT_GT(before.size(), 100u);
    game.Restart();
    EXPECT_EQ(Entries(), before);
}

} // namespace
} // namespace qm
