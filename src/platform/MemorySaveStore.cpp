/*
 * Holds a save in two maps: Save writes to the staged one, and Commit moves those entries into the
 * committed one, which Load and KeyExists read. An entry therefore stays invisible to readers
 * until a commit succeeds.
 */
#include "platform/MemorySaveStore.hpp"

#include "platform/Log.hpp"

#include <utility>

namespace qm {

MemorySaveStore::MemorySaveStore(Entries committed, std::string recoveryMessage)
    : committed_(std::move(committed)), recoveryMessage_(std::move(recoveryMessage)),
      holdsSave_(!committed_.empty()) {}

bool MemorySaveStore::SetAside(const std::string& why) {
    LogWarning("save store: the entries are not a save: " + why);
    committed_.clear();
    holdsSave_ = false;
    recoveryMessage_ = "Your save could not be read and was kept aside; a new store was started.";
    return false;
}

void MemorySaveStore::Save(const std::string& key, const nlohmann::json& entry) {
    staged_[key] = entry;
}

bool MemorySaveStore::KeyExists(const std::string& key) const {
    return committed_.contains(key);
}

std::optional<nlohmann::json> MemorySaveStore::Load(const std::string& key) const {
    const auto it = committed_.find(key);
    if (it == committed_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemorySaveStore::Commit() {
    // A failed commit leaves the staged entries in place, so a later successful one still writes
    // them.
    if (failCommits_) {
        LogError("save store: commit failed (simulated); the previous save is kept");
        return false;
    }
    // Merges by key: committed {a:1, b:2} with staged {b:3} becomes {a:1, b:3}.
    for (auto& [key, entry] : staged_) {
        committed_[key] = std::move(entry);
    }
    staged_.clear();
    // Set even when nothing was staged, so an empty commit counts as a save.
    holdsSave_ = true;
    ++commitCount_;
    return true;
}

nlohmann::json MemorySaveStore::CommittedJson() const {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, entry] : committed_) {
        all[key] = entry;
    }
    return all;
}

} // namespace qm
