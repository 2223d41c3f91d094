#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <glm/glm.hpp>
#include <vector>

namespace qm {

class Canvas;
class DayNightManager;
class Image;
class Label;
class Widget;

// The clock in the corner of the screen: the day number, the time, and a bar that fills over the
// day. While the store is closed (and the clock stands still) it is drawn in the highlight colour.
class DayInfoUI : public Component {
public:
    static constexpr const char* kDayText = "Day {0:00}";
    static constexpr glm::vec4 kOpenColor{1.0f, 1.0f, 1.0f, 1.0f};

    explicit DayInfoUI(Canvas& canvas) : canvas_(canvas) {}

    // Scene setting, in components the display clamps to 0..1 (so the default shows full yellow).
    glm::vec4 HighlightedColor{255.0f, 211.0f, 0.0f, 255.0f};

    Label& DayText() const { return *dayText_; }
    Label& TimeText() const { return *timeText_; }
    Image& DayFill() const { return *dayFill_; }
    Image& Separator() const { return *separator_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDay();
    void ShowTime(const DayNightManager& clock);
    void StoreStatus_OnStatusChanged();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Label* dayText_ = nullptr;
    Label* timeText_ = nullptr;
    Image* dayFill_ = nullptr;
    Image* separator_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
