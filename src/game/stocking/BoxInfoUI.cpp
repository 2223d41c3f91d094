/*
 * Shows the picture, name and item count of the box the player looks at. Awake builds the panel
 * hidden and Start subscribes to the interaction dispatcher: its started event fills and shows the
 * panel, its ended and interacted events hide it. The panel hangs on the canvas rather than on
 * this component, so OnDestroy must have the canvas remove it.
 */
#include "game/stocking/BoxInfoUI.hpp"

#include "game/boxes/Box.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/player/InteractionController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
// An empty box's picture: the colour of the cardboard it is made of.
constexpr glm::vec4 kCardboard{0.72f, 0.55f, 0.36f, 1.0f};

Label& AddLine(Widget& panel, const char* name, float y) {
    auto& label = panel.AddChild<Label>(name);
    label.SetAnchor({0.0f, 1.0f});
    label.SetPivot({0.0f, 1.0f});
    label.SetAnchoredPosition({130.0f, y});
    label.SetSize({380.0f, 48.0f});
    label.SetFontSize(ScreenStyle::BodySize);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    return label;
}
} // namespace

// The loop casts 0 up to kBoxSizeCount - 1 to BoxSize, so the enum's values must run from zero
// without gaps for Fill to find a picture by size.
BoxInfoUI::BoxInfoUI(Canvas& canvas) : canvas_(canvas) {
    for (int size = 0; size < kBoxSizeCount; ++size) {
        boxSpriteArray.at(static_cast<std::size_t>(size)) =
            "Box" + std::string(ToString(static_cast<BoxSize>(size)));
    }
}

void BoxInfoUI::Awake() {
    // Above the hint, right of the centre, so it never covers what is looked at.
    auto& panel = canvas_.AddChild<Image>("BoxInfo");
    panel.SetAnchor({0.5f, 0.5f});
    panel.SetPivot({0.0f, 0.0f});
    panel.SetAnchoredPosition({90.0f, -60.0f});
    panel.SetSize({520.0f, 120.0f});
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetRaycastTarget(false);
    panel_ = &panel;
    icon_ = &panel.AddChild<Image>("Icon");
    icon_->SetAnchor({0.0f, 0.5f});
    icon_->SetPivot({0.0f, 0.5f});
    icon_->SetAnchoredPosition({12.0f, 0.0f});
    icon_->SetSize({100.0f, 100.0f});
    icon_->SetRaycastTarget(false);
    nameText_ = &AddLine(panel, "Name", -10.0f);
    countText_ = &AddLine(panel, "Count", -62.0f);
    panel_->SetActive(false);
}

void BoxInfoUI::Start() {
    InteractionController* dispatcher = InteractionController::Instance();
    // Without a dispatcher nothing ever shows the panel, and it stays as hidden as Awake left it.
    if (dispatcher == nullptr) {
        return;
    }
    started_ = dispatcher->OnInteractionStarted.Subscribe([this, dispatcher] { ShowLookedAt(*dispatcher); });
    ended_ = dispatcher->OnInteractionEnded.Subscribe([this] { panel_->SetActive(false); });
    interacted_ = dispatcher->OnInteracted.Subscribe([this] { panel_->SetActive(false); });
}

void BoxInfoUI::OnDestroy() {
    started_.Reset();
    ended_.Reset();
    interacted_.Reset();
    // Null if Awake has not run. Clearing it afterwards makes IsShown answer false instead of
    // reading a destroyed widget.
    if (panel_ != nullptr) {
        canvas_.DestroyChild(*panel_);
        panel_ = nullptr;
    }
}

bool BoxInfoUI::IsShown() const {
    return panel_ != nullptr && panel_->ActiveInHierarchy();
}

void BoxInfoUI::ShowLookedAt(const InteractionController& dispatcher) {
    IInteractable* looked = dispatcher.GetInteractableObject();
    if (looked == nullptr || looked->GetInteractionType() != InteractionType::Box) {
        // Looking straight from a box to something else leaves no stale panel.
        panel_->SetActive(false);
        return;
    }
    if (const auto* box = dynamic_cast<const Box*>(looked)) {
        Fill(*box);
        panel_->SetActive(true);
    }
}

void BoxInfoUI::Fill(const Box& box) {
    const ProductSO* product = box.GetProduct();
    // Either condition gives the empty look, so the other branch can count on having a product.
    if (box.IsEmpty() || product == nullptr) {
        icon_->SetSprite(boxSpriteArray.at(static_cast<std::size_t>(box.GetBoxSize())));
        // Both branches set the colour, because the one icon serves every box and would otherwise
        // keep the tint of the last.
        icon_->SetColor(kCardboard);
        nameText_->SetText(std::string(kNamePrefix) + "Empty");
    } else {
        icon_->SetSprite(product->gridLayoutInDisplay.productIcon);
        // The pictures are drawn in the product's own colour, as in the order portal's rows.
        icon_->SetColor(glm::vec4(product->color, 1.0f));
        nameText_->SetText(std::string(kNamePrefix) + product->productType + " - " + product->productName);
    }
    countText_->SetText(FormatText(kCountPattern, {box.GetProductCount()}));
}

} // namespace qm
