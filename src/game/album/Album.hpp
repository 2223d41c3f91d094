#pragma once

#include "game/core/IInteractable.hpp"
#include "platform/Component.hpp"
#include "platform/Easing.hpp"
#include "platform/SceneInstance.hpp"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

class CardTemplate;
class Product;
class Transform;

// The book the player browses the card collection in, twelve cards to a two-page spread. It is
// hidden until opened: then it stands at the player's eye, facing the player, the book rises
// into view and its cover swings open. A single loose page turns over the spread when the
// player leafs on. Page k of the collection is read from its last entry backwards, so what a
// sort leaves at the end of the list is seen first.
class Album : public Component, public IInteractable, public SceneInstance<Album> {
public:
    static constexpr int CARDS_PER_PAGE = 12;
    static constexpr int CARDS_PER_SINGLE_PAGE = 6;
    // The index of the last spread: 147 spreads, room for 1,764 entries.
    static constexpr int TOTAL_PAGE_COUNT = 146;
    static constexpr const char* kInteractionText = "Tap to open";

    // How the book moves.
    static constexpr float kLoweredHeight = -0.7f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kCoverDelaySeconds = 0.2f;
    static constexpr float kSwingSeconds = 0.7f;
    static constexpr float kTurnRightFillSeconds = 0.14f;
    static constexpr float kTurnLeftFillSeconds = 0.56f;
    static constexpr float kOpenAngle = -180.0f;

    // Where the book stands in front of the eye and how its pages are laid out (metres).
    static constexpr float kDistance = 0.46f;
    static constexpr float kPageWidth = 0.23f;
    static constexpr float kPageHeight = 0.24f;
    static constexpr float kColumnPitch = 0.072f;
    static constexpr float kRowPitch = 0.11f;

    using Page = std::array<CardTemplate*, CARDS_PER_SINGLE_PAGE>;

    void Open();
    void Close();
    void NextPage();
    void PreviousPage();
    // Sorts the collection by one of the four sorts, then shows the open spread in that order.
    void Sort(int sortID);
    // The collection sort of a sort identifier: 0 by ID, 1 by rarity, 2 by quantity, 3 by value.
    static void SortCollection(int sortID);
    // Takes the shown card out of the book as a world item at the card's place, dressed as that
    // card; null when the card has no item to become. The collection is changed by the caller.
    Product* Take(CardTemplate& cardTemplate);
    // Fills one page of a spread from the collection; places beyond its end are hidden.
    void SetupCardTemplates(const Page& slots, int page, bool left) const;

    // Shown to the player: 1 for the first spread, up to 147.
    int CurrentPage() const { return currentPage_ + 1; }
    int TotalPageCount() const { return TOTAL_PAGE_COUNT + 1; }
    bool InAnimation() const { return inAnimation_; }
    bool IsShown() const;
    bool TurningPageShown() const;

    const Page& LeftPage() const { return leftCardTemplateArray_; }
    const Page& RightPage() const { return rightCardTemplateArray_; }
    const Page& TurningLeftFace() const { return leftCardTemplateCopyArray_; }
    const Page& TurningRightFace() const { return rightCardTemplateCopyArray_; }
    Transform& VisualTransform() const { return *visualTransform_; }
    Transform& FrontCoverTransform() const { return *frontCoverTransform_; }
    Transform& PageTransform() const { return *pageTransform_; }

    // IInteractable
    InteractionType GetInteractionType() const override { return interactionType_; }
    void SetInteractionType(InteractionType type) override { interactionType_ = type; }
    void StartInteraction() override {}
    void StopInteraction() override {}
    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Tap; }
    GameObject& InteractableObject() override { return Object(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildBook();
    void BuildSlots(Transform& parent, Page& page, bool onLeft, float depth);
    Transform& AddPart(const char* name, Transform& parent, glm::vec3 at, glm::vec3 size, glm::vec4 color);
    Transform& AddFrame(const char* name, Transform& parent, glm::vec3 at, const glm::quat& rotation);
    void FillSpread() const;
    void StandBeforeEye();
    // Ends whatever the book was doing, as if it had run to its end.
    void FinishMotion();
    // Turns a part about its hinge from one pose to another, the angles taken the short way.
    void Swing(Transform& part, const glm::quat& from, const glm::quat& to, Ease ease, float delay,
               std::function<void()> done);
    // Swings the loose page over and fills the real pages under it as it passes them.
    void Turn(float fromAngle, float toAngle, bool rightFirst);
    void HideFirstShowing(const CardTemplate& shown);

    Transform* visualTransform_ = nullptr;
    Transform* frontCoverTransform_ = nullptr;
    Transform* pageTransform_ = nullptr;
    Page leftCardTemplateArray_{};
    Page rightCardTemplateArray_{};
    Page leftCardTemplateCopyArray_{};
    Page rightCardTemplateCopyArray_{};
    int currentPage_ = 0;
    bool inAnimation_ = false;
    InteractionType interactionType_ = InteractionType::Album;
};

} // namespace qm
