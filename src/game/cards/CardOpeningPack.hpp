#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qm {

class GameObject;
class Scene;
class Transform;

// The pack being opened in the reveal: held up before the camera out of the world's reach,
// shaken at each tap, and thrown away empty once torn open, back to the pool it came from.
class CardOpeningPack {
public:
    static constexpr glm::vec3 kStart{0.0f, -0.07f, -0.45f}; // camera space
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kGrowScale = 2.5f;
    static constexpr float kRise = 0.07f;
    static constexpr float kSpinSeconds = 0.5f;
    static constexpr float kShakeDegrees = 15.0f;
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kThrowSeconds = 1.0f;
    static constexpr glm::vec3 kThrowMove{1.0f, 1.5f, 0.0f};
    static constexpr float kThrowRoll = 25.0f; // degrees about z

    CardOpeningPack(Scene& scene, Transform& anchor) : scene_(scene), anchor_(anchor) {}

    // Takes the pack from the world: under the anchor, grown, raised and spun once.
    void Take(GameObject& pack);
    // A turn of 15 degrees about a random axis and back, from the pose the spin ended in.
    void Shake();
    // Flies off to the upper right, rolling, and goes back when it is out of view.
    void Throw();
    // Gives the pack back at once if it is still held (a reveal closed before the throw ended).
    void Release();
    // The pack still held up, or null (none, or taken back meanwhile).
    GameObject* Held() const;

private:
    void Spin(GameObject& pack);
    void GiveBack(GameObject& pack);

    Scene& scene_;
    Transform& anchor_;
    std::uint64_t packId_ = 0;
    bool collidersOff_ = false;
    bool wasKinematic_ = false;
    glm::quat openRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace qm
