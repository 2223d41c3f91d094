#pragma once

#include "game/cards/CardManager.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/core/signals/CueRequested.hpp"
#include "game/player/InteractionController.hpp"
#include "game/store/CardQuantity.hpp"
#include "game/workbench/Workbench.hpp"
#include "game/workbench/WorkbenchInteraction.hpp"
#include "game/workbench/WorkbenchInteractionUI.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Slider.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qm::test {

// A store with a workbench against the storeroom's back wall, walked up to and worked as a
// player does.
class WorkbenchFixture : public ::testing::Test {
public:
    static constexpr int kWorkbenchID = 12;
    static constexpr glm::vec3 kBenchAt{4.8f, 0.0f, -4.4f};
    static constexpr float kEyeHeight = 1.6f;

    static TestScene::Options WithWorkbench() {
        TestScene::Options options;
        options.editLayout = [](StoreLayout& layout) {
            StoreLayout::DefaultFurniture bench;
            bench.furnitureID = kWorkbenchID;
            bench.pos = kBenchAt;
            layout.defaultFurniture.push_back(bench);
        };
        return options;
    }

    WorkbenchFixture() : game(WithWorkbench()) {
        cues_ = game.GetScene().Signals().On<CueRequested>(
            [this](const CueRequested& c) { cues.push_back(c.cue); });
    }

    // The bench last walked up to; before that, the first one made.
    Workbench& Bench() { return bench_ != nullptr ? *bench_ : *game.GetScene().FindComponent<Workbench>(); }
    static WorkbenchInteraction& Unit() { return *WorkbenchInteraction::Instance(); }
    static WorkbenchInteractionUI& Screen() { return *WorkbenchInteractionUI::Instance(); }
    static CardManager& Cards() { return *CardManager::Instance(); }
    static InteractionController& Dispatcher() { return *InteractionController::Instance(); }

    // Stands in front of the bench's place, looking at its top, and finds the bench there.
    void WalkUpToBench() {
        game.Look(kBenchAt + glm::vec3(0.0f, kEyeHeight, 1.3f), kBenchAt + glm::vec3(0.0f, 0.7f, 0.0f));
        game.RunFor(0.2f);
        bench_ = dynamic_cast<Workbench*>(Dispatcher().GetInteractableObject());
        ASSERT_NE(bench_, nullptr) << "no workbench in view";
    }

    // A new scene: the bench is found again where it stood.
    void Restart() {
        bench_ = nullptr;
        game.Restart();
    }

    void SitAtBench() {
        WalkUpToBench();
        game.TapCentre();
        ASSERT_TRUE(Unit().InteractionEnabled());
        ASSERT_TRUE(Screen().IsShown());
    }

    // Collects `copies` of a card in Basic and gives the entry the stored value asked for (a
    // value fixed when the entry was made, as a save brings it back).
    std::shared_ptr<CardQuantity> Collect(int cardID, int copies, float storedValue = -1.0f) {
        for (int i = 0; i < copies; ++i) {
            Cards().AddCard(cardID, CardRarity::Basic);
        }
        for (const auto& entry : *Cards().UnlockedCardList()) {
            if (entry->cardID == cardID && entry->rarity == CardRarity::Basic) {
                if (storedValue >= 0.0f) {
                    entry->value = storedValue;
                }
                return entry;
            }
        }
        ADD_FAILURE() << "card " << cardID << " was not collected";
        return nullptr;
    }

    // A finger pressed on the slider where the value lies, as a player sets it.
    void SlideTo(Slider& slider, float value) {
        ASSERT_EQ(game.WhyUnreachable(slider), "");
        const Rect r = slider.ScreenRect();
        const float share = (value - slider.MinValue()) / (slider.MaxValue() - slider.MinValue());
        const glm::vec2 at = game.GetCanvas().CanvasToScreen({r.min.x + share * r.Size().x, r.Center().y});
        game.Input().Press(5, at);
        game.Frame();
        game.Input().Release(5, at);
        game.Frame();
    }

    // Sets the three sliders and presses the bundle button.
    void Bundle(int cardsToBundle, float maxPrice, int minCardsToKeep) {
        SlideTo(Screen().CardsToBundleSlider(), static_cast<float>(cardsToBundle));
        SlideTo(Screen().MaxPriceSlider(), maxPrice);
        SlideTo(Screen().MinCardsToKeepSlider(), static_cast<float>(minCardsToKeep));
        ASSERT_EQ(Screen().CardsToBundleSlider().Value(), static_cast<float>(cardsToBundle));
        ASSERT_NEAR(Screen().MaxPriceSlider().Value(), maxPrice, 0.05f);
        ASSERT_EQ(Screen().MinCardsToKeepSlider().Value(), static_cast<float>(minCardsToKeep));
        ASSERT_TRUE(game.PressEnabled(Screen().BundleCardsButton()));
    }

    int CuesOf(AudioName cue) const { return static_cast<int>(std::count(cues.begin(), cues.end(), cue)); }

    TestScene game;
    std::vector<AudioName> cues;

private:
    Workbench* bench_ = nullptr;
    Subscription cues_;
};

} // namespace qm::test
