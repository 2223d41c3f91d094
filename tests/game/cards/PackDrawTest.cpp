#include "game/cards/PackDraw.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/cards/CardTesting.hpp"
#include "game/cards/CardValue.hpp"
#include "game/core/signals/PackOpened.hpp"
#include "support/TestCatalog.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace qm {
namespace {

using test::CardScene;
using test::RealCatalog;
using test::ScriptedRandom;
using test::SmallCatalog;

// The small catalog: regular cards 1..7 (Water 1, 2, 5, 6, 7; Fire 3, 4), primordial 8, ghost 9.
constexpr int kPrimordial = 8;
constexpr int kGhost = 9;

bool IsSpecial(CardRarity r) {
    return r == CardRarity::Primordial || r == CardRarity::Ghost;
}

TEST(PackDrawTest, ABasicPackGivesFiveDifferentCardsOfItsElement) {
    CardScene s(RealCatalog(), {}, 21);
    PackDraw draw = s.Draw();
    for (int pack = 0; pack < 2000; ++pack) {
        const PackOpened opened = draw.Open(CardPackType::Basic, CardElement::Fire);
        ASSERT_EQ(opened.cards.size(), 5u);
        std::set<int> ids;
        for (const auto& card : opened.cards) {
            ids.insert(card.cardID);
            ASSERT_EQ(s.Ids().GetCardFromID(card.cardID)->cardElement, CardElement::Fire);
            ASSERT_FALSE(IsSpecial(card.rarity));
        }
        ASSERT_EQ(ids.size(), 5u) << "pack " << pack;
    }
}

TEST(PackDrawTest, EachCardJoinsTheCollectionAndTheTotalIsTheRunningRoundedSum) {
    CardScene s(SmallCatalog(), {}, 5);
    std::vector<PackOpened> seen;
    const Subscription sub =
        s.GetScene().Signals().On<PackOpened>([&](const PackOpened& p) { seen.push_back(p); });
    const PackOpened opened = s.Draw().Open(CardPackType::Primordial, CardElement::Ice);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cards.size(), 5u);
    EXPECT_EQ(seen[0].packType, CardPackType::Primordial);
    EXPECT_EQ(seen[0].element, CardElement::Ice);
    EXPECT_EQ(seen[0].totalValue, opened.totalValue);
    float total = 0.0f;
    for (const auto& card : opened.cards) {
        EXPECT_EQ(card.value, CardValue(*s.Ids().GetCardFromID(card.cardID), card.rarity));
        EXPECT_TRUE(card.isNew); // an empty collection, and five different regular cards
        EXPECT_EQ(s.Cards().GetCardCount(card.cardID, card.rarity), 1);
        total = std::nearbyint((total + card.value) * 100.0f) / 100.0f;
    }
    EXPECT_EQ(opened.totalValue, total);
    EXPECT_EQ(s.Cards().CardsCollected(), 5);
}

// Every special roll hits: each of the five draws is the ghost list's only card.
TEST(PackDrawTest, AnUltimatePackCanRepeatASpecialCardAndOnlyTheFirstIsNew) {
    CardScene s(SmallCatalog());
    s.GetScene().SetRandom(std::make_unique<ScriptedRandom>(std::deque<float>(5, 0.0f)));
    const PackOpened opened = s.Draw().Open(CardPackType::Ultimate, CardElement::Water);
    ASSERT_EQ(opened.cards.size(), 5u);
    for (std::size_t i = 0; i < opened.cards.size(); ++i) {
        EXPECT_EQ(opened.cards[i].cardID, kGhost);
        EXPECT_EQ(opened.cards[i].rarity, CardRarity::Ghost);
        EXPECT_EQ(opened.cards[i].isNew, i == 0);
    }
    EXPECT_EQ(s.Cards().GetCardCount(kGhost, CardRarity::Ghost), 5);
    EXPECT_EQ(s.Cards().CardsCollected(), 1);
}

TEST(PackDrawTest, GhostAndPrimordialInOnePackAndTheNewMarkIsPerRarity) {
    CardScene s(SmallCatalog());
    s.Cards().AddCard(1, CardRarity::Basic);   // held in Basic only
    s.Cards().AddCard(2, CardRarity::FullArt); // held in the rarity it will be drawn in
    // Ghost; primordial; then regular draws: each A/B pair after missed special rolls. Integer
    // picks give the pool's first card, which is then taken out.
    s.GetScene().SetRandom(std::make_unique<ScriptedRandom>(std::deque<float>{
        0.0f,                        // ghost
        50.0f, 0.0f,                 // primordial
        50.0f, 50.0f, 100.0f, 50.0f, // card 1 in Basic (held in Basic)
        50.0f, 50.0f, 0.0f, 50.0f,   // card 2 in Full Art (held so)
        50.0f, 50.0f, 10.0f, 0.0f,   // card 3 in Basic Foil (card 3 not held)
    }));
    const PackOpened opened = s.Draw().Open(CardPackType::Ultimate, CardElement::Water);
    ASSERT_EQ(opened.cards.size(), 5u);
    const std::vector<std::tuple<int, CardRarity, bool>> expected = {
        {kGhost, CardRarity::Ghost, true}, {kPrimordial, CardRarity::Primordial, true},
        {1, CardRarity::Basic, false},     {2, CardRarity::FullArt, false},
        {3, CardRarity::BasicFoil, true},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(opened.cards[i].cardID, std::get<0>(expected[i]));
        EXPECT_EQ(opened.cards[i].rarity, std::get<1>(expected[i]));
        EXPECT_EQ(opened.cards[i].isNew, std::get<2>(expected[i]));
    }
}

// Content the loader would refuse still opens: the pack holds the cards there are.
TEST(PackDrawTest, AShortPoolGivesWhatItHolds) {
    Catalog small;
    for (int id = 1; id <= 2; ++id) {
        CardSO card;
        card.ID = id;
        card.cardValue = 1.0f;
        card.cardElement = CardElement::Air;
        small.cardList.push_back(card);
    }
    CardScene s(small);
    EXPECT_EQ(s.Draw().Open(CardPackType::Basic, CardElement::Air).cards.size(), 2u);
    EXPECT_TRUE(s.Draw().Open(CardPackType::Basic, CardElement::Fire).cards.empty());
    // No ghost cards to give: a ghost roll becomes a regular card.
    s.GetScene().SetRandom(std::make_unique<ScriptedRandom>(std::deque<float>(20, 0.0f)));
    const PackOpened ghostless = s.Draw().Open(CardPackType::Ghost, CardElement::Air);
    ASSERT_EQ(ghostless.cards.size(), 2u);
    EXPECT_FALSE(IsSpecial(ghostless.cards[0].rarity));
}

TEST(PackDrawTest, OneSeedOpensTheSamePacks) {
    auto open = [](std::uint64_t seed) {
        CardScene s(RealCatalog(), {}, seed);
        std::vector<std::tuple<int, CardRarity, float>> cards;
        for (int pack = 0; pack < 50; ++pack) {
            for (const auto& card : s.Draw().Open(CardPackType::Ultimate, CardElement::Water).cards) {
                cards.emplace_back(card.cardID, card.rarity, card.value);
            }
        }
        return cards;
    };
    EXPECT_EQ(open(7), open(7));
    EXPECT_NE(open(7), open(8));
}

// Per draw of a special pack: ghost 0.1 %, then primordial 0.2 % of the rest; a special card
// may repeat within a pack, a regular card never.
TEST(PackDrawTest, UltimatePacksDrawSpecialsAtTheirChanceAndCanRepeatThem) {
    constexpr int kPacks = 40'000;
    constexpr int kDraws = kPacks * 5;
    CardScene s(RealCatalog(), {}, 31);
    PackDraw draw = s.Draw();
    int ghosts = 0;
    int primordials = 0;
    int foils = 0;
    int repeatedRegular = 0;
    for (int pack = 0; pack < kPacks; ++pack) {
        std::set<int> regular;
        for (const auto& card : draw.Open(CardPackType::Ultimate, CardElement::Water).cards) {
            ghosts += card.rarity == CardRarity::Ghost ? 1 : 0;
            primordials += card.rarity == CardRarity::Primordial ? 1 : 0;
            foils += CardRarityTable::IsFoil(card.rarity) ? 1 : 0;
            if (!IsSpecial(card.rarity) && !regular.insert(card.cardID).second) {
                ++repeatedRegular;
            }
            ASSERT_EQ(IsSpecial(card.rarity), card.cardID > static_cast<int>(RealCatalog().cardList.size()));
        }
    }
    auto within = [](const char* what, double chance, int count) {
        const double sd = std::sqrt(kDraws * chance * (1.0 - chance));
        EXPECT_NEAR(count, kDraws * chance, 5.0 * sd + 1.0) << what;
    };
    within("ghost", 0.001, ghosts);
    within("primordial", 0.999 * 0.002, primordials);
    within("foil", 0.999 * 0.998 * 0.075, foils);
    EXPECT_EQ(repeatedRegular, 0);
}

} // namespace
} // namespace qm
