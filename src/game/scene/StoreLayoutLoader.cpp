#include "game/scene/StoreLayoutLoader.hpp"

#include "game/store/Catalog.hpp"
#include "game/store/CatalogError.hpp"
#include "game/store/CatalogFields.hpp"

#include <algorithm>

namespace qm {

namespace {

using catalog::Json;
using catalog::Num;
using Fields = CatalogFields;
constexpr const char* kFile = StoreLayoutLoader::kFileName;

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
    a.min = f.Vec<2>("min");
    a.max = f.Vec<2>("max");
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
    w.from = f.Vec<2>("from");
    w.to = f.Vec<2>("to");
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
    d.pos = f.Vec<3>("pos");
    d.yaw = f.Float("yaw", 0.0f);
    d.display = f.Bool("display", false);
    d.storage = f.Bool("storage", false);
    f.Check(!(d.display && d.storage), "storage", "a piece is a display or a rack, not both");
    f.Done();
    return d;
}

StoreLayout::Points ReadPoints(Fields f) {
    StoreLayout::Points p;
    p.playerSpawn = f.Vec<3>("playerSpawn");
    p.playerSpawnYaw = f.Float("playerSpawnYaw", 0.0f);
    p.deliveryPoint = f.Vec<3>("deliveryPoint");
    p.doorInside = f.Vec<3>("doorInside");
    p.doorOutside = f.Vec<3>("doorOutside");
    p.exitPoint = f.Vec<3>("exitPoint");
    const Json& entries = f.NonEmptyList("customerEntryPoints");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Json& e = entries[i];
        const std::string key = "customerEntryPoints[" + Num(static_cast<int>(i)) + "]";
        f.Check(e.is_array() && e.size() == 3 &&
                    std::all_of(e.begin(), e.end(), [](const Json& v) { return v.is_number(); }),
                key, "must be a list of 3 numbers");
        p.customerEntryPoints.emplace_back(e[0].get<float>(), e[1].get<float>(), e[2].get<float>());
    }
    p.storeNameSign = f.Vec<3>("storeNameSign");
    p.storeStatusSign = f.Vec<3>("storeStatusSign");
    f.Done();
    return p;
}

// A tuning value is a number, a list of numbers, or a list of [t, v] pairs (a curve).
std::vector<float> ReadTuningValue(const Fields& f, const std::string& key, const Json& v) {
    if (v.is_number()) {
        return {v.get<float>()};
    }
    f.Check(v.is_array(), key, "must be a number or a list");
    std::vector<float> out;
    for (const Json& e : v) {
        if (e.is_number()) {
            out.push_back(e.get<float>());
            continue;
        }
        f.Check(e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_number(), key,
                "must hold numbers or [time, value] pairs");
        out.push_back(e[0].get<float>());
        out.push_back(e[1].get<float>());
    }
    return out;
}

void ReadTuning(const Json& tuning, StoreLayout& layout) {
    Fields top(tuning, kFile, "tuning");
    for (const auto& component : tuning.items()) {
        Fields f(component.value(), kFile, "tuning " + component.key());
        auto& values = layout.tuning[component.key()];
        for (const auto& item : component.value().items()) {
            values[item.key()] = ReadTuningValue(f, item.key(), item.value());
        }
    }
}

StoreLayout Read(const Json& doc, const Catalog& c) {
    Fields top(doc, kFile, "top level");
    StoreLayout layout;
    top.String("comment", "");
    layout.ceilingHeight = top.Positive("ceilingHeight", 3.0f);
    layout.wallThickness = top.Positive("wallThickness", 0.2f);
    const Json& colors = doc.at("colors");
    Fields colorFields = top.Record("colors", "colors");
    for (const auto& item : colors.items()) {
        layout.colors[item.key()] = colorFields.Vec<3>(item.key().c_str());
    }
    for (std::size_t i = 0; i < top.NonEmptyList("areas").size(); ++i) {
        layout.areas.push_back(ReadArea(top.RecordAt("areas", i, "area #" + Num(static_cast<int>(i))), c));
    }
    Fields street = top.Record("street", "street");
    layout.streetMin = street.Vec<2>("min");
    layout.streetMax = street.Vec<2>("max");
    layout.sidewalkDepth = street.Positive("sidewalkDepth", 3.0f);
    street.Done();
    for (std::size_t i = 0; i < top.NonEmptyList("walls").size(); ++i) {
        layout.walls.push_back(ReadWall(top.RecordAt("walls", i, "wall #" + Num(static_cast<int>(i))), c));
    }
    Fields door = top.Record("door", "door");
    layout.doorFrom = door.Vec<2>("from");
    layout.doorTo = door.Vec<2>("to");
    door.Done();
    layout.points = ReadPoints(top.Record("points", "points"));
    for (std::size_t i = 0; i < top.List("defaultFurniture").size(); ++i) {
        layout.defaultFurniture.push_back(ReadFurniture(
            top.RecordAt("defaultFurniture", i, "default furniture #" + Num(static_cast<int>(i))), c));
    }
    top.Record("tuning", "tuning");
    ReadTuning(doc.at("tuning"), layout);
    top.Done();
    return layout;
}

} // namespace

StoreLayoutLoadResult StoreLayoutLoader::Load(const std::filesystem::path& sceneDir, const Catalog& catalog) {
    try {
        return {Read(catalog::ReadDocument(sceneDir, kFileName), catalog), {}};
    } catch (const CatalogError& e) {
        return {std::nullopt, e.what()};
    }
}

} // namespace qm
