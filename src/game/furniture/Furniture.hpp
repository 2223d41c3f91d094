#pragma once

#include "game/core/IInteractable.hpp"
#include "game/store/FurnitureData.hpp"
#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class Collider;
class IFurniturePart;
class MeshRenderer;
class PlacingMode;
class Rigidbody;

// Every piece of furniture, placed or loose. A placed piece is kinematic with its colliders on
// and serves (as a display or a rack, when it is one); a loose piece (delivered, thrown or lifted)
// is out of service. The player moves a piece by holding a finger on it: it is lifted into the
// hands with its colliders off until it is placed or thrown.
class Furniture : public Component, public IInteractable {
public:
    static constexpr const char* kInteractionText = "Hold to pick up";
    static constexpr const char* LAYER_NAME = "Furniture";
    static constexpr float kSwapSpeed = 6.5f;

    // What the piece's template says about it.
    struct Settings {
        int furnitureID = -1;
        bool isDisplayFurniture = false;
        bool isStorageFurniture = false;
        glm::vec3 positionOffset{0.0f}; // pose in the player's hands
        glm::vec3 rotationOffset{0.0f}; // Euler degrees
    };

    explicit Furniture(const Settings& settings);

    InteractionType GetInteractionType() const override { return interactionType_; }
    void SetInteractionType(InteractionType type) override { interactionType_ = type; }
    void StartInteraction() override;
    void StopInteraction() override;
    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Hold; }
    GameObject& InteractableObject() override { return Object(); }

    // Read: the record, made on first use from the piece's ID and pose, which places the piece.
    virtual const std::shared_ptr<FurnitureData>& GetFurnitureData();
    // A saved record: the piece is placed unless the record is loose.
    virtual void SetFurnitureData(std::shared_ptr<FurnitureData> data);
    // Colliders on; placed when isThrown is false, loose otherwise.
    virtual void EnableColliders(bool isThrown);
    // Colliders off, loose.
    virtual void DisableColliders();
    // Out of the world and back to the pool; nothing for a piece that is not active.
    virtual void Discard();
    // Whether the piece may be lifted now; a piece that refuses says why in its own Interact.
    virtual bool CanBeLifted() const { return true; }

    bool IsDisplayFurniture() const { return settings_.isDisplayFurniture; }
    bool IsStorageFurniture() const { return settings_.isStorageFurniture; }
    int FurnitureID() const { return settings_.furnitureID; }
    // A record that is not loose; asking never makes a record.
    bool IsPlaced() const { return furnitureData_ != nullptr && !furnitureData_->isThrown; }
    bool IsThrown() const { return furnitureData_ != nullptr && furnitureData_->isThrown; }
    // Whether the piece lay loose (thrown) rather than placed when it was last lifted; a move
    // that is called off leaves it so again.
    bool ThrownWhenLifted() const { return thrownWhenLifted_; }
    const glm::vec3& PositionOffset() const { return settings_.positionOffset; }
    const glm::vec3& RotationOffset() const { return settings_.rotationOffset; }

    // A freshly delivered plain piece: loose, moved by physics, and in the saved list.
    void Setup();
    PlacingMode* GetPlacingMode() const { return placingMode_; }
    Rigidbody* GetRigidbody() const { return furnitureRb_; }
    const std::vector<Collider*>& Colliders() const { return colliderArray_; }
    bool Highlighted() const { return highlighted_; }
    // Colliders on, loose, at rest, usable again.
    void ResetFurniture();

protected:
    void Awake() override;
    void FixedUpdate(float dt) override;
    void OnPoolReset() override;
    bool HasFurnitureData() const { return furnitureData_ != nullptr; }
    // Discard's turn for a subclass's own parts, after displays and racks have cleared themselves.
    virtual void ResetParts() {}

private:
    void FindParts();
    void SetAvailable(bool available);
    std::vector<IFurniturePart*> Parts() const;

    Settings settings_;
    std::vector<MeshRenderer*> outline_;
    Rigidbody* furnitureRb_ = nullptr;
    std::vector<Collider*> colliderArray_;
    PlacingMode* placingMode_ = nullptr;
    std::shared_ptr<FurnitureData> furnitureData_;
    bool thrownWhenLifted_ = false;
    InteractionType interactionType_ = InteractionType::Furniture;
    bool highlighted_ = false;
};

} // namespace qm
