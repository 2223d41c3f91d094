#pragma once

#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/furniture/FurnitureInteractionUI.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/FurnitureSystem.hpp"
#include "game/furniture/PlacingMode.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/core/Layers.hpp"
#include "game/player/PlayerController.hpp"
#include "game/store/SaveController.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/Camera.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace qm::test {

// Catalog pieces the tests move around.
constexpr int kOakShelf = 1;
constexpr int kRadio = 9;
constexpr int kComputer = 10;
constexpr int kCheckout = 11;
constexpr int kTrashCan = 13;

// Long enough for the preview to reach where the camera looks and for any flight or sinking to end.
constexpr float kPieceSettle = 1.0f;

// Points the view from eye at target: the player's own view when the scene has a player (its
// body stands under the eye), else the test camera.
inline void Look(TestScene& game, glm::vec3 eye, glm::vec3 target) {
    PlayerController* player = PlayerController::Instance();
    if (player == nullptr) {
        game.Look(eye, target);
        return;
    }
    const glm::vec3 d = target - eye;
    const float yaw = glm::degrees(std::atan2(-d.x, -d.z));
    const float pitch = glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))));
    const float eyeHeight = RealLayout().Tuning("PlayerController", "eyeHeight", 1.6f);
    player->SetPositionAndRotation(eye - glm::vec3(0.0f, eyeHeight, 0.0f), {pitch, yaw, 0.0f});
}

// Looks from eye at a point and waits for the preview to get there.
inline void AimAt(TestScene& game, glm::vec3 eye, glm::vec3 target) {
    Look(game, eye, target);
    game.RunFor(kPieceSettle);
}

// The furniture system and a pair of hands on the camera, made here while the store scene does
// not make them itself.
inline void EnsureFurnitureSystem(TestScene& game) {
    Scene& scene = game.GetScene();
    if (Camera::Main(scene) == nullptr) {
        Look(game, {6.0f, 1.6f, 6.0f}, {6.0f, 1.6f, 5.0f});
    }
    if (HoldController::Instance() == nullptr) {
        Transform& eye = Camera::Main(scene)->GetTransform();
        GameObject& hand = scene.CreateObject("TestHand", &eye);
        hand.GetTransform().SetLocalPosition({0.0f, -0.35f, -0.6f});
        HoldController::Settings settings;
        settings.holderTransform = &hand.GetTransform();
        settings.mainCamTransform = &eye;
        settings.interactionLayer = FurnitureInteraction::kPlaceableLayers;
        scene.CreateObject("TestHold").AddComponent<HoldController>(settings);
    }
    if (FurnitureManager::Instance() == nullptr) {
        BuildFurnitureSystem(scene, RealCatalog(), RealLayout());
    }
}

// The first piece the new game stood in the scene with that ID.
inline Furniture& ScenePiece(int furnitureID) {
    for (Furniture* piece : FurnitureManager::Instance()->DefaultFurniture()) {
        if (piece->FurnitureID() == furnitureID) {
            return *piece;
        }
    }
    ADD_FAILURE() << "no scene piece " << furnitureID;
    return *FurnitureManager::Instance()->DefaultFurniture().front();
}

// A piece standing placed where it is put, as the saved game would bring it back.
inline Furniture& PlacedPiece(int furnitureID, glm::vec3 pos, float yawDegrees = 0.0f) {
    const glm::quat rot = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    Furniture* piece = FurnitureGenerator::Instance()->SpawnFurniture(furnitureID, pos, rot);
    EXPECT_NE(piece, nullptr);
    piece->GetFurnitureData();
    return *piece;
}

// The player lifts the piece: looked at and held, as the dispatcher does it.
inline void Lift(Furniture& piece) {
    InteractionController& dispatcher = *InteractionController::Instance();
    dispatcher.SetInteractable(&piece);
    dispatcher.Interact(InteractType::Hold);
    ASSERT_EQ(FurnitureInteraction::Instance()->MovedFurniture(), &piece);
}

inline FurnitureInteraction& Mode() {
    return *FurnitureInteraction::Instance();
}

inline FurnitureInteractionUI& Buttons() {
    return *FurnitureInteractionUI::Instance();
}

inline const SharedList<std::shared_ptr<FurnitureData>>& SavedFurniture() {
    return SaveController::Instance()->Progression.FurnitureDataList;
}

inline int SavedCount(int furnitureID) {
    int n = 0;
    for (const auto& record : *SavedFurniture()) {
        n += record->furnitureID == furnitureID ? 1 : 0;
    }
    return n;
}

} // namespace qm::test
