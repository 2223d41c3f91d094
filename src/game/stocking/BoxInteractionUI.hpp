/*
 * Declares the panel of box controls as a component reached through SceneInstance, with one
 * accessor per widget. The canvas comes in through the constructor, while the widget pointers
 * start null and are filled in later. The private Sync methods are split by what they refresh, so
 * a change can update one part of the panel alone.
 */
#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <string>
#include <vector>

namespace qm {

class BoxInteraction;
class Button;
class Canvas;
class Label;
class Widget;

// The controls of carrying a box: throw, open and close, and the press-and-hold place and take
// controls, with the count of items in the box.
class BoxInteractionUI : public Component, public SceneInstance<BoxInteractionUI> {
public:
    static constexpr const char* kEmptyText = "Box: <color=red>Empty</color>!";
    static constexpr const char* kCountPattern = "Box: <color=#32E5D8>{0}</color> items";

    explicit BoxInteractionUI(Canvas& canvas) : canvas_(canvas) {}

    static std::string CountText(int count);

    // This accessor and the ones below dereference pointers that start null, so they may be called
    // only once the widgets exist.
    Widget& Panel() const { return *root_; }
    Button& ThrowButton() const { return *throwButton_; }
    Button& OpenButton() const { return *openButton_; }
    Button& CloseButton() const { return *closeButton_; }
    Button& PlaceButton() const { return *placeButton_; }
    Button& TakeButton() const { return *takeButton_; }
    Label& InteractionMessageText() const { return *interactionMessageText_; }
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, float y);
    void Bind(BoxInteraction& unit);
    void BindButtons(BoxInteraction& unit);
    void SyncOpenClose();
    void SyncPlaceTake();
    void SyncCount();

    // Held by reference, so the canvas must outlive this component.
    Canvas& canvas_;
    Widget* root_ = nullptr;
    Button* throwButton_ = nullptr;
    Button* openButton_ = nullptr;
    Button* closeButton_ = nullptr;
    Button* placeButton_ = nullptr;
    Button* takeButton_ = nullptr;
    Label* interactionMessageText_ = nullptr;
    // Kept as a member so that the handles live as long as the component, not just for the call
    // that subscribes.
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
