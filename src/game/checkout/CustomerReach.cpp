#include "game/checkout/CustomerReach.hpp"

#include "game/checkout/ICheckoutCustomer.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qm {

namespace {
// A figure's size when it has no mesh (headless scenes always have one; this is a fallback).
constexpr glm::vec3 kFigureSize{0.45f, 1.75f, 0.3f};

// Slab test of a ray in the box's own frame; the entry distance, or none.
std::optional<float> RayBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 lo, glm::vec3 hi) {
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-8f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float a = (lo[axis] - origin[axis]) / direction[axis];
        float b = (hi[axis] - origin[axis]) / direction[axis];
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) {
            return std::nullopt;
        }
    }
    return enter;
}
} // namespace

std::optional<float> CustomerReach::Hit(const ICheckoutCustomer& customer, const Ray& ray,
                                        float maxDistance) {
    const GameObject& object = customer.Figure();
    const Transform& body = object.GetTransform();
    const MeshRenderer* figure = object.GetComponent<MeshRenderer>();
    const glm::vec3 size = figure != nullptr ? figure->Size() : kFigureSize;
    // The figure stands on its origin and faces -z; its arm reaches out that way.
    const glm::vec3 lo{-0.5f * size.x - kSideMargin, 0.0f, -0.5f * size.z - kArmReach};
    const glm::vec3 hi{0.5f * size.x + kSideMargin, size.y, 0.5f * size.z};
    const glm::quat toLocal = glm::inverse(body.Rotation());
    const glm::vec3 origin = toLocal * (ray.origin - body.Position());
    const glm::vec3 direction = toLocal * ray.direction;
    const std::optional<float> at = RayBox(origin, direction, lo, hi);
    if (!at || *at > maxDistance) {
        return std::nullopt;
    }
    return at;
}

} // namespace qm
