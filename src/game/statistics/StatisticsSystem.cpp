#include "game/statistics/StatisticsSystem.hpp"

#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DayInfoUI.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {

void BuildStatisticsSystem(Scene& scene) {
    scene.CreateObject("DailyStatisticsManager").AddComponent<DailyStatisticsManager>();
    if (Canvas* canvas = scene.GetService<Canvas>()) {
        GameObject& screens = scene.CreateObject("DayScreens");
        screens.AddComponent<DayInfoUI>(*canvas);
        screens.AddComponent<DaySummaryUI>(*canvas);
    }
}

} // namespace qm
