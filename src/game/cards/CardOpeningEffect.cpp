/*
 * Drives a timed flash on a glow object that stays inactive between plays. Play starts a tween
 * that feeds Step a progress from 0 to 1, and both its completion and an early end go through
 * Stop, which resets scale, faces and activity together. The faces are held as raw pointers, so
 * their renderers must outlive the flash or Stop must come first.
 */
#include "game/cards/CardOpeningEffect.hpp"

#include "game/core/Layers.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <cmath>

namespace qm {

namespace {
constexpr glm::vec3 kRevealGlowSize{0.42f, 0.3f, 0.001f};
constexpr glm::vec4 kRevealGlowColor{1.0f, 0.82f, 0.3f, 0.55f};
constexpr float kRevealGlowDepth = 0.05f; // behind the cards, seen from the reveal camera
} // namespace

CardOpeningEffect& CardOpeningEffect::Create(Scene& scene, Transform& parent) {
    GameObject& object = scene.CreateObject("CardRevealEffect", &parent);
    object.SetLayer(Layers::CardReveal);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, kRevealGlowDepth});
    auto& glow = object.AddComponent<MeshRenderer>(MeshShape::Box, kRevealGlowSize, kRevealGlowColor);
    glow.SetEmissive(true);
    auto& effect = object.AddComponent<CardOpeningEffect>();
    effect.glow_ = &glow;
    object.SetActive(false);
    return effect;
}

void CardOpeningEffect::Play(std::vector<MeshRenderer*> flashing) {
    // Ends an earlier flash first; otherwise its faces could stay lit once the list is replaced,
    // and two tweens would drive Step.
    Stop();
    flashing_ = std::move(flashing);
    playing_ = true;
    Object().SetActive(true);
    tween_ = GetScene()
                 .GetScheduler()
                 .Value(0.0f, 1.0f, kSeconds, [this](float progress) { Step(progress); })
                 .SetTarget(this)
                 .OnComplete([this] { Stop(); });
}

void CardOpeningEffect::Step(float progress) {
    // One swell over the whole moment; the faces blink in even turns.
    const float swell = std::sin(progress * 3.14159265f);
    // The scale is 1 at both ends and peaks at 1.35 at progress 0.5.
    GetTransform().SetLocalScale(glm::vec3(1.0f + (kGlowScale - 1.0f) * swell));
    // Progress 0.3 gives turn 2, lit; 0.4 gives turn 3, unlit. Progress 1 would give turn 8, an
    // even one, so it is excluded to end unlit.
    const bool lit = static_cast<int>(progress * static_cast<float>(kBlinks)) % 2 == 0 && progress < 1.0f;
    for (MeshRenderer* face : flashing_) {
        face->SetEmissive(lit);
    }
}

void CardOpeningEffect::Stop() {
    if (tween_ != kNoTween) {
        const TweenId running = tween_;
        // Cleared before the cancel, so a Stop entered again from there finds no tween left.
        tween_ = kNoTween;
        GetScene().GetScheduler().Cancel(running);
    }
    for (MeshRenderer* face : flashing_) {
        face->SetEmissive(false);
    }
    flashing_.clear();
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    Object().SetActive(false);
    playing_ = false;
}

} // namespace qm
