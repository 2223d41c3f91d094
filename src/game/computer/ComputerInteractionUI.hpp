#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Button;
class Canvas;
class Image;
class Widget;

// The frame around the computer's screen and its leave button, shown while the PC mode runs.
// Meanwhile the movement layer hides and the top overlay's top-left group slides out of the way.
class ComputerInteractionUI : public Component, public SceneInstance<ComputerInteractionUI> {
public:
    static constexpr const char* kLeaveText = "Leave";

    explicit ComputerInteractionUI(Canvas& canvas) : canvas_(canvas) {}

    Button& LeaveButton() const { return *leaveButton_; }
    bool IsShown() const;

    Event<> OnShown;
    Event<> OnHidden;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void Hide();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Button* leaveButton_ = nullptr;
    Subscription started_;
    Subscription ended_;
    Subscription leaveClicked_;
};

} // namespace qm
