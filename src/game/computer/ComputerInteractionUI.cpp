/*
 * Shows and hides the frame around the computer's screen in step with the computer interaction.
 * Awake builds the widgets hidden, and Start ties Show and Hide to the interaction's start and end
 * events. The leave button hides nothing itself: it asks the interaction to leave, and the frame
 * goes when the end event arrives.
 */
#include "game/computer/ComputerInteractionUI.hpp"

#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/PortalWidgets.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/player/PlayerController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

namespace qm {

namespace {
constexpr glm::vec4 kBezel{0.12f, 0.11f, 0.1f, 1.0f};
constexpr float kBezelWidth = 14.0f;
} // namespace

void ComputerInteractionUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("ComputerInteractionUI");
    root_->StretchToParent();
    // The monitor's bezel: drawn over the screen's edge, never in the way of a touch.
    auto& frame = root_->AddChild<Image>("Frame");
    frame.StretchToParent();
    // A clear fill leaves just the border visible, so the screen shows through the middle.
    frame.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    frame.SetBorder(kBezelWidth, kBezel);
    frame.SetCornerRadius(24.0f);
    leaveButton_ = &PortalWidgets::AddButton(*root_, "Leave", kLeaveText,
                                             {{0.0f, 0.0f}, {28.0f, 28.0f}, {190.0f, 90.0f}});
    root_->SetActive(false);
}

void ComputerInteractionUI::Start() {
    ComputerInteraction* unit = ComputerInteraction::Instance();
    if (unit == nullptr) {
        // With no interaction there is nothing to follow: the frame stays hidden and the button
        // unconnected.
        return;
    }
    started_ = unit->OnInteractionStarted.Subscribe([this](Interaction&) { Show(); });
    ended_ = unit->OnInteractionEnd.Subscribe([this](Interaction&) { Hide(); });
    leaveClicked_ = leaveButton_->OnClick.Subscribe([] {
        if (ComputerInteraction* pc = ComputerInteraction::Instance()) {
            pc->Leave();
        }
    });
}

void ComputerInteractionUI::Show() {
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->Hide();
    }
    // The camera is taken over: a look drag in progress must not keep turning it.
    if (PlayerController* player = PlayerController::Instance()) {
        player->StopRotateCam();
    }
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->MoveTopLeftOut();
    }
    root_->SetActive(true);
    // Raised once the root is active, so listeners find the frame already up.
    OnShown.Raise();
}

void ComputerInteractionUI::Hide() {
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->Show();
    }
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->MoveTopLeftIn();
    }
    root_->SetActive(false);
    OnHidden.Raise();
}

bool ComputerInteractionUI::IsShown() const {
    // Also false while a parent of the root is inactive, and before Awake or after OnDestroy, when
    // the root is null.
    return root_ != nullptr && root_->ActiveInHierarchy();
}

void ComputerInteractionUI::OnDestroy() {
    // The interaction's handlers capture this and use the root, so they are dropped before the
    // widgets go.
    started_.Reset();
    ended_.Reset();
    leaveClicked_.Reset();
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

} // namespace qm
