#include "game/computer/Computer.hpp"

#include "game/computer/ComputerManager.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "platform/Transform.hpp"

#include <cmath>

namespace qm {

bool Computer::Interact(InteractType interactType) {
    if (interactType == InteractType::Tap) {
        SetInteractionType(InteractionType::Computer);
        screenViewShown_ = true;
        return true;
    }
    SetInteractionType(InteractionType::Furniture);
    if (!Furniture::Interact(interactType)) {
        return false;
    }
    // The piece the move mode handles is this very object; the dispatcher only needs telling
    // when it was pointed at something else (the overlay's shortcut).
    InteractionController* dispatcher = InteractionController::Instance();
    if (dispatcher != nullptr && dispatcher->GetInteractableObject() != this) {
        dispatcher->SetInteractable(this);
    }
    return true;
}

const std::shared_ptr<FurnitureData>& Computer::GetFurnitureData() {
    Register();
    return Furniture::GetFurnitureData();
}

void Computer::SetFurnitureData(std::shared_ptr<FurnitureData> data) {
    Furniture::SetFurnitureData(std::move(data));
    Register();
}

void Computer::Discard() {
    // Unregistered first: discarding the last computer makes a replacement arrive, and the
    // shortcut must find that one rather than this one.
    Unregister();
    discarding_ = true;
    Furniture::Discard();
    discarding_ = false;
}

void Computer::Leave() {
    screenViewShown_ = false;
    if (PlayerController* player = PlayerController::Instance()) {
        player->SetPositionAndRotation(LeavePosition(), LeaveEulerAngles());
    }
}

glm::vec3 Computer::LeavePosition() const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * kLeaveOffset;
}

glm::vec3 Computer::LeaveEulerAngles() const {
    // Facing back along the offset, towards the screen.
    const glm::vec3 towards = GetTransform().Rotation() * -kLeaveOffset;
    const float yaw = glm::degrees(std::atan2(-towards.x, -towards.z));
    return {kLeavePitch, yaw, 0.0f};
}

void Computer::Register() {
    if (registered_ || discarding_) {
        return;
    }
    if (ComputerManager* manager = ComputerManager::Instance()) {
        manager->AddComputer(*this);
        registered_ = true;
    }
}

void Computer::Unregister() {
    if (ComputerManager* manager = ComputerManager::Instance()) {
        manager->RemoveComputer(*this);
    }
    registered_ = false;
}

void Computer::OnPoolReset() {
    Furniture::OnPoolReset();
    Unregister();
    screenViewShown_ = false;
}

void Computer::OnDestroy() {
    Unregister();
}

} // namespace qm
