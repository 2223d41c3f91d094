#pragma once

#include "game/album/Album.hpp"
#include "game/core/Layers.hpp"
#include "game/player/Interaction.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>

namespace qm {

class Camera;
class Card;
class CardTemplate;
class Collider;
struct Ray;

// The mode of browsing the open album. Every frame the card under the middle of the view is
// the selected one (outlined); a touch that begins and ends on it within half a second takes
// it out of the book into the hand. The screen's controls leaf, sort, take and close.
class AlbumInteraction : public InteractionOf<Album>, public SceneInstance<AlbumInteraction> {
public:
    static constexpr float kTapSeconds = 0.5f;
    // A finger that slides farther than this (window pixels on a 1080-pixel-high screen) is
    // looking around the book, not tapping the card it began on.
    static constexpr float kTouchSlopPixels = 12.0f;

    struct Settings {
        float raycastDistance = 1.0f;
        std::uint32_t interactableLayer = Layers::Mask(Layers::AlbumCard);
    };

    AlbumInteraction() = default;
    explicit AlbumInteraction(const Settings& settings) : settings_(settings) {}

    InteractionType HandledType() const override { return InteractionType::Album; }
    bool TryLeave() override;

    // Selects a card on the page (or none): its outline on, the previous one's off.
    void SetProduct(CardTemplate* cardTemplate);
    void Take();
    void Close();
    void Sort(int sortID);
    void PreviousPage();
    void NextPage();
    // The spread shown, from 1, and how many there are; 0 with no open album.
    int CurrentPage() const;
    int TotalPageCount() const;
    // The selected card, if any.
    bool TryGetCardOut(Card*& card) const;
    CardTemplate* SelectedCard() const { return cardProduct_; }
    Album* OpenAlbum() const { return Object(); }

    Event<> OnCardInteractionStarted;
    Event<> OnCardInteractionEnded;

protected:
    void Received(Album& album) override;
    void Update(float dt) override;

private:
    void Gaze(const Camera& camera);
    void ReadTouch(const Camera& camera);
    bool RayMeetsSelected(const Ray& ray) const;
    // The slot whose card the collider belongs to, or null.
    static CardTemplate* SlotOf(const Collider& collider);
    float Now() const;

    Settings settings_;
    CardTemplate* cardProduct_ = nullptr;
    // What the selected slot showed when it was selected: a slot refilled under the eye is
    // selected afresh, so the value shown is always that of the card there.
    const void* selectedCardSO_ = nullptr;
    int selectedRarity_ = -1;
    const Collider* lastInteracted_ = nullptr;
    CardTemplate* lastTouchedCard_ = nullptr;
    float lastTouchedCardProduct_ = -std::numeric_limits<float>::infinity();
    int touchFinger_ = -1;
    glm::vec2 touchDownAt_{0.0f};
    bool touchLooked_ = false; // the finger slid past the slop since it went down
};

} // namespace qm
