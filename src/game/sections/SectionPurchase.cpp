#include "game/sections/SectionPurchase.hpp"

#include "game/customers/NavmeshManager.hpp"
#include "game/core/MessageColors.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/feedback/SoundController.hpp"
#include "game/sections/SectionController.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"

namespace qm {

namespace {
void Say(const char* text, const glm::vec4& color, AudioName cue) {
    if (auto* notes = NotificationController::Instance()) {
        notes->DisplayMessage(text, color);
    }
    if (auto* sound = SoundController::Instance()) {
        sound->PlayAudioClip(cue);
    }
}
} // namespace

bool SectionPurchaseAllowed(int requiredStoreLevel, bool owned, bool prerequisiteMet) {
    const StoreLevelController* level = StoreLevelController::Instance();
    return level != nullptr && level->StoreLevel() >= requiredStoreLevel && !owned && prerequisiteMet;
}

bool PayForSection(float cost) {
    MoneyController& money = *MoneyController::Instance();
    if (!money.HasMoney(cost)) {
        Say(SectionController::kNotEnoughCashText, MessageColors::Red, AudioName::Error);
        return false;
    }
    money.UpdateMoney(-cost);
    return true;
}

void AnnounceSectionOpened() {
    // The dividing walls are gone now; customers may walk where they stood once it is rebuilt.
    if (auto* navmesh = NavmeshManager::Instance()) {
        navmesh->BuildNavMeshLater();
    }
    SaveController::Instance()->Save();
    Say(SectionController::kSectionOpenedText, MessageColors::Green, AudioName::Purchase);
}

} // namespace qm
