#include "game/store/StoreLevelController.hpp"

#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"

namespace qm {

ProgressionContainer& StoreLevelController::Progression() {
    return SaveController::Instance()->Progression;
}

int StoreLevelController::StoreLevel() const {
    return Progression().StoreLevel;
}
int StoreLevelController::StoreExperience() const {
    return Progression().StoreExperience;
}

void StoreLevelController::UpdateStoreExperience(int amount) {
    if (amount == 0) {
        return;
    }
    ProgressionContainer& p = Progression();
    p.StoreExperience += amount;
    if (p.StoreExperience >= p.StoreLevel * StoreLevelExperienceThresholdMultiplier) {
        p.StoreExperience = 0;
        p.StoreLevel += 1;
        if (MoneyController* money = MoneyController::Instance()) {
            money->UpdateMoney(static_cast<float>(kLevelReward));
        }
        OnStoreLevelUpdated.Raise();
    }
    OnStoreExperienceUpdated.Raise(amount);
}

float StoreLevelController::GetStoreExperienceNormalized() const {
    const int threshold = StoreLevelExperienceThreshold();
    return threshold > 0 ? static_cast<float>(StoreExperience()) / static_cast<float>(threshold) : 0.0f;
}

} // namespace qm
