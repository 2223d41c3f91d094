#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class CustomerMessage;
class Scene;
class Transform;

// Hands out speech bubbles from the pool, attached above whoever speaks.
class CustomerMessageGenerator : public Component, public SceneInstance<CustomerMessageGenerator> {
public:
    static constexpr const char* kTemplateName = "CustomerMessage";
    // Above the head of a grown-up figure.
    static constexpr float kBubbleHeight = 2.05f;

    // The bubble's template; registered once per scene.
    static void RegisterTemplate(Scene& scene);

    CustomerMessage* GenerateCustomerMessage(Transform& parent);
};

} // namespace qm
