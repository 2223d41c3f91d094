#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>

namespace qm {

class Camera;
class Canvas;
class Joystick;
class TouchArea;
class Widget;

// The window's own first-person body while the scene brings none: walks at eye height with
// the on-screen stick (left half), looks with a drag on the right half, and stops at every
// solid collider of the physics world. Keys and gamepads reach it as fingers on those widgets.
class FirstPersonWalker : public Component {
public:
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kWalkSpeed = 2.6f;
    static constexpr float kBodyRadius = 0.3f;
    static constexpr float kChestHeight = 1.0f;
    static constexpr float kLookDegreesPerUnit = 0.15f; // per canvas unit dragged
    static constexpr float kPitchLimit = 80.0f;
    static constexpr float kStickRange = 110.0f;

    explicit FirstPersonWalker(Canvas& canvas);

    // Yaw turns left for positive degrees, pitch looks up.
    void SetLook(float yawDegrees, float pitchDegrees);
    Camera& EyeCamera() const { return *camera_; }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void BuildWidgets();
    void Look(const PointerEvent& event);
    glm::vec3 Walk(glm::vec3 from, glm::vec2 step) const;
    bool Free(glm::vec3 feet) const;
    void Footsteps(bool walking);
    void ApplyPose();

    Canvas& canvas_;
    Camera* camera_ = nullptr;
    Transform* head_ = nullptr;
    Widget* layer_ = nullptr;
    Joystick* stick_ = nullptr;
    std::map<int, glm::vec2> lookPointers_;
    Subscription lookPress_;
    Subscription lookDrag_;
    Subscription lookRelease_;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    bool walking_ = false;
};

} // namespace qm
