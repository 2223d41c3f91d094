#pragma once

#include "game/furniture/Furniture.hpp"
#include "game/player/Interaction.hpp"
#include "game/core/Layers.hpp"
#include "platform/SceneInstance.hpp"
#include "platform/Scheduler.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace qm {

class MeshRenderer;
class PlacingMode;
class TrashBin;

// The mode of moving a piece of furniture: from the lift until the piece is placed or thrown.
// The preview follows the point the player looks at, snapped to quarter turns when the mode
// starts and turned in eighth turns by the rotate button. The piece itself is hidden meanwhile,
// so only the preview shows where it goes; leaving the mode puts it back where it stood.
class FurnitureInteraction : public InteractionOf<Furniture>, public SceneInstance<FurnitureInteraction> {
public:
    static constexpr const char* TAG_FLOOR = "Floor";
    static constexpr float ROTATION_ANGLE = 45.0f;
    static constexpr float kRotateSeconds = 0.1f;
    static constexpr float kPlaceSeconds = 0.3f;
    static constexpr float kIntoBinSeconds = 0.5f;
    static constexpr const char* kCantThrowMessage = "Can't throw here!";
    // Everything solid the preview may be set on or run into; the player's own layer is left out.
    static constexpr std::uint32_t kPlaceableLayers =
        Layers::Mask(Layers::Default) | Layers::Mask(Layers::Interactable) | Layers::Mask(Layers::Box) |
        Layers::Mask(Layers::Furniture) | Layers::Mask(Layers::Product);

    struct Settings {
        float raycastDistance = 6.0f;
        float moveSpeed = 12.0f;
        std::uint32_t furniturePlaceableLayer = kPlaceableLayers;
    };

    explicit FurnitureInteraction(const Settings& settings) : settings_(settings) {}

    InteractionType HandledType() const override { return InteractionType::Furniture; }
    // The piece goes back where it was lifted from, as it was, and the mode ends.
    bool TryLeave() override;

    void ThrowFurniture();
    void PlaceFurniture();
    void RotateFurniture();
    // The quarter turn nearest a yaw in degrees: 0, 90, 180 or -90.
    static float GetClosestAngle(float yawDegrees);
    void SetCurrentTrashBin(TrashBin* trashBin);
    // Eases the preview towards the target, by the move speed over this frame.
    void MoveFurniture(const glm::vec3& target);
    // Aims the preview where the camera looks (a trash bin, the floor, or into the air).
    void CheckRaycast();

    Furniture* MovedFurniture() const { return InteractionOf<Furniture>::Object(); }
    PlacingMode* FurniturePlacingMode() const { return furniturePlacingMode_; }
    TrashBin* CurrentTrashBin() const { return currentTrashBin_; }
    const Settings& GetSettings() const { return settings_; }

protected:
    void Received(Furniture& furniture) override;
    void Update(float dt) override;

private:
    // The preview goes back under its piece, hidden, and the mode ends.
    void Finish();
    void SettlePreviewRotation();
    void HidePiece(Furniture& furniture);
    void ShowPiece();

    Settings settings_;
    PlacingMode* furniturePlacingMode_ = nullptr;
    Transform* placingModeTransform_ = nullptr;
    TrashBin* currentTrashBin_ = nullptr;
    glm::quat previewTargetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    TweenId rotateTween_ = kNoTween;
    // Where the piece stood when it was lifted, and whether it lay thrown there.
    glm::vec3 homePosition_{0.0f};
    glm::quat homeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool homeThrown_ = false;
    std::vector<MeshRenderer*> hidden_;
};

} // namespace qm
