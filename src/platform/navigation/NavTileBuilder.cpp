/*
 * Turns the boxes that reach into one tile into Detour tile data by running Recast's voxel
 * pipeline. Boxes become triangles, then a heightfield, a compact heightfield, regions, contours,
 * a polygon mesh and a detail mesh. Build drives this and returns empty data as soon as a stage
 * fails or leaves no polygons. The cell counts it works with are derived once from the settings,
 * and the border they include is read around the tile but left out of the contours.
 */
#include "platform/navigation/NavTileBuilder.hpp"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>

namespace qm {
namespace {

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

constexpr unsigned short kWalkableFlag = 1;
constexpr int kVertsPerPoly = 6;

// Triangles of the items, wound so that each face's normal points out of its box: the voxeliser
// decides walkability from the normal, and a flat slab's top and bottom would otherwise be
// indistinguishable.
struct TriangleSoup {
    // Three floats per vertex, three indices per triangle and one area per triangle; AddBox
    // extends all three, so areas ends up with tris.size() / 3 entries.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;

    void AddBox(const NavBox& box, float maxSlopeDegrees, bool floor);
};

// Corners are addressed by bits: bit 0 picks the x side, bit 1 the y side and bit 2 the z side.
// The quads below are faces only while box.Corners fills the array in that order.
void TriangleSoup::AddBox(const NavBox& box, float maxSlopeDegrees, bool floor) {
    glm::vec3 corners[8];
    box.Corners(corners);
    const int base = static_cast<int>(verts.size() / 3);
    for (const glm::vec3& c : corners) {
        verts.insert(verts.end(), {c.x, c.y, c.z});
    }
    const std::size_t firstTri = tris.size() / 3;
    for (int axis = 0; axis < 3; ++axis) {
        const int b = 1 << ((axis + 1) % 3);
        const int c = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int a = side != 0 ? (1 << axis) : 0;
            // Goes round the face so that its two triangles can fan out from quad[0]. For axis 0
            // and side 1, b is 2 and c is 4, giving corners 1, 3, 7, 5 and triangles 1-3-7 and
            // 1-7-5.
            const int quad[4] = {a, a | b, a | b | c, a | c};
            glm::vec3 outward(0.0f);
            outward[axis] = side != 0 ? 1.0f : -1.0f;
            outward = box.rotation * outward;
            for (int t = 0; t < 2; ++t) {
                int i0 = quad[0];
                int i1 = quad[1 + t];
                int i2 = quad[2 + t];
                const glm::vec3 n = glm::cross(corners[i1] - corners[i0], corners[i2] - corners[i0]);
                if (glm::dot(n, outward) < 0.0f) {
                    std::swap(i1, i2);
                }
                tris.insert(tris.end(), {base + i0, base + i1, base + i2});
            }
        }
    }
    // Only the new triangles are filled in, as unwalkable. An obstacle stays that way; for a
    // floor, the 12 triangles just added (6 faces of 2) are marked walkable where they face up and
    // are flat enough.
    areas.resize(tris.size() / 3, RC_NULL_AREA);
    if (floor) {
        rcContext ctx(false);
        rcMarkWalkableTriangles(&ctx, maxSlopeDegrees, verts.data(), static_cast<int>(verts.size() / 3),
                                tris.data() + firstTri * 3, 12, areas.data() + firstTri);
    }
}

// The outline of a box seen from above, as the convex hull of its corners (Andrew's monotone chain).
std::vector<glm::vec2> Footprint(const NavBox& box) {
    glm::vec3 corners[8];
    box.Corners(corners);
    std::vector<glm::vec2> points;
    for (const glm::vec3& c : corners) {
        points.emplace_back(c.x, c.z);
    }
    // Both chains below depend on this order by x, then z.
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto turn = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Popping on zero as well drops repeats and points in line: the 8 corners of an upright
        // box fall on 4 points twice over and leave a hull of 4.
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i];
    }
    // Starts at the last point but one, since the last is already in the hull, and lower keeps
    // this pass from popping the lower chain. It ends on the first point again, which the resize
    // drops.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// The voxeliser sees surfaces, not solids: ground inside a tall box would stay walkable (there is
// head room under its lid). Whatever stands on the ground under an obstacle is cleared instead.
void ClearUnderObstacles(rcContext& ctx, const std::vector<NavTileItem>& items, float maxClimb,
                         rcCompactHeightfield& chf) {
    for (const NavTileItem& item : items) {
        if (item.floor) {
            continue;
        }
        glm::vec3 lo;
        glm::vec3 hi;
        item.box.Bounds(lo, hi);
        std::vector<float> verts;
        for (const glm::vec2& p : Footprint(item.box)) {
            verts.insert(verts.end(), {p.x, lo.y, p.y});
        }
        if (verts.size() >= 9) {
            // Reaches maxClimb below the box so that ground a little under its bottom is cleared
            // too: a box from 0.25 to 1 with a climb of 0.5 clears heights from -0.25 to 1.
            rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(verts.size() / 3), lo.y - maxClimb,
                                 hi.y, RC_NULL_AREA, chf);
        }
    }
}

} // namespace

void NavTileData::Free::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

// Lengths become whole cells, rounded against the agent: height and radius up, climb down. With
// cells 0.25 high, an agent 1.8 tall needs ceil(7.2) = 8 free cells and a climb of 0.4 allows
// floor(1.6) = 1. The border exceeds the radius because erosion also eats inwards from the edge of
// the grid.
NavTileBuilder::NavTileBuilder(const NavSettings& settings)
    : settings_(settings),
      walkableHeight_(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
      walkableClimb_(static_cast<int>(std::floor(settings.maxClimb / settings.cellHeight))),
      // A hair under a whole cell so 0.3 / 0.15 counts as two cells, not three.
      walkableRadius_(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize - 1e-3f))),
      borderCells_(walkableRadius_ + 3) {}

float NavTileBuilder::BorderWidth() const {
    return static_cast<float>(borderCells_) * settings_.cellSize;
}

NavTileData NavTileBuilder::Build(int tileX, int tileZ, const glm::vec2& min, const glm::vec2& max,
                                  const std::vector<NavTileItem>& items) const {
    TriangleSoup soup;
    float minY = 1e30f;
    float maxY = -1e30f;
    for (const NavTileItem& item : items) {
        soup.AddBox(item.box, settings_.maxSlopeDegrees, item.floor);
        glm::vec3 lo;
        glm::vec3 hi;
        item.box.Bounds(lo, hi);
        minY = std::min(minY, lo.y);
        maxY = std::max(maxY, hi.y);
    }
    if (soup.tris.empty()) {
        return {};
    }

    const float cs = settings_.cellSize;
    const float ch = settings_.cellHeight;
    const float border = BorderWidth();
    // Every tile shares one vertical lattice (offset half a cell), so heights agree across seams.
    const float bmin[3] = {min.x - border, std::floor(minY / ch) * ch - 0.5f * ch, min.y - border};
    const float bmax[3] = {max.x + border, maxY + ch, max.y + border};
    int width = 0;
    int height = 0;
    // Both borders are counted: a tile of 48 cells with borderCells_ of 5 gets a grid 58 wide.
    rcCalcGridSize(bmin, bmax, cs, &width, &height);

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, ch)) {
        return {};
    }
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                              soup.tris.data(), soup.areas.data(), static_cast<int>(soup.tris.size() / 3),
                              *solid, walkableClimb_)) {
        return {};
    }
    // The first filter can make spans walkable and the other two only take that away, so it has to
    // run first.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb_, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight_, walkableClimb_, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight_, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight_, walkableClimb_, *solid, *chf)) {
        return {};
    }
    solid.reset();
    // Has to precede the erosion, which then keeps the agent's radius clear around obstacles as it
    // does around other edges.
    ClearUnderObstacles(ctx, items, settings_.maxClimb, *chf);
    // Regions need the distance field. Those under 64 cells are dropped unless they touch the
    // tile's border, and those under 400 are merged into neighbours where possible.
    if (!rcErodeWalkableArea(&ctx, walkableRadius_, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, borderCells_, 8 * 8, 20 * 20)) {
        return {};
    }

    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    const int maxEdgeLen = static_cast<int>(12.0f / cs);
    if (!contours || !rcBuildContours(&ctx, *chf, 1.3f, maxEdgeLen, *contours)) {
        return {};
    }
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, kVertsPerPoly, *mesh) || mesh->npolys == 0) {
        return {};
    }
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cs * 6.0f, ch, *detail)) {
        return {};
    }
    // Detour's default query filter passes only polygons with a flag set, so a flag of 0 closes a
    // polygon to it.
    for (int i = 0; i < mesh->npolys; ++i) {
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.maxClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    // The mesh's bounds, unlike bmin and bmax above, no longer include the border, which
    // rcBuildContours takes off.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return {};
    }
    NavTileData tile;
    tile.bytes.reset(data);
    tile.size = size;
    return tile;
}

} // namespace qm
