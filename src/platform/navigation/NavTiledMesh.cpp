/*
 * Keeps a Detour mesh as a grid of square tiles and rebuilds only those whose boxes changed.
 * Rebuild lays out a grid over the floors, starts a new mesh if the present one does not suit it,
 * then collects each tile's boxes and compares them with those remembered in inputs_. Tiles that
 * differ are built again, and tiles outside the grid are removed. settings_, grid_, maxTiles_ and
 * inputs_ all describe the mesh in mesh_, so they have to change together with it.
 */
#include "platform/navigation/NavTiledMesh.hpp"

#include "platform/Log.hpp"

#include <DetourNavMesh.h>
#include <algorithm>
#include <cmath>

namespace qm {
namespace {

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) {
        p <<= 1;
    }
    return p;
}

int Log2(int powerOfTwo) {
    int bits = 0;
    while ((1 << bits) < powerOfTwo) {
        ++bits;
    }
    return bits;
}

// Tiles along a side of the mesh: far past any store (whose floors the content keeps within
// 128 m, 54 tiles of the finest cells), and small enough that tile numbers and their count fit
// the mesh's polygon references and an int.
constexpr double kMaxTilesPerSide = 256.0;
// Cells along the side of a mesh built as one tile.
constexpr double kMaxCellsPerSide = 8192.0;

// Limits the distance from the world's origin as well as the spread, so that tile numbers fit an
// int. The comparisons fail for NaN, which therefore counts as too far.
bool WithinSides(const glm::vec3& lo, const glm::vec3& hi, double unit, double most) {
    const double x = (static_cast<double>(hi.x) - lo.x) / unit;
    const double z = (static_cast<double>(hi.z) - lo.z) / unit;
    const double farthest =
        std::max({std::abs(static_cast<double>(lo.x)), std::abs(static_cast<double>(lo.z)),
                  std::abs(static_cast<double>(hi.x)), std::abs(static_cast<double>(hi.z))});
    return x <= most && z <= most && farthest / unit <= 1e6;
}

// The y of min and max is the world's z. Touching edges count, so a box that ends on a seam
// belongs to the tiles on both sides.
bool Overlaps(const glm::vec3& lo, const glm::vec3& hi, const glm::vec2& min, const glm::vec2& max) {
    return lo.x <= max.x && hi.x >= min.x && lo.z <= max.y && hi.z >= min.y;
}

} // namespace

void NavTiledMesh::MeshFree::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavTiledMesh::NavTiledMesh() = default;
NavTiledMesh::~NavTiledMesh() = default;

NavTiledMesh::Grid NavTiledMesh::GridFor(const NavGeometry& geometry, const NavSettings& settings) const {
    Grid grid;
    if (!geometry.HasFloor()) {
        return grid;
    }
    glm::vec3 lo;
    glm::vec3 hi;
    geometry.FloorBounds(lo, hi);
    // A mesh of one tile is limited in cells and a tiled one in tiles, so unit is the size of
    // whichever is counted.
    const bool oneTile = settings.tileSize <= 0;
    const double unit =
        oneTile ? settings.cellSize : static_cast<double>(settings.tileSize) * settings.cellSize;
    if (!(unit > 0.0) || !WithinSides(lo, hi, unit, oneTile ? kMaxCellsPerSide : kMaxTilesPerSide)) {
        grid.tooLarge = true;
        return grid;
    }
    if (oneTile) {
        // One tile over the floors: its origin moves with them, so any change is a new mesh.
        grid.origin = glm::vec2(lo.x, lo.z);
        grid.tileWidth = std::max(hi.x - lo.x, hi.z - lo.z) + settings.cellSize;
        grid.minX = grid.minZ = grid.maxX = grid.maxZ = 0;
        return grid;
    }
    // Tiles sit on a lattice fixed in the world, so growing the floor adds tiles without moving any.
    grid.tileWidth = static_cast<float>(settings.tileSize) * settings.cellSize;
    // Rounds down rather than towards zero, so that tiles below zero get their own numbers: floors
    // from x = -1 to 5 with tiles 2.4 wide cover tiles -1 to 2.
    grid.minX = static_cast<int>(std::floor(lo.x / grid.tileWidth));
    grid.minZ = static_cast<int>(std::floor(lo.z / grid.tileWidth));
    grid.maxX = static_cast<int>(std::floor(hi.x / grid.tileWidth));
    grid.maxZ = static_cast<int>(std::floor(hi.z / grid.tileWidth));
    return grid;
}

// A mesh's origin, tile width and tile limit are fixed when it is initialised, and changed
// settings put each tile out of date. A grid with fewer tiles does not need a new mesh.
bool NavTiledMesh::NeedsNewMesh(const Grid& grid, const NavSettings& settings) const {
    return !mesh_ || !(settings == settings_) || grid.origin != grid_.origin ||
           grid.tileWidth != grid_.tileWidth || grid.Count() > maxTiles_;
}

NavTiledMesh::MeshPtr NavTiledMesh::CreateMesh(const Grid& grid) const {
    MeshPtr mesh(dtAllocNavMesh());
    // Polygon references are 32 bits: tile bits and polygon bits share 22 of them, the rest tell
    // a rebuilt tile's polygons from their predecessors'.
    const int maxTiles = NextPowerOfTwo(std::max(grid.Count(), 1));
    // For 100 tiles maxTiles is 128, which takes 7 bits and leaves 15, or 32768 polygons a tile.
    // The cap of 16 bits is reached at 64 tiles or fewer.
    const int polyBits = std::min(16, 22 - Log2(maxTiles));
    dtNavMeshParams params{};
    params.orig[0] = grid.origin.x;
    params.orig[2] = grid.origin.y;
    params.tileWidth = grid.tileWidth;
    params.tileHeight = grid.tileWidth;
    params.maxTiles = maxTiles;
    params.maxPolys = 1 << polyBits;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        LogError("navigation: cannot create a mesh of " + std::to_string(maxTiles) + " tiles");
        return nullptr;
    }
    return mesh;
}

// The area is widened by the border the builder reads, so a box in a neighbouring tile near the
// seam counts as input here too.
std::vector<NavTileItem> NavTiledMesh::ItemsFor(const NavGeometry& geometry, const glm::vec2& min,
                                                const glm::vec2& max, float border) const {
    const glm::vec2 readMin = min - glm::vec2(border);
    const glm::vec2 readMax = max + glm::vec2(border);
    std::vector<NavTileItem> items;
    bool anyFloor = false;
    auto collect = [&](const std::vector<NavBox>& boxes, bool floor) {
        for (const NavBox& box : boxes) {
            glm::vec3 lo;
            glm::vec3 hi;
            box.Bounds(lo, hi);
            if (Overlaps(lo, hi, readMin, readMax)) {
                items.push_back({box, floor});
                anyFloor = anyFloor || floor;
            }
        }
    };
    collect(geometry.Floors(), true);
    collect(geometry.Obstacles(), false);
    // Obstacles alone give nothing to walk on, and with an empty list moving them does not rebuild
    // the tile.
    if (!anyFloor) {
        items.clear();
    }
    return items;
}

void NavTiledMesh::RemoveTile(const TileKey& key) {
    if (mesh_) {
        // The reference is 0 for a tile that produced no data; then only its remembered inputs go.
        if (const dtTileRef ref = mesh_->getTileRefAt(key.first, key.second, 0)) {
            mesh_->removeTile(ref, nullptr, nullptr);
        }
    }
    inputs_.erase(key);
}

bool NavTiledMesh::BuildTile(const TileKey& key, const glm::vec2& min, const glm::vec2& max,
                             std::vector<NavTileItem> items, const NavTileBuilder& builder) {
    // addTile refuses a place that is taken, so the old tile goes first.
    RemoveTile(key);
    NavTileData data = builder.Build(key.first, key.second, min, max, items);
    // Remembered even when nothing came of it, so an unchanged empty tile is not rebuilt.
    inputs_[key] = std::move(items);
    if (!data.bytes) {
        return true;
    }
    // The mesh owns the bytes only if it accepts them; until then data keeps them, and frees them
    // on failure.
    if (dtStatusFailed(mesh_->addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        LogError("navigation: tile " + std::to_string(key.first) + "," + std::to_string(key.second) +
                 " was not accepted");
        return false;
    }
    static_cast<void>(data.bytes.release()); // the mesh frees it with the tile
    return true;
}

NavTiledMesh::Result NavTiledMesh::Rebuild(const NavGeometry& geometry, const NavSettings& settings) {
    Result result;
    const Grid grid = GridFor(geometry, settings);
    if (grid.tooLarge) {
        LogError("navigation: the floors spread too far for a walkable mesh; it was not rebuilt");
        result.refused = true;
        return result;
    }
    if (NeedsNewMesh(grid, settings)) {
        // Made before the old mesh is given up, so a failure leaves that one in place.
        MeshPtr fresh = CreateMesh(grid);
        if (!fresh) {
            return result;
        }
        result.retired = std::move(mesh_);
        result.replaced = true;
        mesh_ = std::move(fresh);
        maxTiles_ = NextPowerOfTwo(std::max(grid.Count(), 1));
        inputs_.clear();
    }
    settings_ = settings;
    grid_ = grid;

    const NavTileBuilder builder(settings);
    std::map<TileKey, bool> wanted;
    for (int z = grid.minZ; z <= grid.maxZ; ++z) {
        for (int x = grid.minX; x <= grid.maxX; ++x) {
            const glm::vec2 min =
                grid.origin + glm::vec2(static_cast<float>(x), static_cast<float>(z)) * grid.tileWidth;
            const glm::vec2 max = min + glm::vec2(grid.tileWidth);
            std::vector<NavTileItem> items = ItemsFor(geometry, min, max, builder.BorderWidth());
            const TileKey key{x, z};
            wanted[key] = true;
            auto known = inputs_.find(key);
            // The lists are compared in order, so the same boxes in another order also cause a
            // rebuild.
            if (known != inputs_.end() && known->second == items) {
                continue;
            }
            BuildTile(key, min, max, std::move(items), builder);
            ++result.tilesBuilt;
        }
    }
    for (auto it = inputs_.begin(); it != inputs_.end();) {
        // The iterator moves on and the key is copied first, because RemoveTile erases the entry
        // both come from.
        const TileKey key = (it++)->first;
        if (!wanted.count(key)) {
            RemoveTile(key);
            ++result.tilesRemoved;
        }
    }
    result.tiles = static_cast<int>(inputs_.size());
    return result;
}

int NavTiledMesh::PolygonCount() const {
    if (!mesh_) {
        return 0;
    }
    // The const reference selects the public getTile; the non-const overload is private to
    // dtNavMesh.
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            count += tile->header->polyCount;
        }
    }
    return count;
}

} // namespace qm
