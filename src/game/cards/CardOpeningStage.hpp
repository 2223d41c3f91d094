#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace qm {

class CardOpeningEffect;
class CardOpeningTemplate;
class GameObject;
class MeshRenderer;
class Scene;
class Transform;

// The world side of the pack reveal, hung in front of the camera while a pack is opened: a dark
// screen behind everything that dims the store, the place the pack is held up at, the five card
// places and the special-card glow. It rests switched off under its owner between reveals.
class CardOpeningStage {
public:
    static constexpr int kSlotCount = 5;
    // Camera space: the camera looks along -z.
    static constexpr float kBackdropDepth = 0.7f;
    static constexpr float kCardDepth = 0.3f;
    static constexpr float kRowSpacing = 0.075f;

    CardOpeningStage(Scene& scene, Transform& owner);

    // Hangs the stage in front of the camera (or leaves it where it rests without one).
    void Raise(Transform* camera);
    // Hides whatever else is drawn between the eye and the backdrop (the rest of what the hand
    // holds, a shelf the player stands at), so nothing covers the cards.
    void ClearView();
    // Back under the owner, switched off, with what it hid shown again.
    void Lower();

    Transform& PackAnchor() const { return *packAnchor_; }
    CardOpeningTemplate& Slot(int index) const { return *slots_.at(static_cast<std::size_t>(index)); }
    CardOpeningEffect& Effect() const { return *effect_; }
    GameObject& Root() const { return *root_; }
    GameObject& Backdrop() const { return *backdrop_; }
    // Where slot i lies in the final row, the first card on the left as the player sees it.
    static glm::vec3 RowPosition(int index);

private:
    void RestoreView();

    Scene& scene_;
    Transform& owner_;
    std::vector<std::pair<std::uint64_t, MeshRenderer*>> hidden_;
    GameObject* root_ = nullptr;
    GameObject* backdrop_ = nullptr;
    Transform* packAnchor_ = nullptr;
    std::array<CardOpeningTemplate*, kSlotCount> slots_{};
    CardOpeningEffect* effect_ = nullptr;
};

} // namespace qm
