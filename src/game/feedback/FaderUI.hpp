#pragma once

#include "platform/Component.hpp"
#include "platform/Scheduler.hpp"

namespace qm {

class Canvas;
class FadeGroup;

// The full-screen black between days: one second to black, one second back.
class FaderUI : public Component {
public:
    static constexpr float kFadeSeconds = 1.0f;

    explicit FaderUI(Canvas& canvas);

    void Fade();

    FadeGroup& FaderCG() const { return *faderCG_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Canvas& canvas_;
    FadeGroup* faderCG_ = nullptr;
};

} // namespace qm
