#include "game/sections/SectionPurchase.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/furniture/NavmeshManager.hpp"
#include "game/sections/SectionController.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"

namespace qm {

namespace {
// The store's controllers live in the scene the purchase is made in.
void Say(Scene& scene, const char* text, const glm::vec4& color, AudioName cue) {
    Toast(scene, text, color);
    Cue(scene, cue);
}
} // namespace

bool SectionPurchaseAllowed(int requiredStoreLevel, bool owned, bool prerequisiteMet) {
    const StoreLevelController* level = StoreLevelController::Instance();
    return level != nullptr && level->StoreLevel() >= requiredStoreLevel && !owned && prerequisiteMet;
}

bool PayForSection(Scene& scene, float cost) {
    // A scene without money can buy nothing: nothing is opened that was not paid for.
    MoneyController* money = MoneyController::Instance();
    if (money == nullptr || !money->HasMoney(cost)) {
        Say(scene, SectionController::kNotEnoughCashText, MessageColors::Red, AudioName::Error);
        return false;
    }
    money->UpdateMoney(-cost);
    return true;
}

void AnnounceSectionOpened(Scene& scene) {
    // The dividing walls are gone now; customers may walk where they stood once it is rebuilt.
    if (auto* navmesh = NavmeshManager::Instance()) {
        navmesh->BuildNavMeshLater();
    }
    if (SaveController* save = SaveController::Instance()) {
        save->Save();
    }
    Say(scene, SectionController::kSectionOpenedText, MessageColors::Green, AudioName::Purchase);
}

} // namespace qm
