/*
 * Opens a number of card packs and prints statistics on what they held. RunPacks builds a small
 * scene with just the save, ID and card components, draws the packs one by one through PackDraw
 * and feeds each into Count, which adds it to a single PackTally. At the end the tally goes to
 * PrintJson or PrintText, which only read it. Shares are taken over cards drawn, the mean value
 * and the repeat counts over packs.
 */
#include "app/PacksRunner.hpp"

#include "app/GameContent.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardRarityTable.hpp"
#include "game/cards/PackDraw.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace qm {

namespace {

struct PackTally {
    int packs = 0;
    int draws = 0;
    std::array<int, kCardRarityCount> rarities{};
    int foil = 0;
    int repeatedRegular = 0; // packs holding one regular card twice
    int repeatedSpecial = 0; // packs holding one primordial or ghost card twice
    // Counts cards whose ID is found in the IDManager, so the sum can be lower than draws.
    std::array<int, kCardElementCount> elements{};
    double valueSum = 0.0;

    // Gives 0 when no pack was opened, so the division is never by zero.
    double MeanValue() const { return packs > 0 ? valueSum / packs : 0.0; }
};

bool IsSpecial(CardRarity rarity) {
    return rarity == CardRarity::Primordial || rarity == CardRarity::Ghost;
}

// Adds one pack to the tally. The two sets live for this call alone, so a card counts as repeated
// only within its own pack, not across packs.
void Count(PackTally& t, const PackOpened& pack, const IDManager& ids) {
    ++t.packs;
    t.valueSum += pack.totalValue;
    std::set<int> regular;
    std::set<int> special;
    bool regularTwice = false;
    bool specialTwice = false;
    for (const PackOpened::DrawnCard& card : pack.cards) {
        ++t.draws;
        ++t.rarities[static_cast<std::size_t>(card.rarity)];
        t.foil += CardRarityTable::IsFoil(card.rarity) ? 1 : 0;
        if (const CardSO* so = ids.GetCardFromID(card.cardID)) {
            ++t.elements[static_cast<std::size_t>(so->cardElement)];
        }
        // insert() reports false in second when the ID was there already. Special and regular
        // cards have separate sets: ID 7 drawn once as a ghost and once as a regular card is no
        // repeat.
        const bool seen = !(IsSpecial(card.rarity) ? special : regular).insert(card.cardID).second;
        (IsSpecial(card.rarity) ? specialTwice : regularTwice) |= seen;
    }
    // A pack adds at most one to each count, however often a card recurs: 7, 7, 7 counts once, the
    // same as 7, 7.
    t.repeatedRegular += regularTwice ? 1 : 0;
    t.repeatedSpecial += specialTwice ? 1 : 0;
}

// The 100.0 makes the arithmetic floating point: 1 of 8 gives "12.500%". With nothing drawn the
// share is 0.
std::string Share(int count, int of) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", of > 0 ? 100.0 * count / of : 0.0);
    return text;
}

void PrintText(const CommandLine& o, const PackTally& t) {
    // The temporary strings live until the printf call is over, so their c_str() pointers stay
    // valid. The element is named for Basic packs alone.
    std::printf(
        "%d %s packs%s, %d cards drawn (seed %llu)\n", t.packs, std::string(ToString(o.packType)).c_str(),
        o.packType == CardPackType::Basic ? (" of " + std::string(ToString(o.packElement))).c_str() : "",
        t.draws, static_cast<unsigned long long>(o.seed));
    for (int r = 0; r < kCardRarityCount; ++r) {
        const auto rarity = static_cast<CardRarity>(r);
        const int n = t.rarities[static_cast<std::size_t>(r)];
        std::printf("  %-20s %9s  (%d)\n", std::string(CardRarityTable::Name(rarity)).c_str(),
                    Share(n, t.draws).c_str(), n);
    }
    std::printf("foil %s (%d)\n", Share(t.foil, t.draws).c_str(), t.foil);
    std::printf("packs with a repeated regular card %d, with a repeated special card %d\n", t.repeatedRegular,
                t.repeatedSpecial);
    std::printf("elements:");
    for (int e = 0; e < kCardElementCount; ++e) {
        std::printf(" %s %d", std::string(ToString(static_cast<CardElement>(e))).c_str(),
                    t.elements[static_cast<std::size_t>(e)]);
    }
    std::printf("\nmean pack value $%.2f\n", t.MeanValue());
}

void PrintJson(const PackTally& t) {
    // The ordered variant keeps the keys in the order they are added, so the output follows the
    // order below.
    nlohmann::ordered_json out;
    out["packs"] = t.packs;
    out["draws"] = t.draws;
    for (int r = 0; r < kCardRarityCount; ++r) {
        // The first access creates the inner object, and each rarity gets an entry even when its
        // count is zero.
        out["rarities"][std::string(CardRarityTable::Name(static_cast<CardRarity>(r)))] =
            t.rarities[static_cast<std::size_t>(r)];
    }
    out["foil"] = t.foil;
    out["repeatedRegular"] = t.repeatedRegular;
    out["repeatedSpecial"] = t.repeatedSpecial;
    for (int e = 0; e < kCardElementCount; ++e) {
        out["elements"][std::string(ToString(static_cast<CardElement>(e)))] =
            t.elements[static_cast<std::size_t>(e)];
    }
    out["meanValue"] = t.MeanValue();
    std::printf("%s\n", out.dump().c_str());
}

} // namespace

int RunPacks(const CommandLine& options) {
    std::optional<GameContent> content = LoadGameContent(ContentDirOf(options));
    if (!content) {
        return 1;
    }
    // The collection's part of the store, built as the store scene builds it, on a save kept in
    // memory: the packs go into a fresh collection and never into the player's.
    MemorySaveStore store;
    // Declared after the content and the save store, which its components are given, so it is
    // destroyed before them.
    Scene scene(options.seed);
    scene.CreateObject("SaveController").AddComponent<SaveController>(store, content->catalog);
    auto& ids = scene.CreateObject("IDManager").AddComponent<IDManager>(content->catalog);
    auto& cards = scene.CreateObject("CardManager").AddComponent<CardManager>();
    // Comes after all three components are added and before the first pack is drawn.
    scene.BeginPlay();

    PackDraw draw(scene, ids, cards);
    PackTally tally;
    // A count of zero skips the loop, and the empty tally prints as zeros.
    for (int i = 0; i < options.packCount; ++i) {
        Count(tally, draw.Open(options.packType, options.packElement), ids);
    }
    if (options.packsJson) {
        PrintJson(tally);
    } else {
        PrintText(options, tally);
    }
    return 0;
}

} // namespace qm
