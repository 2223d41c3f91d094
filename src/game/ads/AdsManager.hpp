#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <functional>
#include <string>

namespace qm {

class Canvas;
class Label;
class Widget;

// The one gateway for rewarded ads. Until an ad network is wired in, the "ad" is a short
// sponsor screen of our own with a countdown, in real seconds whatever the game speed; the
// reward runs when it closes.
class AdsManager : public Component, public SceneInstance<AdsManager> {
public:
    static constexpr float kSponsorSeconds = 3.0f;
    static constexpr const char* kSponsorTitle = "A word from our sponsor";
    static constexpr const char* kSponsorText = "Glintwood Sleeves: every pull stays mint.";
    static constexpr const char* kCountdownPattern = "Back to your store in {0}";

    explicit AdsManager(Canvas& canvas) : canvas_(canvas) {}

    // Whether an ad is ready; switched off to behave as an ad network with nothing to show.
    bool adsAvailable = true;

    // True when an ad is being shown; the callback then runs once when it closes. False when
    // none is ready: the callback is dropped.
    bool ShowRewardedAd(std::function<void()> callBack);

    bool IsShowingAd() const { return showing_; }
    float RemainingSeconds() const { return remaining_; }
    const std::string& CountdownText() const { return countdownText_; }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void BuildScreen();
    void RefreshCountdown();
    void CloseAd();

    Canvas& canvas_;
    std::function<void()> rewardCallback_;
    bool showing_ = false;
    float remaining_ = 0.0f;
    std::string countdownText_;
    Widget* screen_ = nullptr;
    Label* countdownLabel_ = nullptr;
};

} // namespace qm
