#include "game/cards/CardDropUtility.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/cards/CardTesting.hpp"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace qm {
namespace {

using test::ScriptedRandom;

// Rolls are closed 0..100 and a roll hits when it is at most the threshold, so a roll of exactly
// the threshold hits; the regular roll A comes before the foil roll B.
TEST(CardDropUtilityTest, RollsGoInOrderAndHitAtTheirThreshold) {
    struct Case {
        const char* what;
        CardPackType pack;
        std::deque<float> rolls;
        CardRarity expected;
    };
    const std::vector<Case> cases = {
        {"A on the Full Art threshold, B a miss", CardPackType::Basic, {0.5f, 50.0f}, CardRarity::FullArt},
        {"A just past it", CardPackType::Basic, {0.51f, 50.0f}, CardRarity::Ex},
        {"A then B: B on the foil chance", CardPackType::Basic, {1.0f, 7.5f}, CardRarity::SilverEditionFoil},
        {"B just past the foil chance", CardPackType::Basic, {1.0f, 7.51f}, CardRarity::Ex},
        {"the last threshold always hits", CardPackType::Basic, {100.0f, 100.0f}, CardRarity::Basic},
        {"a foil miss everywhere but the last", CardPackType::Basic, {99.0f, 0.0f}, CardRarity::BasicFoil},
        {"a Basic pack has no special roll", CardPackType::Basic, {0.0f, 50.0f}, CardRarity::FullArt},
        {"ghost on its chance", CardPackType::Ghost, {0.1f}, CardRarity::Ghost},
        {"ghost missed, then the regular rolls",
         CardPackType::Ghost,
         {0.11f, 20.0f, 50.0f},
         CardRarity::FirstEdition},
        {"primordial on its chance", CardPackType::Primordial, {0.2f}, CardRarity::Primordial},
        {"a Primordial pack never rolls ghost", CardPackType::Primordial, {0.15f}, CardRarity::Primordial},
        {"ultimate: ghost first", CardPackType::Ultimate, {0.1f}, CardRarity::Ghost},
        {"ultimate: then primordial", CardPackType::Ultimate, {0.2f, 0.2f}, CardRarity::Primordial},
        {"ultimate: both missed", CardPackType::Ultimate, {0.2f, 0.3f, 6.0f, 50.0f}, CardRarity::GoldEdition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.rolls);
        EXPECT_EQ(CardDropUtility::GenerateCardRarity(c.pack, random), c.expected);
        EXPECT_EQ(random.Left(), 0u) << "every scripted roll is used, and no more";
    }
}

// The chance of each rarity per draw, from the pack table: specials first, then A against the
// cumulative thresholds and B against the foil chance.
std::array<double, kCardRarityCount> Expected(CardPackType pack) {
    const double ghost = pack == CardPackType::Ghost || pack == CardPackType::Ultimate ? 0.001 : 0.0;
    const double primordial =
        pack == CardPackType::Primordial || pack == CardPackType::Ultimate ? (1.0 - ghost) * 0.002 : 0.0;
    const double regular = 1.0 - ghost - primordial;
    // Basic, First Edition, Silver, Gold, EX, Full Art; the foil family in the same order.
    const std::array<double, 6> normal = {0.80, 0.10, 0.04, 0.04, 0.015, 0.005};
    const std::array<double, 6> foil = {0.975, 0.015, 0.005, 0.003, 0.0015, 0.0005};
    std::array<double, kCardRarityCount> p{};
    for (std::size_t i = 0; i < 6; ++i) {
        p[i] = regular * 0.925 * normal[i];
        p[i + 6] = regular * 0.075 * foil[i];
    }
    p[static_cast<std::size_t>(CardRarity::Primordial)] = primordial;
    p[static_cast<std::size_t>(CardRarity::Ghost)] = ghost;
    return p;
}

// A share within five binomial standard deviations (and one draw) of its chance: a seeded run
// that fails this is a wrong table, not bad luck.
void ExpectShares(CardPackType pack, std::uint64_t seed) {
    constexpr int kDraws = 200'000;
    Random random(seed);
    std::array<int, kCardRarityCount> counts{};
    int foil = 0;
    for (int i = 0; i < kDraws; ++i) {
        const CardRarity r = CardDropUtility::GenerateCardRarity(pack, random);
        ++counts[static_cast<std::size_t>(r)];
        foil += CardRarityTable::IsFoil(r) ? 1 : 0;
    }
    const auto p = Expected(pack);
    auto within = [&](const char* what, double chance, int count) {
        const double mean = kDraws * chance;
        const double sd = std::sqrt(kDraws * chance * (1.0 - chance));
        EXPECT_NEAR(count, mean, 5.0 * sd + 1.0) << what << " in " << kDraws << " draws";
    };
    double foilChance = 0.0;
    for (int r = 0; r < kCardRarityCount; ++r) {
        const auto rarity = static_cast<CardRarity>(r);
        within(CardRarityTable::Name(rarity).data(), p[static_cast<std::size_t>(r)],
               counts[static_cast<std::size_t>(r)]);
        foilChance += CardRarityTable::IsFoil(rarity) ? p[static_cast<std::size_t>(r)] : 0.0;
    }
    within("foil", foilChance, foil);
}

TEST(CardDropUtilityTest, BasicPackSharesMatchTheTable) {
    ExpectShares(CardPackType::Basic, 11);
}
TEST(CardDropUtilityTest, PrimordialPackSharesMatchTheTable) {
    ExpectShares(CardPackType::Primordial, 12);
}
TEST(CardDropUtilityTest, GhostPackSharesMatchTheTable) {
    ExpectShares(CardPackType::Ghost, 13);
}
TEST(CardDropUtilityTest, UltimatePackSharesMatchTheTable) {
    ExpectShares(CardPackType::Ultimate, 14);
}

} // namespace
} // namespace qm
