// Saves a hostile tester would hand the game, each made here as a small file beside a good
// backup, and the one answer each must get: loaded as it is, loaded and repaired (the player
// told once), or kept aside with the backup loaded in its place (the player told, the backup
// still there after the next saves).

#include "game/feedback/NotificationUI.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/SaveLimits.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "support/LogCapture.hpp"
#include "support/SaveTestCatalog.hpp"
#include "support/TestScene.hpp"
#include "support/TextFiles.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
namespace limits = save_limits;
using nlohmann::json;
using test::LogCapture;

constexpr int kIntMax = std::numeric_limits<int>::max();
// These texts are compared word for word with what the controller reports, so rewording a message
// means changing it here as well.
constexpr const char* kRestored = "Your last save could not be read; the previous one was restored.";
constexpr const char* kRepaired = "Parts of your save were damaged and have been repaired.";
// The two days differ so that the loaded day tells which file it came from: 3 means the backup, 5
// means save.json.
constexpr int kBackupDay = 3;
constexpr int kSaveDay = 5;

using test::ReadText;
using test::WriteText;

// Puts depth opening characters before the inner text and as many closing ones after it: Nested(3,
// '[', ']') gives [[[]]].
std::string Nested(int depth, char open, char close, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), open) + inner +
           std::string(static_cast<std::size_t>(depth), close);
}

// A good save of the given day, with `extra` members after its Progression.
std::string GoodSave(int day, const std::string& progression = "", const std::string& extra = "") {
    // Both additions must bring their own leading comma, because they are pasted in behind an
    // existing member. With ,"Energy":5 as progression, day 5 gives
    // {"Progression":{"CurrentDay":5,"Energy":5}}; extra goes after the inner brace, at the top
    // level.
    return R"({"Progression":{"CurrentDay":)" + std::to_string(day) + progression + "}" + extra + "}";
}

// Builds the text in a loop instead of by recursion, so the depth costs the test no stack.
// DeepObjects(2) gives {"x":{"x":1}}. A level takes five characters to open and one to close, so
// the reserved seven per level are enough to avoid regrowing.
std::string DeepObjects(int depth) {
    std::string text;
    text.reserve(static_cast<std::size_t>(depth) * 7 + 2);
    for (int i = 0; i < depth; ++i) {
        text += R"({"x":)";
    }
    text += "1";
    text.append(static_cast<std::size_t>(depth), '}');
    return text;
}

// Loaded expects no message and day 5, Repaired expects the repair message, and Damaged expects
// the restore message together with the backup's day 3.
enum class Answer { Loaded, Repaired, Damaged };

// One row of the suite. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct HostileSave {
    const char* name;
    // Makes save.json in the directory (the good backup is already there).
    std::function<void(const fs::path& save)> make;
    // The check runs twice, on the first load and again after saving and reopening, so it must
    // describe a state that survives a save. Rows that give none accept whatever store was loaded.
    Answer answer;
    // What the loaded store must hold (for a damaged save: the backup's store).
    std::function<bool(const SaveController&)> holds = [](const SaveController&) { return true; };
};

// The returned function owns the text, because the rows are built when the suite is set up and are
// used only once their test runs.
std::function<void(const fs::path&)> File(std::string text) {
    return [text = std::move(text)](const fs::path& save) { WriteText(save, text); };
}

const ProgressionContainer& P(const SaveController& save) {
    return save.Progression;
}

class HostileSaveTest : public ::testing::TestWithParam<HostileSave> {
protected:
    // The good backup is in place before the row makes its save.json, so each row starts with
    // something to fall back on. mkdtemp replaces the six X characters in the string itself, which
    // is why it needs a writable buffer and why the pattern is the directory's path afterwards.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-hostile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        WriteText(Backup(), GoodSave(kBackupDay));
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path SavePath() const { return dir_ / "save.json"; }
    fs::path Backup() const { return dir_ / "save.json.bak"; }
    // Reads the file straight from disk, past the save controller, so a repair during loading
    // cannot hide what the file holds.
    static int DayIn(const fs::path& path) {
        return json::parse(ReadText(path))["Progression"]["CurrentDay"];
    }

    Catalog catalog_ = test::MakeCatalog();
    fs::path dir_;
};

// Takes a row through its whole life: make the file, load it, compare the answer, save twice, then
// open the folder again. The second opening must be silent, which shows that a repair was written
// back and that a damaged file is not met again.
TEST_P(HostileSaveTest, GetsItsOneAnswerAndNeverLosesTheBackup) {
    const HostileSave& row = GetParam();
    row.make(SavePath());
    LogCapture log;
    {
        // The inner scope ends the first store and scene before the folder is opened again, so the
        // second controller has only the files to go by. The scene is declared after the store and
        // is therefore destroyed first.
        FileSaveStore store(dir_);
        Scene scene;
        // Adding the component is enough to load the save: the message and the progression are
        // read straight afterwards with no other call.
        SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog_);
        // The dump is cut to 400 characters because some rows load a very long list. It is built
        // only when the check fails.
        EXPECT_TRUE(row.holds(save)) << json(save.Progression).dump().substr(0, 400);
        switch (row.answer) {
        case Answer::Loaded:
            EXPECT_EQ(save.RecoveryMessage(), "");
            EXPECT_EQ(P(save).CurrentDay, kSaveDay);
            break;
        case Answer::Repaired:
            // The day is not checked for repaired saves; what the repair must have left behind is
            // up to the row's own check.
            EXPECT_EQ(save.RecoveryMessage(), kRepaired);
            break;
        case Answer::Damaged:
            EXPECT_EQ(save.RecoveryMessage(), kRestored);
            EXPECT_EQ(P(save).CurrentDay, kBackupDay) << "the backup is loaded";
            // symlink_status looks at the entry itself and does not follow it, so a link that was
            // moved aside counts as present whatever it points to.
            EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / "save.json.damaged-1")))
                << "the save is kept aside";
            EXPECT_FALSE(log.lines.empty()) << "the log says what was wrong";
            break;
        }
        // The second save finds the save.json written by the first one. Should that file become
        // the backup, it still carries day 3, because the store was loaded from the backup, so the
        // check below holds either way.
        ASSERT_TRUE(save.Save()) << "what was loaded saves again";
        ASSERT_TRUE(save.Save());
    }
    if (row.answer == Answer::Damaged) {
        EXPECT_EQ(DayIn(Backup()), kBackupDay) << "the backup survives the next saves";
    }
    // The saved store opens again with nothing left to say.
    FileSaveStore store(dir_);
    Scene scene;
    const SaveController& again = scene.CreateObject("save").AddComponent<SaveController>(store, catalog_);
    EXPECT_EQ(again.RecoveryMessage(), "");
    EXPECT_TRUE(row.holds(again));
}

// Product and box size stay the same, so only the quantity varies between rows. The box size is
// written as the number of its enum value.
std::string DeliveryLine(int quantity) {
    return R"({"productID":2,"quantity":)" + std::to_string(quantity) + R"(,"productType":0,"boxSize":)" +
           std::to_string(static_cast<int>(BoxSize::_15x15x15)) + "}";
}

// Puts a comma before each element except the first, so the result fits between array brackets; a
// count of 0 gives an empty string.
std::string Repeated(const std::string& element, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + element;
    }
    return text;
}

// Starts with a comma so that calls can be chained behind CurrentDay: Field("Energy", 5) gives
// ,"Energy":5.
std::string Field(const char* name, long long value) {
    return std::string(",\"") + name + "\":" + std::to_string(value);
}

// Unreadable structure costs the whole file, while values out of range are only repaired. The
// nesting row uses kMaxDepth - 1 arrays because the object around them is a level too, which lands
// exactly on the limit. A save with few containers still loads, but one without a Progression
// object counts as damaged, and so does a known container of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    HostileSaves, HostileSaveTest,
    ::testing::Values(
        // Nesting.
        HostileSave{"UnknownKey60000ArraysDeep", File(GoodSave(kSaveDay, "", R"(,"Notes":)" + Nested(60'000, '[', ']'))),
                    Answer::Damaged},
        HostileSave{"Container1000000ObjectsDeep", File(GoodSave(kSaveDay, R"(,"Notes":)" + DeepObjects(1'000'000))),
                    Answer::Damaged},
        HostileSave{"UnknownKeyNestedWithinTheLimitIsKept",
                    File(GoodSave(kSaveDay, "", R"(,"Notes":)" + Nested(limits::kMaxDepth - 1, '[', ']'))),
                    Answer::Loaded},
        // Shapes that parse but are no save.
        HostileSave{"EmptyObject", File("{}"), Answer::Damaged},
        HostileSave{"OnlyUnknownKeys", File(R"({"Stuff":{"CurrentDay":9}})"), Answer::Damaged},
        HostileSave{"ProgressionNull", File(R"({"Progression":null})"), Answer::Damaged},
        HostileSave{"ProgressionString", File(R"({"Progression":"day 9"})"), Answer::Damaged},
        HostileSave{"ProgressionArray", File(R"({"Progression":[1,2]})"), Answer::Damaged},
        HostileSave{"OtherContainerOfTheWrongType", File(GoodSave(kSaveDay, "", R"(,"Settings":[true])")),
                    Answer::Damaged},
        HostileSave{"TopLevelString", File(R"("Progression")"), Answer::Damaged},
        HostileSave{"TopLevelArray", File("[{}]"), Answer::Damaged},
        HostileSave{"TopLevelNull", File("null"), Answer::Damaged},
        HostileSave{"PartialSaveOfAnOlderGame", File(GoodSave(kSaveDay, "", R"(,"Settings":{"Music":false})")),
                    Answer::Loaded, [](const SaveController& s) { return !s.Settings.Music; }},
        // Files that are not files.
        HostileSave{"Fifo", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
                    Answer::Damaged},
        HostileSave{"SymlinkToAnEndlessDevice", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
                    Answer::Damaged},
        HostileSave{"Directory", [](const fs::path& save) { fs::create_directory(save); }, Answer::Damaged},
        HostileSave{"PastTheSizeLimit",
                    [](const fs::path& save) {
                        // Starts from a good save of day 5 and stretches it to one byte past the
                        // limit; the added part reads as zero bytes.
                        WriteText(save, GoodSave(kSaveDay));
                        fs::resize_file(save, limits::kMaxBytes + 1); // sparse: nothing is written
                    },
                    Answer::Damaged},
        // Counts and amounts past every bound.
        HostileSave{"DeliveryLineOfIntMax",
                    File(GoodSave(kSaveDay, R"(,"DeliveryOrders":[)" + DeliveryLine(kIntMax) + "]")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // The line is kept and its quantity cut to the limit, not dropped.
                        return P(s).DeliveryOrders->size() == 1 &&
                               (*P(s).DeliveryOrders)[0]->quantity == limits::kMaxOrderQuantity;
                    }},
        HostileSave{"DeliveryLinesOwingMoreThanTheLimit",
                    File(GoodSave(kSaveDay, R"(,"DeliveryOrders":[)" +
                                                Repeated(DeliveryLine(limits::kMaxOrderQuantity), 8) + "]")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // Each of the eight lines is within the limit for a single line, so it is
                        // their total that must be cut. Summing leaves open how the cut is spread
                        // over the lines, but the total must come out exactly at the limit.
                        int owed = 0;
                        for (const auto& line : *P(s).DeliveryOrders) {
                            owed += line->quantity;
                        }
                        return owed == limits::kMaxOwedDeliveries;
                    }},
        HostileSave{"TwoEntriesOfOneCardAtIntMax",
                    File(GoodSave(kSaveDay, R"(,"UnlockedCardList":[)" +
                                                Repeated(R"({"cardID":1,"quantity":2147483647,"rarity":0})", 2) +
                                                "]")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // Both entries are merged into one. Added as plain ints, twice 2147483647
                        // would be 4294967294 and overflow, so the bound has to hold while adding
                        // and not just afterwards.
                        return P(s).UnlockedCardList->size() == 1 &&
                               (*P(s).UnlockedCardList)[0]->quantity == limits::kMaxCardCopies;
                    }},
        HostileSave{"StoreLevelAndExperienceAtIntMax",
                    File(GoodSave(kSaveDay, Field("StoreLevel", kIntMax) + Field("StoreExperience", kIntMax))),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        return P(s).StoreLevel == limits::kMaxStoreLevel &&
                               P(s).StoreExperience == limits::kMaxExperience;
                    }},
        HostileSave{"TalliesAtIntMax",
                    File(GoodSave(kSaveDay, Field("DeliveryCount", kIntMax) + Field("Energy", kIntMax),
                                  R"(,"Objective":{"Checkouts":2147483647},"Tutorial":{"Checkouts":2147483647})")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // The same tally limit applies in three containers, so a bound kept for
                        // Progression alone would not pass.
                        return P(s).DeliveryCount == limits::kMaxTally && P(s).Energy == limits::kMaxEnergy &&
                               s.Objective.Checkouts == limits::kMaxTally && s.Tutorial.Checkouts == limits::kMaxTally;
                    }},
        HostileSave{"MoneyPastTheLimit", File(GoodSave(kSaveDay, R"(,"Money":-3e38)")), Answer::Repaired,
                    [](const SaveController& s) { return P(s).Money == -limits::kMaxMoney; }},
        HostileSave{"MoreLooseBoxesThanAStoreHolds",
                    File(GoodSave(kSaveDay, R"(,"BoxDataList":[)" +
                                                Repeated(R"({"productID":-1,"boxSize":0})",
                                                         limits::kMaxLooseBoxes + 5) +
                                                "]")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // The row lists five boxes too many, and the surplus is dropped instead of
                        // the save being refused.
                        return P(s).BoxDataList->size() == static_cast<std::size_t>(limits::kMaxLooseBoxes);
                    }},
        HostileSave{"MoreEmptyOrderLinesThanADeliveryHolds",
                    File(GoodSave(kSaveDay, R"(,"DeliveryOrders":[)" + Repeated(DeliveryLine(0), 4 * limits::kMaxOwedDeliveries) + "]")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // Lines with quantity 0 add nothing to the total owed, so the limit on
                        // that total would never stop them; the number of lines needs a bound of
                        // its own.
                        return P(s).DeliveryOrders->size() == static_cast<std::size_t>(limits::kMaxOwedDeliveries);
                    }},
        HostileSave{"BoxFarOutOfTheWorld",
                    File(GoodSave(kSaveDay, R"(,"BoxDataList":[{"productID":-1,"boxSize":0,"pos":{"x":1e30,"y":0,"z":0}}])")),
                    Answer::Repaired,
                    [](const SaveController& s) {
                        // The box is kept but put at the origin, not at the nearest edge of the
                        // world.
                        return P(s).BoxDataList->size() == 1 && (*P(s).BoxDataList)[0]->pos == glm::vec3(0.0f);
                    }}),
    [](const ::testing::TestParamInfo<HostileSave>& info) { return std::string(info.param.name); });

// A day counter at the int maximum would overflow on the next day. The loaded day must be cut to
// kMaxDay, and that limit must itself leave more than a million days of room.
TEST(HostileDayTest, TheLastDayIsHeldBelowTheIntLimit) {
    MemorySaveStore store({{"Progression", json{{"CurrentDay", kIntMax}}}});
    LogCapture log;
    Scene scene;
    const Catalog catalog = test::MakeCatalog();
    const SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    EXPECT_EQ(P(save).CurrentDay, limits::kMaxDay);
    EXPECT_LT(P(save).CurrentDay, kIntMax - 1'000'000) << "years of days can follow without an overflow";
}

// Of the million entries the first is kept and 999999 are dropped. The log spells out the first
// drop and counts the other 999998, so neither the log nor the player's message grows with the
// size of the damage.
TEST(HostileRepairLogTest, AMillionRepeatedLicensesCostOneLineAndOneToast) {
    constexpr int kRepeats = 1'000'000;
    MemorySaveStore store(
        {{"Progression", json{{"UnlockedLicenseList", json(std::vector<int>(kRepeats, 1))}}}});
    LogCapture log;
    Scene scene;
    const Catalog catalog = test::MakeCatalog();
    const SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    // Must be fatal, since the next line reads the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("ID 1 is listed twice; dropped (and 999998 more like it)"), std::string::npos)
        << log.lines[0];
    EXPECT_EQ(*P(save).UnlockedLicenseList, std::vector<int>{1});
    EXPECT_EQ(save.RecoveryMessage(), kRepaired);
}

// Reports are grouped by kind, not by value. Three times ID 1 means two drops, so one is written
// out and one counted; 99 and 98 are different IDs with the same fault, so the line names 99 and
// counts 98.
TEST(HostileRepairLogTest, ReportsOfDifferentKindsKeepALineEach) {
    MemorySaveStore store({{"Progression", json{{"UnlockedLicenseList", json::array({1, 1, 1, 99, 98})},
                                                {"Energy", "lots"},
                                                {"CashierCount", 40}}}});
    LogCapture log;
    Scene scene;
    const Catalog catalog = test::MakeCatalog();
    scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    // The order is fixed as well: the reports on single fields come before those on the license
    // list, although the list stands first in the initializer here.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[0].find("Progression.Energy: expected an integer, found string"), std::string::npos);
    EXPECT_NE(log.lines[1].find("set to 8"), std::string::npos) << log.lines[1];
    EXPECT_NE(log.lines[2].find("ID 1 is listed twice; dropped (and 1 more like it)"), std::string::npos)
        << log.lines[2];
    EXPECT_NE(log.lines[3].find("ID 99 is not in the catalog; dropped (and 1 more like it)"),
              std::string::npos)
        << log.lines[3];
}

// Gives each test an empty folder with no backup in it, unlike the fixture above, so these tests
// decide for themselves what the store finds.
class HostileFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-hostile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

// The path handed over as the save folder is an ordinary file, so there is nowhere to read a save
// from or move one to. The message must admit that nothing was kept aside, and the file must keep
// its text.
TEST_F(HostileFolderTest, AFileAsTheSaveFolderIsNeverSaidToBeKeptAside) {
    const fs::path folder = root_ / "saves";
    WriteText(folder, "not a folder");
    LogCapture log;
    FileSaveStore store(folder);
    Scene scene;
    const Catalog catalog = test::MakeCatalog();
    SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    EXPECT_EQ(save.RecoveryMessage(),
              "Your save could not be read, nor moved aside; a new store was started.");
    EXPECT_EQ(ReadText(folder), "not a folder") << "nothing was moved or overwritten";
    std::string told;
    // Listening starts after the load, so the text can only come from the Save below. It is read
    // right after the call, so the event must fire before Save returns false.
    const Subscription listening = save.OnSaveFailed.Subscribe([&](const std::string& m) { told = m; });
    EXPECT_FALSE(save.Save());
    EXPECT_EQ(told, "The store could not be saved; the game will try again at the next save.");
}

// With no backup to restore, the damaged file is moved aside and an empty store begins. Were the
// file still in place as save.json, the next save could rotate it into the backup; the copy kept
// aside must hold the original text unchanged.
TEST_F(HostileFolderTest, ADamagedSaveWithoutABackupStartsAfreshAndNeverBecomesTheBackup) {
    WriteText(root_ / "save.json", R"({"Progression":null})");
    LogCapture log;
    FileSaveStore store(root_);
    Scene scene;
    const Catalog catalog = test::MakeCatalog();
    SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    EXPECT_EQ(save.RecoveryMessage(),
              "Your save could not be read and was kept aside; a new store was started.");
    ASSERT_TRUE(save.Save());
    EXPECT_FALSE(fs::exists(root_ / "save.json.bak")) << "the damaged file is not rotated into the backup";
    EXPECT_EQ(ReadText(root_ / "save.json.damaged-1"), R"({"Progression":null})");
}

// Updating the balance is what sets off the save here. The toast is read directly after the call,
// with no frames run in between.
TEST(HostileSaveInPlayTest, AFailedDayEndSaveIsToldAndTheNextSaveTriesAgain) {
    test::TestScene game;
    game.RunFor(0.5f);
    game.Store().SetFailCommits(true);
    // Counted before the failing attempt. The expected total at the end is just one higher after
    // two attempts, so a failed commit does not count and the second attempt must really have
    // reached the store.
    const int commits = game.Store().CommitCount();
    LogCapture log;
    DailyStatisticsManager::Instance()->UpdateBalance(false);
    EXPECT_EQ(game.LastToast(), "The store could not be saved; the game will try again at the next save.");
    EXPECT_FALSE(log.lines.empty()) << "and the log says so";
    game.RunFor(0.5f); // the game goes on

    game.Store().SetFailCommits(false);
    DailyStatisticsManager::Instance()->UpdateBalance(false);
    EXPECT_EQ(game.Store().CommitCount(), commits + 1);
}

// Two kinds of damage, repeated licenses and too many cashiers, give two log lines but one toast.
TEST(HostileSaveInPlayTest, ARepairedSaveIsToldInOneToastAtTheStart) {
    test::TestScene::Options options;
    options.save["Progression"] = json{{"UnlockedLicenseList", json::array({1, 1, 1})}, {"CashierCount", 99}};
    // Capturing starts before the scene is built, so that the lines logged while it loads the save
    // are not missed.
    LogCapture log;
    test::TestScene game(options);
    game.RunFor(0.4f);
    EXPECT_EQ(NotificationUI::Instance()->MessageText().PlainText(), kRepaired);
    EXPECT_EQ(log.lines.size(), 2u) << "one line per kind of repair";
}

} // namespace
} // namespace qm
