/*
 * Builds the computer's screen and runs its short start-up show when the PC mode begins.
 * ModeStarted shows the screen saver and schedules Boot, Boot reveals the portal and fades the
 * saver out, and ModeEnded puts everything back for the next visit. The delayed call is filed
 * under this component and the fade under the saver, so stopping the show takes two cancels.
 */
#include "game/computer/ComputerCanvasUI.hpp"

#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/PortalWidgets.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec4 kDesktop{0.09f, 0.13f, 0.2f, 1.0f};
constexpr glm::vec4 kSaver{0.05f, 0.08f, 0.14f, 1.0f};
constexpr glm::vec4 kLogo{0.55f, 0.78f, 1.0f, 1.0f};
} // namespace

ComputerCanvasUI::ComputerCanvasUI(Canvas& canvas) : canvas_(canvas) {}

void ComputerCanvasUI::Awake() {
    auto& screen = canvas_.AddChild<Image>("ComputerCanvas");
    screen.StretchToParent();
    screen.SetColor(kDesktop);
    screen.SetRaycastTarget(true); // the world behind the screen takes no touches
    root_ = &screen;

    portal_ = &screen.AddChild<Widget>("OrderPortal");
    portal_->StretchToParent();
    portal_->SetActive(false);

    screenSaver_ = &screen.AddChild<FadeGroup>("ScreenSaver");
    screenSaver_->StretchToParent();
    auto& saverBack = screenSaver_->AddChild<Image>("Back");
    saverBack.StretchToParent();
    saverBack.SetColor(kSaver);
    PortalWidgets::AddText(*screenSaver_, "Logo", "Zmazon", {{0.5f, 0.5f}, {0.0f, 60.0f}, {900.0f, 140.0f}},
                           110.0f, true)
        .SetColor(kLogo);
    loadingText_ =
        &PortalWidgets::AddText(*screenSaver_, "Loading", kLoadingText,
                                {{0.5f, 0.5f}, {0.0f, -80.0f}, {600.0f, 60.0f}}, ScreenStyle::BodySize);
    loadingText_->SetActive(false);
    root_->SetActive(false);
}

void ComputerCanvasUI::Start() {
    ComputerInteraction* unit = ComputerInteraction::Instance();
    // Without the PC mode nothing is subscribed, so the screen stays hidden as Awake left it.
    if (unit == nullptr) {
        return;
    }
    started_ = unit->OnInteractionStarted.Subscribe([this](Interaction&) { ModeStarted(); });
    ended_ = unit->OnInteractionEnd.Subscribe([this](Interaction&) { ModeEnded(); });
}

void ComputerCanvasUI::ModeStarted() {
    Scheduler& scheduler = GetScene().GetScheduler();
    // Clears a boot or fade left from an earlier start, which could otherwise hide the saver
    // during the new one.
    scheduler.CancelTarget(this);
    scheduler.CancelTarget(screenSaver_);
    root_->SetActive(true);
    screenSaver_->SetActive(true);
    screenSaver_->SetAlpha(1.0f);
    loadingText_->SetActive(true);
    scheduler.DelayedCall(
        kBootSeconds, [this] { Boot(); }, this);
}

void ComputerCanvasUI::Boot() {
    portal_->SetActive(true);
    FadeGroup* saver = screenSaver_;
    Label* loading = loadingText_;
    saver->FadeTo(GetScene().GetScheduler(), 0.0f, kScreenSaverFadeSeconds).OnComplete([saver, loading] {
        saver->SetActive(false);
        loading->SetActive(false);
    });
}

void ComputerCanvasUI::ModeEnded() {
    Scheduler& scheduler = GetScene().GetScheduler();
    // Leaving within the boot time must stop the pending Boot, or it would activate the portal
    // after the mode had ended.
    scheduler.CancelTarget(this);
    scheduler.CancelTarget(screenSaver_);
    loadingText_->SetActive(false);
    screenSaver_->SetAlpha(1.0f);
    screenSaver_->SetActive(true);
    portal_->SetActive(false);
    root_->SetActive(false);
}

bool ComputerCanvasUI::IsPortalShown() const {
    // Asks for the whole hierarchy, so a hidden root counts as not shown. It is already true while
    // the saver is still fading.
    return portal_ != nullptr && portal_->ActiveInHierarchy();
}

void ComputerCanvasUI::OnDestroy() {
    started_.Reset();
    ended_.Reset();
    if (root_ != nullptr) {
        GetScene().GetScheduler().CancelTarget(this);
        // The saver is a child of the root, so its fade is cancelled before the root is destroyed.
        GetScene().GetScheduler().CancelTarget(screenSaver_);
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

} // namespace qm
