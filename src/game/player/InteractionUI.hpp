#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <glm/glm.hpp>

namespace qm {

class Button;
class Canvas;
class Image;
class Label;
class Widget;

// The hint for what the player looks at, the on-screen interact control with its hold ring,
// and the open and close buttons of doors. Price and take buttons join with the displays' modes.
class InteractionUI : public Component {
public:
    explicit InteractionUI(Canvas& canvas);

    Widget& Hint() const { return *hint_; }
    Label& HintText() const { return *hintText_; }
    Button& InteractControl() const { return *interactControl_; }
    Image& HoldRing() const { return *holdToInteractFillImage_; }
    Button& OpenButton() const { return *openButton_; }
    Button& CloseButton() const { return *closeButton_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, glm::vec2 at);
    void ShowLookedAt();
    void HideAll();
    void SyncOpenClose();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Widget* hint_ = nullptr;
    Label* hintText_ = nullptr;
    Button* interactControl_ = nullptr;
    Image* holdToInteractFillImage_ = nullptr;
    Button* openButton_ = nullptr;
    Button* closeButton_ = nullptr;
    Subscription started_;
    Subscription ended_;
    Subscription interacted_;
    Subscription hold_;
    Subscription animatable_;
    Subscription press_;
    Subscription release_;
    Subscription open_;
    Subscription close_;
};

} // namespace qm
