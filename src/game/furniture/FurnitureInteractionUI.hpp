#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Button;
class Canvas;
class Widget;

// The three buttons of the furniture move: throw, place and rotate, shown only while a piece is
// being moved.
class FurnitureInteractionUI : public Component, public SceneInstance<FurnitureInteractionUI> {
public:
    explicit FurnitureInteractionUI(Canvas& canvas) : canvas_(canvas) {}

    Button& ThrowButton() const { return *throwButton_; }
    Button& PlaceButton() const { return *placeButton_; }
    Button& RotateButton() const { return *rotateButton_; }
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, float y);

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Button* throwButton_ = nullptr;
    Button* placeButton_ = nullptr;
    Button* rotateButton_ = nullptr;
    Subscription started_;
    Subscription ended_;
    Subscription throwClicked_;
    Subscription placeClicked_;
    Subscription rotateClicked_;
};

} // namespace qm
