/*
 * Registers a template that builds a bubble from a world text and its message component, then
 * takes bubbles from the pool under a speaker's transform.
 */
#include "game/customers/CustomerMessageGenerator.hpp"

#include "game/customers/CustomerMessage.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/WorldText.hpp"

namespace qm {

namespace {
constexpr float kLineHeight = 0.07f;
} // namespace

void CustomerMessageGenerator::RegisterTemplate(Scene& scene) {
    if (scene.Templates().Has(kTemplateName)) {
        return;
    }
    scene.Templates().Register(kTemplateName, [](GameObject& bubble) {
        // The text comes first because the message component is constructed with a reference to
        // it.
        auto& text = bubble.AddComponent<WorldText>(std::string(), kLineHeight);
        text.SetColor(WorldText::kBubbleTextColor);
        text.SetBubble(true);
        text.SetFacing(TextFacing::Fixed);
        bubble.AddComponent<CustomerMessage>(text);
    });
}

CustomerMessage* CustomerMessageGenerator::GenerateCustomerMessage(Transform& parent) {
    GameObject* bubble = GetScene().Pool().Take(kTemplateName, parent);
    if (bubble == nullptr) {
        return nullptr;
    }
    // The offset is local to the parent, so the bubble moves with the speaker.
    bubble->GetTransform().SetLocalPosition({0.0f, kBubbleHeight, 0.0f});
    return bubble->GetComponent<CustomerMessage>();
}

} // namespace qm
