#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

namespace qm {

class Canvas;
class FadeGroup;
class LoadingUI;
struct ControlState;

// The first-start card that shows how to walk, look, use and leave. It sits at the right,
// clear of the middle of the view, and goes when the player presses "Got it" (with the mouse
// freed by Tab, or a finger) or Esc, or after a while of playing.
class KeyHintScreen : public Component {
public:
    static constexpr float kShowSeconds = 45.0f;
    static constexpr float kFadeSeconds = 0.35f;

    KeyHintScreen(Canvas& canvas, const ControlState& controls);

    bool Showing() const;
    void Dismiss();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void AddRow(float y, const char* keys, const char* action);

    Canvas& canvas_;
    const LoadingUI* loading_ = nullptr;
    const ControlState& controls_;
    FadeGroup* root_ = nullptr;
    Subscription gotIt_;
    float shownFor_ = 0.0f;
    bool dismissed_ = false;
};

} // namespace qm
