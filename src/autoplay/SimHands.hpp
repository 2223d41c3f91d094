#pragma once

#include <functional>
#include <glm/glm.hpp>

namespace qm {

class Button;
class Canvas;
class GameObject;
class IInteractable;
class Scene;
class TouchInput;

// The autoplay player's body, eyes and fingers: frames run at the fixed step, the view is the
// player's own controller (as a scripted test points it), and every use is a touch on the
// screen or a click on a screen's widget, so the game sees what it would see from a person.
class SimHands {
public:
    static constexpr float kStep = 1.0f / 50.0f;
    static constexpr float kEye = 1.6f;

    explicit SimHands(Scene& scene);

    Scene& GetScene() const { return scene_; }
    double Now() const;

    // One frame: the widgets take their touches, the scene runs, the touches age by a frame.
    void Frame();
    void RunFor(float seconds);
    // Runs frames until done holds; false when the limit passed first.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds);

    // Stands the body so the eye is at eye and turns the view at target. The body is put there
    // directly (through the player's own controller, the way a scripted test does) rather than
    // walked along a path: the store is small and walking only costs time.
    void Look(glm::vec3 eye, glm::vec3 target);
    // Looks at target from around it until the dispatcher names `wanted` as the thing under
    // the centre of the view; false when no standpoint shows it.
    bool AimAt(const GameObject& wanted, glm::vec3 target);
    // The same, content with whatever under the centre `accept` takes (a box of a pile).
    // `passOver` standpoints that show it are passed over first: another look when a tap from
    // the first one did not take (a thing seen at its very edge).
    bool AimAt(glm::vec3 target, const std::function<bool(IInteractable&)>& accept, int passOver = 0);

    // Whether a body may stand with its eye here: on a floor of the store, clear of its walls
    // (the body is put in place, so it is never pushed through a wall on the way).
    bool Standable(glm::vec3 eye) const;

    void TapCentre();
    void TapAt(glm::vec2 pixel);
    // A finger on a press-and-hold control until done holds (or the limit passes), then lifted.
    void HoldButton(Button& control, const std::function<bool()>& done, float limitSeconds);
    bool Click(Button& control);

private:
    glm::vec2 PixelOf(const Button& control) const;

    Scene& scene_;
    TouchInput& input_;
    Canvas& canvas_;
};

} // namespace qm
