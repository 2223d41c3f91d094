/*
 * Derives view and projection matrices from the object's pose and the lens settings, and converts
 * between window pixels and world space. ScreenPointToRay and WorldToScreenPoint are inverse
 * mappings and must keep the same aspect and y-flip conventions. Awake enters the camera in the
 * scene's VisualRegistry, which is where Main looks for it.
 */
#include "platform/visual/Camera.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/VisualRegistry.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace qm {

namespace {
constexpr float kMinFov = 1.0f;
constexpr float kMaxFov = 179.0f;
constexpr float kMinNear = 1e-4f;
} // namespace

void Camera::SetFieldOfView(float degrees) {
    if (std::isfinite(degrees)) {
        fovDegrees_ = std::clamp(degrees, kMinFov, kMaxFov);
    }
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    near_ = std::max(nearClip, kMinNear);
    // Uses the already clamped near_, so planes given as 0 and 0 become 0.0001 and 0.0002 and the
    // depth range never collapses.
    far_ = std::max(farClip, near_ * 2.0f);
}

void Camera::SetAspect(float aspect) {
    if (std::isfinite(aspect) && aspect > 0.0f) {
        aspect_ = aspect;
    }
}

glm::vec3 Camera::Position() const {
    return GetTransform().Position();
}

glm::vec3 Camera::Forward() const {
    return GetTransform().Forward();
}

glm::mat4 Camera::ViewMatrix() const {
    // Built from position and rotation alone, leaving the object's scale out.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), Position()) * glm::mat4_cast(GetTransform().Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionFor(float aspect) const {
    return glm::perspective(glm::radians(fovDegrees_), aspect, near_, far_);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return ProjectionFor(aspect_);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : aspect_;
    // Maps pixels to -1..1 and flips y: on an 800 by 600 window, pixel (0, 0) becomes (-1, 1) and
    // (400, 300) becomes (0, 0). An empty screen axis falls back to the middle.
    const glm::vec2 ndc{screenSize.x > 0.0f ? 2.0f * pixel.x / screenSize.x - 1.0f : 0.0f,
                        screenSize.y > 0.0f ? 1.0f - 2.0f * pixel.y / screenSize.y : 0.0f};
    // Through the eye-space point on the image plane at distance 1.
    const float halfHeight = std::tan(glm::radians(fovDegrees_) * 0.5f);
    const glm::vec3 eyeDirection{ndc.x * halfHeight * aspect, ndc.y * halfHeight, -1.0f};
    const glm::vec3 world = GetTransform().Rotation() * eyeDirection;
    return Ray{Position(), glm::normalize(world)};
}

Ray Camera::ViewportCentreRay() const {
    return Ray{Position(), glm::normalize(Forward())};
}

std::optional<Camera::ScreenPoint> Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec3 eye = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
    // The eye looks along -z, so points at or behind it have z >= 0. Leaving here also keeps
    // clip.w, which equals -eye.z, positive for the division below.
    if (eye.z >= 0.0f) {
        return std::nullopt;
    }
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : aspect_;
    const glm::vec4 clip = ProjectionFor(aspect) * glm::vec4(eye, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return ScreenPoint{{(ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y}, -eye.z};
}

Camera* Camera::Main(const Scene& scene) {
    const VisualRegistry* registry = VisualRegistry::Find(scene);
    if (registry == nullptr) {
        return nullptr;
    }
    // Registry order decides between several usable cameras.
    for (Camera* camera : registry->Cameras()) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::Awake() {
    VisualRegistry::Of(GetScene()).Add(*this);
    registered_ = true;
}

void Camera::OnDestroy() {
    // Without a completed Awake there is no registration to undo.
    if (registered_) {
        VisualRegistry::Of(GetScene()).Remove(*this);
        registered_ = false;
    }
}

} // namespace qm
