#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Canvas;
class Image;

// The small panel that tells the player goods are on their way to the delivery point.
class DeliveryBannerUI : public Component, public SceneInstance<DeliveryBannerUI> {
public:
    static constexpr const char* kBannerText = "Delivery on its way...";

    explicit DeliveryBannerUI(Canvas& canvas) : canvas_(canvas) {}

    void SetShown(bool shown);
    bool Shown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Canvas& canvas_;
    Image* panel_ = nullptr;
};

} // namespace qm
