#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <vector>

namespace qm {

class GameObject;
class DayNightManager;
class SceneLighting;

// The store's lamps: off from the morning mark, on from the evening mark. The lamp objects are
// the glowing shades; the scene's lamp light goes with them.
class NightLight : public Component {
public:
    NightLight(std::vector<GameObject*> lamps, SceneLighting* lighting, DayNightManager& clock);

    bool LampsOn() const { return on_; }
    const std::vector<GameObject*>& Lamps() const { return lamps_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Switch(bool on);

    std::vector<GameObject*> lamps_;
    SceneLighting* lighting_;
    DayNightManager& clock_;
    bool on_ = false;
    Subscription morning_;
    Subscription evening_;
};

} // namespace qm
