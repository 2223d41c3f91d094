/*
 * Turns a directory of JSON files into one Catalog, or into an error text when the content breaks
 * a rule on ranges, numbering, references or physical fit. Load calls Build, which reads the files
 * one after another; a reader wraps its document in Fields, reads the records in turn and appends
 * the results to the shared Catalog. Later readers check against what earlier ones stored: boxes
 * need the furniture, products need the furniture, and licenses need the finished product list. A
 * failed check leaves by exception, so the code after it can take the condition as given, and Load
 * turns the exception into the error text.
 */
#include "game/store/CatalogLoader.hpp"

#include "game/core/AudioName.hpp"
#include "game/store/CatalogError.hpp"
#include "game/store/CatalogFields.hpp"
#include "platform/Format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace qm {

namespace {

using Json = nlohmann::json;

// Hand-placed grids are authored to the millimetre; allow a little slack for that.
constexpr float kFitTolerance = 0.0015f;
// Ordinary products are numbered 1..n, so this cap keeps the last of them below the bundle's ID.
constexpr int kMaxOrdinaryProducts = CatalogLoader::kBundleProductID - 1;
// Shipped day light peaks near 1; the renderer's tone curve saturates long before this.
constexpr float kMaxLightIntensity = 10.0f;
// The item template of card packs: a product made from it is opened, not sold whole to the player.
constexpr std::string_view kCardPackTemplate = "CardPack";

// Cue names in AudioName order: the file keys its clips by name so that order cannot slip.
constexpr auto kAudioNames = std::to_array<const char*>(
    {"ButtonClick", "Interact", "PlaceObject", "PlaceProduct", "Pop", "Purchase", "Error", "Cash", "Coin",
     "CheckoutBell", "ScanProduct", "TakeMoney", "GiveMoney", "Objective", "PageTurn", "FoilCard"});
// A cue added to AudioName without a name in the array above, or the reverse, stops the build
// here. Only the number of names is compared, so their order still has to be kept by hand.
static_assert(kAudioNames.size() == kAudioNameCount);

// Rounds to whole millimetres for messages: 0.12345 becomes 0.123. The checks themselves compare
// the unrounded values.
std::string Metres(float v) {
    return FormatFloat(std::round(v * 1000.0f) / 1000.0f) + " m";
}

using Fields = CatalogFields;
using catalog::Fail;
using catalog::Join;
using catalog::Num;
using catalog::ReadDocument;

// ---- geometry -----------------------------------------------------------------------------

glm::vec3 BoxSizeMetres(BoxSize size) {
    // "_20x10x7": 20 cm wide, 10 cm deep, 7 cm tall.
    const std::string_view name = ToString(size).substr(1);
    // Filled in the order of the name: width, depth, height.
    std::array<int, 3> cm{};
    const char* next = name.data();
    for (int& part : cm) {
        // from_chars stops at the first character that is not a digit, the "x", and the + 1 steps
        // over it to the next number.
        next = std::from_chars(next, name.data() + name.size(), part).ptr + 1;
    }
    // Height is the last number in the name but the y axis here, so the second and third numbers
    // change places: "_20x10x7" gives (0.20, 0.07, 0.10).
    return glm::vec3(static_cast<float>(cm[0]), static_cast<float>(cm[2]), static_cast<float>(cm[1])) /
           100.0f;
}

// The axis-aligned extent of an item once it is turned by Euler angles in degrees.
glm::vec3 TurnedExtent(glm::vec3 size, glm::vec3 eulerDegrees) {
    // glm::quat takes its Euler angles in radians, hence the conversion first.
    const glm::mat3 turn = glm::mat3_cast(glm::quat(glm::radians(eulerDegrees)));
    glm::vec3 extent(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Column `axis` of the matrix is where that axis of the item points after the turn.
        // Summing the absolute columns, weighted by the item's size, gives the full width of the
        // enclosing box: (0.20, 0.07, 0.10) turned 90 degrees about y becomes (0.10, 0.07, 0.20).
        extent += glm::abs(turn[axis]) * size[axis];
    }
    return extent;
}

// Checks that a grid's items do not overlap and that the block they fill fits the space.
void CheckGrid(const Fields& f, const std::string& field, const GridLayout& g, glm::vec3 itemSize,
               glm::vec3 space, const std::string& spaceName) {
    static constexpr std::array<const char*, 3> kAxis = {"width", "height", "depth"};
    // The scale is applied before the turn, since it belongs to the item's own axes. The spacing
    // is laid out along the axes of the space and is not turned with the item.
    const glm::vec3 item = TurnedExtent(itemSize * g.scaleMultiplier, g.productRotation);
    const int n = g.productCount;
    const int x = g.dimension.x;
    // Must not be zero, because it divides below; ReadLayout has already required both dimensions
    // to be at least 1.
    const int perLayer = g.dimension.x * g.dimension.y;
    // Items fill a row along x, then further rows in depth, then the next layer up. With 10 items
    // and dimension (3, 2) a layer holds 6, so the counts are 3 across, (10 + 5) / 6 = 2 layers
    // and min(4, 2) = 2 rows deep. The min calls matter when a grid is not full: 2 items in the
    // same grid count as 2 across, 1 layer and 1 row.
    const glm::ivec3 counts{std::min(n, x), (n + perLayer - 1) / perLayer,
                            std::min((n + x - 1) / x, g.dimension.y)};
    for (int a = 0; a < 3; ++a) {
        // An axis with a single item has no neighbour to overlap, so its spacing may stay at the
        // default of zero.
        f.Check(counts[a] == 1 || g.spacing[a] + kFitTolerance >= item[a], Join(field, "spacing"),
                std::string("items overlap in ") + kAxis[a] + " (" + Metres(g.spacing[a]) + " < " +
                    Metres(item[a]) + ")");
        // Spacing runs from one item's centre to the next, so the block is the gaps plus one whole
        // item: 3 items of 0.08 m spaced 0.10 m apart take 0.10 * 2 + 0.08 = 0.28 m.
        const float extent = g.spacing[a] * static_cast<float>(counts[a] - 1) + item[a];
        f.Check(extent <= space[a] + kFitTolerance, field,
                "does not fit " + spaceName + " (" + kAxis[a] + " " + Metres(extent) + " > " +
                    Metres(space[a]) + ")");
    }
}

// The largest piece of furniture of a kind, the loosest bound for what one of its slots holds.
std::optional<glm::vec3> LargestFurniture(const Catalog& c, FurnitureType type) {
    // Stays empty when no piece has the type, which the caller must tell apart from a size.
    std::optional<glm::vec3> largest;
    for (const FurnitureSO& piece : c.furnitureList) {
        if (piece.furnitureType == type) {
            // glm::max works per component, so the result may match no single piece: (1, 2, 0.5)
            // and (2, 1, 0.5) give (2, 2, 0.5).
            largest = largest ? glm::max(*largest, piece.size) : piece.size;
        }
    }
    return largest;
}

// Two different fields can be blamed: `kindField` when no furniture of the type exists, and
// `field` when the grid is too large for it. The furniture list must be complete before this runs,
// or a valid type would be reported as missing.
void CheckFitsFurniture(const Fields& f, const std::string& field, const GridLayout& g, glm::vec3 item,
                        const Catalog& c, FurnitureType type, const std::string& kindField) {
    const std::optional<glm::vec3> space = LargestFurniture(c, type);
    // Has to come before `*space` below, which is valid only if a piece was found.
    f.Check(space.has_value(), kindField,
            "no furniture of type " + std::string(ToString(type)) + " in furniture.json to hold it");
    CheckGrid(f, field, g, item, *space, "a " + std::string(ToString(type)));
}

// ---- shared field groups --------------------------------------------------------------------

glm::vec3 ReadSize(Fields& f, float max) {
    const glm::vec3 v = f.Vec<3>("size");
    // Zero and negative sizes get their own message ahead of the comparison with the least allowed
    // size.
    f.Check(v.x > 0.0f && v.y > 0.0f && v.z > 0.0f, "size", "must be positive in every direction");
    const float least = std::min({v.x, v.y, v.z});
    const float most = std::max({v.x, v.y, v.z});
    f.Check(least >= content_limit::kMinItemSize, "size",
            "must be at least " + Metres(content_limit::kMinItemSize) + " in every direction (" + Num(least) +
                ")");
    f.Check(most <= max, "size",
            "must be at most " + Metres(max) + " in every direction (" + Num(most) + ")");
    return v;
}

// Accepts 0 up to kMaxPrice, both ends included. Product prices, furniture prices, license and
// section costs and daily rent share this bound.
float ReadPrice(Fields& f, const char* key) {
    return f.AtMost(key, f.NonNegative(key), content_limit::kMaxPrice);
}

// N is 3 for furniture and product colours and 4 for the day light's fill colour.
template <int N>
glm::vec<N, float> ReadColor(Fields& f, const char* key) {
    const glm::vec<N, float> v = f.Vec<N>(key);
    for (int i = 0; i < N; ++i) {
        f.Check(v[i] >= 0.0f && v[i] <= 1.0f, key, "each channel must lie in 0..1");
    }
    return v;
}

// With `packaging` set the layout names the box it fills. Otherwise boxSize is not read here, and
// ReadBox sets it afterwards for a box's storage layout. `f` is taken by value, so a caller that
// passes a named Fields can go on using its own for further checks.
GridLayout ReadLayout(Fields f, bool packaging) {
    GridLayout g;
    if (packaging) {
        g.boxSize = f.Enum<BoxSize>("boxSize", BoxSizeFromString, "BoxSize");
    }
    g.productIcon = f.String("productIcon", "");
    g.productCount = f.IntIn("productCount", 1, content_limit::kMaxGridItems);
    g.productRotation = f.Vec3Within("productRotation", content_limit::kMaxDegrees, glm::vec3(0.0f));
    g.offset = f.Vec3Within("offset", content_limit::kMaxGridReach, glm::vec3(0.0f));
    // Zero by default, which suits a grid with one item along an axis; CheckGrid refuses it where
    // items would overlap.
    g.spacing = f.Vec3Within("spacing", content_limit::kMaxGridReach, glm::vec3(0.0f));
    f.Check(g.spacing.x >= 0.0f && g.spacing.y >= 0.0f && g.spacing.z >= 0.0f, "spacing",
            "must not be negative");
    g.dimension = f.IVec2("dimension");
    // CheckGrid divides by x and by x * y, so a zero must be stopped here.
    f.Check(g.dimension.x >= 1 && g.dimension.y >= 1, "dimension",
            "both entries must be at least 1 (" + Num(g.dimension.x) + ", " + Num(g.dimension.y) + ")");
    f.Check(g.dimension.x <= content_limit::kMaxGridDimension &&
                g.dimension.y <= content_limit::kMaxGridDimension,
            "dimension",
            "both entries must be at most " + Num(content_limit::kMaxGridDimension) + " (" +
                Num(g.dimension.x) + ", " + Num(g.dimension.y) + ")");
    g.scaleMultiplier =
        f.AtMost("scaleMultiplier", f.Positive("scaleMultiplier", 1.0f), content_limit::kMaxScaleMultiplier);
    f.Done();
    return g;
}

// Reads "ID", names the record after it and checks that it is positive and new.
int ReadID(Fields& f, const std::string& kind, std::set<int>& used) {
    const int id = f.Int("ID");
    // Done as soon as the ID is known, so that later errors name the record by ID and not by its
    // place in the list.
    f.SetRecord(kind + " " + Num(id));
    f.Check(id > 0, "ID", "must be positive (" + Num(id) + ")");
    // insert reports false in `second` when the ID is already in the set. The set lives for one
    // file, so two files may use the same ID for different things.
    f.Check(used.insert(id).second, "ID", "used twice");
    return id;
}

// Names a record by its place until its ID has been read, counting from 1: index 0 of the
// furniture list is "furniture #1".
std::string Position(const std::string& kind, std::size_t index) {
    return kind + " #" + Num(static_cast<int>(index + 1));
}

// ---- furniture and boxes --------------------------------------------------------------------

FurnitureSO ReadFurniture(Fields f, std::set<int>& ids) {
    FurnitureSO s;
    s.ID = ReadID(f, "furniture", ids);
    s.furniture = f.Text("furniture");
    s.typeName = f.Text("typeName");
    s.furnitureName = f.Text("furnitureName");
    s.productIcon = f.String("productIcon", "");
    s.basePrice = ReadPrice(f, "basePrice");
    s.furnitureType = f.Enum<FurnitureType>("furnitureType", FurnitureTypeFromString, "FurnitureType");
    s.size = ReadSize(f, content_limit::kMaxFurnitureSize);
    s.color = ReadColor<3>(f, "color");
    f.Done();
    return s;
}

void ReadFurnitureFile(const Json& doc, Catalog& c) {
    Fields top(doc, "furniture.json", "top level");
    const Json& list = top.NonEmptyList("furniture");
    // Shared by the records of the list, so a repeat is caught wherever it stands.
    std::set<int> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        c.furnitureList.push_back(ReadFurniture(top.RecordAt("furniture", i, Position("furniture", i)), ids));
    }
    top.Done();
}

// A box has no ID field: its size identifies it, and the enum value serves as its ID. Its
// dimensions come from the size's name, so they cannot disagree with it.
BoxSO ReadBox(Fields f, const Catalog& c, std::set<int>& sizes) {
    BoxSO b;
    const BoxSize size = f.Enum<BoxSize>("boxSize", BoxSizeFromString, "BoxSize");
    f.SetRecord("box " + std::string(ToString(size)));
    f.Check(sizes.insert(static_cast<int>(size)).second, "boxSize", "used twice");
    b.ID = static_cast<int>(size);
    b.size = BoxSizeMetres(size);
    b.box = f.Text("box");
    b.gridLayoutInStorage = ReadLayout(f.Nested("gridLayoutInStorage"), false);
    // The storage layout does not state a box size in the file, so it is given the one of the box
    // it belongs to.
    b.gridLayoutInStorage.boxSize = size;
    // The item in this grid is the closed box itself, checked against the storage racks.
    CheckFitsFurniture(f, "gridLayoutInStorage", b.gridLayoutInStorage, b.size, c, FurnitureType::StorageRack,
                       "gridLayoutInStorage");
    f.Done();
    return b;
}

void ReadBoxesFile(const Json& doc, Catalog& c) {
    Fields top(doc, "boxes.json", "top level");
    const Json& list = top.List("boxes");
    std::set<int> sizes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        c.boxList.push_back(ReadBox(top.RecordAt("boxes", i, Position("box", i)), c, sizes));
    }
    // Together with the "used twice" check in ReadBox this leaves exactly one entry per box size.
    // It also catches an empty list, which is why the list is not required to be non-empty above.
    // The cast relies on the sizes being numbered from 0 without gaps.
    for (int v = 0; v < kBoxSizeCount; ++v) {
        top.Check(sizes.contains(v), "boxes",
                  "no entry for " + std::string(ToString(static_cast<BoxSize>(v))));
    }
    top.Done();
}

// ---- products -----------------------------------------------------------------------------

enum class ProductKind { Ordinary, Bundle, CardDefaults };

// Leaves `marketPrice` untouched when `withMarket` is false. That is the case for the card
// defaults, where MakeCardProduct later fills it from the value of the single card.
void ReadPrices(Fields& f, ProductSO& p, bool withMarket) {
    p.basePrice = ReadPrice(f, "basePrice");
    p.minPrice = ReadPrice(f, "minPrice");
    p.maxPrice = ReadPrice(f, "maxPrice");
    f.Check(p.minPrice <= p.maxPrice, "minPrice",
            "must not exceed maxPrice (" + Num(p.minPrice) + " > " + Num(p.maxPrice) + ")");
    if (withMarket) {
        p.marketPrice = ReadPrice(f, "marketPrice");
        f.Check(p.minPrice <= p.marketPrice && p.marketPrice <= p.maxPrice, "marketPrice",
                "must lie between minPrice and maxPrice (" + Num(p.marketPrice) + " outside " +
                    Num(p.minPrice) + ".." + Num(p.maxPrice) + ")");
    }
}

// Needs `p.size`, so it must run after the size has been read. A product may be packed in several
// box sizes, but at most once in each.
void ReadPackagings(Fields& f, ProductSO& p) {
    const Json& list = f.List("gridLayoutInBoxList");
    f.Check(!list.empty(), "gridLayoutInBoxList", "must hold at least one packaging");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Fields entry = f.Element("gridLayoutInBoxList", i);
        const GridLayout g = ReadLayout(entry, true);
        const std::string name(ToString(g.boxSize));
        // Compares with the packagings accepted so far, so this has to stand before the push_back
        // below.
        entry.Check(!p.ContainsBoxSize(g.boxSize), "boxSize", name + " is packed twice");
        CheckGrid(entry, "", g, p.size, BoxSizeMetres(g.boxSize), "a " + name + " box");
        p.gridLayoutInBoxList.push_back(g);
    }
}

// Three cases: a Basic pack must name an element, another kind of pack may name one, and a product
// without packType must not.
void ReadPackFields(Fields& f, ProductSO& p) {
    if (f.Has("packType")) {
        p.packType = f.Enum<CardPackType>("packType", CardPackTypeFromString, "CardPackType");
    }
    // An empty packType does not compare equal to Basic, so a product that is no pack falls
    // through to the else branch. A pack of another kind without an element lands there too and
    // passes.
    if (p.packType == CardPackType::Basic || (p.packType && f.Has("packElement"))) {
        p.packElement = f.Enum<CardElement>("packElement", CardElementFromString, "CardElement");
    } else {
        f.Check(!f.Has("packElement"), "packElement", "only card packs have an element");
    }
}

// Reads the shape shared by the three kinds. The card defaults have no ID, name or market price of
// their own, and the fields for packs and box contents exist on ordinary products alone. `f` is a
// reference because ReadProductsFile goes on checking with it, under the record name set here.
ProductSO ReadProduct(Fields& f, ProductKind kind, const Catalog& c) {
    ProductSO p;
    if (kind != ProductKind::CardDefaults) {
        p.ID = f.Int("ID");
        f.SetRecord(kind == ProductKind::Bundle ? "bundle" : "product " + Num(p.ID));
        p.productName = f.Text("productName");
    }
    p.product = f.Text("product");
    p.productType = f.Text("productType");
    ReadPrices(f, p, kind != ProductKind::CardDefaults);
    p.maxPurchaseCount = f.IntIn("maxPurchaseCount", 1, content_limit::kMaxPurchaseCount, 1);
    // The lower bound is the count just read, so the limit for a cheap product cannot be tighter
    // than the usual one: with maxPurchaseCount 3, a value of 2 is refused.
    p.maxPurchaseCountWhenCheap =
        f.IntIn("maxPurchaseCountWhenCheap", p.maxPurchaseCount, content_limit::kMaxPurchaseCount, 2);
    p.furnitureType = f.Enum<FurnitureType>("furnitureType", FurnitureTypeFromString, "FurnitureType");
    p.size = ReadSize(f, content_limit::kMaxProductSize);
    p.color = ReadColor<3>(f, "color");
    p.scaleMultiplierInCheckout =
        f.AtMost("scaleMultiplierInCheckout", f.Positive("scaleMultiplierInCheckout", 1.0f),
                 content_limit::kMaxScaleMultiplier);
    p.canInteract = f.Bool("canInteract", true);
    p.holdCount = f.IntIn("holdCount", 1, content_limit::kMaxHoldCount, 1);
    ReadPackagings(f, p);
    p.gridLayoutInDisplay = ReadLayout(f.Nested("gridLayoutInDisplay"), false);
    // A display slot is judged by the largest furniture of the product's own type, so
    // furnitureType and size have to be read first.
    CheckFitsFurniture(f, "gridLayoutInDisplay", p.gridLayoutInDisplay, p.size, c, p.furnitureType,
                       "furnitureType");
    if (kind == ProductKind::Ordinary) {
        ReadPackFields(f, p);
        p.productIndexInBox = f.Int("productIndexInBox", -1);
    }
    f.Done();
    return p;
}

// Runs once the list is complete, since a product may open into one that stands later in the file.
void CheckContents(const std::vector<ProductSO>& products) {
    for (const ProductSO& p : products) {
        const int inner = p.productIndexInBox;
        if (inner == -1) {
            continue;
        }
        const std::string record = "product " + Num(p.ID);
        // A range test is enough to prove that the product exists, because ReadProductsFile has
        // already made the IDs run 1..n without gaps.
        if (inner < 1 || inner > static_cast<int>(products.size())) {
            Fail("products.json", record, "productIndexInBox", "no ordinary product " + Num(inner));
        }
        if (inner == p.ID) {
            Fail("products.json", record, "productIndexInBox", "an item cannot open into itself");
        }
    }
}

// Holds the product parts until the cards are known, as the card products go between the ordinary
// ones and the bundle. ReadProductsFile fills the first two members and ReadCardsFile the third.
struct ProductsFile {
    std::vector<ProductSO> ordinary;
    ProductSO bundle;
    ProductSO cardDefaults;
};

void ReadProductsFile(const Json& doc, const Catalog& c, ProductsFile& out) {
    Fields top(doc, "products.json", "top level");
    const Json& list = top.NonEmptyList("products");
    top.Check(list.size() <= kMaxOrdinaryProducts, "products",
              "at most " + Num(kMaxOrdinaryProducts) + " ordinary products (" +
                  Num(static_cast<int>(list.size())) + ")");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Fields f = top.RecordAt("products", i, Position("product", i));
        out.ordinary.push_back(ReadProduct(f, ProductKind::Ordinary, c));
        // The ID is fixed by the position, so the product at index i has ID i + 1. CheckContents
        // depends on this.
        const int expected = static_cast<int>(i) + 1;
        f.Check(out.ordinary.back().ID == expected, "ID",
                "must be " + Num(expected) + " (ordinary products are numbered 1..n in order)");
    }
    CheckContents(out.ordinary);
    Fields bundle = top.Record("bundle", "bundle");
    out.bundle = ReadProduct(bundle, ProductKind::Bundle, c);
    bundle.Check(out.bundle.ID == CatalogLoader::kBundleProductID, "ID",
                 "must be " + Num(CatalogLoader::kBundleProductID) + " (" + Num(out.bundle.ID) + ")");
    top.Done();
}

// ---- cards --------------------------------------------------------------------------------

struct CardListRule {
    const char* key;
    const char* label;
    const char* order;
};

// `defaults` must already hold the card product's prices, since they bound the card's value.
CardSO ReadCard(Fields f, int expectedID, const CardListRule& rule, const ProductSO& defaults) {
    CardSO card;
    card.ID = f.Int("ID");
    f.SetRecord(std::string(rule.label) + " " + Num(card.ID));
    f.Check(card.ID == expectedID, "ID", "must be " + Num(expectedID) + " (" + rule.order + ")");
    // Shifts the card's ID to get the ID of the product made from it, so one can be worked out
    // from the other.
    card.productID = CatalogLoader::kCardProductIDOffset + card.ID;
    card.cardName = f.Text("cardName");
    card.cardDescription = f.Text("cardDescription");
    card.cardIcon = f.String("cardIcon", "");
    card.elementIcon = f.String("elementIcon", "");
    card.cardAttack = f.IntIn("cardAttack", 0, content_limit::kMaxCardStat);
    card.cardHealth = f.IntIn("cardHealth", 0, content_limit::kMaxCardStat);
    card.cardValue = f.NonNegative("cardValue");
    // The value becomes the card product's market price, so this is the counterpart of the market
    // price check in ReadPrices.
    f.Check(defaults.minPrice <= card.cardValue && card.cardValue <= defaults.maxPrice, "cardValue",
            "must lie within the card product's price range (" + Num(card.cardValue) + " outside " +
                Num(defaults.minPrice) + ".." + Num(defaults.maxPrice) + ")");
    card.cardElement = f.Enum<CardElement>("cardElement", CardElementFromString, "CardElement");
    f.Done();
    return card;
}

// Expects IDs that run on from `firstID` without gaps, so an entry's index in its list follows
// from its ID.
std::vector<CardSO> ReadCardList(Fields& top, int firstID, const CardListRule& rule,
                                 const ProductSO& defaults) {
    const Json& list = top.NonEmptyList(rule.key);
    std::vector<CardSO> cards;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int expected = firstID + static_cast<int>(i);
        cards.push_back(
            ReadCard(top.RecordAt(rule.key, i, Position(rule.label, i)), expected, rule, defaults));
    }
    return cards;
}

// The three lists share one run of IDs. With 100 regular and 20 primordial cards, the regular ones
// are 1..100, the primordial ones 101..120, and the ghost cards start at 100 + 20 + 1 = 121.
void ReadCardsFile(const Json& doc, Catalog& c, ProductsFile& products) {
    Fields top(doc, "cards.json", "top level");
    Fields defaults = top.Record("cardProduct", "cardProduct");
    products.cardDefaults = ReadProduct(defaults, ProductKind::CardDefaults, c);
    const ProductSO& d = products.cardDefaults;
    c.cardList =
        ReadCardList(top, 1, {"regularCards", "card", "regular cards are numbered 1..R in order"}, d);
    const int r = static_cast<int>(c.cardList.size());
    c.primordialCardList = ReadCardList(
        top, r + 1, {"primordialCards", "primordial card", "primordial cards follow the regular cards"}, d);
    const int p = static_cast<int>(c.primordialCardList.size());
    c.ghostCardList = ReadCardList(
        top, r + p + 1, {"ghostCards", "ghost card", "ghost cards follow the primordial cards"}, d);
    top.Done();
}

// A pack draws its regular cards without putting any back, so a pool smaller than a pack could
// not fill one (the special lists are never empty). Products made from the card pack template
// must say what they draw, since opening one has nothing else to go by.
void CheckPackElements(const Catalog& c, const std::vector<ProductSO>& products) {
    const int perPack = CatalogLoader::kPackCardCount;
    for (const ProductSO& p : products) {
        const std::string record = "product " + Num(p.ID);
        if (!p.packType) {
            if (p.product == kCardPackTemplate) {
                Fail("products.json", record, "packType", "a card pack must say what it draws");
            }
            continue;
        }
        if (*p.packType == CardPackType::Basic) {
            // A Basic pack draws from the regular cards of its element, so only those count
            // towards the pool.
            const auto pool = std::count_if(c.cardList.begin(), c.cardList.end(), [&](const CardSO& card) {
                return card.cardElement == p.packElement;
            });
            const std::string element(ToString(p.packElement));
            if (pool == 0) {
                Fail("products.json", record, "packElement", "no regular card is of element " + element);
            }
            if (pool < perPack) {
                Fail("products.json", record, "packElement",
                     "only " + Num(static_cast<int>(pool)) + " regular cards are of element " + element +
                         ", fewer than the " + Num(perPack) + " a pack draws");
            }
            continue;
        }
        // Other packs are not held to one element here, so the whole regular list has to be large
        // enough.
        if (static_cast<int>(c.cardList.size()) < perPack) {
            Fail("products.json", record, "packType",
                 "only " + Num(static_cast<int>(c.cardList.size())) + " regular cards, fewer than the " +
                     Num(perPack) + " a pack draws");
        }
    }
}

// Size, packagings, display layout and price range come from the shared defaults; what differs
// from card to card is overwritten. `p.ID` is the shifted product ID while `p.cardID` keeps the
// card's own, so card 5 gets the offset plus 5 and the plain 5.
ProductSO MakeCardProduct(const ProductSO& defaults, const CardSO& card) {
    ProductSO p = defaults;
    p.ID = card.productID;
    p.productName = card.cardName;
    p.marketPrice = card.cardValue;
    p.cardID = card.ID;
    return p;
}

// Sets the final order: ordinary products, regular, primordial and ghost cards, then the bundle.
// The ordinary list and the bundle are moved out, so `products` must not be read for them
// afterwards, and CheckPackElements has to run before this.
void AssembleProducts(Catalog& c, ProductsFile& products) {
    c.productList = std::move(products.ordinary);
    for (const auto* list : {&c.cardList, &c.primordialCardList, &c.ghostCardList}) {
        for (const CardSO& card : *list) {
            c.productList.push_back(MakeCardProduct(products.cardDefaults, card));
        }
    }
    c.productList.push_back(std::move(products.bundle));
}

// ---- licenses and sections ------------------------------------------------------------------

const ProductSO* FindProduct(const Catalog& c, int id) {
    for (const ProductSO& p : c.productList) {
        if (p.ID == id) {
            return &p;
        }
    }
    return nullptr;
}

// Stores pointers to products, not IDs, which is why the product list must be complete by now.
// Card products and the bundle can be licensed too, as they are in the same list.
LicenseSO ReadLicense(Fields f, const Catalog& c, std::set<int>& ids) {
    LicenseSO l;
    l.ID = ReadID(f, "license", ids);
    const Json& list = f.NonEmptyList("products");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = "products[" + Num(static_cast<int>(i)) + "]";
        const int id = f.WholeNumber(field, list[i]);
        const ProductSO* product = FindProduct(c, id);
        f.Check(product != nullptr, field, "no product " + Num(id));
        // Refuses a repeat within this license only; two licenses may share a product.
        f.Check(std::find(l.products.begin(), l.products.end(), product) == l.products.end(), field,
                "product " + Num(id) + " is listed twice");
        l.products.push_back(product);
    }
    l.requiredStoreLevel = f.IntIn("requiredStoreLevel", 1, content_limit::kMaxRequiredLevel);
    l.cost = ReadPrice(f, "cost");
    l.isDefault = f.Bool("isDefault", false);
    f.Done();
    return l;
}

void ReadLicensesFile(const Json& doc, Catalog& c) {
    Fields top(doc, "licenses.json", "top level");
    const Json& list = top.NonEmptyList("licenses");
    std::set<int> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        c.licenseList.push_back(ReadLicense(top.RecordAt("licenses", i, Position("license", i)), c, ids));
    }
    top.Done();
}

// Store and storage sections share a shape; only the name of the prerequisite field differs.
template <typename S>
S ReadSection(Fields f, const char* kind, const char* prerequisiteKey, int S::*prerequisite,
              const std::vector<S>& earlier, std::set<int>& ids) {
    S s;
    s.ID = ReadID(f, kind, ids);
    s.requiredStoreLevel = f.IntIn("requiredStoreLevel", 1, content_limit::kMaxRequiredLevel);
    s.*prerequisite = f.Int(prerequisiteKey, -1);
    const int required = s.*prerequisite;
    // `earlier` holds just the sections read before this one, so a section can require neither
    // itself nor a later one, and the requirements cannot form a circle.
    const bool known =
        std::any_of(earlier.begin(), earlier.end(), [&](const S& e) { return e.ID == required; });
    // ReadID accepts only positive IDs, so -1 is free to mean that nothing is required. A 0 is
    // refused, because no section can have it.
    f.Check(required == -1 || known, prerequisiteKey,
            "must be -1 or the ID of an earlier " + std::string(kind) + " (" + Num(required) + ")");
    s.cost = ReadPrice(f, "cost");
    s.dailyRentCost = ReadPrice(f, "dailyRentCost");
    s.isDefault = f.Bool("isDefault", false);
    f.Done();
    return s;
}

struct SectionFileRule {
    const char* file;
    const char* listKey;
    const char* kind;
    const char* prerequisiteKey;
};

// `prerequisite` picks the member that receives the required ID, so one reader serves both section
// types.
template <typename S>
void ReadSectionsFile(const Json& doc, const SectionFileRule& rule, int S::*prerequisite,
                      std::vector<S>& out) {
    Fields top(doc, rule.file, "top level");
    const Json& list = top.NonEmptyList(rule.listKey);
    std::set<int> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Fields f = top.RecordAt(rule.listKey, i, Position(rule.kind, i));
        // `out` is both the list of earlier sections and the target. ReadSection returns its
        // result before push_back changes the vector, so the reference it searches stays valid.
        out.push_back(ReadSection(std::move(f), rule.kind, rule.prerequisiteKey, prerequisite, out, ids));
    }
    top.Done();
}

// ---- objectives ---------------------------------------------------------------------------

// The steps of the chain that count events; every other step completes on its first event.
ObjectiveType ChainStepType(int step) {
    static constexpr std::array kCheckout = {1, 4, 10, 15, 21, 30, 36, 41, 47, 55, 63};
    static constexpr std::array kProductOrdered = {2, 5, 11, 16, 22, 28, 33, 39, 45, 51, 57, 64};
    static constexpr std::array kFurnitureOrdered = {6, 12, 17, 23, 29, 35, 40, 46, 53, 59, 65};
    static constexpr std::array kCardPacksOpened = {27, 31, 37, 43, 48, 54, 60, 66};
    const auto in = [step](const auto& steps) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
    if (in(kCheckout)) {
        return ObjectiveType::Checkout;
    }
    if (in(kProductOrdered)) {
        return ObjectiveType::ProductOrdered;
    }
    if (in(kFurnitureOrdered)) {
        return ObjectiveType::FurnitureOrdered;
    }
    return in(kCardPacksOpened) ? ObjectiveType::CardPacksOpened : ObjectiveType::Other;
}

ObjectiveSO ReadObjective(Fields f, int step) {
    ObjectiveSO o;
    o.objective = f.Text("objective");
    o.info = f.Text("info");
    o.type = f.Enum<ObjectiveType>("type", ObjectiveTypeFromString, "ObjectiveType");
    const ObjectiveType expected = ChainStepType(step);
    // The type follows from the step's place in the chain. The file has to repeat it, so an
    // inserted or swapped step is noticed where the types no longer match.
    f.Check(o.type == expected, "type",
            "must be " + std::string(ToString(expected)) + " (" + std::string(ToString(o.type)) + ")");
    // Only counted steps read their count; the others complete on their first event.
    constexpr int kMost = content_limit::kMaxObjectiveCount;
    // A counted step must state its count, while for the others it may be left out and is then 1.
    o.count = expected == ObjectiveType::Other ? f.IntIn("count", 1, kMost, 1) : f.IntIn("count", 1, kMost);
    o.energy = f.IntIn("energy", 0, kMost);
    f.Done();
    return o;
}

void ReadObjectivesFile(const Json& doc, Catalog& c) {
    Fields top(doc, "objectives.json", "top level");
    const Json& list = top.List("objectives");
    // An objective has no ID and is known by its position alone, so a missing or extra step would
    // shift the ones after it.
    top.Check(list.size() == CatalogLoader::kObjectiveStepCount, "objectives",
              "must hold " + Num(CatalogLoader::kObjectiveStepCount) + " steps (" +
                  Num(static_cast<int>(list.size())) + ")");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        c.objectiveList.push_back(ReadObjective(top.RecordAt("objectives", i, "step " + Num(step)), step));
    }
    top.Done();
}

// ---- sounds and day light -----------------------------------------------------------------

void ReadSoundsFile(const Json& doc, Catalog& c) {
    Fields top(doc, "sounds.json", "top level");
    Fields cues = top.Record("cues", "cues");
    // Appends in the order of kAudioNames, whatever the order in the file, so a clip's index is
    // its name's place in that array: "Purchase" lands at index 5.
    for (const char* name : kAudioNames) {
        c.sounds.soundAudioClipArray.push_back(cues.Text(name));
    }
    cues.Done();
    const Json& music = top.NonEmptyList("music");
    for (std::size_t i = 0; i < music.size(); ++i) {
        const std::string field = "music[" + Num(static_cast<int>(i)) + "]";
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string; && then skips the call.
        top.Check(music[i].is_string() && !music[i].get<std::string>().empty(), field,
                  "must be a track name");
        c.sounds.musicAudioClipArray.push_back(music[i].get<std::string>());
    }
    top.Done();
}

// Reads the time of one curve key: inside the day and later than the key before.
float ReadKeyTime(Fields& key, std::optional<float> previous) {
    const float t = key.Float("time");
    key.Check(t >= 0.0f && t <= 1.0f, "time", "must lie in 0..1 (" + Num(t) + ")");
    // The first key has no predecessor and passes. Equal times are refused too, so two
    // neighbouring keys are always some distance apart.
    key.Check(!previous || t > *previous, "time",
              "must be later than the key before (" + Num(t) + " is not after " +
                  Num(previous.value_or(0.0f)) + ")");
    return t;
}

// Empty for the first key of a curve, which tells ReadKeyTime that there is nothing to compare
// with.
template <typename Key>
std::optional<float> LastTime(const std::vector<Key>& keys) {
    return keys.empty() ? std::nullopt : std::optional<float>(keys.back().time);
}

void ReadDayLightFile(const Json& doc, Catalog& c) {
    Fields top(doc, "daylight.json", "top level");
    const Json& colors = top.NonEmptyList("DayFillColor");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        Fields key = top.Element("DayFillColor", i);
        // Looks at the key stored last, so each key must be appended before the next is read. The
        // two curves are compared separately and may have keys at different times.
        const float t = ReadKeyTime(key, LastTime(c.dayLight.DayFillColor));
        c.dayLight.DayFillColor.push_back({t, ReadColor<4>(key, "color")});
        key.Done();
    }
    const Json& intensities = top.NonEmptyList("DayLightIntensity");
    for (std::size_t i = 0; i < intensities.size(); ++i) {
        Fields key = top.Element("DayLightIntensity", i);
        const float t = ReadKeyTime(key, LastTime(c.dayLight.DayLightIntensity));
        c.dayLight.DayLightIntensity.push_back(
            {t, key.AtMost("value", key.NonNegative("value"), kMaxLightIntensity)});
        key.Done();
    }
    top.Done();
}

// The order up to the licenses is fixed by what each step looks up: racks for the boxes, furniture
// for the products, cards for the pack check, and the assembled list for the licenses. The files
// after that depend on nothing read before them.
Catalog Build(const std::filesystem::path& dir) {
    Catalog c;
    ReadFurnitureFile(ReadDocument(dir, "furniture.json"), c);
    ReadBoxesFile(ReadDocument(dir, "boxes.json"), c);
    ProductsFile products;
    ReadProductsFile(ReadDocument(dir, "products.json"), c, products);
    ReadCardsFile(ReadDocument(dir, "cards.json"), c, products);
    CheckPackElements(c, products.ordinary);
    // After this the product list must not grow or be reordered, because the licenses read next
    // point into it. Moving a std::vector leaves its elements where they are, so handing the
    // catalog on by move keeps those pointers valid.
    AssembleProducts(c, products);
    ReadLicensesFile(ReadDocument(dir, "licenses.json"), c);
    ReadSectionsFile(ReadDocument(dir, "sections.json"),
                     {"sections.json", "sections", "section", "requiredSectionID"},
                     &SectionSO::requiredSectionID, c.sectionList);
    ReadSectionsFile(ReadDocument(dir, "storage.json"),
                     {"storage.json", "storage", "storage", "requiredStorageID"},
                     &StorageSO::requiredStorageID, c.storageList);
    ReadObjectivesFile(ReadDocument(dir, "objectives.json"), c);
    ReadSoundsFile(ReadDocument(dir, "sounds.json"), c);
    ReadDayLightFile(ReadDocument(dir, "daylight.json"), c);
    return c;
}

} // namespace

// Reports bad content through `error` instead of throwing. Exceptions of types other than the two
// caught here still reach the caller.
CatalogLoadResult CatalogLoader::Load(const std::filesystem::path& dir) {
    CatalogLoadResult result;
    try {
        // Assigned only after Build has returned, so a failure halfway leaves no partly filled
        // catalog in the result.
        result.catalog = Build(dir);
    } catch (const CatalogError& e) {
        result.error = e.what();
    } catch (const Json::exception& e) {
        // Every field is checked before it is read; this only keeps a slip from ending the game.
        result.error = std::string("catalog: cannot be read: ") + e.what();
    }
    return result;
}

} // namespace qm
