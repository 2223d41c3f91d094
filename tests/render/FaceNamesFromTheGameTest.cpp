// The names the game's items carry are the names the window paints: every card of the shipped
// catalog in every rarity, and every pack on a shelf.

#include "game/cards/Card.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/CatalogLoader.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "render/FaceName.hpp"
#include "render/TextureLibrary.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace qm {
namespace {

// The catalog is loaded on the first call and kept in a function-local static, so the tests share
// one copy and the returned reference stays valid between them.
const Catalog& Shipped() {
    static const CatalogLoadResult result =
        CatalogLoader::Load(std::filesystem::path(QM_CONTENT_DIR) / "catalog");
    EXPECT_TRUE(result.Ok()) << result.error;
    return *result.catalog;
}

TEST(FaceNamesFromTheGameTest, EveryCardInEveryRarityNamesAFaceThePainterReads) {
    const Catalog& catalog = Shipped();
    int cards = 0;
    // The loop takes pointers because an initializer list of the lists themselves would copy them.
    for (const auto* list : {&catalog.cardList, &catalog.primordialCardList, &catalog.ghostCardList}) {
        for (const CardSO& card : *list) {
            for (int r = 0; r < CardFaceName::kRarities; ++r) {
                // The game's side writes the name and the painter's side reads it back. Comparing
                // the parsed fields with the inputs catches a format changed on one side only.
                const std::string name =
                    Card::FaceTextureName(card.ID, static_cast<CardRarity>(r), card.cardElement);
                const auto face = CardFaceName::Parse(name);
                ASSERT_TRUE(face.has_value()) << name;
                EXPECT_EQ(face->cardID, card.ID);
                EXPECT_EQ(face->rarity, r);
                EXPECT_EQ(face->element, static_cast<int>(card.cardElement));
                EXPECT_EQ(TextureLibrary::SurfaceOf(name),
                          r == CardFaceName::kGhostRarity ? TextureSurface::GhostCard : TextureSurface::Card);
            }
            ++cards;
        }
    }
    // Without this lower bound an empty catalog would pass, since the checks inside the loops
    // would never run.
    EXPECT_GT(cards, 8);
}

TEST(FaceNamesFromTheGameTest, PacksOnTheShelfArePrintedForTheirElementAndKind) {
    const Catalog& catalog = Shipped();
    Scene scene;
    RegisterProductTemplates(scene, catalog);
    GameObject& shelf = scene.CreateObject("Shelf");
    std::set<std::string> names;
    int packs = 0;
    for (const ProductSO& product : catalog.productList) {
        // Only packs carry a packType. Skipping the other products here is what makes the
        // dereferences of packType below valid.
        if (!product.packType.has_value()) {
            continue;
        }
        Product* item = TakeProductItem(scene, product, shelf.GetTransform());
        ASSERT_NE(item, nullptr) << product.productName;
        const std::string& texture = item->Object().GetComponent<MeshRenderer>()->Texture();
        const auto pack = PackFaceName::Parse(texture);
        ASSERT_TRUE(pack.has_value()) << product.productName << " wears \"" << texture << "\"";
        EXPECT_EQ(pack->packType, static_cast<int>(*product.packType)) << product.productName;
        // The element is compared for basic packs only; a special kind is identified by its
        // packType alone.
        if (*product.packType == CardPackType::Basic) {
            EXPECT_EQ(pack->element, static_cast<int>(product.packElement)) << product.productName;
        }
        EXPECT_FALSE(TextureLibrary::Paint(texture).Empty()) << texture;
        names.insert(texture);
        ++packs;
    }
    // Eight elements of basic packs and three special kinds, each looking its own.
    EXPECT_EQ(packs, 11);
    // The set drops duplicates, so two packs sharing one texture would leave packs at 11 but names
    // at 10.
    EXPECT_EQ(names.size(), 11u);
}

} // namespace
} // namespace qm
