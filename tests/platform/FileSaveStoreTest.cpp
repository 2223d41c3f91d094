/*
 * Runs the save store against a real temporary directory and checks what ends up on disk: the
 * save, its backup, the files set aside as damaged and the temporary ones. Save only stages an
 * entry; Commit writes all entries to one JSON file and keeps the former file as the backup.
 * Opening a store reads the save and falls back on the backup, so the tests open a second store on
 * the same directory to see what survived. The last test holds the in-memory store to the same
 * staging rule.
 */
#include "platform/FileSaveStore.hpp"

#include "platform/Log.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/SaveLimits.hpp"
#include "support/LogCapture.hpp"
#include "support/TextFiles.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::LogCapture;

namespace fs = std::filesystem;
using nlohmann::json;

using test::ReadText;
using test::WriteText;

// Gives each test a fresh directory of its own and removes it afterwards, so that files left by
// one test can't be read by another.
class FileSaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and root_ can
        // be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "qm-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = root_ / "profile" / "saves"; // not there yet: the store makes it
    }
    void TearDown() override { fs::remove_all(root_); }

    // Commits one save holding {"Money": money} under "Progression" and {"Music": true}.
    void CommitSave(int money) {
        // Each call opens the store anew, so from the second call on the save of the call before
        // becomes the backup.
        FileSaveStore store(dir_);
        store.Save("Progression", json{{"Money", money}});
        store.Save("Settings", json{{"Music", true}});
        ASSERT_TRUE(store.Commit());
    }
    // A missing entry or key throws here and so fails the test, instead of passing for an amount
    // of 0.
    static int MoneyIn(const FileSaveStore& store) { return store.Load("Progression").value().at("Money"); }
    fs::path SaveFile() const { return dir_ / "save.json"; }

    fs::path root_;
    fs::path dir_;
};

TEST_F(FileSaveStoreTest, MissingSaveIsANewGameInANewDirectory) {
    FileSaveStore store(dir_);
    EXPECT_TRUE(fs::is_directory(dir_));
    EXPECT_FALSE(store.KeyExists("Progression"));
    EXPECT_EQ(store.Load("Progression"), std::nullopt);
    EXPECT_EQ(store.RecoveryMessage(), "");
}

TEST_F(FileSaveStoreTest, CommitWritesEveryEntryToOneFileThatReopens) {
    {
        FileSaveStore store(dir_);
        store.Save("Progression", json{{"Money", 12.5}});
        store.Save("Settings", json{{"Music", false}});
        EXPECT_FALSE(store.KeyExists("Progression")) << "staged entries are not saved yet";
        ASSERT_TRUE(store.Commit());
        EXPECT_TRUE(store.KeyExists("Progression"));
    }
    // Comparing parsed JSON rather than text leaves the store free to change its spacing.
    EXPECT_EQ(json::parse(ReadText(SaveFile())),
              (json{{"Progression", {{"Money", 12.5}}}, {"Settings", {{"Music", false}}}}));
    FileSaveStore reopened(dir_);
    EXPECT_EQ(reopened.Load("Settings"), (json{{"Music", false}}));
    EXPECT_EQ(reopened.Load("Progression"), (json{{"Money", 12.5}}));
}

TEST_F(FileSaveStoreTest, EachCommitKeepsThePreviousSaveAsTheBackup) {
    CommitSave(1);
    // The first commit has no earlier save to keep.
    EXPECT_FALSE(fs::exists(dir_ / "save.json.bak"));
    CommitSave(2);
    CommitSave(3);
    EXPECT_EQ(json::parse(ReadText(SaveFile()))["Progression"]["Money"], 3);
    EXPECT_EQ(json::parse(ReadText(dir_ / "save.json.bak"))["Progression"]["Money"], 2);
}

TEST_F(FileSaveStoreTest, DamagedSaveIsKeptAsideNeverOverwritingAndTheBackupIsLoaded) {
    // After two commits the save holds 2 and the backup holds 1, which is how the checks below
    // tell which file was loaded.
    CommitSave(1);
    CommitSave(2);
    WriteText(SaveFile(), "{\"Progression\": {\"Mon");
    // Number 1 is taken, so the store must move on to number 2 rather than replace this file.
    WriteText(dir_ / "save.json.damaged-1", "an older damaged save");
    LogCapture log;
    FileSaveStore store(dir_);
    EXPECT_EQ(MoneyIn(store), 1);
    EXPECT_EQ(store.RecoveryMessage(), "Your last save could not be read; the previous one was restored.");
    EXPECT_EQ(ReadText(dir_ / "save.json.damaged-1"), "an older damaged save");
    EXPECT_EQ(ReadText(dir_ / "save.json.damaged-2"), "{\"Progression\": {\"Mon");
    // The damaged file is moved, not copied, and opening the backup doesn't write a new save; that
    // waits for the next commit.
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_FALSE(log.lines.empty());

    // The restored save is what the next commit builds on; the good backup stays a backup.
    store.Save("Settings", json{{"Music", false}});
    ASSERT_TRUE(store.Commit());
    FileSaveStore next(dir_);
    EXPECT_EQ(MoneyIn(next), 1);
    EXPECT_EQ(next.RecoveryMessage(), "");
}

// What a save file can hold that is not a save.
class FileSaveStoreDamageTest : public FileSaveStoreTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(FileSaveStoreDamageTest, WithoutAGoodBackupANewStoreStartsAndTheFileIsKept) {
    // No store has run yet in this test to make the directory.
    fs::create_directories(dir_);
    WriteText(SaveFile(), GetParam());
    // With the same content in both files, neither can be loaded and both must be set aside.
    WriteText(dir_ / "save.json.bak", GetParam());
    LogCapture log;
    FileSaveStore store(dir_);
    EXPECT_FALSE(store.KeyExists("Progression"));
    EXPECT_EQ(store.RecoveryMessage(),
              "Your save could not be read and was kept aside; a new store was started.");
    EXPECT_EQ(ReadText(dir_ / "save.json.damaged-1"), GetParam());
    EXPECT_EQ(ReadText(dir_ / "save.json.damaged-2"), GetParam());
}

// An empty file, broken JSON, an array and a string where an object is needed, a number too large
// for a double, and text after a complete object. The array and the string are valid JSON, so
// parsing without an error is not enough to accept a save.
INSTANTIATE_TEST_SUITE_P(FileSaveStoreContents, FileSaveStoreDamageTest,
                         ::testing::Values("", "{garbage", "[1, 2]", "\"Progression\"", "{\"a\": 1e999}",
                                           "{\"a\": 1} trailing"));

TEST_F(FileSaveStoreTest, MissingSaveBesideABackupRestoresTheBackup) {
    CommitSave(1);
    CommitSave(2);
    // Only the backup with 1 is left, and a missing save beside a backup must not pass for a new
    // game.
    fs::remove(SaveFile());
    LogCapture log;
    FileSaveStore store(dir_);
    EXPECT_EQ(MoneyIn(store), 1);
    EXPECT_NE(store.RecoveryMessage(), "");
}

// Repeats one interrupted commit for each fault point; the outcome must be the same wherever it
// stops.
class FileSaveStoreCrashTest : public FileSaveStoreTest,
                               public ::testing::WithParamInterface<FileSaveStore::FaultPoint> {};

TEST_P(FileSaveStoreCrashTest, KilledMidSaveLeavesThePreviousSaveWholeAndLoadable) {
    CommitSave(1);
    CommitSave(2);
    const std::string before = ReadText(SaveFile());
    {
        FileSaveStore store(dir_);
        // The fault is set on this one store, which is gone by the end of the block; the store
        // opened afterwards works normally, like a restarted program.
        store.SetFaultForTesting(GetParam());
        store.Save("Progression", json{{"Money", 3}, {"Padding", std::string(4096, 'x')}});
        LogCapture log;
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(MoneyIn(store), 2) << "a failed commit changes nothing";
    }
    EXPECT_EQ(ReadText(SaveFile()), before);
    FileSaveStore reopened(dir_);
    EXPECT_EQ(MoneyIn(reopened), 2);
    EXPECT_EQ(reopened.Load("Settings"), (json{{"Music", true}}));
    EXPECT_EQ(reopened.RecoveryMessage(), "");
    // Checked only after reopening, so it doesn't matter whether the failed commit or the next
    // start removes the file.
    EXPECT_FALSE(fs::exists(dir_ / "save.json.tmp")) << "the unfinished file is removed";
    EXPECT_FALSE(fs::exists(dir_ / "save.json.bak.tmp"));
}

INSTANTIATE_TEST_SUITE_P(FileSaveStoreFaults, FileSaveStoreCrashTest,
                         ::testing::Values(FileSaveStore::FaultPoint::MidTempWrite,
                                           FileSaveStore::FaultPoint::BeforeBackup,
                                           FileSaveStore::FaultPoint::BeforeReplace));

TEST_F(FileSaveStoreTest, AWriteThatFailsReturnsFalseLogsOnceAndKeepsTheSave) {
    CommitSave(1);
    const std::string before = ReadText(SaveFile());
    FileSaveStore store(dir_);
    // A directory under the temporary file's name can't be opened for writing, even by a user whom
    // file permissions don't stop.
    fs::create_directory(dir_ / "save.json.tmp"); // the new file cannot be made (as on a full disk)
    store.Save("Progression", json{{"Money", 2}});
    LogCapture log;
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(ReadText(SaveFile()), before);
    EXPECT_EQ(MoneyIn(store), 1);

    // The entry staged above is not saved again: the failed commit must have kept it for this one.
    fs::remove(dir_ / "save.json.tmp");
    EXPECT_TRUE(store.Commit()) << "the staged entries are written once the disk allows";
    EXPECT_EQ(MoneyIn(FileSaveStore(dir_)), 2);
}

TEST_F(FileSaveStoreTest, EntriesThatAreNoSaveAreSetAsideOneFileAfterTheOther) {
    CommitSave(1);
    CommitSave(2);
    LogCapture log;
    FileSaveStore store(dir_);
    ASSERT_TRUE(store.HoldsSave());
    // The result tells whether another save could be opened. The first call moves the save with 2
    // aside and loads the backup with 1; the second moves that aside too and leaves the store
    // empty.
    EXPECT_TRUE(store.SetAside("a test says so")) << "the backup is opened in its place";
    EXPECT_EQ(MoneyIn(store), 1);
    EXPECT_EQ(store.RecoveryMessage(), "Your last save could not be read; the previous one was restored.");
    EXPECT_FALSE(store.SetAside("a test says so again")) << "nothing is left behind the backup";
    EXPECT_FALSE(store.HoldsSave());
    EXPECT_FALSE(store.KeyExists("Progression"));
    EXPECT_EQ(store.RecoveryMessage(),
              "Your save could not be read and was kept aside; a new store was started.");
    EXPECT_EQ(json::parse(ReadText(dir_ / "save.json.damaged-1"))["Progression"]["Money"], 2);
    EXPECT_EQ(json::parse(ReadText(dir_ / "save.json.damaged-2"))["Progression"]["Money"], 1);
}

TEST_F(FileSaveStoreTest, ASaveReachedThroughASymbolicLinkToAFileStillLoads) {
    CommitSave(4);
    fs::rename(SaveFile(), root_ / "elsewhere.json");
    // The save's path is now a link, so the store has to judge the file it points to and not the
    // link itself.
    fs::create_symlink(root_ / "elsewhere.json", SaveFile());
    FileSaveStore store(dir_);
    EXPECT_EQ(MoneyIn(store), 4);
    EXPECT_EQ(store.RecoveryMessage(), "");
}

TEST_F(FileSaveStoreTest, AnEntryDeeperThanASaveMayNestIsNeverWritten) {
    CommitSave(1);
    // The empty array is one level and each pass wraps it in another, which ends at kMaxDepth + 2
    // levels. json::array is used because plain braces around a single json value may copy it
    // instead of wrapping it.
    json deep = json::array();
    for (int i = 0; i < save_limits::kMaxDepth + 1; ++i) {
        deep = json::array({deep});
    }
    FileSaveStore store(dir_);
    LogCapture log;
    store.Save("Notes", deep);
    // Save itself refuses the entry and logs it, so the commit that follows still succeeds,
    // without it.
    EXPECT_EQ(log.lines.size(), 1u);
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(FileSaveStore(dir_).KeyExists("Notes"));
}

TEST(MemorySaveStoreTest, CommitPublishesStagedEntriesAndCountsCommits) {
    // Entries given here count as committed from the start, yet they don't add to the commit
    // count.
    MemorySaveStore store({{"Settings", json{{"Music", true}}}});
    store.Save("Progression", json{{"Money", 5}});
    EXPECT_FALSE(store.KeyExists("Progression"));
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_EQ(store.CommittedJson(),
              (json{{"Progression", {{"Money", 5}}}, {"Settings", {{"Music", true}}}}));

    store.SetFailCommits(true);
    store.Save("Progression", json{{"Money", 6}});
    LogCapture log;
    EXPECT_FALSE(store.Commit());
    // A failed commit is not counted, and Load still gives the 5 committed before.
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_EQ(store.Load("Progression"), (json{{"Money", 5}}));
}

} // namespace
} // namespace qm
