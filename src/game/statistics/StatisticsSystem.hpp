#pragma once

namespace qm {

class MoneyController;
class SaveController;
class Scene;

// Puts the day's figures into a store scene: the statistics manager, and on the scene's screen
// the clock display and the day summary with its loan offer.
//
// Build it after the money controller, the section controller and the day clock, whose events
// the screens take up when the scene starts.
void BuildStatisticsSystem(Scene& scene, SaveController& save, MoneyController& money);

} // namespace qm
