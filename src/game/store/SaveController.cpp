#include "game/store/SaveController.hpp"

#include "game/store/RepairLog.hpp"
#include "platform/SaveStore.hpp"

#include <array>

namespace qm {

namespace {

constexpr const char* kRepairedMessage = "Parts of your save were damaged and have been repaired.";
constexpr const char* kSaveFailedMessage =
    "The store could not be saved; the game will try again at the next save.";

} // namespace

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

std::string SaveController::ShapeProblem() const {
    if (!store_.HoldsSave()) {
        return {}; // a new game
    }
    // An old or partial save may lack containers (they start from their defaults); one with none
    // of them, or with one that is not a record, is not a save at all.
    static constexpr std::array keys{PROGRESSION, TUTORIAL, OBJECTIVE, PRICE, SETTINGS, PERMISSIONS};
    std::string problem;
    bool any = false;
    for (const std::string_view key : keys) {
        store_.Read(std::string(key), [&](const nlohmann::json& entry) {
            any = true;
            if (!entry.is_object() && problem.empty()) {
                problem = std::string(key) + " is " + entry.type_name() + ", not a record";
            }
        });
    }
    return any ? problem : "it holds none of the store's records";
}

void SaveController::Load() {
    // A save that parses but is not one would load as a new store and, at the first save, push
    // the good backup out: it is set aside instead, and the save before it opened.
    for (std::string problem = ShapeProblem(); !problem.empty(); problem = ShapeProblem()) {
        if (!store_.SetAside(problem)) {
            break;
        }
    }
    RepairLog log;
    {
        const RepairLog::Scope scope(log);
        LoadContainer(PROGRESSION, Progression);
        LoadContainer(TUTORIAL, Tutorial);
        LoadContainer(OBJECTIVE, Objective);
        LoadContainer(PRICE, Price);
        LoadContainer(SETTINGS, Settings);
        LoadContainer(PERMISSIONS, Permissions);
    }
    Repair(log);
    log.Flush();
    recoveryMessage_ = store_.RecoveryMessage();
    if (log.Count() > 0) {
        if (!recoveryMessage_.empty()) {
            recoveryMessage_ += ' ';
        }
        recoveryMessage_ += kRepairedMessage;
    }
}

void SaveController::Repair(RepairLog& log) {
    SaveRepair repair(catalog_, decor_, &log);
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
    if (committed) {
        return true;
    }
    // The store has logged why. Play goes on: the containers keep everything, and the next save
    // writes it all.
    OnSaveFailed.Raise(kSaveFailedMessage);
    return false;
}

} // namespace qm
