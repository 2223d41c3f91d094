/*
 * Plays a timed sponsor screen and then pays out a reward. ShowRewardedAd stores the callback and
 * starts the countdown, Update runs it down, and CloseAd hides the screen and calls the reward.
 * The countdown lives in showing_ and remaining_ and does not depend on the widgets, which is why
 * each use of them outside BuildScreen checks for null.
 */
#include "game/ads/AdsManager.hpp"

#include "game/core/ScreenStyle.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <cmath>
#include <utility>

namespace qm {

void AdsManager::Awake() {
    BuildScreen();
}

// The countdown label sits under the screen, so both pointers are cleared together. A reward still
// pending is not run here.
void AdsManager::OnDestroy() {
    if (screen_ != nullptr) {
        canvas_.DestroyChild(*screen_);
        screen_ = nullptr;
        countdownLabel_ = nullptr;
    }
}

void AdsManager::BuildScreen() {
    // Covers the whole screen and takes every touch, as a video ad would.
    auto& screen = canvas_.AddChild<Image>("SponsorScreen");
    screen.StretchToParent();
    screen.SetColor({0.05f, 0.05f, 0.08f, 0.96f});
    screen.SetRaycastTarget(true);
    auto& title = screen.AddChild<Label>("Title");
    title.SetAnchor({0.5f, 0.5f});
    title.SetSize({1600.0f, 120.0f});
    title.SetAnchoredPosition({0.0f, 140.0f});
    title.SetFontSize(ScreenStyle::TitleSize);
    title.SetBold(true);
    title.SetText(kSponsorTitle);
    auto& text = screen.AddChild<Label>("Sponsor");
    text.SetAnchor({0.5f, 0.5f});
    text.SetSize({1600.0f, 100.0f});
    text.SetFontSize(ScreenStyle::BodySize);
    text.SetText(kSponsorText);
    countdownLabel_ = &screen.AddChild<Label>("Countdown");
    countdownLabel_->SetAnchor({0.5f, 0.5f});
    countdownLabel_->SetSize({1600.0f, 80.0f});
    countdownLabel_->SetAnchoredPosition({0.0f, -160.0f});
    countdownLabel_->SetFontSize(ScreenStyle::BodySize);
    // Built once and kept hidden; showing an ad only switches it on.
    screen.SetActive(false);
    screen_ = &screen;
}

bool AdsManager::ShowRewardedAd(std::function<void()> callBack) {
    if (!adsAvailable) {
        rewardCallback_ = nullptr;
        return false;
    }
    // A newer request replaces the reward still pending.
    rewardCallback_ = std::move(callBack);
    showing_ = true;
    // A request made while an ad is showing starts the full time again: with 1 second left it goes
    // back to 3.
    remaining_ = kSponsorSeconds;
    // Done before the screen appears, so it never opens on the text of the last ad.
    RefreshCountdown();
    if (screen_ != nullptr) {
        screen_->SetActive(true);
        screen_->SetAsLastSibling();
    }
    return true;
}

void AdsManager::Update(float /*dt*/) {
    if (!showing_) {
        return;
    }
    remaining_ -= GetScene().GetTime().unscaledDeltaTime;
    if (remaining_ <= 0.0f) {
        CloseAd();
        return;
    }
    RefreshCountdown();
}

void AdsManager::RefreshCountdown() {
    // Rounded up, so 2.1 seconds left reads 3 and 0.2 reads 1. Update closes the ad at zero before
    // refreshing, so the player does not see a 0.
    countdownText_ = FormatText(kCountdownPattern, {static_cast<int>(std::ceil(remaining_))});
    if (countdownLabel_ != nullptr) {
        countdownLabel_->SetText(countdownText_);
    }
}

void AdsManager::CloseAd() {
    // The state is reset before the reward runs. Reset afterwards, it would wipe out an ad that
    // the reward had just started.
    showing_ = false;
    remaining_ = 0.0f;
    if (screen_ != nullptr) {
        screen_->SetActive(false);
    }
    // Taken out first: the reward may itself ask for the next ad.
    std::function<void()> reward = std::move(rewardCallback_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    rewardCallback_ = nullptr;
    if (reward) {
        reward();
    }
}

} // namespace qm
