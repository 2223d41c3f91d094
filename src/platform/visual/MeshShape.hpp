#pragma once

namespace qm {

// The shapes the window can draw. The simple ones are made once at unit size and stretched by
// the renderer's size (so every size batches together); the capsule and the composed
// furniture and figure are built for their size, since stretching would bend their parts.
//  - Box, Cylinder (axis y), Sphere, Capsule (axis y): centred on the object, size = extents.
//  - Plane: a floor-like quad in the x–z plane facing +y, size.x by size.z.
//  - Shelf, Counter, Figure: standing on the object's origin, front towards its forward (-z).
enum class MeshShape { Box, Cylinder, Sphere, Capsule, Plane, Shelf, Counter, Figure };

constexpr bool IsStretchedShape(MeshShape shape) {
    return shape == MeshShape::Box || shape == MeshShape::Cylinder || shape == MeshShape::Sphere ||
           shape == MeshShape::Plane;
}

} // namespace qm
