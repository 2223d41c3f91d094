#pragma once

#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/NightLight.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/core/AudioName.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/store/Catalog.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/visual/SceneLighting.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace qm::test {

// A store past its loading screen, with the clock at 08:00 of its day and the store closed.
class DayCycleTest : public ::testing::Test {
protected:
    static TestScene::Options WithoutCheckout() {
        TestScene::Options o;
        o.editLayout = [](StoreLayout& layout) {
            std::erase_if(layout.defaultFurniture, [](const StoreLayout::DefaultFurniture& f) {
                return f.furnitureID == kCheckoutTable;
            });
        };
        return o;
    }

    void Start(TestScene::Options options = {}) {
        game = std::make_unique<TestScene>(std::move(options));
        PastLoading();
    }
    void PastLoading() {
        // The loading bar, then the second of black before the morning is set.
        game->RunFor(Loading().loadingTimer + DayNightManager::kNewDayDelay + 0.1f);
    }

    DayNightManager& Clock() { return *DayNightManager::Instance(); }
    StoreStatus& Status() { return *StoreStatus::Instance(); }
    StoreStatusSign& Sign() { return *Clock().GetStoreStatusSign(); }
    LoadingUI& Loading() { return *game->GetScene().FindComponent<LoadingUI>(); }
    NightLight& Lamps() { return *game->GetScene().FindComponent<NightLight>(); }
    SceneLighting& Light() { return *game->GetScene().GetService<SceneLighting>(); }
    // How often a cue has played so far.
    int Cue(AudioName cue) {
        const auto& names = game->GetScene().GetService<const Catalog>()->sounds.soundAudioClipArray;
        return Audio().PlayCount(names.at(static_cast<std::size_t>(cue)));
    }
    SilentAudioBackend& Audio() {
        return *dynamic_cast<SilentAudioBackend*>(game->GetScene().GetService<AudioBackend>());
    }

    // From the sales floor, a step inside the door, as a player would stand to reach the sign.
    void TapSign() {
        const glm::vec3 sign = game->GetScene().Find("StoreStatusSign")->GetTransform().Position();
        game->Look({sign.x, 1.6f, sign.z - 1.4f}, sign);
        game->Frame(); // the view finds the sign before the finger comes down
        game->TapCentre();
    }
    // Runs until the sign has finished turning.
    void SettleSign() {
        ASSERT_TRUE(game->RunUntil([&] { return !Sign().InAnimation(); }, 2.0f));
    }

    static constexpr int kCheckoutTable = 11;
    std::unique_ptr<TestScene> game;
};

} // namespace qm::test
