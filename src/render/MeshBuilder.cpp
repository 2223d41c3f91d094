/*
 * Appends simple solids to one shared list of vertices and indices. Box and Plane are made of flat
 * quads from Face, while Cylinder, Sphere and Capsule describe half an outline as a profile that
 * Lathe spins about the vertical axis. Each shape offsets its indices by the vertices already
 * present, so shapes can be added in any order. Triangles run counter-clockwise seen from outside;
 * for Lathe this holds when the profile runs from the bottom up to the top.
 */
#include "render/MeshBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace qm {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

// The vectors u and v are half edges, so the quad measures 2u by 2v. The winding follows u × v
// while the normal is stored as given, so the two must agree. Every face has its own four
// vertices, which keeps box edges hard.
void MeshBuilder::Face(glm::vec3 centre, glm::vec3 normal, glm::vec3 u, glm::vec3 v, Surface surface) {
    const auto base = static_cast<std::uint32_t>(data_.vertices.size());
    const glm::vec3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        data_.vertices.push_back(MeshVertex{corners[i], normal, uvs[i], surface.shade,
                                            static_cast<float>(surface.paint),
                                            static_cast<float>(surface.part)});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        data_.indices.push_back(base + i);
    }
}

void MeshBuilder::Box(glm::vec3 centre, glm::vec3 size, Surface surface) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x{h.x, 0.0f, 0.0f};
    const glm::vec3 y{0.0f, h.y, 0.0f};
    const glm::vec3 z{0.0f, 0.0f, h.z};
    // Each face's u × v is its outward normal, which makes it counter-clockwise from outside.
    Face(centre + x, {1, 0, 0}, -z, y, surface);
    // On the four sides v points up, so the second texture coordinate grows from bottom to top.
    Face(centre - x, {-1, 0, 0}, z, y, surface);
    Face(centre + y, {0, 1, 0}, x, -z, surface);
    Face(centre - y, {0, -1, 0}, x, z, surface);
    Face(centre + z, {0, 0, 1}, x, y, surface);
    Face(centre - z, {0, 0, -1}, -x, y, surface);
}

void MeshBuilder::Plane(glm::vec3 centre, glm::vec2 size, Surface surface) {
    // Depth runs along -z because x × -z is +y, which makes the plane face up.
    Face(centre, {0, 1, 0}, {size.x * 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -size.y * 0.5f}, surface);
}

void MeshBuilder::Lathe(glm::vec3 centre, glm::vec2 scale, const std::vector<ProfilePoint>& profile,
                        int segments, Surface surface) {
    const auto base = static_cast<std::uint32_t>(data_.vertices.size());
    // One vertex more than there are segments: the first and last share a place but carry texture
    // coordinates 0 and 1, so a texture closes without running backwards. Eight segments make nine
    // vertices.
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            // Needs at least one segment, as the count divides here.
            const float angle = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const glm::vec3 position =
                centre + glm::vec3(p.radius * c * scale.x, p.y, p.radius * s * scale.y);
            // Stretching the section bends the normal the opposite way.
            const glm::vec3 normal =
                glm::normalize(glm::vec3(p.normal.x * c / scale.x, p.normal.y, p.normal.x * s / scale.y));
            data_.vertices.push_back(MeshVertex{position,
                                                normal,
                                                {static_cast<float>(j) / static_cast<float>(segments), p.v},
                                                surface.shade,
                                                static_cast<float>(surface.paint),
                                                static_cast<float>(surface.part)});
        }
    }
    // Written as i + 1 < size because size - 1 would wrap around for an empty profile.
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            // The vertex b sits on the next ring right above a. Where a ring has radius zero, one
            // triangle of each pair has no area and draws nothing.
            const std::uint32_t a = base + i * ring + j;
            const std::uint32_t b = a + ring;
            for (std::uint32_t k : {a, b, a + 1, b, b + 1, a + 1}) {
                data_.indices.push_back(k);
            }
        }
    }
}

void MeshBuilder::Cylinder(glm::vec3 centre, glm::vec2 radii, float height, int segments, Surface surface) {
    // The profile has radius 1 and Lathe's scale brings in the radii, so unequal ones give an
    // oval; the height is not scaled.
    const float h = height * 0.5f;
    // Cap and side rings are doubled so the rim keeps a sharp edge.
    const std::vector<ProfilePoint> profile = {
        {0.0f, -h, {0, -1}, 0.0f}, {1.0f, -h, {0, -1}, 0.0f}, {1.0f, -h, {1, 0}, 0.0f},
        {1.0f, h, {1, 0}, 1.0f},   {1.0f, h, {0, 1}, 1.0f},   {0.0f, h, {0, 1}, 1.0f},
    };
    Lathe(centre, radii, profile, segments, surface);
}

void MeshBuilder::Arc(std::vector<ProfilePoint>& profile, float centreY, float radius, float from, float to,
                      int steps, float vFrom, float vTo) {
    // Adds steps + 1 points, both ends included, to whatever the profile already holds. Angle 0
    // points outward and a quarter turn points up; steps must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float a = from + (to - from) * t;
        profile.push_back({radius * std::cos(a),
                           centreY + radius * std::sin(a),
                           {std::cos(a), std::sin(a)},
                           vFrom + (vTo - vFrom) * t});
    }
}

void MeshBuilder::Sphere(glm::vec3 centre, glm::vec3 radii, int rings, int segments, Surface surface) {
    std::vector<ProfilePoint> profile;
    // Half a unit circle from the bottom pole to the top one. The loop below stretches it
    // vertically, dividing the normal where the position is multiplied, and Lathe does the same
    // for the other two axes.
    Arc(profile, 0.0f, 1.0f, -kPi * 0.5f, kPi * 0.5f, rings, 0.0f, 1.0f);
    for (ProfilePoint& p : profile) {
        p.y *= radii.y;
        p.normal = glm::normalize(glm::vec2(p.normal.x, p.normal.y / radii.y));
    }
    Lathe(centre, {radii.x, radii.z}, profile, segments, surface);
}

void MeshBuilder::Capsule(glm::vec3 centre, float radius, float height, int rings, int segments,
                          Surface surface) {
    // Half the length of the straight part. Height 1.8 and radius 0.3 give 0.6, so the arcs are
    // centred at -0.6 and 0.6 and the tips lie at -0.9 and 0.9. A height below two radii gives 0,
    // a sphere taller than asked.
    const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    const int half = std::max(rings / 2, 1);
    std::vector<ProfilePoint> profile;
    Arc(profile, -straight, radius, -kPi * 0.5f, 0.0f, half, 0.0f, 0.3f);
    // The side needs no points of its own: the lower arc ends and this one begins at full radius
    // with a level normal, and Lathe joins them. The gap from 0.3 to 0.7 is the side's share of
    // the texture.
    Arc(profile, straight, radius, 0.0f, kPi * 0.5f, half, 0.7f, 1.0f);
    Lathe(centre, glm::vec2(1.0f), profile, segments, surface);
}

} // namespace qm
