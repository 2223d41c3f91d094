#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <string>
#include <vector>

namespace qm {

class Button;
class Canvas;
class Label;
class ProductInteraction;
class Widget;

// The buttons of items in the hand: place the top item, take one more, throw the top item away,
// open the first item or return a held card; and the value of a held bundle box.
class ProductInteractionUI : public Component, public SceneInstance<ProductInteractionUI> {
public:
    static constexpr const char* kBundleValuePattern = "Bundle Box Value: <color=yellow>${0}</color>";

    explicit ProductInteractionUI(Canvas& canvas) : canvas_(canvas) {}

    static std::string BundleValueText(float value);

    Widget& Panel() const { return *root_; }
    Button& OpenButton() const { return *openButton_; }
    Button& ReturnButton() const { return *returnButton_; }
    Button& PlaceButton() const { return *placeButton_; }
    Button& TakeButton() const { return *takeButton_; }
    Button& ThrowButton() const { return *throwButton_; }
    Widget& Message() const { return *message_; }
    Label& InteractionMessageText() const { return *interactionMessageText_; }
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;
    // Customers and restockers change the aimed slot too: the take button follows what it holds.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, float y);
    void BindButtons(ProductInteraction& unit);
    void Bind(ProductInteraction& unit);
    void BindAim(ProductInteraction& unit);
    void ShowStarted(const ProductInteraction& unit);
    void ShowContinued(const ProductInteraction& unit);
    void ShowAimed(const ProductInteraction& unit);
    void HideAimed();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Button* openButton_ = nullptr;
    Button* returnButton_ = nullptr;
    Button* placeButton_ = nullptr;
    Button* takeButton_ = nullptr;
    Button* throwButton_ = nullptr;
    Widget* message_ = nullptr;
    Label* interactionMessageText_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
