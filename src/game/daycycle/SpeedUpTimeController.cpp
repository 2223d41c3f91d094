/*
 * Runs the game at double speed for a limited stretch of real time. A click asks for a rewarded
 * ad, whose reward callback starts the speed-up; Update counts it down and ends it, unless the
 * stop button does so first. Both ways end in StopSpedUpTime, which keeps the flag, the scene's
 * time scale and the visible button in step.
 */
#include "game/daycycle/SpeedUpTimeController.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

Button& AddButton(Widget& parent, const char* name, const char* text) {
    auto& button = parent.AddChild<Button>(name);
    button.StretchToParent();
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetRaycastTarget(true);
    Label& label = button.SetText(text);
    label.SetFontSize(ScreenStyle::BodySize);
    label.SetBold(true);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    return button;
}

} // namespace

SpeedUpTimeController::SpeedUpTimeController(Canvas& canvas) : canvas_(canvas) {}

void SpeedUpTimeController::Awake() {
    // Beside the clock at the top right, in the strip above the day summary's panel (which
    // starts 90 below the top edge), so that Stop! never lies over the summary.
    root_ = &canvas_.AddChild<Widget>("SpeedUpTime");
    root_->SetAnchor({1.0f, 1.0f});
    root_->SetPivot({1.0f, 1.0f});
    root_->SetAnchoredPosition({-420.0f, -14.0f});
    // Spans 14 to 86 below the top edge, just short of the summary panel at 90.
    root_->SetSize({220.0f, 72.0f});
    speedUpTimeButton_ = &AddButton(*root_, "SpeedUp", kSpeedUpText);
    // The text is set even though it is empty, because the label fetched next is filled later by
    // RefreshLabel.
    stopSpedUpTimeButton_ = &AddButton(*root_, "Stop", "");
    spedUpCounterText_ = stopSpedUpTimeButton_->TextLabel();
    speedUpClicked_ = speedUpTimeButton_->OnClick.Subscribe([this] { ShowAdToSpeedUpTime(); });
    stopClicked_ = stopSpedUpTimeButton_->OnClick.Subscribe([this] { StopSpedUpTime(); });
}

void SpeedUpTimeController::Start() {
    StopSpedUpTime();
}

void SpeedUpTimeController::OnDestroy() {
    speedUpClicked_.Reset();
    stopClicked_.Reset();
    // The time scale belongs to the whole scene and would stay doubled after this component is
    // gone.
    if (isTimeSpedUp_) {
        GetScene().GetTime().timeScale = 1.0f;
    }
    if (root_ != nullptr) {
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

void SpeedUpTimeController::ShowAdToSpeedUpTime() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardedAd([this] { SpeedUpTime(); });
    }
}

void SpeedUpTimeController::SpeedUpTime() {
    isTimeSpedUp_ = true;
    // A second reward restarts the count instead of adding to it: with 20 seconds left it goes
    // back to 60, not to 80.
    speedUpCounter_ = speedUpTimer;
    RefreshLabel();
    GetScene().GetTime().timeScale = kSpedUpTimeScale;
    speedUpTimeButton_->SetActive(false);
    stopSpedUpTimeButton_->SetActive(true);
}

void SpeedUpTimeController::StopSpedUpTime() {
    isTimeSpedUp_ = false;
    GetScene().GetTime().timeScale = 1.0f;
    speedUpTimeButton_->SetActive(true);
    stopSpedUpTimeButton_->SetActive(false);
}

void SpeedUpTimeController::Update(float /*dt*/) {
    if (!isTimeSpedUp_) {
        return;
    }
    // Real time: the player bought a number of their own seconds, not of the faster game's.
    speedUpCounter_ -= GetScene().GetTime().unscaledDeltaTime;
    RefreshLabel();
    if (speedUpCounter_ < 0.0f) {
        StopSpedUpTime();
    }
}

void SpeedUpTimeController::RefreshLabel() {
    // Rounded up, so 0.3 seconds left still reads 1. The floor of 0 covers a long last frame: -1.5
    // would otherwise read -1.
    const int seconds = std::max(0, static_cast<int>(std::ceil(speedUpCounter_)));
    spedUpCounterText_->SetText(FormatText("Stop! ({0}s)", {seconds}));
}

} // namespace qm
