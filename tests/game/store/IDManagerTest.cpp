/*
 * Checks how catalog records are found by ID, counted and grouped by card element, and how
 * products and grid layouts answer packing questions. The registry tests build or borrow a Catalog
 * and query an IDManager placed over it in a scene, usually through Registry, which also starts
 * that scene. Expected results are addresses inside the same catalog, so lookups hand out pointers
 * to the caller's records and the catalog has to outlive them.
 */
#include "game/store/IDManager.hpp"

#include "platform/Scene.hpp"
#include "support/TestCatalog.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace qm {
namespace {

CardSO Card(int id, CardElement element = CardElement::Water) {
    CardSO card;
    card.ID = id;
    card.cardElement = element;
    return card;
}

ProductSO ProductOf(int id) {
    ProductSO product;
    product.ID = id;
    return product;
}

// A started scene holding one registry over the given catalog.
struct Registry {
    // The component is created in scene, so scene must stay declared before ids: members are
    // initialised in declaration order. The scene starts only after the component is in it,
    // because the element index is filled at scene start.
    explicit Registry(const Catalog& catalog)
        : ids(scene.CreateObject("ids").AddComponent<IDManager>(catalog)) {
        scene.BeginPlay();
    }
    Scene scene;
    IDManager& ids;
};

TEST(IDManagerTest, IsTheSceneInstanceWhileItsSceneLives) {
    {
        // The inner block ends the scene before the second check, so Instance() must drop to null
        // rather than keep the old address.
        Registry registry(test::SmallCatalog());
        EXPECT_EQ(IDManager::Instance(), &registry.ids);
    }
    EXPECT_EQ(IDManager::Instance(), nullptr);
}

TEST(IDManagerTest, LooksUpEveryKindByID) {
    const Catalog& c = test::SmallCatalog();
    Registry registry(c);
    const IDManager& ids = registry.ids;
    EXPECT_EQ(ids.GetProductFromID(3), &c.productList[2]);
    // An ID is not a list position: 2004 sits at index 8 and 1001 in the last place.
    EXPECT_EQ(ids.GetProductFromID(2004), &c.productList[8]);
    EXPECT_EQ(ids.GetProductFromID(1001), &c.productList.back());
    EXPECT_EQ(ids.GetFurnitureFromID(5), &c.furnitureList[4]);
    EXPECT_EQ(ids.GetLicenseFromID(2), &c.licenseList[1]);
    EXPECT_EQ(ids.GetSectionFromID(3), &c.sectionList[2]);
    EXPECT_EQ(ids.GetStorageFromID(2), &c.storageList[1]);
    ASSERT_NE(ids.GetBoxFromID(4), nullptr);
    EXPECT_EQ(ids.GetBoxFromID(4)->gridLayoutInStorage.boxSize, BoxSize::_8x8x8);
    // A miss gives null for every kind, including zero, negative IDs and IDs just past the last
    // record.
    EXPECT_EQ(ids.GetProductFromID(6), nullptr);
    EXPECT_EQ(ids.GetFurnitureFromID(-1), nullptr);
    EXPECT_EQ(ids.GetLicenseFromID(0), nullptr);
    EXPECT_EQ(ids.GetSectionFromID(4), nullptr);
    EXPECT_EQ(ids.GetStorageFromID(3), nullptr);
    EXPECT_EQ(ids.GetBoxFromID(6), nullptr);
}

TEST(IDManagerTest, FirstRecordWithAnIDWins) {
    Catalog c;
    // With a duplicated ID the earlier list entry is returned; comparing addresses tells the two
    // equal records apart.
    c.productList = {ProductOf(7), ProductOf(7)};
    Registry registry(c);
    EXPECT_EQ(registry.ids.GetProductFromID(7), &c.productList[0]);
}

TEST(IDManagerTest, CardEdgeIDsOfTheSmallCatalog) {
    const Catalog& c = test::SmallCatalog(); // R = 7, P = 1, G = 1
    Registry registry(c);
    // Card IDs run through the three lists in turn: 1 to 7 are regular, 8 is primordial, 9 is
    // ghost, and 10 lies past R + P + G = 9.
    EXPECT_EQ(registry.ids.GetCardFromID(7), &c.cardList[6]);
    EXPECT_EQ(registry.ids.GetCardFromID(8), &c.primordialCardList[0]);
    EXPECT_EQ(registry.ids.GetCardFromID(9), &c.ghostCardList[0]);
    EXPECT_EQ(registry.ids.GetCardFromID(10), nullptr);
    EXPECT_EQ(registry.ids.GetCardFromID(0), nullptr);
}

TEST(IDManagerTest, GetCardFromIDSearchesOnlyTheListOfTheIDsRange) {
    // Misnumbered on purpose: a regular card 5, a ghost card 8. R = 3, P = 2, G = 2.
    Catalog c;
    c.cardList = {Card(1), Card(2), Card(5)};
    c.primordialCardList = {Card(4), Card(5)};
    c.ghostCardList = {Card(6), Card(8)};
    Registry registry(c);
    // With these sizes 1 to 3 are regular, 4 and 5 primordial, 6 and 7 ghost. IDs 3 and 7 fall in
    // a valid range but give null, because no card in that range's list carries them.
    const struct {
        int id;
        const CardSO* expected;
    } cases[] = {
        {-1, nullptr},
        {0, nullptr},
        {2, &c.cardList[1]},
        {3, nullptr},
        {4, &c.primordialCardList[0]},
        {5, &c.primordialCardList[1]}, // the primordial range, so not the regular card 5
        {6, &c.ghostCardList[0]},
        {7, nullptr},
        {8, nullptr}, // beyond R + P + G: none, although a ghost card carries it
    };
    for (const auto& test : cases) {
        EXPECT_EQ(registry.ids.GetCardFromID(test.id), test.expected) << "card " << test.id;
    }
}

TEST(IDManagerTest, CountsLeaveCardsAndBundlesOutOfTheProducts) {
    Catalog c;
    for (int i = 0; i < 30; ++i) {
        c.productList.push_back(ProductOf(i + 1));
    }
    c.cardList = {Card(1), Card(2), Card(3), Card(4), Card(5), Card(6)};
    c.primordialCardList = {Card(7), Card(8)};
    c.ghostCardList = {Card(9), Card(10)};
    c.licenseList.resize(3);
    Registry registry(c);
    // Of 30 products 19 are counted: 11 drop out, one more than the ten cards in the three lists.
    EXPECT_EQ(registry.ids.GetProductListCount(), 19);
    // Each regular card counts twelve times, giving 72; the primordial and ghost cards add
    // nothing.
    EXPECT_EQ(registry.ids.GetCardListCount(), 6 * 12);
    EXPECT_EQ(registry.ids.GetLicenseListCount(), 3);
    EXPECT_EQ(registry.ids.GetSectionListCount(), 0);
}

TEST(IDManagerTest, ElementIndexIsBuiltAtSceneStartFromRegularCardsInOrder) {
    Catalog c;
    c.cardList = {Card(1, CardElement::Fire), Card(2, CardElement::Water), Card(3, CardElement::Fire)};
    c.primordialCardList = {Card(4, CardElement::Ice)};
    Scene scene;
    // Built without Registry, since that would start the scene at once and the lookup before
    // BeginPlay could not be tried.
    IDManager& ids = scene.CreateObject("ids").AddComponent<IDManager>(c);
    EXPECT_EQ(ids.GetCardListFromElement(CardElement::Fire), nullptr);
    scene.BeginPlay();
    const std::vector<const CardSO*>* fire = ids.GetCardListFromElement(CardElement::Fire);
    ASSERT_NE(fire, nullptr);
    // The index keeps catalog order and points at the catalog's own cards, here the first and the
    // third.
    EXPECT_EQ(*fire, (std::vector<const CardSO*>{&c.cardList[0], &c.cardList[2]}));
    ASSERT_NE(ids.GetCardListFromElement(CardElement::Water), nullptr);
    EXPECT_EQ(ids.GetCardListFromElement(CardElement::Water)->size(), 1u);
    // Ice occurs only on a primordial card, which the index leaves out. An element without cards
    // gives null, not an empty list, so callers must check before dereferencing.
    EXPECT_EQ(ids.GetCardListFromElement(CardElement::Ice), nullptr);
}

TEST(IDManagerTest, PackagingLookupOfASizeTheProductLacks) {
    Registry registry(test::SmallCatalog());
    const ProductSO* soda = registry.ids.GetProductFromID(3); // packed only in _20x20x20
    ASSERT_NE(soda, nullptr);
    EXPECT_EQ(soda->GridLayoutInBox(BoxSize::_15x15x15), nullptr);
    EXPECT_FALSE(soda->ContainsBoxSize(BoxSize::_15x15x15));
    // With one packing only, the overload without a size returns that same layout object.
    EXPECT_EQ(soda->GridLayoutInBox(BoxSize::_20x20x20), &soda->GridLayoutInBox());
    const ProductSO* pack = registry.ids.GetProductFromID(1);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GridLayoutInBox(BoxSize::_20x20x10), &pack->gridLayoutInBoxList[1]);
}

TEST(CatalogGridLayoutTest, FillsRowsThenRowsOfALayerThenLayers) {
    GridLayout g;
    // Three columns by two rows make six places a layer, so index 6 opens the second layer.
    // Columns and rows are centred on the offset: x runs 0.9, 1.0, 1.1 and z is 2.85 or 3.15,
    // while y starts at the offset itself.
    g.dimension = {3, 2};
    g.offset = {1.0f, 2.0f, 3.0f};
    g.spacing = {0.1f, 0.2f, 0.3f};
    const struct {
        int index;
        glm::vec3 expected;
    } cases[] = {
        {0, {0.9f, 2.0f, 2.85f}}, // offset.x - spacing.x, offset.z - 0.5 spacing.z
        {2, {1.1f, 2.0f, 2.85f}},
        {3, {0.9f, 2.0f, 3.15f}}, // the second row
        {6, {0.9f, 2.2f, 2.85f}}, // the second layer, one spacing.y higher
    };
    for (const auto& test : cases) {
        const glm::vec3 p = g.GetPositionFromIndex(test.index);
        EXPECT_NEAR(p.x, test.expected.x, 1e-5f) << "index " << test.index;
        EXPECT_NEAR(p.y, test.expected.y, 1e-5f) << "index " << test.index;
        EXPECT_NEAR(p.z, test.expected.z, 1e-5f) << "index " << test.index;
    }
}

} // namespace
} // namespace qm
