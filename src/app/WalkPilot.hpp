#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace qm {

class Scene;
class SdlEventHands;

// Steers the player the way a person does with the keys and the mouse: it reads where the view
// stands and looks, turns it with mouse motion and walks with W until the body stands at a
// point, or turns until a point lies under the crosshair. How far a pixel turns the view is
// learnt from what each move did, so it does not depend on the mouse sensitivity in use.
class WalkPilot {
public:
    explicit WalkPilot(SdlEventHands& hands) : hands_(hands) {}

    // Called once a frame with the scene and canvas of that frame.
    void See(const Scene& scene);

    // One frame's worth of walking toward a floor point; true once the eye stands within reach.
    bool WalkTo(glm::vec2 floor, float reach = 0.25f);
    // One frame's worth of turning toward a point; true once it lies within tolerance of the centre.
    bool Face(glm::vec3 target, float toleranceDegrees = 1.0f);
    // Lets go of every key and the mouse.
    void Stop();

    bool Sees() const { return seen_; }
    glm::vec3 Eye() const { return eye_; }
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }

private:
    bool TurnToward(float yaw, float pitch, float toleranceDegrees);
    void Learn();
    void HoldForward(bool down);

    SdlEventHands& hands_;
    bool seen_ = false;
    glm::vec3 eye_{0.0f};
    float yaw_ = 0.0f;   // degrees, positive to the right of looking down -z
    float pitch_ = 0.0f; // degrees, positive up
    float degreesPerPixel_ = 0.03f;
    glm::vec2 sentPixels_{0.0f};
    float sentYaw_ = 0.0f;
    float sentPitch_ = 0.0f;
    bool forward_ = false;
};

} // namespace qm
