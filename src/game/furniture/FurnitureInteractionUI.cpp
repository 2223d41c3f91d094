/*
 * Turns button clicks into calls on the scene's FurnitureInteraction and follows its start and end
 * events to show or hide the column. Awake builds the widgets, Start hooks them up and needs them
 * to exist by then, and OnDestroy undoes the event link before it takes the widgets down.
 */
#include "game/furniture/FurnitureInteractionUI.hpp"

#include "game/core/ActionButton.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr float kButtonWidth = kActionButtonSize.x;
constexpr float kButtonHeight = kActionButtonSize.y;
constexpr float kGap = 24.0f;
constexpr float kMargin = 60.0f;
} // namespace

void FurnitureInteractionUI::Awake() {
    // Low on the right, beside the look area's centre, where the thumb rests.
    root_ = &canvas_.AddChild<Widget>("FurnitureInteractionUI");
    root_->SetAnchor({1.0f, 0.0f});
    root_->SetPivot({1.0f, 0.0f});
    root_->SetAnchoredPosition({-kMargin, kMargin});
    root_->SetSize({kButtonWidth, 3.0f * kButtonHeight + 2.0f * kGap});
    // Offsets count up from the bottom: with a button height h, Throw stands at 0, Place at h + 24
    // and Rotate at 2h + 48, which fills the root's 3h + 48 exactly.
    rotateButton_ = &AddButton("Rotate", "Rotate", 2.0f * (kButtonHeight + kGap));
    placeButton_ = &AddButton("Place", "Place", kButtonHeight + kGap);
    throwButton_ = &AddButton("Throw", "Throw", 0.0f);
    root_->SetActive(false);
}

Button& FurnitureInteractionUI::AddButton(const char* name, const char* text, float y) {
    return AddActionButton(*root_, name, text, {0.0f, 0.0f}, {0.0f, y});
}

void FurnitureInteractionUI::Start() {
    FurnitureInteraction* unit = FurnitureInteraction::Instance();
    // With no move mode in the scene nothing is hooked up, and the column stays hidden as Awake
    // left it.
    if (unit == nullptr) {
        return;
    }
    started_ = unit->OnInteractionStarted.Subscribe([this](Interaction&) { root_->SetActive(true); });
    ended_ = unit->OnInteractionEnd.Subscribe([this](Interaction&) { root_->SetActive(false); });
    throwClicked_ = throwButton_->OnClick.Subscribe([unit] { unit->ThrowFurniture(); });
    placeClicked_ = placeButton_->OnClick.Subscribe([unit] { unit->PlaceFurniture(); });
    rotateClicked_ = rotateButton_->OnClick.Subscribe([unit] { unit->RotateFurniture(); });
}

void FurnitureInteractionUI::OnDestroy() {
    // Both handlers use root_, so they must be gone before it is destroyed and nulled.
    started_.Reset();
    ended_.Reset();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

bool FurnitureInteractionUI::IsShown() const {
    return root_ != nullptr && root_->ActiveInHierarchy();
}

} // namespace qm
