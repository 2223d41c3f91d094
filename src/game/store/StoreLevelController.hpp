#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class SaveController;
struct ProgressionContainer;

// Store level and the experience gathered within it, kept only in the progression save record.
class StoreLevelController : public Component, public SceneInstance<StoreLevelController> {
public:
    explicit StoreLevelController(SaveController& save) : save_(save) {}

    static constexpr int kLevelReward = 100;

    int StoreLevelExperienceThresholdMultiplier = 1000;

    int StoreLevel() const;
    int StoreExperience() const;
    // Level x multiplier, worked out wide and held to the int range.
    int StoreLevelExperienceThreshold() const;

    // Adds experience; reaching the threshold of the current level raises one level (at most one
    // per call), drops the surplus and pays the level reward. At the highest level the experience
    // stops just below the threshold. The sum saturates: no amount overflows it.
    void UpdateStoreExperience(int amount);
    // From 0 up to just below 1.
    float GetStoreExperienceNormalized() const;

    Event<int> OnStoreExperienceUpdated; // the amount just added
    Event<> OnStoreLevelUpdated;

private:
    ProgressionContainer& Progression() const;

    SaveController& save_;
};

} // namespace qm
