/*
 * Builds the cart window once, hidden, and keeps it in step with the ComputerStoreController
 * through events. Button presses go to the controller, which reports back through OnCartUpdated,
 * OnCartCleared and OnPurchased; only then are the rows, the total or the visibility changed. The
 * rows form a list that grows but does not shrink, with shownRows_ marking how many at its front
 * are in use. Opening and closing are fades on the same panel, so each cancels the other before it
 * starts.
 */
#include "game/computer/CartTabUI.hpp"

#include "game/computer/CartItemSingleUI.hpp"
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
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
using PortalWidgets::Place;
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.45f};

// Linear search in which the first record with the ID wins. The result points into the list
// itself, so it holds only while that vector is left unchanged; an unknown ID gives null.
template <typename T>
const T* FindByID(const std::vector<T>& list, int id) {
    for (const T& record : list) {
        if (record.ID == id) {
            return &record;
        }
    }
    return nullptr;
}
// The window starts right of the store level panel at the top left (which ends 390 from the
// left edge), so the panel never lies over the dialog's title; its right edge and buttons stay.
constexpr glm::vec2 kWindowSize{1170.0f, 860.0f};
constexpr glm::vec2 kWindowOffset{35.0f, -30.0f};
} // namespace

void CartTabUI::Awake() {
    panel_ = &parent_.AddChild<FadeGroup>("CartTab");
    panel_->StretchToParent();
    auto& shade = panel_->AddChild<Image>("Shade");
    shade.StretchToParent();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true); // the shop behind the cart takes no touches
    Image& window = PortalWidgets::AddPanel(*panel_, "Window", {{0.5f, 0.5f}, kWindowOffset, kWindowSize});
    window.SetColor({ScreenStyle::Panel.r, ScreenStyle::Panel.g, ScreenStyle::Panel.b, 1.0f});
    PortalWidgets::AddText(window, "Title", "Cart", {{0.0f, 1.0f}, {40.0f, -24.0f}, {400.0f, 70.0f}},
                           ScreenStyle::TitleSize, true);
    list_ = &window.AddChild<ScrollPanel>("Lines");
    list_->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on opposite corners this is a difference from the window's size: 1170 - 80
    // = 1090 wide and 860 - 260 = 600 high, which leaves room for the title and the bottom
    // buttons.
    list_->SetSize({-80.0f, -260.0f});
    list_->SetAnchoredPosition({0.0f, 10.0f});
    totalText_ =
        &PortalWidgets::AddText(window, "Total", "$0.00", {{0.0f, 0.0f}, {40.0f, 30.0f}, {400.0f, 80.0f}},
                                ScreenStyle::MoneySize, true);
    BuildButtons();
    panel_->SetActive(false);
}

void CartTabUI::BuildButtons() {
    // Looked up by name and dereferenced at once, so Awake must have added the window under
    // exactly this name before calling here.
    Widget& window = *panel_->Find("Window");
    closeButton_ =
        &PortalWidgets::AddButton(window, "Close", "X", {{1.0f, 1.0f}, {-24.0f, -24.0f}, {80.0f, 80.0f}});
    buyButton_ =
        &PortalWidgets::AddButton(window, "Buy", "Buy", {{1.0f, 0.0f}, {-40.0f, 30.0f}, {200.0f, 84.0f}});
    voucherButton_ = &PortalWidgets::AddButton(window, "Voucher", "25% off (Watch Ad)",
                                               {{1.0f, 0.0f}, {-260.0f, 30.0f}, {360.0f, 84.0f}});
    clearButton_ = &PortalWidgets::AddButton(window, "Clear", "Clear",
                                             {{1.0f, 0.0f}, {-640.0f, 30.0f}, {180.0f, 84.0f}});
}

void CartTabUI::Start() {
    subscriptions_.push_back(closeButton_->OnClick.Subscribe([this] {
        Cue(GetScene(), AudioName::ButtonClick);
        Close();
    }));
    // The close button is wired before this check, so the panel can still be closed when there is
    // no cart controller.
    ComputerStoreController* cart = ComputerStoreController::Instance();
    if (cart == nullptr) {
        return;
    }
    subscriptions_.push_back(buyButton_->OnClick.Subscribe([cart] { cart->Purchase(); }));
    subscriptions_.push_back(voucherButton_->OnClick.Subscribe([cart] { cart->ApplyVoucher(); }));
    subscriptions_.push_back(clearButton_->OnClick.Subscribe([cart] { cart->ClearCart(true); }));
    subscriptions_.push_back(cart->OnCartUpdated.Subscribe([this, cart] { CartUpdated(*cart); }));
    subscriptions_.push_back(cart->OnCartCleared.Subscribe([this] { CartCleared(); }));
    subscriptions_.push_back(cart->OnPurchased.Subscribe([this] { Close(); }));
}

void CartTabUI::Open() {
    Scheduler& scheduler = GetScene().GetScheduler();
    // A fade-out still under way would otherwise finish after this and switch the reopened panel
    // off.
    scheduler.CancelTarget(panel_);
    panel_->SetActive(true);
    panel_->SetAlpha(0.0f);
    panel_->FadeTo(scheduler, 1.0f, kFadeSeconds);
}

void CartTabUI::Close() {
    // A panel that is already hidden is left alone. One that is still fading out counts as active,
    // so a second call starts its fade again.
    if (!panel_->ActiveSelf()) {
        return;
    }
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(panel_);
    FadeGroup* panel = panel_;
    panel_->FadeTo(scheduler, 0.0f, kFadeSeconds).OnComplete([panel] { panel->SetActive(false); });
}

bool CartTabUI::IsOpen() const {
    // Stays true during the 0.2 seconds of the closing fade, because the panel is switched off
    // only when the fade completes.
    return panel_ != nullptr && panel_->ActiveSelf();
}

// Gives an empty string when the catalog has no record for the line's ID, so such a line still
// gets a row, but without a name.
std::string CartTabUI::LineName(const CartProductQuantity& line) const {
    switch (line.productType) {
    case CartProduct::PRODUCT: {
        const ProductSO* product = FindByID(catalog_.productList, line.productID);
        if (product == nullptr) {
            return {};
        }
        const GridLayout* layout = product->GridLayoutInBox(line.boxSize);
        // A product with no layout for this box size is shown with 0 pieces per box.
        const int perBox = layout != nullptr ? layout->productCount : 0;
        return FormatText("{0} {1} ({2})", {std::string_view(product->productName),
                                            std::string_view(product->productType), perBox});
    }
    case CartProduct::FURNITURE: {
        const FurnitureSO* furniture = FindByID(catalog_.furnitureList, line.productID);
        return furniture == nullptr ? std::string() : furniture->furnitureName + " " + furniture->typeName;
    }
    case CartProduct::BOX:
        return FormatText("Zmazon {0}", {ToString(line.boxSize)});
    }
    return {};
}

CartItemSingleUI& CartTabUI::RowAt(std::size_t index) {
    // Adds rows until the index exists, so a row's position in rows_ matches the order in which it
    // was added to the scroll panel.
    while (rows_.size() <= index) {
        rows_.push_back(&list_->AddRow<CartItemSingleUI>("Line", CartItemSingleUI::kHeight, GetScene()));
    }
    return *rows_[index];
}

void CartTabUI::CartUpdated(const ComputerStoreController& cart) {
    const auto& lines = cart.GetCartItemsList();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CartItemSingleUI& row = RowAt(i);
        row.SetActive(true);
        row.SetInfo(LineName(*lines[i]), lines[i]->quantity, cart.LineCost(*lines[i]), *lines[i]);
    }
    // Hides what is left over from a longer cart: going from five lines to three refills rows 0 to
    // 2 and hides 3 and 4.
    for (std::size_t i = lines.size(); i < rows_.size(); ++i) {
        rows_[i]->SetActive(false);
    }
    shownRows_ = lines.size();
    // Each shown row counts for its height plus 12, so three lines give 3 * 112 = 336.
    list_->SetContentHeight(static_cast<float>(shownRows_) * (CartItemSingleUI::kHeight + 12.0f));
    totalText_->SetText(FormatText("${0:0.00}", {cart.GetCartTotalCost()}));
}

void CartTabUI::CartCleared() {
    // The rows stay in rows_, hidden, so the next update can fill them again.
    for (CartItemSingleUI* row : rows_) {
        row->SetActive(false);
    }
    shownRows_ = 0;
    list_->SetContentHeight(0.0f);
    totalText_->SetText("$0.00");
}

std::vector<CartItemSingleUI*> CartTabUI::Rows() const {
    // shownRows_ cannot exceed the size of rows_, since CartUpdated calls RowAt for each line
    // before setting it.
    return {rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(shownRows_)};
}

void CartTabUI::OnDestroy() {
    // Dropped first so that no button or cart event can call into this component once it is being
    // torn down.
    subscriptions_.clear();
    if (panel_ != nullptr) {
        GetScene().GetScheduler().CancelTarget(panel_);
    }
}

} // namespace qm
