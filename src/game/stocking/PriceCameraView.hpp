#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

namespace qm {

class Camera;
class SlotPricer;

// The view while a price is set: the price camera frames the slot from its price-view point and
// the player's camera and movement layer step aside until the price screen closes.
class PriceCameraView : public Component {
public:
    Camera* PriceCamera() const { return priceCamera_; }
    bool IsViewing() const { return viewing_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Sync();
    void Enter(const SlotPricer& prices);
    void Leave();

    Camera* priceCamera_ = nullptr;
    Camera* playerCamera_ = nullptr;
    bool viewing_ = false;
    Subscription screenChanged_;
};

} // namespace qm
