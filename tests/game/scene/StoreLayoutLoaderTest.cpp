/*
 * Checks the layout loader against the shipped store.json and against copies of it that are each
 * broken in one place. A bad case parses the real file, applies its edit, writes the result to a
 * temporary folder and loads it with the same catalog as the good case. As the shipped file loads
 * without error, the message can be put down to the edit.
 */
#include "game/scene/StoreLayoutLoader.hpp"

#include "support/TestCatalog.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qm {
namespace {

const std::filesystem::path kSceneDir = std::filesystem::path(QM_CONTENT_DIR) / "scene";

// A missing or malformed file makes parse() throw, which fails the test that asked for it.
nlohmann::json RealLayoutJson() {
    std::ifstream in(kSceneDir / "store.json");
    return nlohmann::json::parse(in);
}

StoreLayoutLoadResult LoadEdited(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = RealLayoutJson();
    edit(doc);
    // One folder a case: the cases may run at the same time.
    const auto dir = std::filesystem::temp_directory_path() / ("qm-layout-test-" + name);
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the file is fully written
    // before Load() reads it.
    std::ofstream(dir / "store.json") << doc.dump();
    return StoreLayoutLoader::Load(dir, test::RealCatalog());
}

TEST(StoreLayoutLoaderTest, TheShippedStoreLoadsWithItsPointsFurnitureAndTuning) {
    const StoreLayoutLoadResult r = StoreLayoutLoader::Load(kSceneDir, test::RealCatalog());
    ASSERT_TRUE(r.Ok()) << r.error;
    const StoreLayout& s = *r.layout;
    EXPECT_FALSE(s.points.customerEntryPoints.empty());
    EXPECT_FALSE(s.defaultFurniture.empty());
    EXPECT_FLOAT_EQ(s.Tuning("NavmeshManager", "rebuildDelay", -1.0f), 0.3f);
    // The last argument is the fallback: an unknown owner and field give back the 7, while the -1
    // above would show up if the real entry were lost.
    EXPECT_FLOAT_EQ(s.Tuning("Nobody", "nothing", 7.0f), 7.0f);
    EXPECT_EQ(s.TuningList("AnimationUtility", "curve").size(), 6u);
}

// The name serves both as the test's suffix and as the folder of the case, so two cases must not
// share one.
struct BadLayout {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* message;
};

class StoreLayoutBadTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(StoreLayoutBadTest, NamesTheRecordAndFieldAndGivesNoLayout) {
    const StoreLayoutLoadResult r = LoadEdited(GetParam().name, GetParam().edit);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.error, GetParam().message);
}

// The edits address records by position. The expected texts rely on wall 9 being Section2Divider
// and area 0 being SalesFloor, so reordering store.json means changing these cases too.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreLayoutBadTest,
    ::testing::Values(
        BadLayout{"unknown_furniture", [](auto& d) { d["defaultFurniture"][0]["furnitureID"] = 999; },
                  "store.json: default furniture #0: furnitureID: no furniture 999 in the catalog"},
        BadLayout{"unknown_section", [](auto& d) { d["walls"][9]["removedBySection"] = 42; },
                  "store.json: wall Section2Divider: removedBySection: no section 42 in the catalog"},
        BadLayout{"inverted_area",
                  [](auto& d) {
                      d["areas"][0]["max"] = {-1.0, 5.0};
                  },
                  "store.json: area SalesFloor: max: must lie beyond min on both axes"},
        BadLayout{"typo_field",
                  [](auto& d) {
                      // Assigning through operator[] creates the key, and the loader must refuse a
                      // field it does not know rather than pass over it.
                      d["points"]["delivery"] = {0, 0, 0};
                  },
                  "store.json: points: delivery: unknown field"},
        BadLayout{"tuning_text", [](auto& d) { d["tuning"]["HoldController"]["swayScale"] = "a lot"; },
                  "store.json: tuning HoldController: swayScale: must be a number"},
        BadLayout{"no_entry_points",
                  [](auto& d) { d["points"]["customerEntryPoints"] = nlohmann::json::array(); },
                  "store.json: points: customerEntryPoints: must not be empty"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
