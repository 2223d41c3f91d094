/*
 * Shows one message panel that slides in from above the screen, waits and fades out. Awake builds
 * it hidden, and Start subscribes to the controller, whose events lead to DisplayMessage; that can
 * also be called directly once Awake has run. All tweens are targeted at the panel's group, which
 * lets a new message or the destruction cancel them together.
 */
#include "game/feedback/NotificationUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/feedback/NotificationController.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr float kWidth = 600.0f;
} // namespace

NotificationUI::NotificationUI(Canvas& canvas, NotificationController& notifications)
    : canvas_(canvas), notifications_(notifications) {}

void NotificationUI::Awake() {
    // Top centre, narrow enough to pass between the money panels on the left and the speed
    // button beside the clock; a long message takes a second line instead of more width.
    messageCG_ = &canvas_.AddChild<FadeGroup>("Notification");
    messageCG_->SetAnchor({0.5f, 1.0f});
    messageCG_->SetPivot({0.5f, 0.5f});
    messageCG_->SetSize({kWidth, 100.0f});
    // The panel is 100 high with a centred pivot, so at 200 its lower edge is 150 above the top of
    // the canvas; at the shown -100 it covers 50 to 150 below it.
    messageCG_->SetAnchoredPosition({0.0f, kHiddenY});
    messageCG_->SetAlpha(0.0f);
    messageCG_->SetBlocksRaycasts(false);
    auto& panel = messageCG_->AddChild<Image>("Panel");
    panel.StretchToParent();
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetRaycastTarget(false);
    messageText_ = &messageCG_->AddChild<Label>("Message");
    messageText_->StretchToParent(12.0f);
    messageText_->SetFontSize(ScreenStyle::BodySize);
    messageText_->SetBold(true);
    messageText_->SetWordWrap(true);
    messageText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
}

void NotificationUI::Start() {
    messages_ = notifications_.OnDisplayMessage.Subscribe(
        [this](const NotificationController::OnDisplayMessageEventArgs& e) {
            DisplayMessage(e.message, e.color);
        });
}

void NotificationUI::OnDestroy() {
    // Unsubscribed first, so that no message can reach widgets that are about to be destroyed.
    messages_.Reset();
    if (messageCG_ != nullptr) {
        GetScene().GetScheduler().CancelTarget(messageCG_);
        canvas_.DestroyChild(*messageCG_);
        messageCG_ = nullptr;
    }
}

void NotificationUI::DisplayMessage(const std::string& message, const glm::vec4& color) {
    Scheduler& scheduler = GetScene().GetScheduler();
    messageText_->SetText(message);
    messageText_->SetColor(color);
    // Drops the previous message's slide and its pending fade-out.
    scheduler.CancelTarget(messageCG_);
    FadeGroup* group = messageCG_;
    // Runs alongside the slide below, both over 0.3 seconds and both from their starting values,
    // even if a message was already in view.
    scheduler.Value(0.0f, 1.0f, kSlideSeconds, [group](float a) { group->SetAlpha(a); }).SetTarget(group);
    scheduler
        .Value(kHiddenY, kShownY, kSlideSeconds,
               [group](float y) {
                   group->SetAnchoredPosition({group->AnchoredPosition().x, y});
               })
        .SetTarget(group)
        .OnComplete([&scheduler, group] {
            // Scheduled only once the slide is done: 0.3 in, 2 to read and 0.3 out make 2.6
            // seconds. The group stays active at alpha 0, which is harmless to touches as it
            // blocks no raycasts.
            scheduler
                .Alpha([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f,
                       kSlideSeconds)
                .SetDelay(kReadSeconds)
                .SetTarget(group);
        });
}

} // namespace qm
