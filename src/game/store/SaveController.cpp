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
    store_.Read(name, [&](const nlohmann::json& entry) { LoadInto(entry, container, name); });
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
    OnSaving.Raise();
    store_.SaveText(std::string(PROGRESSION), ToJsonText(Progression));
    store_.SaveText(std::string(TUTORIAL), ToJsonText(Tutorial));
    store_.SaveText(std::string(OBJECTIVE), ToJsonText(Objective));
    store_.SaveText(std::string(PRICE), ToJsonText(Price));
    store_.SaveText(std::string(SETTINGS), ToJsonText(Settings));
    store_.SaveText(std::string(PERMISSIONS), ToJsonText(Permissions));
    const bool committed = store_.Commit();
    OnSaved.Raise();
    return committed;
}

} // namespace qm
