/*
 * Registers one pool template per bill and coin kind, then hands out money pieces by taking from
 * the pool under the same names. The registering and the taking side both get a name from
 * CashTemplateName or CoinTemplateName, so the two cannot drift apart. Registration has to come
 * first on a scene, because the Generate methods only look templates up.
 */
#include "game/checkout/MoneyGenerator.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <array>

namespace qm {

namespace {
constexpr glm::vec3 kBillSize{0.155f, 0.002f, 0.066f};
constexpr glm::vec4 kBillColor{0.55f, 0.72f, 0.5f, 1.0f};
constexpr glm::vec4 kCopper{0.72f, 0.45f, 0.2f, 1.0f};
constexpr glm::vec4 kSilver{0.8f, 0.8f, 0.78f, 1.0f};
// Indexed by the numeric value of Cash, so the entries must stay in the order of that enum; the
// coin names and diameters depend on Coin in the same way.
constexpr std::array<const char*, kCashKindCount> kCashNames{"One", "Five", "Ten", "Twenty", "Fifty"};
constexpr std::array<const char*, kCoinKindCount> kCoinNames{"One", "Five", "Ten", "TwentyFive", "Fifty"};
// Coin diameters in metres, growing with the value except the dime, as real coins do.
constexpr std::array<float, kCoinKindCount> kCoinDiameters{0.019f, 0.021f, 0.018f, 0.024f, 0.030f};

void BuildBill(GameObject& o, Cash cash) {
    o.SetActive(false);
    o.AddComponent<MeshRenderer>(MeshShape::Box, kBillSize, kBillColor);
    o.AddComponent<Money>(CashValue(cash), AudioName::Cash);
}

void BuildCoin(GameObject& o, Coin coin) {
    o.SetActive(false);
    const float d = kCoinDiameters[static_cast<std::size_t>(coin)];
    // The diameter goes on x and z and the 2 mm thickness on y, which is what makes the coin lie
    // flat: the TwentyFive entry gives 0.024 by 0.002 by 0.024.
    o.AddComponent<MeshRenderer>(MeshShape::Cylinder, glm::vec3(d, 0.002f, d),
                                 coin == Coin::One ? kCopper : kSilver);
    o.AddComponent<Money>(CoinValue(coin), AudioName::Coin);
}
} // namespace

std::string MoneyGenerator::CashTemplateName(Cash cash) {
    return std::string("Money.Cash.") + kCashNames[static_cast<std::size_t>(cash)];
}

std::string MoneyGenerator::CoinTemplateName(Coin coin) {
    return std::string("Money.Coin.") + kCoinNames[static_cast<std::size_t>(coin)];
}

void MoneyGenerator::RegisterMoneyTemplates(Scene& scene) {
    for (int i = 0; i < kCashKindCount; ++i) {
        const Cash cash = static_cast<Cash>(i);
        // The kind is captured by value, since a reference to this loop variable would dangle once
        // the builder runs after the loop.
        scene.Templates().Register(CashTemplateName(cash), [cash](GameObject& o) { BuildBill(o, cash); });
    }
    for (int i = 0; i < kCoinKindCount; ++i) {
        const Coin coin = static_cast<Coin>(i);
        scene.Templates().Register(CoinTemplateName(coin), [coin](GameObject& o) { BuildCoin(o, coin); });
    }
}

Money* MoneyGenerator::GenerateCash(Cash cash, const glm::vec3& pos) {
    const float yaw = GetScene().LooksRand().Range(0.0f, 360.0f);
    GameObject* bill = GetScene().Pool().Take(CashTemplateName(cash), pos, QuatFromEuler({0.0f, yaw, 0.0f}));
    // Null when the pool gives no object, so callers have to check the result.
    return bill != nullptr ? bill->GetComponent<Money>() : nullptr;
}

Money* MoneyGenerator::GenerateCoin(Coin coin, const glm::vec3& pos) {
    // The coin's mesh is built lying flat, so it needs no turn of its own.
    GameObject* piece =
        GetScene().Pool().Take(CoinTemplateName(coin), pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return piece != nullptr ? piece->GetComponent<Money>() : nullptr;
}

} // namespace qm
