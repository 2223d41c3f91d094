#include "game/daycycle/DayNightManager.hpp"

#include "game/core/signals/DayEnded.hpp"
#include "game/core/signals/DayStarted.hpp"
#include "game/core/signals/LoadingScreenClosed.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/feedback/FaderUI.hpp"
#include "game/store/LightPresetSO.hpp"
#include "game/store/ProgressionContainer.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/SceneLighting.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr float kEndedElevation = 153.2f;
constexpr float kElevationStart = -60.5f;
constexpr float kElevationSpan = 213.7f;
constexpr float kMorningYaw = -56.2f;
constexpr float kNightYaw = -83.3f;
// The preset's curve peaks at 1; the window's sun at full strength is brighter than a room needs.
constexpr float kSunIntensityScale = 0.6f;

// Where a light with this elevation and yaw (degrees) shines to: elevation 0 is level with the
// horizon, 90 straight down, past 90 the sun has crossed over.
glm::vec3 SunTravel(float elevation, float yaw) {
    const float e = glm::radians(elevation);
    const float y = glm::radians(yaw);
    return {std::cos(e) * std::sin(y), -std::sin(e), std::cos(e) * std::cos(y)};
}

} // namespace

ProgressionContainer& DayNightManager::Progression() const {
    return save_.Progression;
}

void DayNightManager::SetLighting(SceneLighting* lighting, const LightPresetSO* preset) {
    lighting_ = lighting;
    preset_ = preset;
}

int DayNightManager::CurrentDay() const {
    return Progression().CurrentDay;
}

void DayNightManager::SetCurrentDay(int day) {
    Progression().CurrentDay = day;
}

void DayNightManager::Awake() {
    // The loading screen sits below the clock; it says when it has closed and the first morning
    // is set from here.
    loadingClosed_ =
        GetScene().Signals().On<LoadingScreenClosed>([this](const LoadingScreenClosed&) { StartNewDay(); });
}

void DayNightManager::Start() {
    // Until the first morning is set the store shows the light of the hour it stands at.
    const Period& now = currentTime_ >= STARTING_TIME && currentTime_ < NIGHT_TIME ? day : night;
    ApplyBlend(now, now, 1.0f);
    UpdateSun();
}

void DayNightManager::OnDestroy() {
    GetScene().GetScheduler().CancelTarget(this);
}

bool DayNightManager::Running() const {
    const StoreStatus* status = StoreStatus::Instance();
    return !dayEnded_ && status != nullptr && status->IsOpen();
}

void DayNightManager::Update(float dt) {
    if (!Running()) {
        return;
    }
    AdvanceTime(dt);
    UpdateSun();
}

void DayNightManager::AdvanceTime(float dt) {
    tickCounter_ += dt;
    dayLightTime_ += dt * static_cast<float>(timeMultiplier);
    if (tickCounter_ <= tickTimer) {
        return;
    }
    // The excess is dropped, so a tick lasts a little longer than tickTimer.
    tickCounter_ = 0.0f;
    currentTime_ += timeMultiplier;
    CheckSky();
    CheckDayEnd();
    OnTick.Raise();
}

void DayNightManager::UpdateSun() {
    if (lighting_ == nullptr || preset_ == nullptr) {
        return;
    }
    const float t = dayLightTime_ / static_cast<float>(ENDING_TIME);
    lighting_->SetSunIntensity(preset_->EvaluateIntensity(t) * kSunIntensityScale);
    sunElevation_ =
        dayEnded_ ? kEndedElevation
                  : std::clamp(kElevationStart + kElevationSpan * std::clamp(t, 0.0f, 1.0f), 0.0f, 180.0f);
    lighting_->SetSunDirection(SunTravel(sunElevation_, sunDirection));
}

void DayNightManager::CheckSky() {
    switch (currentTime_) {
    case SUNRISE_TIME:
        Blend(night, sunrise);
        TweenSunDirection(kNightYaw, kMorningYaw);
        break;
    case STARTING_TIME:
        Blend(sunrise, day);
        GetScene().GetScheduler().Cancel(sunDirectionTween_);
        sunDirection = kMorningYaw;
        OnMorning.Raise();
        break;
    case SUNSET_TIME:
        Blend(day, sunset);
        OnEvening.Raise();
        break;
    case NIGHT_TIME:
        Blend(sunset, night);
        TweenSunDirection(kMorningYaw, kNightYaw);
        break;
    default:
        break;
    }
}

void DayNightManager::CheckDayEnd() {
    if (currentTime_ >= ENDING_TIME) {
        EndDay();
    }
}

bool DayNightManager::EndDay() {
    if (dayEnded_) {
        return false;
    }
    currentTime_ = 0;
    dayLightTime_ = 0.0f;
    SetCurrentDay(CurrentDay() + 1);
    CloseStore();
    dayEnded_ = true;
    // The member function of the same name hides the signal's type here.
    GetScene().Signals().Raise(qm::DayEnded{CurrentDay()});
    OnCurrentDayEnded.Raise();
    return true;
}

void DayNightManager::CloseStore() {
    StoreStatus* status = StoreStatus::Instance();
    if (status == nullptr || !status->IsOpen()) {
        return;
    }
    if (storeStatusSign_ != nullptr) {
        storeStatusSign_->Interact(InteractType::Tap);
    }
    // A sign still turning from the player's own tap ignores the one above; the day end closes
    // the store all the same, or the next morning would start with the clock already running.
    if (status->IsOpen()) {
        status->SetIsOpen(false);
    }
}

void DayNightManager::StartNewDay() {
    if (faderUI_ != nullptr) {
        faderUI_->Fade();
    }
    Scheduler& scheduler = GetScene().GetScheduler();
    // Two starts in quick succession set one morning, not two.
    scheduler.Cancel(newDayCall_);
    newDayCall_ = scheduler.DelayedCall(
        kNewDayDelay, [this] { BeginMorning(); }, this);
}

void DayNightManager::BeginMorning() {
    newDayCall_ = kNoTween;
    dayEnded_ = false;
    currentTime_ = STARTING_TIME;
    dayLightTime_ = static_cast<float>(STARTING_TIME);
    UpdateSun();
    CheckSky();
    OnTick.Raise();
    GetScene().Signals().Raise(DayStarted{CurrentDay()});
}

void DayNightManager::ContinueNight() {
    dayEnded_ = false;
    const StoreStatus* status = StoreStatus::Instance();
    if (status != nullptr && !status->IsOpen() && storeStatusSign_ != nullptr) {
        storeStatusSign_->Interact(InteractType::Tap);
    }
}

std::string DayNightManager::GetDisplayTime() const {
    return FormatMinutesAsMmSs(currentTime_);
}

float DayNightManager::GetTimeNormalized() const {
    return static_cast<float>(currentTime_) / static_cast<float>(ENDING_TIME);
}

float DayNightManager::GetDaylightTimeNormalized() const {
    return dayLightTime_ / static_cast<float>(ENDING_TIME);
}

glm::vec4 DayNightManager::EvaluateDayFillColor() const {
    if (preset_ == nullptr) {
        return glm::vec4(1.0f);
    }
    return preset_->EvaluateFillColor(GetDaylightTimeNormalized());
}

void DayNightManager::Blend(const Period& from, const Period& to) {
    if (lighting_ == nullptr) {
        return;
    }
    ApplyBlend(from, to, 0.0f);
    // An earlier blend still running is left to finish; the later one writes last each frame.
    GetScene()
        .GetScheduler()
        .Value(0.0f, 1.0f, kSkyBlendSeconds, [this, from, to](float x) { ApplyBlend(from, to, x); })
        .SetTarget(this);
}

void DayNightManager::ApplyBlend(const Period& from, const Period& to, float x) {
    if (lighting_ == nullptr) {
        return;
    }
    lighting_->SetSkyColor(glm::mix(from.sky, to.sky, x));
    lighting_->SetAmbientColor(glm::mix(from.ambient, to.ambient, x));
    lighting_->SetSunColor(glm::mix(from.light, to.light, x));
}

void DayNightManager::TweenSunDirection(float from, float to) {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.Cancel(sunDirectionTween_);
    sunDirectionTween_ = scheduler
                             .Value(from, to, kSkyBlendSeconds,
                                    [this](float yaw) {
                                        sunDirection = yaw;
                                        UpdateSun();
                                    })
                             .SetTarget(this);
}

} // namespace qm
