#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <array>
#include <string>

namespace qm {

class Box;
class Canvas;
class Image;
class InteractionController;
class Label;
class Widget;

// The small panel that tells what is in a box the player looks at, before picking it up.
class BoxInfoUI : public Component, public SceneInstance<BoxInfoUI> {
public:
    static constexpr const char* kNamePrefix = "<color=#ECAF16>Name:</color>  ";
    static constexpr const char* kCountPattern = "<color=white>Count:</color>  {0}";

    explicit BoxInfoUI(Canvas& canvas);

    Widget& Panel() const { return *panel_; }
    Image& Icon() const { return *icon_; }
    Label& NameText() const { return *nameText_; }
    Label& CountText() const { return *countText_; }
    bool IsShown() const;
    // The picture of an empty box of each size, indexed by the size's value.
    std::array<std::string, kBoxSizeCount> boxSpriteArray;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLookedAt(const InteractionController& dispatcher);
    void Fill(const Box& box);

    Canvas& canvas_;
    Widget* panel_ = nullptr;
    Image* icon_ = nullptr;
    Label* nameText_ = nullptr;
    Label* countText_ = nullptr;
    Subscription started_;
    Subscription ended_;
    Subscription interacted_;
};

} // namespace qm
