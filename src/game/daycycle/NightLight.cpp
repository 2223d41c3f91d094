/*
 * Switches the lamp objects and the scene's lamp light together at the clock's morning and evening
 * marks, after matching them once to the starting hour.
 */
#include "game/daycycle/NightLight.hpp"

#include "game/daycycle/DayNightManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/visual/SceneLighting.hpp"

namespace qm {

NightLight::NightLight(std::vector<GameObject*> lamps, SceneLighting* lighting, DayNightManager& clock)
    : lamps_(std::move(lamps)), lighting_(lighting), clock_(clock) {}

void NightLight::Start() {
    morning_ = clock_.OnMorning.Subscribe([this] { Switch(false); });
    evening_ = clock_.OnEvening.Subscribe([this] { Switch(true); });
    // Before the first mark the lamps match the hour the clock stands at.
    const int now = clock_.CurrentTime();
    // Off from 480 up to but not including 840, on otherwise.
    Switch(now < DayNightManager::STARTING_TIME || now >= DayNightManager::SUNSET_TIME);
}

// Both handlers capture this, so they must not outlast the component.
void NightLight::OnDestroy() {
    morning_.Reset();
    evening_.Reset();
}

void NightLight::Switch(bool on) {
    on_ = on;
    for (GameObject* lamp : lamps_) {
        lamp->SetActive(on);
    }
    if (lighting_ != nullptr) {
        lighting_->SetLampsOn(on);
    }
}

} // namespace qm
