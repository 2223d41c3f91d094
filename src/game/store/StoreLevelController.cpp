/*
 * Keeps store level and experience by reading and writing the save's progression record directly,
 * so there is no second copy to bring into step. A gain is added, compared with the threshold,
 * then either capped at the highest level or turned into a new level with its reward, and
 * listeners are told last. Sums and products are taken in 64 bits and narrowed by Saturated.
 */
#include "game/store/StoreLevelController.hpp"

#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "platform/SaveLimits.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qm {

ProgressionContainer& StoreLevelController::Progression() const {
    return save_.Progression;
}

int StoreLevelController::StoreLevel() const {
    return Progression().StoreLevel;
}
int StoreLevelController::StoreExperience() const {
    return Progression().StoreExperience;
}

namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int StoreLevelController::StoreLevelExperienceThreshold() const {
    return Saturated(std::int64_t{StoreLevel()} * StoreLevelExperienceThresholdMultiplier);
}

void StoreLevelController::UpdateStoreExperience(int amount) {
    if (amount == 0) {
        return;
    }
    ProgressionContainer& p = Progression();
    p.StoreExperience = Saturated(std::int64_t{p.StoreExperience} + amount);
    // Taken before the level rises. At level 3 with a multiplier of 1000 it is 3000, so 2900 + 250
    // ends at level 4 with 0 experience.
    const int threshold = StoreLevelExperienceThreshold();
    if (p.StoreLevel >= save_limits::kMaxStoreLevel) {
        // The inner max keeps the cap at 0 when the threshold itself is 0 or less.
        p.StoreExperience = std::min(p.StoreExperience, std::max(0, threshold - 1));
    } else if (p.StoreExperience >= threshold) {
        p.StoreExperience = 0;
        p.StoreLevel += 1;
        if (MoneyController* money = MoneyController::Instance()) {
            money->UpdateMoney(static_cast<float>(kLevelReward));
        }
        OnStoreLevelUpdated.Raise();
    }
    // Raised after the record is final, so a listener that reads the normalized value after a
    // level-up gets 0.
    OnStoreExperienceUpdated.Raise(amount);
}

float StoreLevelController::GetStoreExperienceNormalized() const {
    const int threshold = StoreLevelExperienceThreshold();
    return threshold > 0 ? static_cast<float>(StoreExperience()) / static_cast<float>(threshold) : 0.0f;
}

} // namespace qm
