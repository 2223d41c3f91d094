/*
 * Shows a loading screen whose progress is pure elapsed time, then hands over to the game. Awake
 * builds the widgets, Start mutes the sound and begins the count, and Update drives the bar until
 * FinishLoading either calls Hide or leaves that to the consent screen. Hide restores the sound,
 * raises the closing signal and schedules the delayed steps.
 */
#include "game/feedback/LoadingUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/core/signals/LoadingScreenClosed.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <algorithm>
#include <string>

namespace qm {

namespace {

Label& AddText(Widget& parent, const char* name, glm::vec2 anchor, float size, float height) {
    auto& label = parent.AddChild<Label>(name);
    label.SetAnchor(anchor);
    label.SetSize({1200.0f, height});
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    return label;
}

} // namespace

LoadingUI::LoadingUI(Canvas& canvas, const SaveController& save) : canvas_(canvas), save_(save) {}

// Does nothing when the scene has no audio service.
void LoadingUI::SetVolume(Component& c, float volume) {
    if (auto* audio = c.GetScene().GetService<AudioBackend>()) {
        audio->SetMasterVolume(volume);
    }
}

void LoadingUI::Awake() {
    // Copied now, so Hide later decides by the state at loading time even if the save's flag has
    // changed since.
    isNew_ = save_.Progression.IsNew;

    auto& screen = canvas_.AddChild<Image>("Loading");
    screen.StretchToParent();
    screen.SetColor({ScreenStyle::Panel.r, ScreenStyle::Panel.g, ScreenStyle::Panel.b, 1.0f});
    // A picture only: the screens and the world under it keep their touches.
    screen.SetRaycastTarget(false);
    screen_ = &screen;

    AddText(screen, "Title", {0.5f, 0.62f}, 96.0f, 140.0f).SetText("Quillmere");

    auto& back = screen.AddChild<Image>("Bar");
    back.SetAnchor({0.5f, 0.42f});
    back.SetSize({900.0f, 36.0f});
    back.SetCornerRadius(18.0f);
    back.SetColor(ScreenStyle::BarBack);
    back.SetRaycastTarget(false);
    loadingFillImage_ = &back.AddChild<Image>("Fill");
    loadingFillImage_->StretchToParent();
    loadingFillImage_->SetCornerRadius(18.0f);
    loadingFillImage_->SetColor(ScreenStyle::BarFill);
    loadingFillImage_->SetRaycastTarget(false);
    loadingFillImage_->SetFillMethod(FillMethod::Horizontal);
    loadingFillImage_->SetFillAmount(0.0f);

    loadingText_ = &AddText(screen, "Text", {0.5f, 0.34f}, ScreenStyle::BodySize, 60.0f);
    versionText_ = &AddText(screen, "Version", {0.5f, 0.06f}, 24.0f, 40.0f);
}

void LoadingUI::Start() {
    // Over everything the other screens put up while the scene was built.
    screen_->SetAsLastSibling();
    SetVolume(*this, 0.0f);
    isLoading_ = true;
    loadingText_->SetText(FormatText("LOADING...{0}%", {0}));
    versionText_->SetText(std::string(kVersionPrefix) + kVersion);
}

void LoadingUI::OnDestroy() {
    // The delayed calls made in Hide carry this as their target; they use the screen and this
    // object, so neither may fire after destruction.
    GetScene().GetScheduler().CancelTarget(this);
    if (screen_ != nullptr) {
        canvas_.DestroyChild(*screen_);
        screen_ = nullptr;
    }
}

void LoadingUI::Update(float dt) {
    if (!isLoading_) {
        return;
    }
    loadingCounter_ += dt;
    // A timer of zero or less counts as full, which avoids the division. With the default 3
    // seconds, 1.5 elapsed gives 0.5 and "50%".
    const float fill = loadingTimer > 0.0f ? std::clamp(loadingCounter_ / loadingTimer, 0.0f, 1.0f) : 1.0f;
    loadingFillImage_->SetFillAmount(fill);
    loadingText_->SetText(FormatText("LOADING...{0}%", {RoundHalfEven(fill * 100.0f)}));
    // Strictly greater: a count that lands exactly on the timer shows 100% and finishes on the
    // next update that adds time.
    if (loadingCounter_ > loadingTimer) {
        FinishLoading();
    }
}

void LoadingUI::FinishLoading() {
    // Cleared first so that Update stops counting and cannot ask for consent again while the
    // player decides.
    isLoading_ = false;
    if (save_.Permissions.AllowAnalytics || !showPrivacyScreen) {
        Hide();
        return;
    }
    showPrivacyScreen();
}

void LoadingUI::Hide() {
    // Hide may also be called before the bar is full; this ends the count.
    isLoading_ = false;
    // The consent screen may close more than once; the day starts only once per game.
    if (hidden_) {
        return;
    }
    hidden_ = true;
    SetVolume(*this, 1.0f);
    // The clock listens and sets the first morning.
    GetScene().Signals().Raise(LoadingScreenClosed{});
    Scheduler& scheduler = GetScene().GetScheduler();
    Widget* screen = screen_;
    // The screen stays up for another second after the signal, covering whatever the listeners
    // change.
    scheduler.DelayedCall(
        kDeactivateDelay, [screen] { screen->SetActive(false); }, this);
    if (!isNew_) {
        scheduler.DelayedCall(
            kRatingDelay,
            [this] {
                // Both conditions are read when the delay ends, so a rating given in the meantime
                // suppresses the request.
                if (!save_.Permissions.HasRated && showRatingRequest) {
                    showRatingRequest();
                }
            },
            this);
    }
}

} // namespace qm
