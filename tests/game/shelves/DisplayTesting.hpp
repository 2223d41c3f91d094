#pragma once

#include "game/boxes/BoxTesting.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/DisplaySystem.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"

#include <vector>

namespace qm::test {

constexpr int kOakShelfID = 1;
constexpr int kGlassDisplayID = 6;
constexpr int kSnack = 3; // a shelf product, 32 to a slot
constexpr int kFizzy = 4; // a fridge product, 36 to a slot
constexpr int kShelfPlaces = 32;

// The display role and manager, made here while the store scene does not make them itself
// (registered after the scene's own pieces were made, so only pieces spawned later carry it).
inline void EnsureDisplaySystem(TestScene& game) {
    EnsureBoxSystem(game);
    if (DisplayManager::Instance() == nullptr) {
        RegisterDisplayParts(game.GetScene(), RealCatalog());
        BuildDisplaySystem(game.GetScene());
        game.Frame();
    }
}

// The displays here are the tests' own: the store starts without its default ones.
class DisplayFixture : public ::testing::Test {
protected:
    void SetUp() override { EnsureDisplaySystem(game); }

    static TestScene::Options WithoutDefaultDisplays() {
        TestScene::Options options;
        options.editLayout = [](StoreLayout& layout) {
            std::erase_if(layout.defaultFurniture, [](const auto& piece) { return piece.display; });
        };
        return options;
    }

    DisplayManager& Manager() { return *DisplayManager::Instance(); }

    // A display spawned and placed, as one standing in a new store is.
    Display& PlacedDisplay(int furnitureID = kOakShelfID, glm::vec3 at = {3.0f, 0.0f, 3.0f}) {
        Display& display = SpawnDisplay(furnitureID, at);
        Manager().AddDisplay(display.GetDisplayData());
        game.Frame();
        return display;
    }

    Display& SpawnDisplay(int furnitureID = kOakShelfID, glm::vec3 at = {3.0f, 0.0f, 3.0f}) {
        Furniture* piece =
            FurnitureGenerator::Instance()->SpawnFurniture(furnitureID, at, glm::identity<glm::quat>());
        EXPECT_NE(piece, nullptr);
        Display* display = piece->Object().GetComponent<Display>();
        EXPECT_NE(display, nullptr);
        return *display;
    }

    // A manager of its own, given the scene's default displays, for a store that is new or not.
    DisplayManager& BuildManager(std::vector<Display*> defaults, bool newStore) {
        // The scene started long ago; a new store is one whose save has never started.
        SaveController::Instance()->Progression.IsNew = newStore;
        auto& manager = game.GetScene()
                            .CreateObject("DisplayManager")
                            .AddComponent<DisplayManager>(defaults, SaveController::Instance());
        game.Frame();
        return manager;
    }

    Product& Item(int productID) {
        Product* item = TakeProductItem(game.GetScene(), ProductWithID(productID),
                                        game.GetScene().CreateObject("Hand").GetTransform());
        EXPECT_NE(item, nullptr);
        return *item;
    }

    void Fill(DisplaySlot& slot, int productID, int count) {
        for (int k = 0; k < count; ++k) {
            slot.AddProduct(Item(productID), false);
        }
    }

    TestScene game{WithoutDefaultDisplays()};
};

} // namespace qm::test
