#pragma once

#include <glm/vec3.hpp>

namespace qm {

// The light of a scene, registered as a scene service: one sun, the ambient fill, the sky
// behind the windows and the ceiling lamps. The day clock moves it; the window only reads it.
class SceneLighting {
public:
    // The direction the sunlight travels (towards the ground), unit length. A zero or
    // non-finite direction is refused and the previous one kept.
    glm::vec3 SunDirection() const { return sunDirection_; }
    void SetSunDirection(glm::vec3 direction);
    glm::vec3 SunColor() const { return sunColor_; }
    void SetSunColor(glm::vec3 color) { sunColor_ = color; }
    float SunIntensity() const { return sunIntensity_; }
    // Never negative.
    void SetSunIntensity(float intensity);
    // What the sun adds to a surface facing it.
    glm::vec3 SunLight() const { return sunColor_ * sunIntensity_; }

    glm::vec3 AmbientColor() const { return ambientColor_; }
    void SetAmbientColor(glm::vec3 color) { ambientColor_ = color; }
    glm::vec3 SkyColor() const { return skyColor_; }
    void SetSkyColor(glm::vec3 color) { skyColor_ = color; }

    bool LampsOn() const { return lampsOn_; }
    void SetLampsOn(bool on) { lampsOn_ = on; }
    glm::vec3 LampColor() const { return lampColor_; }
    void SetLampColor(glm::vec3 color) { lampColor_ = color; }

private:
    glm::vec3 sunDirection_{-0.37139f, -0.74278f, -0.55709f};
    glm::vec3 sunColor_{1.0f, 0.95f, 0.86f};
    float sunIntensity_ = 0.45f;
    glm::vec3 ambientColor_{0.46f, 0.44f, 0.42f};
    glm::vec3 skyColor_{0.62f, 0.77f, 0.9f};
    bool lampsOn_ = true;
    glm::vec3 lampColor_{1.0f, 0.9f, 0.76f};
};

} // namespace qm
