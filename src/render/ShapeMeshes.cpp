#include "render/ShapeMeshes.hpp"

#include "platform/visual/ShelfLevels.hpp"
#include "render/MeshBuilder.hpp"

#include <algorithm>

namespace qm {

namespace {

constexpr int kRoundSegments = 24;
constexpr int kRoundRings = 14;
constexpr glm::vec3 kBrass{0.82f, 0.63f, 0.33f};
constexpr glm::vec3 kKick{0.2f, 0.15f, 0.11f};
// A figure is drawn once per customer, so its round parts are kept coarse: a crowd of fifty
// costs the software rasteriser more in triangles than in pixels. Far away, where a figure is
// a few dozen pixels tall, coarser still and without the eyes.
struct FigureDetail {
    int limbRings, limbSegments;
    int handRings, handSegments;
    int torsoRings, torsoSegments;
    int neckSegments;
    int headRings, headSegments;
    int hairRings;
    bool eyes;
};
constexpr FigureDetail kNearFigure{4, 8, 4, 6, 6, 12, 8, 8, 12, 6, true};
constexpr FigureDetail kFarFigure{2, 5, 2, 4, 4, 7, 5, 5, 7, 3, false};

Surface Body(float shade = 1.0f) {
    return Surface{glm::vec3(shade), Paint::Body};
}
Surface Fixed(glm::vec3 color) {
    return Surface{color, Paint::Fixed};
}
Surface Accent(float shade = 1.0f) {
    return Surface{glm::vec3(shade), Paint::Accent};
}

} // namespace

MeshData ShapeMeshes::Build(MeshShape shape, glm::vec3 size) {
    MeshData data;
    MeshBuilder b(data);
    switch (shape) {
    case MeshShape::Box:
        b.Box(glm::vec3(0.0f), glm::vec3(1.0f), Body());
        break;
    case MeshShape::Cylinder:
        b.Cylinder(glm::vec3(0.0f), glm::vec2(0.5f), 1.0f, kRoundSegments, Body());
        break;
    case MeshShape::Sphere:
        b.Sphere(glm::vec3(0.0f), glm::vec3(0.5f), kRoundRings, kRoundSegments, Body());
        break;
    case MeshShape::Capsule:
        b.Capsule(glm::vec3(0.0f), 0.5f * std::min(size.x, size.z), size.y, kRoundRings, kRoundSegments,
                  Body());
        break;
    case MeshShape::Plane:
        b.Plane(glm::vec3(0.0f), glm::vec2(1.0f), Body());
        break;
    case MeshShape::Shelf:
        return Shelf(size);
    case MeshShape::Counter:
        return Counter(size);
    case MeshShape::Figure:
        return Figure(size, false);
    }
    return data;
}

MeshData ShapeMeshes::Shelf(glm::vec3 size) {
    MeshData data;
    MeshBuilder b(data);
    const float w = size.x;
    const float h = size.y;
    const float d = size.z;
    const float side = 0.035f;
    const float inner = w - 2.0f * side;
    b.Box({-(w - side) * 0.5f, h * 0.5f, 0.0f}, {side, h, d}, Body());
    b.Box({(w - side) * 0.5f, h * 0.5f, 0.0f}, {side, h, d}, Body());
    b.Box({0.0f, h * 0.5f, d * 0.5f - 0.01f}, {inner, h - 0.02f, 0.02f}, Body(0.8f));
    b.Box({0.0f, h - 0.015f, 0.0f}, {w, 0.03f, d}, Body(1.05f));
    // The plinth stays under the lowest board.
    const float plinth = ShelfLevels::kBottomBoard - 0.026f;
    b.Box({0.0f, plinth * 0.5f, 0.01f}, {inner, plinth, d - 0.02f}, Body(0.62f));
    // One board a level, at the heights the game puts its display slots on; each board's top sits a
    // hair under the slot's own board so the two never fight for the same pixels. Each has a brass
    // rail for its price tags.
    for (const float top : ShelfLevels::BoardTops(h)) {
        const float y = top - 0.0135f;
        b.Box({0.0f, y, 0.0f}, {inner, 0.025f, d - 0.02f}, Body(1.1f));
        b.Box({0.0f, y - 0.0075f, -d * 0.5f + 0.004f}, {inner, 0.035f, 0.008f}, Fixed(kBrass));
    }
    return data;
}

MeshData ShapeMeshes::Counter(glm::vec3 size) {
    MeshData data;
    MeshBuilder b(data);
    const float w = size.x;
    const float h = size.y;
    const float d = size.z;
    const float kick = 0.1f;
    const float top = 0.05f;
    const float bodyH = h - kick - top;
    b.Box({0.0f, kick * 0.5f, 0.0f}, {w - 0.04f, kick, d - 0.1f}, Fixed(kKick));
    b.Box({0.0f, kick + bodyH * 0.5f, 0.0f}, {w, bodyH, d - 0.06f}, Body());
    // A lighter inset panel on the customers' side.
    b.Box({0.0f, kick + bodyH * 0.5f, -(d - 0.06f) * 0.5f - 0.005f}, {w - 0.16f, bodyH - 0.2f, 0.01f},
          Body(1.18f));
    b.Box({0.0f, h - top - 0.012f, -(d - 0.06f) * 0.5f - 0.006f}, {w, 0.024f, 0.012f}, Fixed(kBrass));
    b.Box({0.0f, h - top * 0.5f, 0.0f}, {w + 0.04f, top, d}, Accent());
    return data;
}

ShapeMeshes::Joints ShapeMeshes::FigureJoints(glm::vec3 size) {
    const float s = size.y / 1.75f;
    return Joints{0.88f * s, 0.47f * s, 1.36f * s, 1.47f * s, 0.225f * size.x / 0.45f};
}

MeshData ShapeMeshes::Figure(glm::vec3 size, bool far) {
    const FigureDetail& d = far ? kFarFigure : kNearFigure;
    MeshData data;
    MeshBuilder b(data);
    const float s = size.y / 1.75f;
    const Joints j = FigureJoints(size);
    const glm::vec3 denim{0.22f, 0.27f, 0.4f};
    const glm::vec3 shoes{0.12f, 0.1f, 0.09f};
    const glm::vec3 hair{0.24f, 0.15f, 0.09f};
    const glm::vec3 eyes{0.08f, 0.07f, 0.07f};
    auto on = [](Surface surface, FigurePart part) {
        surface.part = part;
        return surface;
    };
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        const FigurePart thigh = left ? FigurePart::LeftThigh : FigurePart::RightThigh;
        const FigurePart shin = left ? FigurePart::LeftShin : FigurePart::RightShin;
        const FigurePart arm = left ? FigurePart::LeftArm : FigurePart::RightArm;
        // Thigh and shin overlap round the knee, so a bent leg shows no gap.
        const float x = side * 0.09f * s;
        b.Capsule({x, 0.5f * (j.hipY + j.kneeY) + 0.01f * s, 0.0f}, 0.072f * s, j.hipY - j.kneeY + 0.04f * s,
                  d.limbRings, d.limbSegments, on(Fixed(denim), thigh));
        b.Capsule({x, 0.5f * j.kneeY + 0.03f * s, 0.0f}, 0.064f * s, j.kneeY + 0.02f * s, d.limbRings,
                  d.limbSegments, on(Fixed(denim), shin));
        b.Box({x, 0.035f * s, -0.03f * s}, glm::vec3(0.11f, 0.07f, 0.22f) * s, on(Fixed(shoes), shin));
        b.Capsule({side * 0.225f * s, 1.12f * s, 0.0f}, 0.05f * s, 0.56f * s, d.limbRings, d.limbSegments,
                  on(Body(0.92f), arm));
        b.Sphere({side * 0.225f * s, 0.83f * s, 0.0f}, glm::vec3(0.05f * s), d.handRings, d.handSegments,
                 on(Accent(), arm));
        if (d.eyes) {
            b.Sphere({side * 0.042f * s, 1.615f * s, -0.112f * s}, glm::vec3(0.016f * s), 3, 6,
                     on(Fixed(eyes), FigurePart::Head));
        }
    }
    b.Capsule({0.0f, 1.13f * s, 0.0f}, 0.165f * s, 0.64f * s, d.torsoRings, d.torsoSegments, Body());
    b.Cylinder({0.0f, 1.47f * s, 0.0f}, glm::vec2(0.05f * s), 0.1f * s, d.neckSegments, Accent());
    b.Sphere({0.0f, 1.6f * s, 0.0f}, glm::vec3(0.11f, 0.13f, 0.12f) * s, d.headRings, d.headSegments,
             on(Accent(), FigurePart::Head));
    b.Sphere({0.0f, 1.665f * s, 0.022f * s}, glm::vec3(0.118f, 0.09f, 0.12f) * s, d.hairRings, d.headSegments,
             on(Fixed(hair), FigurePart::Head));
    // Built at a nominal 0.45 m by 0.3 m; wider and deeper bodies stretch from there.
    const glm::vec2 stretch{size.x / (0.45f * s), size.z / (0.3f * s)};
    for (MeshVertex& v : data.vertices) {
        v.position.x *= stretch.x;
        v.position.z *= stretch.y;
    }
    return data;
}

} // namespace qm
