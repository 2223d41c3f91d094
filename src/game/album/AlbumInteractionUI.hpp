#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"
#include "platform/Scheduler.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Album;
class AlbumInteraction;
class Button;
class Canvas;
class FadeGroup;
class Label;
class Widget;

// The controls of the open album: close, leaf back and on, sort, take the selected card, with
// the count of entries collected, the spread shown and the selected card's value. While the
// book is open the walking stick and the top overlay are put away; the look stays, so the
// player can look from card to card.
class AlbumInteractionUI : public Component, public SceneInstance<AlbumInteractionUI> {
public:
    static constexpr int MaxSortID = 4;
    static constexpr std::array<std::string_view, MaxSortID> kSortNames = {
        "Sort by ID", "Sort by Rarity", "Sort by Quantity", "Sort by Value"};
    static constexpr const char* kCountPattern = "{0}/{1}";
    static constexpr const char* kValuePattern = "${0}";
    static constexpr float kFadeSeconds = 0.15f;

    AlbumInteractionUI(Canvas& canvas, Album& album) : canvas_(canvas), album_(album) {}

    // The value as the label shows it: the shortest form, no fixed decimals.
    static std::string ValueText(float value);

    void Sort();
    void SortWithPreviousID();
    void PreviousPage();
    void NextPage();
    void SyncButtons();
    void Show();
    void Hide();
    bool IsShown() const;

    Button& CloseButton() const { return *closeButton_; }
    Button& PreviousPageButton() const { return *previousPageButton_; }
    Button& NextPageButton() const { return *nextPageButton_; }
    Button& TakeButton() const { return *takeButton_; }
    Button& SortButton() const { return *sortButton_; }
    Label& SortButtonText() const { return *sortButtonText_; }
    Label& CardsCollectedCountText() const { return *cardsCollectedCountText_; }
    Label& PageCountText() const { return *pageCountText_; }
    Label& CardValueAmountText() const { return *cardValueAmountText_; }
    FadeGroup& CardValueGroup() const { return *cardValueCG_; }
    int NextSortID() const { return nextSortID_; }
    int PreviousSortID() const { return previousSortID_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
    Label& AddCounter(const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, Widget& parent);
    void Bind(AlbumInteraction& unit);
    void Started();
    void Ended();
    void CardSelected();
    void CardDeselected();
    void FadeValue(float to);
    void RefreshPageCount();
    void ApplySort(int sortID);

    Canvas& canvas_;
    Album& album_;
    Widget* root_ = nullptr;
    Button* closeButton_ = nullptr;
    Button* previousPageButton_ = nullptr;
    Button* nextPageButton_ = nullptr;
    Button* takeButton_ = nullptr;
    Button* sortButton_ = nullptr;
    Label* sortButtonText_ = nullptr;
    Label* cardsCollectedCountText_ = nullptr;
    Label* pageCountText_ = nullptr;
    Label* cardValueAmountText_ = nullptr;
    FadeGroup* cardValueCG_ = nullptr;
    TweenId cardValueFade_ = kNoTween;
    int nextSortID_ = 0;
    int previousSortID_ = 0;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
