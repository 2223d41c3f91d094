#pragma once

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
    virtual bool KeyExists(const std::string& key) const = 0;
    virtual std::optional<nlohmann::json> Load(const std::string& key) const = 0;
    // Returns false (and keeps the previous save whole) when the write fails.
    virtual bool Commit() = 0;

    // A note for the player about a recovery made when the store was opened ("" when none).
    virtual std::string RecoveryMessage() const { return {}; }
};

} // namespace qm
