/*
 * Checks the geometry ShapeMeshes builds, without drawing it. Two helpers walk a finished mesh,
 * one over its triangles for winding and one over its vertices for bounds, and the tests feed them
 * shapes of known size. The last test compares the shelf mesh with the heights ShelfLevels gives,
 * so a change to either side alone shows up here.
 */
#include "render/ShapeMeshes.hpp"

#include "platform/visual/ShelfLevels.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

// Every triangle must wind counter-clockwise seen from the side its normals face, or the
// renderer culls it away.
void ExpectOutwardWinding(const MeshData& mesh) {
    int wrong = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. With a
        // (0,0,0), b (1,0,0), c (0,1,0) it is (0,0,1); normals of +z give a dot product of 3,
        // while swapping b and c gives -3 and counts as wrong.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-9f) {
            continue; // the pole of a round solid
        }
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) {
            ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

void ExpectWithin(const MeshData& mesh, glm::vec3 min, glm::vec3 max) {
    for (const MeshVertex& v : mesh.vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            // A failed ASSERT leaves only this helper, at the first vertex outside; the calling
            // test goes on.
            ASSERT_GE(v.position[axis], min[axis] - 1e-4f);
            ASSERT_LE(v.position[axis], max[axis] + 1e-4f);
        }
    }
}

TEST(ShapeMeshesTest, SimpleShapesAreUnitSizedAndFaceOutwards) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Plane}) {
        const MeshData mesh = ShapeMeshes::Build(shape, glm::vec3(3.0f));
        // Both helpers pass on a mesh with no triangles or vertices, so emptiness is ruled out
        // first.
        ASSERT_FALSE(mesh.indices.empty());
        ExpectOutwardWinding(mesh);
        // The size asked for was 3, yet the bounds stay at half a unit each way: these shapes
        // ignore the size.
        ExpectWithin(mesh, glm::vec3(-0.5f), glm::vec3(0.5f));
    }
}

TEST(ShapeMeshesTest, BuiltShapesStandInsideTheirSize) {
    const glm::vec3 shelf{1.2f, 1.8f, 0.45f};
    ExpectWithin(ShapeMeshes::Build(MeshShape::Shelf, shelf), {-0.6f, 0.0f, -0.225f}, {0.6f, 1.8f, 0.225f});
    const glm::vec3 capsule{0.4f, 1.8f, 0.4f};
    const MeshData c = ShapeMeshes::Build(MeshShape::Capsule, capsule);
    ExpectOutwardWinding(c);
    // The capsule is centred on its origin, 1.8 / 2 = 0.9 up and down, while the shelf and the
    // figure stand on y = 0.
    ExpectWithin(c, {-0.2f, -0.9f, -0.2f}, {0.2f, 0.9f, 0.2f});
    const MeshData figure = ShapeMeshes::Build(MeshShape::Figure, {0.45f, 1.75f, 0.3f});
    ExpectOutwardWinding(figure);
    ExpectWithin(figure, {-0.3f, 0.0f, -0.2f}, {0.3f, 1.8f, 0.2f});
    ExpectOutwardWinding(ShapeMeshes::Build(MeshShape::Counter, {2.0f, 1.05f, 0.7f}));
}

// A shelf's boards are drawn where the game puts its display slots (ShelfLevels), just under the
// slot's own board, for short and tall shelves alike.
TEST(ShapeMeshesTest, ShelfBoardsLieUnderTheSlotLevels) {
    for (const float height : {0.9f, 1.2f, 1.8f, 2.1f}) {
        const MeshData mesh = ShapeMeshes::Build(MeshShape::Shelf, {1.2f, height, 0.45f});
        const std::vector<float> tops = ShelfLevels::BoardTops(height);
        for (const float top : tops) {
            int upFacing = 0;
            for (const MeshVertex& v : mesh.vertices) {
                // For a top at 1.0 m this accepts upward-facing vertices between 0.9988 and 0.9992
                // m; four of them are the corners of one flat board.
                if (v.normal.y > 0.99f && std::abs(v.position.y - (top - 0.001f)) < 2e-4f) {
                    ++upFacing;
                }
            }
            EXPECT_GE(upFacing, 4) << "no board under the level at " << top << " m of a " << height
                                   << " m shelf";
        }
        EXPECT_EQ(tops.size(), ShelfLevels::Count(height));
    }
    EXPECT_GT(ShelfLevels::Count(1.8f), ShelfLevels::Count(1.2f));
}

} // namespace
} // namespace qm
