#pragma once

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/boxes/BoxSystem.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureTemplates.hpp"
#include "game/player/HoldController.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm::test {

// The furniture generator racks are rebuilt with, the box system and a pair of hands, made here
// while the store scene does not make them itself (in the order the store needs them).
inline void EnsureFurnitureGenerator(Scene& scene) {
    if (FurnitureGenerator::Instance() == nullptr) {
        RegisterFurnitureTemplates(scene, RealCatalog());
        scene.CreateObject("FurnitureGenerator")
            .AddComponent<FurnitureGenerator>(RealLayout().points.deliveryPoint);
    }
}

inline void EnsureBoxSystem(TestScene& game) {
    Scene& scene = game.GetScene();
    if (BoxManager::Instance() == nullptr) {
        RegisterBoxSystemTemplates(scene, RealCatalog());
        EnsureFurnitureGenerator(scene);
        BuildBoxSystem(scene, RealCatalog(), *SaveController::Instance());
    }
    EnsureFurnitureGenerator(scene);
    if (HoldController::Instance() == nullptr) {
        GameObject& eye = scene.CreateObject("TestEye");
        GameObject& hand = scene.CreateObject("TestHand", &eye.GetTransform());
        HoldController::Settings settings;
        settings.holderTransform = &hand.GetTransform();
        settings.mainCamTransform = &eye.GetTransform();
        scene.CreateObject("TestHold").AddComponent<HoldController>(settings);
    }
}

inline const ProductSO& ProductWithID(int id) {
    const ProductSO* product = IDManager::Instance()->GetProductFromID(id);
    EXPECT_NE(product, nullptr) << "product " << id;
    return *product;
}

// A box of the product as a delivery makes it, at the delivery point.
inline Box& DeliverBox(BoxSize size, int productID) {
    Box* box = BoxGenerator::Instance()->SpawnBox(size);
    EXPECT_NE(box, nullptr);
    box->Setup(productID == -1 ? nullptr : &ProductWithID(productID), false);
    return *box;
}

inline SharedList<std::shared_ptr<BoxData>> SavedLooseBoxes() {
    return SaveController::Instance()->Progression.BoxDataList;
}

// Long enough for any lid movement or flight to end.
constexpr float kSettle = 1.0f;

} // namespace qm::test
