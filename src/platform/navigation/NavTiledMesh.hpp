#pragma once

// Internal to the navigation module: the mesh as a grid of tiles that is rebuilt tile by tile.

#include "platform/navigation/NavGeometry.hpp"
#include "platform/navigation/NavSettings.hpp"
#include "platform/navigation/NavTileBuilder.hpp"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class dtNavMesh;

namespace qm {

class NavTiledMesh {
public:
    struct MeshFree {
        void operator()(dtNavMesh* mesh) const;
    };
    using MeshPtr = std::unique_ptr<dtNavMesh, MeshFree>;

    struct Result {
        bool replaced = false; // a new mesh object: everything that pointed at the old one must rebind
        int tilesBuilt = 0;
        int tilesRemoved = 0;
        int tiles = 0;
        bool refused = false;  // the floors spread too far: nothing was rebuilt
        MeshPtr retired; // the mesh that was replaced, kept alive until its users have rebound
    };

    NavTiledMesh();
    ~NavTiledMesh();

    // Brings the mesh in line with the geometry, rebuilding only tiles whose inputs changed. A
    // change of settings or a grid that no longer fits starts a new mesh.
    Result Rebuild(const NavGeometry& geometry, const NavSettings& settings);
    dtNavMesh* Mesh() const { return mesh_.get(); }
    const NavSettings& Settings() const { return settings_; }
    int PolygonCount() const;

private:
    using TileKey = std::pair<int, int>;
    struct Grid {
        glm::vec2 origin{0.0f};
        float tileWidth = 0.0f;
        int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
        // Floors spread wider than a mesh can number its tiles (or its cells, for one tile).
        bool tooLarge = false;
        int Count() const { return (maxX - minX + 1) * (maxZ - minZ + 1); }
    };

    Grid GridFor(const NavGeometry& geometry, const NavSettings& settings) const;
    bool NeedsNewMesh(const Grid& grid, const NavSettings& settings) const;
    MeshPtr CreateMesh(const Grid& grid) const;
    std::vector<NavTileItem> ItemsFor(const NavGeometry& geometry, const glm::vec2& min, const glm::vec2& max,
                                      float border) const;
    void RemoveTile(const TileKey& key);
    bool BuildTile(const TileKey& key, const glm::vec2& min, const glm::vec2& max,
                   std::vector<NavTileItem> items, const NavTileBuilder& builder);

    MeshPtr mesh_;
    NavSettings settings_;
    Grid grid_;
    int maxTiles_ = 0;
    // What each present tile was built from, to tell which tiles a new geometry changes.
    std::map<TileKey, std::vector<NavTileItem>> inputs_;
};

} // namespace qm
