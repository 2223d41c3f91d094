#pragma once

#include "game/core/AudioName.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/store/CatalogLoader.hpp"
#include "platform/Scheduler.hpp"

#include <glm/glm.hpp>
#include <vector>

namespace qm {

class Camera;
class ClipPlayer;
class GameObject;
class Product;
class Transform;

// The workbench: a piece of furniture where surplus cards are packed into a bundle box. A tap
// sits the player at it with its own view; a hold lifts it like any other piece.
class Workbench : public Furniture {
public:
    static constexpr const char* kWorkbenchInteractionText = "Tap to bundle cards";
    static constexpr int BundleBoxProductID = CatalogLoader::kBundleProductID;
    static constexpr const char* kPackClip = "Pack";
    // When the packing prop's cues sound, in seconds from the start of the packing.
    static constexpr float kLidDownSeconds = 1.05f;
    static constexpr float kFirstCardSeconds = 1.65f;
    static constexpr float kCardStepSeconds = 0.083f;
    static constexpr int kCardCues = 5;
    static constexpr float kTapedSeconds = 2.8f;
    // The player stands up looking down at the bench top.
    static constexpr float kLeavePitch = -30.0f;

    // The parts made with the piece; any may be missing on a bare piece.
    struct Points {
        GameObject* viewCamera = nullptr;             // on while the player works here
        Transform* leaveTransform = nullptr;          // where the player stands up
        Transform* bundleBoxSpawnTransform = nullptr; // where a new bundle box appears
        GameObject* packingProp = nullptr;            // the carton shown while packing
        ClipPlayer* bundleBoxAnimation = nullptr;     // the carton's packing clip
    };

    Workbench(const Settings& settings, Points points);

    InteractType GetInteractType() const override { return InteractType::Both; }
    std::string GetInteractionText() const override { return kWorkbenchInteractionText; }
    // A tap sits the player at the bench (its view on); a hold lifts it as furniture.
    bool Interact(InteractType interactType) override;

    // Plays the packing and its cues, and takes a new bundle box from the pool at the spawn
    // point, hidden and unlit, for the caller to fill and hand over; nullptr (and nothing
    // plays) when no box can be made.
    Product* BundleCards();
    // The view and the carton off, the player standing at the leave point.
    void Leave();

    bool ViewShown() const { return viewShown_; }
    bool PackingShown() const;
    glm::vec3 LeavePosition() const;
    // Pitch and yaw in degrees, as PlayerController::SetPositionAndRotation takes them.
    glm::vec3 LeaveEulerAngles() const;
    const Points& GetPoints() const { return points_; }

protected:
    void OnPoolReset() override;

private:
    void SetCameraView(bool on);
    void PlayPacking();
    void StopPacking();
    void CueLater(float seconds, AudioName cue);

    Points points_;
    Camera* playerCamera_ = nullptr; // switched off while the bench's view is on
    bool viewShown_ = false;
    std::vector<TweenId> cues_;
};

} // namespace qm
