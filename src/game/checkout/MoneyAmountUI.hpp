#pragma once

#include <glm/glm.hpp>

namespace qm {

class FadeGroup;
class Label;
class Scheduler;

// A floating price label: it fades in over a scanned item, rises and fades out again, then is
// free for the next scan.
class MoneyAmountUI {
public:
    static constexpr float kLift = 250.0f;
    static constexpr float kFade = 0.25f;
    static constexpr float kHold = 0.75f;
    static constexpr float kRise = 1.0f;
    static constexpr float kStartScale = 0.5f;

    MoneyAmountUI(FadeGroup& amountCG, Label& amountText) : amountCG_(amountCG), amountText_(amountText) {}

    // canvasPoint: where the item lies on the canvas (bottom-left origin).
    void SetAmount(Scheduler& scheduler, float amount, glm::vec2 canvasPoint, const glm::vec4& color);
    bool InUse() const;
    FadeGroup& Group() const { return amountCG_; }
    Label& Text() const { return amountText_; }

private:
    FadeGroup& amountCG_;
    Label& amountText_;
};

} // namespace qm
