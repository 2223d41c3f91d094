#include "game/scene/StoreLayoutLoader.hpp"

#include "game/scene/StoreLayoutTuning.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/CatalogError.hpp"
#include "game/store/CatalogFields.hpp"

#include <algorithm>
#include <array>

namespace qm {

namespace {

using catalog::Json;
using catalog::Num;
using Fields = CatalogFields;
constexpr const char* kFile = StoreLayoutLoader::kFileName;

// The shipped store with its street spans 51 m by 23 m around the origin. Every authored point
// keeps within this distance of the origin on each axis, which leaves room for a store twice as
// big while the walkable mesh over it stays a few hundred tiles and builds in well under a second.
constexpr float kMaxCoordinate = 64.0f;
// Points stand on the floor or hang on a wall, never beyond the tallest ceiling.
constexpr float kMaxCeilingHeight = 10.0f;
// The door is 2.3 m tall and its header hangs under the ceiling.
constexpr float kMinCeilingHeight = 2.5f;
constexpr float kMinWallThickness = 0.05f;
constexpr float kMaxWallThickness = 1.0f;
// Each is an object in the world; the shipped store uses about twenty of each.
constexpr std::size_t kMaxAreas = 256;
constexpr std::size_t kMaxWalls = 256;
constexpr std::size_t kMaxDefaultFurniture = 256;
constexpr std::size_t kMaxEntryPoints = 64;
// The colours the store's shell is painted with; each must be given.
constexpr auto kColorNames = std::to_array<const char*>(
    {"salesFloor", "storageFloor", "wall", "storageWall", "trim", "street", "sidewalk", "glass"});

glm::vec2 Plan(Fields& f, const char* key) {
    return f.VecWithin<2>(key, kMaxCoordinate);
}

// A point in the store: on the plan, and from the floor to the ceiling's highest reach.
glm::vec3 Point(Fields& f, const std::string& key, const Json& j) {
    const std::string what = "must be a list of 3 numbers";
    f.Check(j.is_array() && j.size() == 3 &&
                std::all_of(j.begin(), j.end(), [](const Json& v) { return v.is_number(); }),
            key, what);
    const auto axis = [&](const Json& v, float min, float max) {
        // Held to float range first: a number past it has no float to be.
        const double d = std::clamp(v.get<double>(), -1e30, 1e30);
        return f.InRange(key, static_cast<float>(d), min, max);
    };
    return {axis(j[0], -kMaxCoordinate, kMaxCoordinate), axis(j[1], 0.0f, kMaxCeilingHeight),
            axis(j[2], -kMaxCoordinate, kMaxCoordinate)};
}

glm::vec3 Point(Fields& f, const char* key) {
    return Point(f, key, f.Raw(key));
}

const Json& Bounded(Fields& f, const char* key, std::size_t most) {
    const Json& list = f.NonEmptyList(key);
    f.Check(list.size() <= most, key, "holds more than " + Num(static_cast<int>(most)) + " entries");
    return list;
}

bool HasSection(const Catalog& c, int id) {
    return std::any_of(c.sectionList.begin(), c.sectionList.end(),
                       [id](const SectionSO& s) { return s.ID == id; });
}
bool HasStorage(const Catalog& c, int id) {
    return std::any_of(c.storageList.begin(), c.storageList.end(),
                       [id](const StorageSO& s) { return s.ID == id; });
}
bool HasFurniture(const Catalog& c, int id) {
    return std::any_of(c.furnitureList.begin(), c.furnitureList.end(),
                       [id](const FurnitureSO& f) { return f.ID == id; });
}

// An optional reference to a section: -1 (none) or an ID the catalog carries.
int SectionRef(Fields& f, const char* key, bool (*exists)(const Catalog&, int), const Catalog& c) {
    const int id = f.Int(key, -1);
    f.Check(id == -1 || exists(c, id), key, "no section " + Num(id) + " in the catalog");
    return id;
}

StoreLayout::Area ReadArea(Fields f, const Catalog& c) {
    StoreLayout::Area a;
    a.name = f.Text("name");
    f.SetRecord("area " + a.name);
    const std::string kind = f.String("kind");
    f.Check(kind == "sales" || kind == "storage", "kind", "must be \"sales\" or \"storage\"");
    a.kind = kind == "sales" ? StoreLayout::AreaKind::Sales : StoreLayout::AreaKind::Storage;
    a.min = Plan(f, "min");
    a.max = Plan(f, "max");
    f.Check(a.min.x < a.max.x && a.min.y < a.max.y, "max", "must lie beyond min on both axes");
    a.section = SectionRef(f, "section", HasSection, c);
    a.storageSection = SectionRef(f, "storageSection", HasStorage, c);
    f.Done();
    return a;
}

StoreLayout::Wall ReadWall(Fields f, const Catalog& c) {
    StoreLayout::Wall w;
    w.name = f.Text("name");
    f.SetRecord("wall " + w.name);
    const std::string kind = f.String("kind", "wall");
    f.Check(kind == "wall" || kind == "storage" || kind == "glass", "kind", "must be wall, storage or glass");
    w.kind = kind == "glass"     ? StoreLayout::WallKind::Glass
             : kind == "storage" ? StoreLayout::WallKind::Storage
                                 : StoreLayout::WallKind::Wall;
    w.from = Plan(f, "from");
    w.to = Plan(f, "to");
    f.Check(glm::length(w.to - w.from) > 0.01f, "to", "must not be where the wall starts");
    w.removedBySection = SectionRef(f, "removedBySection", HasSection, c);
    w.removedByStorageSection = SectionRef(f, "removedByStorageSection", HasStorage, c);
    f.Done();
    return w;
}

StoreLayout::DefaultFurniture ReadFurniture(Fields f, const Catalog& c) {
    StoreLayout::DefaultFurniture d;
    d.furnitureID = f.Int("furnitureID");
    f.Check(HasFurniture(c, d.furnitureID), "furnitureID",
            "no furniture " + Num(d.furnitureID) + " in the catalog");
    d.pos = Point(f, "pos");
    d.yaw = f.FloatIn("yaw", -360.0f, 360.0f, 0.0f);
    d.display = f.Bool("display", false);
    d.storage = f.Bool("storage", false);
    f.Check(!(d.display && d.storage), "storage", "a piece is a display or a rack, not both");
    f.Done();
    return d;
}

StoreLayout::Points ReadPoints(Fields f) {
    StoreLayout::Points p;
    p.playerSpawn = Point(f, "playerSpawn");
    p.playerSpawnYaw = f.FloatIn("playerSpawnYaw", -360.0f, 360.0f, 0.0f);
    p.deliveryPoint = Point(f, "deliveryPoint");
    p.doorInside = Point(f, "doorInside");
    p.doorOutside = Point(f, "doorOutside");
    p.exitPoint = Point(f, "exitPoint");
    const Json& entries = Bounded(f, "customerEntryPoints", kMaxEntryPoints);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string key = "customerEntryPoints[" + Num(static_cast<int>(i)) + "]";
        p.customerEntryPoints.push_back(Point(f, key, entries[i]));
    }
    p.storeNameSign = Point(f, "storeNameSign");
    p.storeStatusSign = Point(f, "storeStatusSign");
    f.Done();
    return p;
}

void ReadColors(Fields top, StoreLayout& layout) {
    for (const char* name : kColorNames) {
        const glm::vec3 c = top.Vec<3>(name);
        top.Check(c.x >= 0.0f && c.x <= 1.0f && c.y >= 0.0f && c.y <= 1.0f && c.z >= 0.0f && c.z <= 1.0f,
                  name, "each channel must lie in 0..1");
        layout.colors[name] = c;
    }
    top.Done();
}

StoreLayout Read(const Json& doc, const Catalog& c) {
    Fields top(doc, kFile, "top level");
    StoreLayout layout;
    top.String("comment", "");
    layout.ceilingHeight = top.FloatIn("ceilingHeight", kMinCeilingHeight, kMaxCeilingHeight, 3.0f);
    layout.wallThickness = top.FloatIn("wallThickness", kMinWallThickness, kMaxWallThickness, 0.2f);
    ReadColors(top.Record("colors", "colors"), layout);
    for (std::size_t i = 0; i < Bounded(top, "areas", kMaxAreas).size(); ++i) {
        layout.areas.push_back(ReadArea(top.RecordAt("areas", i, "area #" + Num(static_cast<int>(i))), c));
    }
    Fields street = top.Record("street", "street");
    layout.streetMin = Plan(street, "min");
    layout.streetMax = Plan(street, "max");
    street.Check(layout.streetMin.x < layout.streetMax.x && layout.streetMin.y < layout.streetMax.y, "max",
                 "must lie beyond min on both axes");
    layout.sidewalkDepth =
        street.FloatIn("sidewalkDepth", 0.1f, layout.streetMax.y - layout.streetMin.y, 3.0f);
    street.Done();
    for (std::size_t i = 0; i < Bounded(top, "walls", kMaxWalls).size(); ++i) {
        layout.walls.push_back(ReadWall(top.RecordAt("walls", i, "wall #" + Num(static_cast<int>(i))), c));
    }
    Fields door = top.Record("door", "door");
    layout.doorFrom = Plan(door, "from");
    layout.doorTo = Plan(door, "to");
    door.Check(glm::length(layout.doorTo - layout.doorFrom) > 0.5f, "to",
               "must leave a door at least 0.5 m wide");
    door.Done();
    layout.points = ReadPoints(top.Record("points", "points"));
    const std::size_t furniture = top.List("defaultFurniture").size();
    top.Check(furniture <= kMaxDefaultFurniture, "defaultFurniture",
              "holds more than " + Num(static_cast<int>(kMaxDefaultFurniture)) + " entries");
    for (std::size_t i = 0; i < furniture; ++i) {
        layout.defaultFurniture.push_back(ReadFurniture(
            top.RecordAt("defaultFurniture", i, "default furniture #" + Num(static_cast<int>(i))), c));
    }
    StoreLayoutTuning::Read(top.Raw("tuning"), kFile, layout);
    top.Done();
    return layout;
}

} // namespace

StoreLayoutLoadResult StoreLayoutLoader::Load(const std::filesystem::path& sceneDir, const Catalog& catalog) {
    try {
        return {Read(catalog::ReadDocument(sceneDir, kFileName), catalog), {}};
    } catch (const CatalogError& e) {
        return {std::nullopt, e.what()};
    } catch (const catalog::Json::exception& e) {
        // Every field is checked before it is read; this only keeps a slip from ending the game.
        return {std::nullopt, std::string(kFileName) + ": cannot be read: " + e.what()};
    }
}

} // namespace qm
