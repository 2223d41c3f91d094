#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Button;
class Canvas;
class Label;
class Widget;

// Double speed for a rewarded ad: the whole game (the clock included) runs at twice its pace
// for speedUpTimer seconds of real time, with a stop button that counts them down.
class SpeedUpTimeController : public Component, public SceneInstance<SpeedUpTimeController> {
public:
    static constexpr float kSpedUpTimeScale = 2.0f;
    static constexpr const char* kSpeedUpText = "2x Speed";

    explicit SpeedUpTimeController(Canvas& canvas);

    float speedUpTimer = 60.0f; // real seconds one speed-up lasts

    bool IsTimeSpedUp() const { return isTimeSpedUp_; }
    float SpeedUpCounter() const { return speedUpCounter_; }

    // Bound to the speed-up button; without an ad nothing happens.
    void ShowAdToSpeedUpTime();
    // The ad's reward.
    void SpeedUpTime();
    // Bound to the stop button.
    void StopSpedUpTime();

    Button& SpeedUpTimeButton() const { return *speedUpTimeButton_; }
    Button& StopSpedUpTimeButton() const { return *stopSpedUpTimeButton_; }
    Label& SpedUpCounterText() const { return *spedUpCounterText_; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void RefreshLabel();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Button* speedUpTimeButton_ = nullptr;
    Button* stopSpedUpTimeButton_ = nullptr;
    Label* spedUpCounterText_ = nullptr;
    bool isTimeSpedUp_ = false;
    float speedUpCounter_ = 0.0f;
    Subscription speedUpClicked_;
    Subscription stopClicked_;
};

} // namespace qm
