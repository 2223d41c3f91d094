#include "game/store/SaveController.hpp"

#include "platform/SaveStore.hpp"

namespace qm {

SaveController::SaveController(SaveStore& store, const Catalog& catalog, DecorCounts decor)
    : store_(store), catalog_(catalog), decor_(decor) {}

void SaveController::Awake() {
    Load();
}

void SaveController::Start() {
    // Every manager has woken by now and has seeded what a new game needs.
    Progression.IsNew = false;
}

void SaveController::OnApplicationFocus(bool /*hasFocus*/) {
    Save();
}

void SaveController::OnApplicationQuit() {
    Save();
}

template <typename Container>
void SaveController::LoadContainer(std::string_view key, Container& container) {
    const std::string name(key);
    if (!store_.KeyExists(name)) {
        return;
    }
    if (const auto entry = store_.Load(name)) {
        LoadInto(*entry, container, name);
    }
}

void SaveController::Load() {
    recoveryMessage_ = store_.RecoveryMessage();
    LoadContainer(PROGRESSION, Progression);
    LoadContainer(TUTORIAL, Tutorial);
    LoadContainer(OBJECTIVE, Objective);
    LoadContainer(PRICE, Price);
    LoadContainer(SETTINGS, Settings);
    LoadContainer(PERMISSIONS, Permissions);
    Repair();
}

void SaveController::Repair() {
    SaveRepair repair(catalog_, decor_);
    repair.RepairProgression(Progression);
    repair.RepairTutorial(Tutorial);
    repair.RepairObjective(Objective);
    repair.RepairPrice(Price);
    repair.RepairSettings(Settings);
}

bool SaveController::Save() {
    store_.Save(std::string(PROGRESSION), Progression);
    store_.Save(std::string(TUTORIAL), Tutorial);
    store_.Save(std::string(OBJECTIVE), Objective);
    store_.Save(std::string(PRICE), Price);
    store_.Save(std::string(SETTINGS), Settings);
    store_.Save(std::string(PERMISSIONS), Permissions);
    return store_.Commit();
}

} // namespace qm
