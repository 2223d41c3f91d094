#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qm {

// A key-value store of JSON entries. Save stages an entry; Commit writes every staged entry of
// one save as one transaction (all reach the disk or none does).
class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual void Save(const std::string& key, const nlohmann::json& entry) = 0;
    // Stages an entry that is already JSON text (as the saved records write themselves). A store
    // that keeps documents reads it back into one.
    virtual void SaveText(const std::string& key, std::string text) {
        Save(key, nlohmann::json::parse(text));
    }
    virtual bool KeyExists(const std::string& key) const = 0;
    virtual std::optional<nlohmann::json> Load(const std::string& key) const = 0;
    // Hands the committed entry to `use` without copying it where the store holds it as a
    // document; nothing happens when the key is missing.
    virtual void Read(const std::string& key, const std::function<void(const nlohmann::json&)>& use) const {
        if (const auto entry = Load(key)) {
            use(*entry);
        }
    }
    // Returns false (and keeps the previous save whole) when the write fails.
    virtual bool Commit() = 0;

    // A note for the player about a recovery made when the store was opened ("" when none).
    virtual std::string RecoveryMessage() const { return {}; }

    // Whether the committed entries came from a save (false: a new game).
    virtual bool HoldsSave() const = 0;
    // The committed entries parsed but are not a save (`why` says what is wrong with them): the
    // store keeps them aside and opens the save before them in their place. False when there is
    // none; the store is then empty and its recovery message says so.
    virtual bool SetAside(const std::string& why) = 0;
};

} // namespace qm
