#pragma once

#include "game/computer/BoxPurchaseSingleUI.hpp"
#include "game/computer/CartItemSingleUI.hpp"
#include "game/computer/CartTabUI.hpp"
#include "game/computer/Computer.hpp"
#include "game/computer/ComputerCanvasUI.hpp"
#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/ComputerInteractionUI.hpp"
#include "game/computer/ComputerManager.hpp"
#include "game/computer/FurniturePurchaseSingleUI.hpp"
#include "game/computer/LicensePurchaseSingleUI.hpp"
#include "game/computer/ManageTabUI.hpp"
#include "game/computer/OrderPortalUI.hpp"
#include "game/computer/PanelTabUI.hpp"
#include "game/computer/ProductPurchaseSingleUI.hpp"
#include "game/computer/RecyclableProductScroller.hpp"
#include "game/computer/StoreTabUI.hpp"
#include "game/ordering/ComputerStoreController.hpp"
#include "game/ordering/LicenseController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm::test {

// The store's computer, walked up to and used as a player does.
class ComputerFixture : public ::testing::Test {
public:
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kBooted =
        ComputerCanvasUI::kBootSeconds + ComputerCanvasUI::kScreenSaverFadeSeconds + 0.1f;

    Computer& StoreComputer() const { return *ComputerManager::Instance()->GetAvailableComputer(); }

    // Stands in front of the computer's screen, looking at it.
    void WalkUpToComputer() {
        const glm::vec3 at = StoreComputer().GetTransform().Position();
        game.Look(at + glm::vec3(0.0f, kEyeHeight, 1.4f), at + glm::vec3(0.0f, 0.8f, 0.0f));
        game.RunFor(0.2f);
        ASSERT_EQ(InteractionController::Instance()->GetInteractableObject(), &StoreComputer());
    }

    // Taps the computer and waits until the portal is up.
    void OpenPortal() {
        WalkUpToComputer();
        game.TapCentre();
        ASSERT_TRUE(Pc().InteractionEnabled());
        game.RunFor(kBooted);
        ASSERT_TRUE(Screen().IsPortalShown());
    }

    void Leave() { ASSERT_TRUE(game.PressEnabled(ComputerInteractionUI::Instance()->LeaveButton())); }

    static ComputerInteraction& Pc() { return *ComputerInteraction::Instance(); }
    static ComputerCanvasUI& Screen() { return *ComputerCanvasUI::Instance(); }
    static OrderPortalUI& Portal() { return *OrderPortalUI::Instance(); }
    static StoreTabUI& Shop() { return *StoreTabUI::Instance(); }
    static ManageTabUI& Manage() { return *ManageTabUI::Instance(); }
    static CartTabUI& CartPanel() { return *CartTabUI::Instance(); }
    static RecyclableProductScroller& Products() { return *RecyclableProductScroller::Instance(); }
    static ComputerStoreController& Cart() { return *ComputerStoreController::Instance(); }
    static float Money() { return MoneyController::Instance()->Money(); }

    // The cell at a display position, brought into view.
    static ProductPurchaseSingleUI& Cell(int index) {
        ProductPurchaseSingleUI* cell = Products().CellAt(index);
        EXPECT_NE(cell, nullptr) << "no cell " << index;
        return *cell;
    }

    // Display positions of a product's cells, in order.
    static std::vector<int> PositionsOf(int productID) {
        std::vector<int> at;
        const auto& order = Products().ProductIDAndBoxSizeRearrangedList();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i].ID == productID) {
                at.push_back(static_cast<int>(i));
            }
        }
        return at;
    }

    // A row of one of the portal's lists, dragged into view as a player scrolls to it.
    template <typename Row>
    Row& Shown(Row& row) {
        game.ScrollIntoView(row);
        return row;
    }

    // Presses a portal button once it has slid or faded in, as a player waits for it.
    void PressWhenShown(const Button& button) {
        ASSERT_TRUE(game.WaitUntilReachable(button));
        ASSERT_TRUE(game.PressEnabled(button));
    }

    // Opens a tab of the portal, or a sub-tab of its shop, and waits while its panel slides in.
    void OpenTab(const Button& tab) {
        ASSERT_TRUE(game.PressEnabled(tab));
        game.RunFor(OrderPortalUI::kSeconds + 0.05f);
    }
    void OpenSubTab(StoreTabUI::Tab tab) { OpenTab(Shop().SubTab(tab).GetButton()); }

    // Whether a toast said this since the given count of toasts.
    bool ToastSince(std::size_t count, const std::string& message) const {
        const auto& toasts = game.Toasts();
        for (std::size_t i = count; i < toasts.size(); ++i) {
            if (toasts[i].message == message) {
                return true;
            }
        }
        return false;
    }

    LicensePurchaseSingleUI& LicenseRow(int licenseID) {
        for (LicensePurchaseSingleUI* row : Manage().LicenseRows()) {
            if (row->License().ID == licenseID) {
                return Shown(*row);
            }
        }
        ADD_FAILURE() << "no license row " << licenseID;
        return *Manage().LicenseRows().front();
    }

    FurniturePurchaseSingleUI& FurnitureRow(int furnitureID) {
        for (FurniturePurchaseSingleUI* row : Shop().FurnitureRows()) {
            if (row->Furniture().ID == furnitureID) {
                return Shown(*row);
            }
        }
        ADD_FAILURE() << "no furniture row " << furnitureID;
        return *Shop().FurnitureRows().front();
    }

    static int CartQuantity(CartProduct kind, int id, BoxSize size) {
        for (const auto& line : Cart().GetCartItemsList()) {
            if (line->productType == kind && line->productID == id && line->boxSize == size) {
                return line->quantity;
            }
        }
        return 0;
    }

    TestScene game;
};

} // namespace qm::test
