/*
 * Checks saved state from loading to writing: the defaults of a new game, partial, mistyped or
 * damaged entries, and the JSON text that is produced. Most tests put a SaveController over an
 * in-memory store and inspect its fields or the committed entries, while the last fixture goes
 * through real files. Loading is complete as soon as the component has been added, before the
 * scene starts. Writing follows from Save(), a focus change or Quit(). Play fills every container,
 * so the round trips cover nested records, empty slots and null places.
 */
#include "game/store/SaveController.hpp"

#include "game/store/Catalog.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/Log.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"
#include "support/LogCapture.hpp"
#include "support/SaveTestCatalog.hpp"
#include "support/TextFiles.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::LogCapture;
using test::MakeCatalog;

namespace fs = std::filesystem;
using nlohmann::json;

// A store that has been played for a while; every ID and length is one the catalog accepts.
void Play(SaveController& save) {
    ProgressionContainer& p = save.Progression;
    p.IsDaySummaryOpened = true;
    p.CashierCount = 2;
    p.StoreName = "Corner Cards";
    p.FloorIndex = 3;
    *p.UnlockedLicenseList = {1, 2};
    *p.UnlockedSectionList = {1};
    *p.UnlockedStorageSectionList = {1};
    // Neither 32.91 nor 0.1 has an exact binary form, so these values show whether a float
    // survives being written as text.
    p.UnlockedCardList->push_back(std::make_shared<CardQuantity>(2, 3, CardRarity::GoldEdition, 32.91f));
    p.UnlockedCardList->push_back(std::make_shared<CardQuantity>(4, 1, CardRarity::Ghost, 0.1f));
    p.Money = 1234.56f;
    p.Energy = 7;
    p.DeliveryOrders->push_back(
        std::make_shared<CartProductQuantity>(2, 3, CartProduct::PRODUCT, BoxSize::_15x15x15));
    p.DeliveryOrders->push_back(
        std::make_shared<CartProductQuantity>(1, 1, CartProduct::FURNITURE, BoxSize::_20x20x10));
    // glm::angleAxis expects a unit axis, hence the normalize. The tilted axis makes all four
    // components of the rotation non-zero.
    const glm::quat turned = glm::angleAxis(0.7f, glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f)));
    p.BoxDataList->push_back(
        std::make_shared<BoxData>(BoxData{1, 5, true, BoxSize::_20x20x10, {1.5f, 0.1f, -2.25f}, turned}));
    // A box left at its defaults goes in next to the filled one, so unset values are written and
    // read back as well.
    p.BoxDataList->push_back(std::make_shared<BoxData>());
    p.FurnitureDataList->push_back(
        std::make_shared<FurnitureData>(FurnitureData{3, true, {4, 0, 4}, turned}));
    auto display = std::make_shared<DisplayData>(DisplayData{.furnitureID = 1, .pos = {2, 0, 1}});
    // Three kinds of slot: one with an empty third list, one whose third list holds numbers at the
    // occupied places, and one left at its defaults.
    display->displayProductQuantityList = {std::make_shared<DisplayProductQuantity>(DisplayProductQuantity{
                                               1, {1, 1, 0, 0, 1, 0}, {}, CardRarity::Basic}),
                                           std::make_shared<DisplayProductQuantity>(DisplayProductQuantity{
                                               1001, {1, 0, 1, 0}, {12.5f, 0, 7.25f, 0}, {}}),
                                           std::make_shared<DisplayProductQuantity>()};
    p.DisplayDataList->push_back(display);
    auto rack = std::make_shared<StorageData>(StorageData{.furnitureID = 2, .pos = {-3, 0, 5}});
    BoxSO kind;
    kind.ID = 1;
    // This count sizes the slot's array: four places, all null at first. Only 0 and 3 are filled
    // below, so the save has to carry null places between boxes, and the file round trip checks
    // places 1 and 3 again.
    kind.gridLayoutInStorage.productCount = 4;
    auto slot = std::make_shared<StorageBoxQuantity>(kind);
    slot->storageBoxArray[0] =
        std::make_shared<BoxData>(BoxData{.productID = 1, .productCount = 12, .boxSize = BoxSize::_20x20x10});
    slot->storageBoxArray[3] = std::make_shared<BoxData>(
        BoxData{.productID = 1, .productCount = 2, .isOpen = true, .boxSize = BoxSize::_20x20x10});
    rack->storageBoxQuantityList = {slot, std::make_shared<StorageBoxQuantity>()};
    p.StorageDataList->push_back(rack);
    p.CurrentDay = 4;
    p.StoreLevel = 3;
    p.StoreExperience = 250;
    // These containers are set by position, so the values must follow the declaration order of
    // their fields.
    save.Tutorial = {13, 2};
    save.Objective = {12, 1, 2, 0, 3};
    save.Price.PlayerProductPriceList->push_back(std::make_shared<ProductPrice>(1, 4.99f, CardRarity::Basic));
    save.Price.PlayerEventFee = 15.0f;
    save.Settings = {false, true, 0.5f, 3, 2, 0};
    save.Permissions = {true, true};
}

// Records IsNew as another manager sees it while the scene is being built and once it runs.
class IsNewProbe : public Component {
public:
    // Both start at the opposite of the value the test expects, so a hook that never ran makes the
    // test fail.
    bool whenCreated = false;
    bool whenStarted = true;

protected:
    void Awake() override { whenCreated = SaveController::Instance()->Progression.IsNew; }
    void Start() override { whenStarted = SaveController::Instance()->Progression.IsNew; }
};

class SaveControllerTest : public ::testing::Test {
protected:
    // The scene is not started here. The tests read the loaded fields straight away, and those
    // that need a running scene call BeginPlay themselves.
    SaveController& Create(SaveStore& store) {
        return scene_.CreateObject("save").AddComponent<SaveController>(store, catalog_);
    }

    // Members are destroyed in reverse order, so scene_ goes first, while catalog_ and store_,
    // which its component was given, still exist.
    Catalog catalog_ = MakeCatalog();
    MemorySaveStore store_;
    Scene scene_;
};

TEST_F(SaveControllerTest, NewGameStartsFromTheDefaults) {
    const SaveController& save = Create(store_);
    const ProgressionContainer& p = save.Progression;
    EXPECT_EQ(SaveController::Instance(), &save);
    EXPECT_TRUE(p.IsNew);
    EXPECT_FALSE(p.IsDaySummaryOpened);
    EXPECT_EQ(p.Money, 250.0f);
    EXPECT_EQ(p.Energy, 50);
    EXPECT_EQ(p.StoreLevel, 1);
    EXPECT_EQ(p.CurrentDay, 0);
    EXPECT_EQ(p.CashierCount + p.RestockerCount + p.FloorIndex + p.WallpaperIndex + p.DeliveryCount, 0);
    EXPECT_EQ(p.StoreExperience, 0);
    EXPECT_EQ(p.StoreName, "");
    EXPECT_TRUE(p.BoxDataList->empty() && p.DisplayDataList->empty() && p.StorageDataList->empty() &&
                p.FurnitureDataList->empty() && p.DeliveryOrders->empty() && p.UnlockedCardList->empty() &&
                p.UnlockedLicenseList->empty() && p.UnlockedSectionList->empty() &&
                p.UnlockedStorageSectionList->empty());
    // The tutorial counts from -1, unlike the objective, whose step starts at 0.
    EXPECT_EQ(save.Tutorial.Step, -1);
    EXPECT_EQ(save.Tutorial.Checkouts, 0);
    // Comparing whole JSON objects also fails on a field that was added, dropped or renamed.
    EXPECT_EQ(json(save.Objective), (json{{"Step", 0},
                                          {"Checkouts", 0},
                                          {"ProductOrdered", 0},
                                          {"FurnitureOrdered", 0},
                                          {"CardPacksOpened", 0}}));
    EXPECT_EQ(json(save.Price), (json{{"PlayerProductPriceList", json::array()}, {"PlayerEventFee", 0.0}}));
    // JSON numbers are held as doubles, so 0.15f keeps its suffix: widened from float it differs
    // from the double 0.15. The value 0.25 is exact in both types.
    EXPECT_EQ(json(save.Settings), (json{{"Music", true},
                                         {"Sound", true},
                                         {"Sensitivity", 0.25},
                                         {"MouseSensitivity", 0.15f},
                                         {"GraphicQuality", 2},
                                         {"TargetFrameRate", 1},
                                         {"ScreenResolution", 2}}));
    EXPECT_EQ(json(save.Permissions), (json{{"AllowAnalytics", false}, {"HasRated", false}}));
    EXPECT_EQ(save.RecoveryMessage(), "");
}

TEST_F(SaveControllerTest, IsNewHoldsWhileTheSceneIsBuiltAndTheFirstFocusChangeWritesAllSix) {
    Create(store_);
    // Added after the save controller, because its Awake goes through SaveController::Instance().
    auto& probe = scene_.CreateObject("manager").AddComponent<IsNewProbe>();
    scene_.BeginPlay();
    EXPECT_TRUE(probe.whenCreated);
    // The flag is already cleared when other components start, so first-run setup that depends on
    // it has to happen in Awake.
    EXPECT_FALSE(probe.whenStarted);
    // Clearing the flag does not write anything by itself.
    EXPECT_EQ(store_.CommitCount(), 0);

    scene_.SetFocus(false);
    ASSERT_EQ(store_.CommitCount(), 1);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : store_.Committed()) {
        keys.push_back(key);
    }
    // One commit holds all six entries; the expected keys are in alphabetical order, as the store
    // yields them.
    EXPECT_EQ(keys, (std::vector<std::string>{"Objective", "Permissions", "Price", "Progression", "Settings",
                                              "Tutorial"}));
    // The saved flag is false, so the next load does not count as a new game.
    EXPECT_EQ(store_.Committed().at("Progression").at("IsNew"), false);

    scene_.SetFocus(true);
    scene_.Quit();
    // Regaining focus and quitting add two more commits to the first.
    EXPECT_EQ(store_.CommitCount(), 3);
}

TEST_F(SaveControllerTest, AStoreHoldingOnlySettingsLoadsThemAndStartsTheRestFresh) {
    MemorySaveStore store(
        {{"Settings", json{{"Music", false}, {"Sensitivity", 1.5}, {"GraphicQuality", 0}}}});
    const SaveController& save = Create(store);
    EXPECT_FALSE(save.Settings.Music);
    EXPECT_EQ(save.Settings.Sensitivity, 1.5f);
    // A stored 0 is a real value and replaces the default of 2.
    EXPECT_EQ(save.Settings.GraphicQuality, 0);
    EXPECT_TRUE(save.Settings.Sound) << "a field the entry lacks keeps its default";
    EXPECT_EQ(save.Progression.Money, 250.0f);
    // IsNew depends on the progression entry, not on whether the store is empty.
    EXPECT_TRUE(save.Progression.IsNew);
    EXPECT_EQ(save.Tutorial.Step, -1);
}

TEST_F(SaveControllerTest, AnOlderEntryKeepsTheDefaultsOfFieldsItLacks) {
    // The unknown key is ignored, and the entry has no IsNew, so that field stays at its default
    // of true below.
    MemorySaveStore store({{"Progression", json{{"Money", 80.5}, {"StoreLevel", 4}, {"NoLongerUsed", 3}}}});
    const SaveController& save = Create(store);
    EXPECT_EQ(save.Progression.Money, 80.5f);
    EXPECT_EQ(save.Progression.StoreLevel, 4);
    EXPECT_EQ(save.Progression.Energy, 50);
    EXPECT_TRUE(save.Progression.IsNew);
}

TEST_F(SaveControllerTest, RecoveryMessageOfTheStoreIsPassedOn) {
    MemorySaveStore store({}, "Your last save could not be read; the previous one was restored.");
    EXPECT_EQ(Create(store).RecoveryMessage(), store.RecoveryMessage());
}

TEST_F(SaveControllerTest, TwoSavesInARowWriteIdenticalEntries) {
    SaveController& save = Create(store_);
    scene_.BeginPlay();
    Play(save);
    ASSERT_TRUE(save.Save());
    // Copied before the second save, since the store's content is replaced by it.
    const json first = store_.CommittedJson();
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(store_.CommittedJson(), first);
}

TEST_F(SaveControllerTest, ListsAreSharedSoTheSaveWritesWhatTheManagersChanged) {
    SaveController& save = Create(store_);
    // A manager adopts the loaded list object and keeps a record it shares with a world object.
    const SharedList<std::shared_ptr<BoxData>> boxManagerList = save.Progression.BoxDataList;
    auto box = std::make_shared<BoxData>();
    boxManagerList->push_back(box);
    // The record is changed after it was added: list and manager share one object, so the save
    // must show these values, not those at the time of push_back.
    box->pos = {3.0f, 0.5f, -1.0f};
    box->productID = 2;
    box->productCount = 8;
    // A seeding manager stores its own list back into the container.
    auto licenses = MakeSharedList<int>();
    save.Progression.UnlockedLicenseList = licenses;
    // Added after the assignment, which works because the container now holds the same list
    // object.
    licenses->push_back(2);

    ASSERT_TRUE(save.Save());
    const json& progression = store_.Committed().at("Progression");
    ASSERT_EQ(progression["BoxDataList"].size(), 1u);
    EXPECT_EQ(progression["BoxDataList"][0]["pos"], (json{{"x", 3.0}, {"y", 0.5}, {"z", -1.0}}));
    EXPECT_EQ(progression["BoxDataList"][0]["productCount"], 8);
    EXPECT_EQ(progression["UnlockedLicenseList"], json::array({2}));
}

TEST_F(SaveControllerTest, DamagedEntriesAreRepairedBeforeAnyManagerSeesThem) {
    // Product 999 is not in the catalog, so its box is dropped. A TargetFrameRate of 7 is out of
    // range and returns to the default of 1.
    MemorySaveStore store({{"Progression", json{{"BoxDataList", json::array({json{{"productID", 999}}})}}},
                           {"Settings", json{{"TargetFrameRate", 7}}}});
    LogCapture log;
    const SaveController& save = Create(store);
    EXPECT_TRUE(save.Progression.BoxDataList->empty());
    EXPECT_EQ(save.Settings.TargetFrameRate, 1);
    // Each repair logs one line.
    EXPECT_EQ(log.lines.size(), 2u);
}

// A progression field and a JSON value that does not fit its type.
struct WrongType {
    const char* field;
    json value;
};

class SaveFieldsWrongTypeTest : public ::testing::TestWithParam<WrongType> {};

TEST_P(SaveFieldsWrongTypeTest, KeepsTheDefaultAndReportsTheFieldOnce) {
    ProgressionContainer progression;
    LogCapture log;
    // CurrentDay is valid and shows that one bad field does not stop the rest of the entry from
    // loading.
    LoadInto(json{{GetParam().field, GetParam().value}, {"CurrentDay", 9}}, progression, "Progression");
    const json loaded = progression;
    // Compared in JSON form with a fresh container, so one check serves fields of every type.
    EXPECT_EQ(loaded[GetParam().field], json(ProgressionContainer{})[GetParam().field]);
    EXPECT_EQ(progression.CurrentDay, 9) << "the other fields still load";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(std::string("Progression.") + GetParam().field + ":"), std::string::npos)
        << log.lines[0];
}

// Nothing is converted: 3.5 is not cut to 3, 1 is not taken as true, null is not zero, and 1e12
// does not fit an int. One wrong element makes the whole license list fall back to its default,
// unlike lists of records.
INSTANTIATE_TEST_SUITE_P(SaveFieldsCases, SaveFieldsWrongTypeTest,
                         ::testing::Values(WrongType{"Energy", "lots"}, WrongType{"Energy", 3.5},
                                           WrongType{"Energy", 1e12}, WrongType{"Money", nullptr},
                                           WrongType{"IsNew", 1}, WrongType{"StoreName", 5},
                                           WrongType{"UnlockedLicenseList", json::array({1, "two"})},
                                           WrongType{"BoxDataList", json::object()}));

TEST(SaveFieldsTest, ListsAreReplacedByFreshRecordsAndBadElementsFollowTheirListsRule) {
    DisplayData display;
    display.displayProductQuantityList = {std::make_shared<DisplayProductQuantity>()};
    // Set beforehand so the test can tell a fresh record from a reused one: if the old record were
    // filled in again, its ID would still be 2.
    display.displayProductQuantityList[0]->productID = 2;
    LogCapture log;
    LoadInto(json{{"displayProductQuantityList", json::array({json{{"cardRarity", 3}}, 7, json::object()})}},
             display, "Display");
    ASSERT_EQ(display.displayProductQuantityList.size(), 3u) << "a bad slot is replaced, keeping slot order";
    EXPECT_EQ(display.displayProductQuantityList[0]->productID, -1) << "fresh records start from defaults";
    EXPECT_EQ(display.displayProductQuantityList[0]->cardRarity, CardRarity::GoldEdition);

    StorageBoxQuantity slot;
    // Both null and the text end up as null places, but only the text is reported. Places keep
    // their index, so the valid box stays at 2.
    LoadInto(json{{"storageBoxArray", json::array({nullptr, "box", json{{"productCount", 4}}})}}, slot,
             "Slot");
    ASSERT_EQ(slot.storageBoxArray.size(), 3u);
    EXPECT_EQ(slot.storageBoxArray[0], nullptr) << "null is a free place";
    EXPECT_EQ(slot.storageBoxArray[1], nullptr);
    EXPECT_EQ(slot.storageBoxArray[2]->productCount, 4);

    ProgressionContainer progression;
    LoadInto(json{{"BoxDataList", json::array({false, json{{"productID", 2}}})}}, progression, "Progression");
    ASSERT_EQ(progression.BoxDataList->size(), 1u) << "a bad loose box is dropped";
    // One line each for the 7, the text and the false; the null place and the missing fields log
    // nothing.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(SaveFieldsTest, VectorsAndRotationsUseNamedComponents) {
    BoxData box;
    box.pos = {1.0f, 2.0f, 3.0f};
    // This constructor takes w first, so x is -0.5 and w is 0.5, as the named components below
    // show. Halves are exact in binary and give unit length, so the rotation can be compared with
    // plain equality.
    box.rot = glm::quat(0.5f, -0.5f, 0.5f, -0.5f);
    const json entry = box;
    EXPECT_EQ(entry["pos"], (json{{"x", 1.0}, {"y", 2.0}, {"z", 3.0}}));
    EXPECT_EQ(entry["rot"], (json{{"x", -0.5}, {"y", 0.5}, {"z", -0.5}, {"w", 0.5}}));
    BoxData loaded;
    LoadInto(entry, loaded, "Box");
    EXPECT_EQ(loaded.rot, box.rot);
    EXPECT_EQ(loaded.pos, box.pos);
}

TEST(SaveFieldsTest, TextWrittenFromTheFieldsReadsBackAsTheDocumentFormDoes) {
    Scene scene;
    MemorySaveStore store;
    const Catalog catalog = MakeCatalog();
    SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog);
    Play(save);
    save.Progression.StoreName = "Caf\xC3\xA9 \xFF\"Cards\"\n"; // broken UTF-8, quotes, a line break
    // The state can be written in two ways, as text straight from the fields or through a json
    // document. Both are loaded into fresh containers and written again, and must give the same
    // text.
    const std::string text = ToJsonText(save.Progression);
    const json parsed = json::parse(text); // throws on anything that is not JSON

    ProgressionContainer fromText;
    ProgressionContainer fromDocument;
    LoadInto(parsed, fromText, "Progression");
    LoadInto(json(save.Progression), fromDocument, "Progression");
    // Exact equality is meant here: a writer that printed too few digits would fail.
    EXPECT_EQ(fromText.Money, save.Progression.Money) << "floats come back as the very same floats";
    EXPECT_EQ((*fromText.UnlockedCardList)[0]->value, (*save.Progression.UnlockedCardList)[0]->value);
    EXPECT_EQ((*fromText.BoxDataList)[0]->rot, (*save.Progression.BoxDataList)[0]->rot);
    EXPECT_EQ(ToJsonText(fromText), text);
    EXPECT_EQ(ToJsonText(fromDocument), text) << "both forms hold the same store";
    // The first five bytes are Caf and the two bytes of the accented letter. The comparison stops
    // before the byte that is not valid UTF-8.
    EXPECT_EQ(fromText.StoreName.substr(0, 5), "Caf\xC3\xA9");

    BoxData box;
    // JSON has no infinity or NaN, so both become null.
    box.pos.x = std::numeric_limits<float>::infinity();
    box.pos.y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(json::parse(ToJsonText(box))["pos"], (json{{"x", nullptr}, {"y", nullptr}, {"z", 0.0}}))
        << "as the document writer does";

    BoxData turned;
    // As floats -0.0 and 0.0 compare equal, so the check is made on the text, where a sign would
    // show.
    turned.pos.z = -0.0f;
    const std::string once = ToJsonText(turned);
    BoxData reloaded;
    LoadInto(json::parse(once), reloaded, "Box");
    EXPECT_EQ(ToJsonText(reloaded), once) << "a negative zero is written as the zero it reads back as";
}

// A slot's product ID, its places with non-zero meaning occupied, and the count expected from
// them.
struct DisplayCase {
    int productID;
    std::vector<int> places;
    int quantity;
};

class SaveRecordDisplayQuantityTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SaveRecordDisplayQuantityTest, CountsOccupiedPlacesOfAFilledSlotOnly) {
    const DisplayProductQuantity slot{GetParam().productID, GetParam().places, {}, CardRarity::Basic};
    EXPECT_EQ(slot.Quantity(), GetParam().quantity);
}

// ID -1 marks an empty slot and gives 0 in spite of three occupied places, while ID 0 counts as a
// filled slot.
INSTANTIATE_TEST_SUITE_P(SaveRecordSlots, SaveRecordDisplayQuantityTest,
                         ::testing::Values(DisplayCase{-1, {1, 1, 1}, 0}, DisplayCase{4, {1, 0, 1, 0}, 2},
                                           DisplayCase{4, {}, 0}, DisplayCase{0, {0, 1}, 1}));

TEST(SaveRecordStorageQuantityTest, CountsBoxesOfAFilledSlotOnly) {
    BoxSO kind;
    kind.ID = 2;
    kind.gridLayoutInStorage.productCount = 6;
    // Building a slot from a box kind takes over its ID and makes one null place for each of the
    // six boxes that fit.
    StorageBoxQuantity slot(kind);
    EXPECT_EQ(slot.boxID, 2);
    EXPECT_EQ(slot.storageBoxArray.size(), 6u);
    EXPECT_EQ(slot.Quantity(), 0);
    slot.storageBoxArray[1] = std::make_shared<BoxData>();
    slot.storageBoxArray[4] = std::make_shared<BoxData>();
    EXPECT_EQ(slot.Quantity(), 2);
    slot.boxID = -1;
    EXPECT_EQ(slot.Quantity(), 0) << "an empty slot counts nothing whatever its places hold";
}

// Gives each test its own temporary directory, so saves on disk do not meet those of another run.
class SaveRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-save-XXXXXX").string();
        // mkdtemp overwrites the six trailing X characters in place, which is why it gets the
        // string's own buffer; afterwards pattern is the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string ReadText(const fs::path& path) { return test::ReadText(path); }

    Catalog catalog_ = MakeCatalog();
    fs::path dir_;
};

TEST_F(SaveRoundTripTest, ALoadedSaveSavesAgainToTheSameFile) {
    {
        // The block closes the first store and scene before the directory is opened again, as a
        // restart of the game would.
        FileSaveStore store(dir_);
        Scene scene;
        SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog_);
        scene.BeginPlay();
        Play(save);
        // Losing focus writes the first save.
        scene.SetFocus(false);
    }
    // Created only now, so it captures messages from the second load alone.
    LogCapture log;
    FileSaveStore store(dir_);
    Scene scene;
    const SaveController& save = scene.CreateObject("save").AddComponent<SaveController>(store, catalog_);
    // An empty log means nothing that was written needed repair on loading. front() is evaluated
    // only when the check fails, when there is a line to show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_FALSE(save.Progression.IsNew);
    ASSERT_EQ(save.Progression.StorageDataList->size(), 1u);
    const auto& places = (*save.Progression.StorageDataList)[0]->storageBoxQuantityList[0]->storageBoxArray;
    // Null places survive the file, so the box at index 3 has not moved forward.
    EXPECT_EQ(places[1], nullptr);
    EXPECT_EQ(places[3]->productCount, 2);
    scene.BeginPlay();
    scene.Quit();
    // Quitting saves again and leaves the earlier file as the backup. Equal text shows that
    // loading and saving lost or reordered nothing.
    EXPECT_EQ(ReadText(dir_ / "save.json"), ReadText(dir_ / "save.json.bak"));
}

} // namespace
} // namespace qm
