#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Canvas;
class FadeGroup;
class Image;
class Label;
class Widget;

// The computer's screen, shown over the whole window while the PC mode runs: the screen saver
// and a loading line first, then the order portal, which appears after a short boot while the
// screen saver fades away.
class ComputerCanvasUI : public Component, public SceneInstance<ComputerCanvasUI> {
public:
    static constexpr float kBootSeconds = 0.8f;
    static constexpr float kScreenSaverFadeSeconds = 0.4f;
    static constexpr const char* kLoadingText = "Loading...";

    explicit ComputerCanvasUI(Canvas& canvas);

    // The order portal's own area, filled by OrderPortalUI.
    Widget& PortalRoot() const { return *portal_; }
    Widget& Screen() const { return *root_; }
    FadeGroup& ScreenSaver() const { return *screenSaver_; }
    Label& LoadingText() const { return *loadingText_; }
    bool IsPortalShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ModeStarted();
    void ModeEnded();
    void Boot();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    FadeGroup* screenSaver_ = nullptr;
    Label* loadingText_ = nullptr;
    Widget* portal_ = nullptr;
    Subscription started_;
    Subscription ended_;
};

} // namespace qm
