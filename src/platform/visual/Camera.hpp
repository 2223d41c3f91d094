#pragma once

#include "platform/Component.hpp"
#include "platform/Ray.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace qm {

// The player's eye: a perspective view from its object's pose, looking along the object's
// forward (-z) with +y up. Screen points are window pixels with the origin at the top-left
// and y down, as touches report them.
class Camera : public Component {
public:
    // Vertical field of view in degrees, kept within 1..179.
    float FieldOfView() const { return fovDegrees_; }
    void SetFieldOfView(float degrees);
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    // The far plane is kept beyond the near one.
    void SetClipPlanes(float nearClip, float farClip);
    // Width over height; the window sets it from its size every frame.
    float Aspect() const { return aspect_; }
    void SetAspect(float aspect);

    glm::vec3 Position() const;
    glm::vec3 Forward() const;
    // World to eye; the object's scale does not distort the view.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // The ray from the eye through a window pixel; the aspect is taken from the screen size.
    Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;
    // The ray through the middle of the view: what the player looks at.
    Ray ViewportCentreRay() const;
    // The window pixel a world point lands on and its distance in front of the eye; empty
    // when the point is behind the eye.
    struct ScreenPoint {
        glm::vec2 pixel;
        float depth;
    };
    std::optional<ScreenPoint> WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;

    // The first active, enabled camera in the scene, or null.
    static Camera* Main(const Scene& scene);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    glm::mat4 ProjectionFor(float aspect) const;

    float fovDegrees_ = 62.0f;
    float near_ = 0.05f;
    float far_ = 150.0f;
    float aspect_ = 16.0f / 9.0f;
    bool registered_ = false;
};

} // namespace qm
