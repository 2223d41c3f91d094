#pragma once

#include "platform/Component.hpp"

#include <functional>

namespace qm {

class Canvas;
class Image;
class Label;
class SaveController;
class Widget;

// The screen that opens every game: a bar that fills over loadingTimer seconds in silence, then
// the consent screen if the player has not agreed yet, then the first morning.
class LoadingUI : public Component {
public:
    static constexpr const char* kVersionPrefix = "Prod. Ver. ";
    static constexpr const char* kVersion = "0.1.0";
    static constexpr float kDeactivateDelay = 1.0f;
    static constexpr float kRatingDelay = 2.0f;

    LoadingUI(Canvas& canvas, const SaveController& save);

    float loadingTimer = 3.0f;
    // The consent screen: shown when loading ends without consent; its closing calls Hide.
    // Without one the day starts at once.
    std::function<void()> showPrivacyScreen;
    // The rating request, shown 2 s after a returning store's loading screen closes.
    std::function<void()> showRatingRequest;

    // Stops loading and starts the day; once per start of the game.
    void Hide();

    bool IsLoading() const { return isLoading_; }
    bool IsNew() const { return isNew_; }
    float LoadingCounter() const { return loadingCounter_; }
    Widget& Screen() const { return *screen_; }
    Image& LoadingFillImage() const { return *loadingFillImage_; }
    Label& LoadingText() const { return *loadingText_; }
    Label& VersionText() const { return *versionText_; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void FinishLoading();
    static void SetVolume(Component& c, float volume);

    Canvas& canvas_;
    const SaveController& save_;
    Widget* screen_ = nullptr;
    Image* loadingFillImage_ = nullptr;
    Label* loadingText_ = nullptr;
    Label* versionText_ = nullptr;
    float loadingCounter_ = 0.0f;
    bool isNew_ = false;
    bool isLoading_ = false;
    bool hidden_ = false;
};

} // namespace qm
