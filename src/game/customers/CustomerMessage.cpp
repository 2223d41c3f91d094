/*
 * Passes text through to the bubble's world text and, in each late update, turns the bubble to
 * suit the main camera.
 */
#include "game/customers/CustomerMessage.hpp"

#include "platform/Scene.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/WorldText.hpp"

#include <glm/gtc/quaternion.hpp>

namespace qm {

void CustomerMessage::SetMessage(const std::string& message) {
    messageText_.SetText(message);
}

const std::string& CustomerMessage::Message() const {
    return messageText_.Text();
}

void CustomerMessage::LateUpdate(float) {
    const Camera* destination = Camera::Main(GetScene());
    if (destination == nullptr) {
        return;
    }
    // Flattened to the horizontal; with the camera straight above or below, nothing is left to
    // normalize, so the bubble keeps its last rotation.
    glm::vec3 away = GetTransform().Position() - destination->Position();
    away.y = 0.0f;
    if (glm::dot(away, away) < 1e-8f) {
        return;
    }
    // Fixed text reads correctly to a viewer looking along its forward.
    GetTransform().SetRotation(glm::quatLookAt(glm::normalize(away), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void CustomerMessage::OnPoolReset() {
    messageText_.SetText({});
}

} // namespace qm
