#pragma once

#include "game/album/Album.hpp"
#include "game/album/AlbumInteraction.hpp"
#include "game/album/AlbumInteractionUI.hpp"
#include "game/album/CardTemplate.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/feedback/FaderUI.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/store/CardQuantity.hpp"
#include "game/store/CardSO.hpp"
#include "platform/visual/Camera.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace qm::test {

using CardPair = std::pair<int, CardRarity>;

// A player with a card collection and the album: opens it with the overlay's button, looks at
// a card on its pages and taps it, presses the album's controls with a finger.
class AlbumPlayer {
public:
    // The book's opening (0.2 s wait and a 0.7 s swing) and a page's turn (0.7 s), with room.
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kTurnSeconds = 0.8f;

    explicit AlbumPlayer(TestScene& game) : game_(game) {}

    Album& Book() const { return *Album::Instance(); }
    AlbumInteraction& Unit() const { return *AlbumInteraction::Instance(); }
    AlbumInteractionUI& Ui() const { return *AlbumInteractionUI::Instance(); }
    CardManager& Cards() const { return *CardManager::Instance(); }
    const std::vector<std::shared_ptr<CardQuantity>>& List() const { return *Cards().UnlockedCardList(); }

    void Collect(const std::vector<CardPair>& cards) {
        for (const auto& [id, rarity] : cards) {
            Cards().AddCard(id, rarity);
        }
    }
    // Cards first..last in one rarity, in that order.
    void CollectRange(int first, int last, CardRarity rarity = CardRarity::Basic) {
        for (int id = first; id <= last; ++id) {
            Cards().AddCard(id, rarity);
        }
    }

    // The game as a player first sees it: past the loading screen and the morning's fade.
    void PastLoading() {
        const LoadingUI* loading = game_.GetScene().FindComponent<LoadingUI>();
        if (loading == nullptr || !loading->IsLoading()) {
            return;
        }
        game_.RunFor(loading->loadingTimer + DayNightManager::kNewDayDelay + 0.1f);
        game_.RunFor(2.0f * FaderUI::kFadeSeconds);
    }

    // Presses the overlay's album button and waits for the book to lie open.
    void Open() {
        PastLoading();
        game_.Look({2.0f, 1.6f, 2.0f}, {2.0f, 1.6f, 0.0f});
        game_.RunFor(0.1f);
        ASSERT_TRUE(game_.PressEnabled(OverlayUI::Instance()->AlbumButton()));
        game_.RunFor(kOpenSeconds);
        ASSERT_TRUE(Ui().IsShown());
        ASSERT_FALSE(Book().InAnimation());
    }

    // Turns the eye (standing where it is) onto a card of the open book and lets the gaze find it.
    void LookAt(const CardTemplate& slot) {
        const Camera& eye = *Camera::Main(game_.GetScene());
        game_.Look(eye.Position(), slot.GetCard().GetTransform().Position());
        game_.RunFor(0.1f);
    }

    // The collection entry the album's place k should show: read from the list's end.
    CardPair EntryAtPlace(int place) const {
        const auto& list = List();
        const CardQuantity& e = *list[list.size() - 1 - static_cast<std::size_t>(place)];
        return {e.cardID, e.rarity};
    }

    static CardPair Shown(const CardTemplate& slot) { return {slot.GetCardSO()->ID, slot.GetCardRarity()}; }

private:
    TestScene& game_;
};

} // namespace qm::test
