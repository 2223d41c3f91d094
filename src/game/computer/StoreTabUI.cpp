/*
 * Builds the store page, a top bar over three sub-tabs, and keeps its totals in step with the
 * cart. The build steps in Awake depend on their order: the sub-tabs look up the bar's buttons by
 * name, and the furniture rows go into a scroll panel made with the sub-tabs. Start then connects
 * clicks and cart events, and the subscriptions live in one list until OnDestroy. Switching tabs
 * closes the current panel and opens the new one, so both animate together.
 */
#include "game/computer/StoreTabUI.hpp"

#include "game/computer/BoxPurchaseSingleUI.hpp"
#include "game/computer/CartTabUI.hpp"
#include "game/computer/FurniturePurchaseSingleUI.hpp"
#include "game/computer/PortalWidgets.hpp"
#include "game/computer/ScrollPanel.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/ordering/ComputerStoreController.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollList.hpp"

namespace qm {

namespace {
constexpr float kTopBar = 110.0f;
// This is 12 more than PurchaseRowUI::kHeight, matching the default spacing of ScrollPanel.
constexpr float kProductRow = 142.0f;
constexpr glm::vec4 kCaption{0.7f, 0.78f, 0.9f, 1.0f};

// Shared by the Cart and Buy buttons, which both lead to the cart tab.
void OpenCart(Scene& scene) {
    if (CartTabUI* cart = CartTabUI::Instance()) {
        cart->Open();
    }
    Cue(scene, AudioName::ButtonClick);
}
} // namespace

void StoreTabUI::Awake() {
    BuildTopBar();
    BuildSubTabs();
    BuildFurnitureRows();
}

void StoreTabUI::BuildTopBar() {
    using PortalWidgets::AddButton;
    // With "Button" appended these become the widget names BuildSubTabs searches for, so a change
    // here has to be made there too.
    const char* names[] = {"Products", "Furniture", "Decor"};
    for (int i = 0; i < 3; ++i) {
        // Buttons 236 wide in steps of 250 start at 24, 274 and 524, with 14 between them.
        AddButton(panel_, std::string(names[i]) + "Button", names[i],
                  {{0.0f, 1.0f}, {24.0f + static_cast<float>(i) * 250.0f, -20.0f}, {236.0f, 76.0f}});
    }
    // The right-hand group is measured leftwards from the right edge: Buy covers 24 to 174, Cart
    // 188 to 358, and Clear starts at 372, again with gaps of 14.
    buyButton_ = &AddButton(panel_, "BuyButton", "Buy", {{1.0f, 1.0f}, {-24.0f, -20.0f}, {150.0f, 76.0f}});
    cartButton_ =
        &AddButton(panel_, "CartButton", "Cart", {{1.0f, 1.0f}, {-188.0f, -20.0f}, {170.0f, 76.0f}});
    clearButton_ =
        &AddButton(panel_, "ClearButton", "Clear", {{1.0f, 1.0f}, {-372.0f, -20.0f}, {150.0f, 76.0f}});
    // As a child of the cart button the count moves with it; the positive offset pushes it 14 past
    // the button's right edge and 18 above its top, like a badge.
    totalCountText_ = &PortalWidgets::AddText(*cartButton_, "Count", "0",
                                              {{1.0f, 1.0f}, {14.0f, 18.0f}, {52.0f, 44.0f}}, 26.0f, true);
    totalCountText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    PortalWidgets::AddText(panel_, "TotalCaption", "Total",
                           {{1.0f, 1.0f}, {-540.0f, -14.0f}, {220.0f, 36.0f}}, 24.0f)
        .SetColor(kCaption);
    totalCostText_ =
        &PortalWidgets::AddText(panel_, "TotalCost", "$0", {{1.0f, 1.0f}, {-540.0f, -48.0f}, {220.0f, 50.0f}},
                                ScreenStyle::ButtonSize, true);
}

ScrollPanel& StoreTabUI::AddScrollPanel(Widget& parent) {
    auto& list = parent.AddChild<ScrollPanel>("List");
    list.StretchToParent(8.0f);
    return list;
}

void StoreTabUI::BuildSubTabs() {
    auto& area = panel_.AddChild<Widget>("SubTabArea");
    area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.SetPivot({0.5f, 0.0f});
    // Under stretched anchors a negative size is a margin. The width loses 16 on each side; the
    // height loses 126, of which 16 lie below the area, leaving the 110 of kTopBar free above.
    area.SetSize({-32.0f, -kTopBar - 16.0f});
    area.SetAnchoredPosition({0.0f, 16.0f});
    // Closing panels slide up by PanelTabUI::kHiddenY, and without clipping they would pass over
    // the top bar.
    area.SetClipsChildren(true);
    Scheduler& scheduler = GetScene().GetScheduler();
    const char* names[] = {"ProductsTab", "FurnituresTab", "DecorsTab"};
    const char* buttons[] = {"ProductsButton", "FurnitureButton", "DecorButton"};
    for (int i = 0; i < 3; ++i) {
        auto& sub = area.AddChild<FadeGroup>(names[i]);
        sub.StretchToParent();
        subTabs_.push_back(std::make_unique<PanelTabUI>(*panel_.FindAs<Button>(buttons[i]), sub, scheduler));
    }
    productList_ = &subTabs_[0]->Panel().AddChild<ScrollList>("ProductList");
    productList_->StretchToParent(8.0f);
    productList_->SetRowHeight(kProductRow);
    furnituresContent_ = &AddScrollPanel(subTabs_[1]->Panel());
    decorsContent_ = &AddScrollPanel(subTabs_[2]->Panel());
    for (std::size_t i = 0; i < subTabs_.size(); ++i) {
        // Sets the starting state without animation. OpenTab later closes whichever tab
        // currentTab_ names, so its initial value has to agree with the one opened here.
        subTabs_[i]->SetOpenAtOnce(i == 0);
    }
}

void StoreTabUI::BuildFurnitureRows() {
    for (const FurnitureSO& furniture : catalog_.furnitureList) {
        furnitureRows_.push_back(&furnituresContent_->AddRow<FurniturePurchaseSingleUI>(
            "Furniture", PurchaseRowUI::kHeight, GetScene(), furniture));
    }
    PortalWidgets::AddText(furnituresContent_->AddRow<Widget>("BoxesCaption", 60.0f), "Text", "Empty boxes",
                           {{0.0f, 0.5f}, {12.0f, 0.0f}, {600.0f, 56.0f}}, ScreenStyle::ButtonSize, true);
    // The cast needs the BoxSize values to run from 0 to kBoxSizeCount - 1 without gaps.
    for (int size = 0; size < kBoxSizeCount; ++size) {
        boxRows_.push_back(&furnituresContent_->AddRow<BoxPurchaseSingleUI>(
            "Box", PurchaseRowUI::kHeight, GetScene(), static_cast<BoxSize>(size)));
    }
}

void StoreTabUI::Start() {
    for (std::size_t i = 0; i < subTabs_.size(); ++i) {
        // The position in subTabs_ is used as the Tab value, so the build order in BuildSubTabs
        // must follow the enum.
        const Tab tab = static_cast<Tab>(i);
        subscriptions_.push_back(subTabs_[i]->GetButton().OnClick.Subscribe([this, tab] { OpenTab(tab); }));
    }
    subscriptions_.push_back(cartButton_->OnClick.Subscribe([this] { OpenCart(GetScene()); }));
    subscriptions_.push_back(buyButton_->OnClick.Subscribe([this] { OpenCart(GetScene()); }));
    ComputerStoreController* cart = ComputerStoreController::Instance();
    // With no cart controller the tabs, Cart and Buy are already connected; Clear and the totals
    // are left out.
    if (cart == nullptr) {
        return;
    }
    subscriptions_.push_back(clearButton_->OnClick.Subscribe([cart] { cart->ClearCart(true); }));
    subscriptions_.push_back(cart->OnCartUpdated.Subscribe([this, cart] { ShowCartTotals(*cart); }));
    subscriptions_.push_back(cart->OnCartCleared.Subscribe([this] {
        totalCountText_->SetText("0");
        totalCostText_->SetText("$0");
    }));
}

void StoreTabUI::OpenTab(Tab tab) {
    Cue(GetScene(), AudioName::ButtonClick);
    // The click sounds even for the tab already open, but returning here keeps its panel from
    // sliding in again.
    if (tab == currentTab_) {
        return;
    }
    SubTab(currentTab_).CloseTab();
    SubTab(tab).OpenTab();
    currentTab_ = tab;
}

void StoreTabUI::ShowCartTotals(const ComputerStoreController& cart) {
    totalCountText_->SetText(FormatText("{0}", {cart.GetTotalCountOfItemsInCart()}));
    totalCostText_->SetText(FormatText("${0:0.00}", {cart.GetCartTotalCost()}));
}

void StoreTabUI::OnDestroy() {
    // The click and cart handlers use this object, so they are dropped before it goes away.
    subscriptions_.clear();
}

} // namespace qm
