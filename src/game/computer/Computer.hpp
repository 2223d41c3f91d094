#pragma once

#include "game/furniture/Furniture.hpp"

#include <glm/glm.hpp>

namespace qm {

// The store computer: a piece of furniture with a screen. A tap opens the order portal (the PC
// mode); a hold lifts it like any other piece.
class Computer : public Furniture {
public:
    static constexpr const char* kComputerInteractionText = "Tap to access PC";
    // Where the player stands after leaving, in the computer's own frame: a step in front of
    // its screen side (+z), looking down at its top.
    static constexpr glm::vec3 kLeaveOffset{0.0f, 0.0f, 1.0f};
    static constexpr float kLeavePitch = -30.0f;

    explicit Computer(const Settings& settings) : Furniture(settings) {}

    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kComputerInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Both; }
    // Reading or writing the record registers the computer: the scene's pieces are only read,
    // saved and delivered ones are written.
    const std::shared_ptr<FurnitureData>& GetFurnitureData() override;
    void SetFurnitureData(std::shared_ptr<FurnitureData> data) override;
    void Discard() override;

    // Closes the screen view and puts the player at the leave point.
    void Leave();

    glm::vec3 LeavePosition() const;
    // Pitch and yaw in degrees, as PlayerController::SetPositionAndRotation takes them.
    glm::vec3 LeaveEulerAngles() const;
    bool ScreenViewShown() const { return screenViewShown_; }

protected:
    void OnPoolReset() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    bool screenViewShown_ = false;
    bool registered_ = false;
    bool discarding_ = false;
};

} // namespace qm
