#pragma once

#include "game/checkout/Money.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class Scene;

// Takes bills and coins for the change drawer from the pool.
class MoneyGenerator : public Component, public SceneInstance<MoneyGenerator> {
public:
    // One template per bill and per coin; registered once per scene.
    static void RegisterMoneyTemplates(Scene& scene);
    static std::string CashTemplateName(Cash cash);
    static std::string CoinTemplateName(Coin coin);

    // A bill at pos, turned about the vertical by a random angle.
    Money* GenerateCash(Cash cash, const glm::vec3& pos);
    // A coin at pos, lying flat.
    Money* GenerateCoin(Coin coin, const glm::vec3& pos);
};

} // namespace qm
