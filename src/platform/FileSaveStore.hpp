#pragma once

#include "platform/SaveStore.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace qm {

// The save store on disk: one file, save.json = {key: entry}, in its own directory. A commit
// writes the whole file anew beside the old one and swaps it in with a rename, so a crash at
// any moment leaves either the old save or the new one, never a mix; the save it replaces
// stays behind as save.json.bak. A save that cannot be read is never deleted: it is renamed
// to save.json.damaged-N and the backup is loaded in its place. Reads see committed entries.
class FileSaveStore : public SaveStore {
public:
    // Where a test makes Commit stop as if the process had died there.
    enum class FaultPoint {
        None,
        MidTempWrite,  // half of the new file written
        BeforeBackup,  // new file complete, nothing renamed yet
        BeforeReplace, // backup taken, new file not yet swapped in
    };

    static constexpr const char* kFileName = "save.json";

    // Creates the directory (and its parents) when missing, then opens the save in it.
    explicit FileSaveStore(std::filesystem::path directory);

    void Save(const std::string& key, const nlohmann::json& entry) override;
    // Kept as text up to the file: a large store is never turned into a document to be saved.
    void SaveText(const std::string& key, std::string text) override;
    bool KeyExists(const std::string& key) const override;
    std::optional<nlohmann::json> Load(const std::string& key) const override;
    void Read(const std::string& key, const std::function<void(const nlohmann::json&)>& use) const override;
    bool Commit() override;
    std::string RecoveryMessage() const override { return recoveryMessage_; }

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path SavePath() const { return directory_ / kFileName; }
    std::filesystem::path BackupPath() const { return PathWithSuffix(".bak"); }
    std::filesystem::path TempPath() const { return PathWithSuffix(".tmp"); }

    void SetFaultForTesting(FaultPoint fault) { fault_ = fault; }

private:
    using Entries = std::map<std::string, nlohmann::json>;
    using TextEntries = std::map<std::string, std::string>;

    std::filesystem::path PathWithSuffix(const std::string& suffix) const;
    void Open();
    void RemoveLeftovers() const;
    // Empty when the file is missing; otherwise whether it held a readable save.
    std::optional<bool> TryLoad(const std::filesystem::path& path, Entries& out) const;
    void KeepAside(const std::filesystem::path& path) const;
    bool KeepBackup() const;
    std::string Serialise() const;
    bool WriteAll(const std::string& bytes) const;
    bool Fail(const std::string& what) const;

    std::filesystem::path directory_;
    // A key is in the documents or in the texts, never in both: entries read from the file are
    // documents until they are saved again as text.
    Entries committed_;
    TextEntries committedText_;
    Entries staged_;
    TextEntries stagedText_;
    std::string recoveryMessage_;
    // False while save.json on disk is a damaged file that must not become the backup.
    bool currentIsGood_ = true;
    FaultPoint fault_ = FaultPoint::None;
};

} // namespace qm
