#pragma once

#include "game/store/ObjectiveContainer.hpp"
#include "game/store/PermissionsContainer.hpp"
#include "game/store/PriceContainer.hpp"
#include "game/store/ProgressionContainer.hpp"
#include "game/store/SaveRepair.hpp"
#include "game/store/SettingsContainer.hpp"
#include "game/store/TutorialContainer.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <string>
#include <string_view>

namespace qm {

struct Catalog;
class RepairLog;
class SaveStore;

// Holds all persistent state: six containers, complete from creation (defaults, or loaded from
// the store and repaired when the controller wakes, before any other manager). The owner
// managers adopt the containers' list objects and go through the scalar fields on every access,
// so Save writes exactly what play has changed.
class SaveController : public Component, public SceneInstance<SaveController> {
public:
    using ProgressionContainer = qm::ProgressionContainer;
    using TutorialContainer = qm::TutorialContainer;
    using ObjectiveContainer = qm::ObjectiveContainer;
    using PriceContainer = qm::PriceContainer;
    using SettingsContainer = qm::SettingsContainer;
    using PermissionsContainer = qm::PermissionsContainer;

    static constexpr std::string_view PROGRESSION = "Progression";
    static constexpr std::string_view TUTORIAL = "Tutorial";
    static constexpr std::string_view OBJECTIVE = "Objective";
    static constexpr std::string_view PRICE = "Price";
    static constexpr std::string_view SETTINGS = "Settings";
    static constexpr std::string_view PERMISSIONS = "Permissions";

    SaveController(SaveStore& store, const Catalog& catalog, DecorCounts decor = {});

    ProgressionContainer Progression;
    TutorialContainer Tutorial;
    ObjectiveContainer Objective;
    PriceContainer Price;
    SettingsContainer Settings;
    PermissionsContainer Permissions;

    // Writes the six containers in key order as one commit; false when the store kept the
    // previous save instead (then OnSaveFailed tells the player, and the next save tries again).
    bool Save();
    // Around every save: before it, what play holds outside the containers (stock in customers'
    // hands) is written in; after it, taken out again, so play goes on as it was.
    Event<> OnSaving;
    Event<> OnSaved;
    // Loads every stored container over its defaults, then repairs what was loaded. A save
    // holding none of the containers, or one that is not a record, is set aside and the save
    // before it loaded.
    void Load();
    // What the store had to recover when it was opened, and whether the loaded save needed
    // repairs, for the player ("" when nothing).
    const std::string& RecoveryMessage() const { return recoveryMessage_; }

    // A save during play failed; the text is for the player.
    Event<const std::string&> OnSaveFailed;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    template <typename Container>
    void LoadContainer(std::string_view key, Container& container);
    // What makes the store's entries no save ("" when they are one, or a new game).
    std::string ShapeProblem() const;
    void Repair(RepairLog& log);

    SaveStore& store_;
    const Catalog& catalog_;
    DecorCounts decor_;
    std::string recoveryMessage_;
};

} // namespace qm
