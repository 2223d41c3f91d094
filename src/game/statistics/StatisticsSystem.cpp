/*
 * Creates the statistics manager and, when the scene offers a canvas, one more object that carries
 * both day screens.
 */
#include "game/statistics/StatisticsSystem.hpp"

#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DayInfoUI.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {

void BuildStatisticsSystem(Scene& scene, SaveController& save, MoneyController& money) {
    auto& stats =
        scene.CreateObject("DailyStatisticsManager").AddComponent<DailyStatisticsManager>(save, money);
    // A scene without a canvas still gets its manager. The summary screen takes the manager by
    // reference, so that is created first.
    if (Canvas* canvas = scene.GetService<Canvas>()) {
        GameObject& screens = scene.CreateObject("DayScreens");
        screens.AddComponent<DayInfoUI>(*canvas);
        screens.AddComponent<DaySummaryUI>(*canvas, save, money, stats);
    }
}

} // namespace qm
