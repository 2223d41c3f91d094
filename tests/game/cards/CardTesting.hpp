#pragma once

#include "game/cards/CardManager.hpp"
#include "game/cards/PackDraw.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"

#include <deque>
#include <memory>

namespace qm::test {

// The collection's own corner of a scene: the save, the registry and the card manager, built and
// started the way the store scene builds them, on a memory save store.
class CardScene {
public:
    explicit CardScene(const Catalog& catalog, MemorySaveStore::Entries save = {}, std::uint64_t seed = 1)
        : store_(std::move(save)), scene_(seed) {
        save_ = &scene_.CreateObject("SaveController").AddComponent<SaveController>(store_, catalog);
        ids_ = &scene_.CreateObject("IDManager").AddComponent<IDManager>(catalog);
        cards_ = &scene_.CreateObject("CardManager").AddComponent<CardManager>();
        scene_.BeginPlay();
    }

    Scene& GetScene() { return scene_; }
    SaveController& Save() { return *save_; }
    const IDManager& Ids() { return *ids_; }
    CardManager& Cards() { return *cards_; }
    PackDraw Draw() { return PackDraw(scene_, *ids_, *cards_); }
    // What was committed by the last save, to start the next scene from.
    MemorySaveStore::Entries Saved() {
        save_->Save();
        return store_.Committed();
    }

private:
    MemorySaveStore store_;
    Scene scene_;
    SaveController* save_ = nullptr;
    IDManager* ids_ = nullptr;
    CardManager* cards_ = nullptr;
};

// Hands out the listed real rolls in order, then 100 (a miss for every special chance and the
// foil chance; Basic for the regular roll); integer draws give their lowest value.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::deque<float> rolls) : rolls_(std::move(rolls)) {}
    float Range(float lo, float hi) override {
        if (rolls_.empty()) {
            return hi;
        }
        const float roll = rolls_.front();
        rolls_.pop_front();
        return lo <= roll && roll <= hi ? roll : hi;
    }
    int Range(int lo, int /*hi*/) override { return lo; }
    std::size_t Left() const { return rolls_.size(); }

private:
    std::deque<float> rolls_;
};

} // namespace qm::test
