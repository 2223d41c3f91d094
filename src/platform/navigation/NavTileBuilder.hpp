#pragma once

// Internal to the navigation module: runs the voxel pipeline for one tile of the walkable area.

#include "platform/navigation/NavGeometry.hpp"
#include "platform/navigation/NavSettings.hpp"

#include <memory>
#include <vector>

namespace qm {

// A box that reaches into a tile (or its border): ground when it is a floor, else an obstacle.
struct NavTileItem {
    NavBox box;
    bool floor = false;

    bool operator==(const NavTileItem&) const = default;
};

// Tile data in the form the mesh takes, owned until the mesh takes it.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };
    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

class NavTileBuilder {
public:
    explicit NavTileBuilder(const NavSettings& settings);

    // How far beyond its own bounds a tile reads geometry, so that its edges meet its neighbours'.
    float BorderWidth() const;
    // Empty data when nothing in the tile is walkable.
    NavTileData Build(int tileX, int tileZ, const glm::vec2& min, const glm::vec2& max,
                      const std::vector<NavTileItem>& items) const;

private:
    NavSettings settings_;
    int walkableHeight_;
    int walkableClimb_;
    int walkableRadius_;
    int borderCells_;
};

} // namespace qm
