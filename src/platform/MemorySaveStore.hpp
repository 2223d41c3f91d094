#pragma once

#include "platform/SaveStore.hpp"

#include <map>
#include <string>

namespace qm {

// The save store kept in memory, for tests and throwaway runs. Reads see committed entries
// only, as a reopened file store would.
class MemorySaveStore : public SaveStore {
public:
    using Entries = std::map<std::string, nlohmann::json>;

    // Starts with these entries already committed (an existing save).
    explicit MemorySaveStore(Entries committed = {}, std::string recoveryMessage = {});

    void Save(const std::string& key, const nlohmann::json& entry) override;
    bool KeyExists(const std::string& key) const override;
    std::optional<nlohmann::json> Load(const std::string& key) const override;
    bool Commit() override;
    std::string RecoveryMessage() const override { return recoveryMessage_; }
    bool HoldsSave() const override { return holdsSave_; }
    // Drops the committed entries: there is no earlier save in memory.
    bool SetAside(const std::string& why) override;

    const Entries& Committed() const { return committed_; }
    // All committed entries as one object, {key: entry}.
    nlohmann::json CommittedJson() const;
    int CommitCount() const { return commitCount_; }
    // While set, Commit fails and keeps the committed entries (a full disk).
    void SetFailCommits(bool fail) { failCommits_ = fail; }

private:
    Entries committed_;
    Entries staged_;
    std::string recoveryMessage_;
    int commitCount_ = 0;
    bool holdsSave_ = false;
    bool failCommits_ = false;
};

} // namespace qm
