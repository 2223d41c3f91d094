#pragma once

#include "game/player/Interaction.hpp"
#include "game/workbench/Workbench.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class CardManager;

class Product;
struct CardQuantity;

// The workbench mode: from a tap on a workbench until the player leaves it, or stands up with
// a freshly packed bundle box in hand.
class WorkbenchInteraction : public InteractionOf<Workbench>, public SceneInstance<WorkbenchInteraction> {
public:
    static constexpr const char* kNotEnoughCardsText = "Not enough cards to bundle";
    // From the bundle press until the player stands up holding the box.
    static constexpr float kPackingSeconds = 3.5f;

    explicit WorkbenchInteraction(CardManager& cards) : cards_(cards) {}

    InteractionType HandledType() const override { return InteractionType::Workbench; }

    // Packs cardsToBundle cards into a bundle box: copies beyond minCardsToKeep of entries worth
    // at most maxPrice, taken in the collection's order. True when a box is being packed; with
    // too few such copies nothing is taken and the player is told so.
    bool BundleCards(int cardsToBundle, float maxPrice, int minCardsToKeep);
    // Back to walking in front of the bench. Nothing happens with no bench in use, nor while a
    // box is being packed: the player then stands up with it.
    void Leave();
    bool TryLeave() override;

    Workbench* CurrentWorkbench() const { return Object(); }
    bool Packing() const { return packedBox_ != nullptr; }
    // The entries chosen for the last bundle asked for.
    const std::vector<std::shared_ptr<CardQuantity>>& BundleCardList() const { return bundleCardList_; }

protected:
    void Received(Workbench& workbench) override;

private:
    CardManager& cards_;
    // How many spare copies the chosen entries hold, at most just past cardsToBundle.
    long long ChooseEntries(int cardsToBundle, float maxPrice, int minCardsToKeep);
    // Takes the cards from the chosen entries; their summed value, not yet rounded.
    float TakeCards(int cardsToBundle, int minCardsToKeep);
    void StandUpWithBox();
    void EndMode();

    std::vector<std::shared_ptr<CardQuantity>> bundleCardList_;
    Product* packedBox_ = nullptr;
};

} // namespace qm
