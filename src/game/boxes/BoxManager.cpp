#include "game/boxes/BoxManager.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/store/SaveController.hpp"

#include <algorithm>

namespace qm {

void BoxManager::Awake() {
    boxDataList_ = SaveController::Instance()->Progression.BoxDataList;
    BoxGenerator* generator = BoxGenerator::Instance();
    if (generator == nullptr) {
        return; // the records stay saved for a scene that can make boxes
    }
    // The records are already listed; each box only takes its own back.
    const std::vector<std::shared_ptr<BoxData>> saved = *boxDataList_;
    for (const std::shared_ptr<BoxData>& record : saved) {
        Box* box = generator->SpawnBox(record->boxSize, record->pos, record->rot);
        if (box == nullptr) {
            continue;
        }
        box->SetBoxData(record);
        boxList_.push_back(box);
    }
}

void BoxManager::AddBox(Box& box) {
    if (std::ranges::find(boxList_, &box) != boxList_.end()) {
        return;
    }
    boxDataList_->push_back(box.GetBoxData());
    boxList_.push_back(&box);
}

void BoxManager::RemoveBox(Box& box) {
    const auto it = std::ranges::find(boxList_, &box);
    if (it == boxList_.end()) {
        return;
    }
    std::erase(*boxDataList_, box.GetBoxData());
    boxList_.erase(it);
}

} // namespace qm
