/*
 * Shows store level and experience by listening to StoreLevelController, keeping raw pointers to
 * widgets that live in the canvas's tree. Awake creates those widgets, so it must have run before
 * an accessor is used, and after OnDestroy the accessors must not be used again.
 */
#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/Scheduler.hpp"

namespace qm {

class Canvas;
class StoreLevelController;
class Image;
class Label;
class Widget;

// The level badge: "Store level N", the experience bar and a "+N" popup on every gain.
class StoreLevelUI : public Component {
public:
    static constexpr float kPopupGrowScale = 1.5f;
    static constexpr float kPopupShrinkSeconds = 0.2f;
    static constexpr float kPopupHideDelay = 1.5f;

    StoreLevelUI(Canvas& canvas, StoreLevelController& level);

    Label& LevelText() const { return *levelText_; }
    Image& ExperienceFill() const { return *fill_; }
    Label& PopupText() const { return *popupText_; }
    Widget& Popup() const { return *popup_; }
    // Stays kNoTween until the first popup has finished shrinking, and may afterwards name a call
    // that has already run.
    TweenId PendingHide() const { return storeExperienceIncrementLTUniqueId_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLevel();
    void StoreLevelController_OnStoreExperienceUpdated(int amount);

    // Needed again in OnDestroy to remove the badge, so the canvas must outlive this component.
    Canvas& canvas_;
    StoreLevelController& level_;
    Widget* root_ = nullptr;
    Label* levelText_ = nullptr;
    Image* fill_ = nullptr;
    Widget* popup_ = nullptr;
    Label* popupText_ = nullptr;
    TweenId storeExperienceIncrementLTUniqueId_ = kNoTween;
    TweenId shrinkTween_ = kNoTween;
    Subscription levelUpdated_;
    Subscription experienceUpdated_;
};

} // namespace qm
