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
// to save.json.damaged-N and the backup is loaded in its place; so is a file that parses but that
// the caller finds is not a save (SetAside). The backup is only ever replaced by a save that was
// loaded or made by a commit, never by an empty store made because nothing could be read. Reads
// see committed entries.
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
    bool SetAside(const std::string& why) override;
    bool HoldsSave() const override { return opened_ != Source::None; }

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path SavePath() const { return directory_ / kFileName; }
    std::filesystem::path BackupPath() const { return PathWithSuffix(".bak"); }
    std::filesystem::path TempPath() const { return PathWithSuffix(".tmp"); }

    void SetFaultForTesting(FaultPoint fault) { fault_ = fault; }

private:
    using Entries = std::map<std::string, nlohmann::json>;
    enum class Source { None, Current, Backup }; // which file the committed entries came from
    using TextEntries = std::map<std::string, std::string>;

    std::filesystem::path PathWithSuffix(const std::string& suffix) const;
    void Open();
    void SetCurrentAside();
    // Opens the backup in place of save.json; false (and an empty store) when it is not usable.
    bool OpenBackup(bool currentWasDamaged);
    void StartAfresh(bool afterDamage);
    void RemoveLeftovers() const;
    // Empty when the file is missing; otherwise whether it held a readable save. Only a regular
    // file within the size and nesting limits is read.
    std::optional<bool> TryLoad(const std::filesystem::path& path, Entries& out) const;
    // Renames a damaged save to save.json.damaged-N; false when it could not be moved.
    bool KeepAside(const std::filesystem::path& path) const;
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
    Source opened_ = Source::None;
    bool keptAside_ = true; // false once a damaged file could not be moved aside
    FaultPoint fault_ = FaultPoint::None;
};

} // namespace qm
