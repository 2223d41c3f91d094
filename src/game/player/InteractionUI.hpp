#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <glm/glm.hpp>
#include <vector>

namespace qm {

class Button;
class Canvas;
class InteractionController;
class Image;
class Label;
class Widget;

// The hint for what the player looks at, the on-screen interact control with its hold ring,
// the open and close buttons of doors, and the set-price and take buttons of a looked-at slot.
class InteractionUI : public Component {
public:
    explicit InteractionUI(Canvas& canvas);

    Widget& Hint() const { return *hint_; }
    Label& HintText() const { return *hintText_; }
    Button& InteractControl() const { return *interactControl_; }
    Image& HoldRing() const { return *holdToInteractFillImage_; }
    Button& OpenButton() const { return *openButton_; }
    Button& CloseButton() const { return *closeButton_; }
    Button& SetPriceButton() const { return *setPriceButton_; }
    Button& TakeButton() const { return *takeButton_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, glm::vec2 at);
    void ShowLookedAt();
    void HideAll();
    void SyncOpenClose();
    void Subscribe(InteractionController& dispatcher);
    void SubscribeSlots(InteractionController& dispatcher);
    void BindButtons(InteractionController& dispatcher);
    void HideSlotButtons();
    // Taking into the hand needs the single-product mode; until it stands ready the button stays hidden.
    void ShowTake(bool canTake);

    Canvas& canvas_;
    // Found when the scene starts; every handler runs only after it was found.
    InteractionController* dispatcher_ = nullptr;
    Widget* root_ = nullptr;
    Widget* hint_ = nullptr;
    Label* hintText_ = nullptr;
    Button* interactControl_ = nullptr;
    Image* holdToInteractFillImage_ = nullptr;
    Button* openButton_ = nullptr;
    Button* closeButton_ = nullptr;
    Button* setPriceButton_ = nullptr;
    Button* takeButton_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
