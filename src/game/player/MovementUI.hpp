#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Canvas;
class Joystick;
class TouchArea;
class Widget;

// The movement layer of the screen: the floating stick on the left half and the look area on
// the right half. Modes that take over the screen hide the whole layer; the album hides only
// the stick. A stick that is hidden lets go at once, so it never keeps pushing the player.
class MovementUI : public Component, public SceneInstance<MovementUI> {
public:
    static constexpr float kStickRange = 110.0f; // canvas units the handle travels

    explicit MovementUI(Canvas& canvas);

    Joystick& MovementJoystick() const { return *movementJoystick_; }
    TouchArea& LookArea() const { return *lookArea_; }

    void HideMovement();
    void ShowMovement();
    void Hide();
    void Show();
    bool IsShown() const;
    bool IsMovementShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Canvas& canvas_;
    Widget* layer_ = nullptr;
    Joystick* movementJoystick_ = nullptr;
    TouchArea* lookArea_ = nullptr;
};

} // namespace qm
