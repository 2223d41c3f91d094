#pragma once

#include "platform/Component.hpp"
#include "platform/Scheduler.hpp"

#include <vector>

namespace qm {

class MeshRenderer;

// The flash that greets a special find in the pack reveal: a glow behind the cards swells and
// shrinks while the special cards' faces blink lit, for a moment, then everything goes back.
class CardOpeningEffect : public Component {
public:
    static constexpr float kSeconds = 1.0f;
    static constexpr float kGlowScale = 1.35f;
    static constexpr int kBlinks = 8; // lit and unlit turns of the special faces

    // The glow object under the parent, hidden.
    static CardOpeningEffect& Create(Scene& scene, Transform& parent);

    void Play(std::vector<MeshRenderer*> flashing);
    void Stop();
    bool IsPlaying() const { return playing_; }

private:
    void Step(float progress);

    MeshRenderer* glow_ = nullptr;
    std::vector<MeshRenderer*> flashing_;
    TweenId tween_ = kNoTween;
    bool playing_ = false;
};

} // namespace qm
