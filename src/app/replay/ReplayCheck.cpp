#include "app/replay/ReplayCheck.hpp"

#include "autoplay/StateHash.hpp"
#include "platform/Transform.hpp"
#include "platform/visual/Camera.hpp"

#include <cmath>

namespace qm {

namespace {

// Tenths of a millimetre, and directions to a ten-thousandth: far below anything a player could
// see, far above float noise that the same build on the same input would not make anyway.
std::int64_t Fixed(float value, double scale) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(value) * scale));
}

} // namespace

std::uint64_t ReplayCheck(Scene& scene) {
    StateHasher h;
    h.Add(static_cast<std::int64_t>(StateHash(scene)));
    if (const Camera* camera = Camera::Main(scene)) {
        const Transform& eye = camera->GetTransform();
        const glm::vec3 at = eye.Position();
        const glm::vec3 forward = eye.Forward();
        for (const float v : {at.x, at.y, at.z}) {
            h.Add(Fixed(v, 1e4));
        }
        for (const float v : {forward.x, forward.y, forward.z}) {
            h.Add(Fixed(v, 1e4));
        }
    }
    return h.Value();
}

} // namespace qm
