#include "game/store/CatalogLoader.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The small catalog with its Basic pack made a Primordial one and only four regular cards left,
// so every pack draws from the whole regular list and that list is short.
TEST(PackPoolLoaderTest, APackOfAllRegularCardsNeedsFiveOfThem) {
    const fs::path dir = fs::temp_directory_path() / ("qm-pack-pool-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(QM_TEST_DATA_DIR) / "catalog-small", dir, fs::copy_options::recursive);
    auto edit = [&](const char* file, auto change) {
        Json doc = Json::parse(std::ifstream(dir / file));
        change(doc);
        std::ofstream(dir / file, std::ios::trunc) << doc.dump(1);
    };
    edit("products.json", [](Json& d) {
        d["products"][0]["packType"] = "Primordial";
        d["products"][0].erase("packElement");
    });
    edit("cards.json", [](Json& d) {
        Json& regular = d["regularCards"];
        regular.erase(regular.begin() + 4, regular.end());
        d["primordialCards"][0]["ID"] = 5;
        d["ghostCards"][0]["ID"] = 6;
    });
    const CatalogLoadResult result = CatalogLoader::Load(dir);
    fs::remove_all(dir);
    EXPECT_EQ(result.error,
              "products.json: product 1: packType: only 4 regular cards, fewer than the 5 a pack draws");
}

} // namespace
} // namespace qm
