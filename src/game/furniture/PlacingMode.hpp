#pragma once

#include "platform/Component.hpp"
#include "platform/physics/ContactListener.hpp"

#include <glm/glm.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace qm {

class MeshRenderer;

// The translucent preview of a piece being moved: green where the piece fits, red where it does
// not. It fits when it stands on an accepted surface and its trigger overlaps nothing but the
// floor and the player. A child of its piece while not in use, on its own in the world otherwise.
class PlacingMode : public Component, public ContactListener {
public:
    static constexpr const char* TAG_FLOOR = "Floor";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr glm::vec4 GREEN_COLOR{0.0f, 1.0f, 0.0f, 0.61f};
    static constexpr glm::vec4 RED_COLOR{1.0f, 0.0f, 0.0f, 0.61f};

    bool CanBePlaced() const { return colliderHashSet_.empty() && placedOnCorrectSurface_; }
    void SetPlacedOnCorrectSurface(bool placedOnCorrectSurface);
    bool PlacedOnCorrectSurface() const { return placedOnCorrectSurface_; }
    std::size_t OverlapCount() const { return colliderHashSet_.size(); }

    // A second surface tag accepted besides the floor, for this piece only.
    bool UseExtraTag() const { return useExtraTag_; }
    const std::string& ExtraTag() const { return extraTag_; }
    void SetExtraTag(std::string tag);

    const std::vector<MeshRenderer*>& Renderers() const { return rendererArray_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Ignores(const Collider& other) const;
    void Recolour();

    std::vector<MeshRenderer*> rendererArray_;
    bool useExtraTag_ = false;
    std::string extraTag_;
    std::unordered_set<const Collider*> colliderHashSet_;
    bool placedOnCorrectSurface_ = false;
};

} // namespace qm
