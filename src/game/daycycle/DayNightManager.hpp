#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"
#include "platform/Scheduler.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class FaderUI;
class SceneLighting;
class StoreStatusSign;
struct LightPresetSO;
struct ProgressionContainer;
class SaveController;

// The store's day: a clock in game minutes since midnight that runs only while the store is open,
// the sun, sky and ambient light that follow it, the morning and evening marks, and the day end
// at 21:00 that closes the store and advances the day counter.
class DayNightManager : public Component, public SceneInstance<DayNightManager> {
public:
    // Clock marks, in game minutes since midnight.
    static constexpr int SUNRISE_TIME = 180;
    static constexpr int STARTING_TIME = 480;
    static constexpr int SUNSET_TIME = 840;
    static constexpr int NIGHT_TIME = 1020;
    static constexpr int ENDING_TIME = 1260;
    // The screen is black this long after StartNewDay before the morning is set.
    static constexpr float kNewDayDelay = 1.0f;
    static constexpr float kSkyBlendSeconds = 5.0f;

    // The day counter lives in the save state, which is built before the clock.
    explicit DayNightManager(SaveController& save) : save_(save) {}

    // Scene settings.
    int timeMultiplier = 5;      // clock minutes per tick, and the speed of the smooth daylight time
    float tickTimer = 1.0f;      // game seconds between ticks
    float sunDirection = -40.0f; // yaw of the sun, degrees

    // A day's light in four periods: the sky colour stands in for the sky texture.
    struct Period {
        glm::vec3 sky{0.0f};
        glm::vec3 ambient{0.0f};
        glm::vec3 light{1.0f};
    };
    // Night blue with the lamps doing the work, morning gold, day white, evening orange.
    Period night{{0.05f, 0.07f, 0.18f}, {0.2f, 0.22f, 0.33f}, {0.36f, 0.44f, 0.7f}};
    Period sunrise{{0.96f, 0.72f, 0.46f}, {0.52f, 0.45f, 0.38f}, {1.0f, 0.78f, 0.5f}};
    Period day{{0.6f, 0.77f, 0.93f}, {0.62f, 0.61f, 0.58f}, {1.0f, 0.96f, 0.88f}};
    Period sunset{{0.98f, 0.56f, 0.3f}, {0.56f, 0.44f, 0.36f}, {1.0f, 0.62f, 0.34f}};

    // Lighting and the sign may be missing (the clock still runs); the preset is not owned.
    void SetLighting(SceneLighting* lighting, const LightPresetSO* preset);
    void SetStoreStatusSign(StoreStatusSign* sign) { storeStatusSign_ = sign; }
    void SetFaderUI(FaderUI* fader) { faderUI_ = fader; }
    StoreStatusSign* GetStoreStatusSign() const { return storeStatusSign_; }

    int CurrentTime() const { return currentTime_; }
    // Straight through the saved progression record.
    int CurrentDay() const;
    void SetCurrentDay(int day);
    bool DayEnded() const { return dayEnded_; }
    void SetDayEnded(bool ended) { dayEnded_ = ended; }
    float DayLightTime() const { return dayLightTime_; }
    // The tick counter and the sun light's angles, for the screens and the window.
    float TickCounter() const { return tickCounter_; }
    float SunElevation() const { return sunElevation_; }
    float SunYaw() const { return sunDirection; }

    // Fades the screen and, while it is black, sets the clock to the next morning (08:00).
    // The store's open state is left as it is.
    void StartNewDay();
    // Lets an ended day run on through the night from 00:00, reopening the store when it can.
    void ContinueNight();
    // Ends the day now as 21:00 would: the store closes, the day counter advances once and
    // OnCurrentDayEnded is raised. Does nothing (and returns false) when the day has already
    // ended, so that a summary opened early and the clock reaching 21:00 never count one day
    // twice.
    bool EndDay();

    // The clock read as seconds and shown as "mm:ss" (480 is "08:00").
    std::string GetDisplayTime() const;
    float GetTimeNormalized() const;
    float GetDaylightTimeNormalized() const;
    glm::vec4 EvaluateDayFillColor() const;

    Event<> OnTick;
    Event<> OnCurrentDayEnded;
    Event<> OnMorning;
    Event<> OnEvening;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    ProgressionContainer& Progression() const;
    bool Running() const;
    void AdvanceTime(float dt);
    void UpdateSun();
    void CheckSky();
    void CheckDayEnd();
    void BeginMorning();
    void Blend(const Period& from, const Period& to);
    void ApplyBlend(const Period& from, const Period& to, float x);
    void TweenSunDirection(float from, float to);
    void CloseStore();

    SaveController& save_;
    SceneLighting* lighting_ = nullptr;
    const LightPresetSO* preset_ = nullptr;
    StoreStatusSign* storeStatusSign_ = nullptr;
    FaderUI* faderUI_ = nullptr;

    int currentTime_ = STARTING_TIME;
    float dayLightTime_ = static_cast<float>(STARTING_TIME);
    float tickCounter_ = 0.0f;
    float sunElevation_ = 0.0f;
    bool dayEnded_ = false;
    TweenId sunDirectionTween_ = kNoTween;
    TweenId newDayCall_ = kNoTween;
    Subscription loadingClosed_;
};

} // namespace qm
