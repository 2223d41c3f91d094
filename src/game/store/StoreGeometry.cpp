/*
 * Turns the store layout into scene objects: coloured blocks with colliders for floors, walls,
 * door header and street, plus ceilings that are only drawn, all created under this object. Build
 * fills the wall tables as it goes. OpenSection, OpenStorageSection and WallStands then work from
 * those tables alone, so they find nothing until Build has run. Layout points are two-dimensional,
 * and their y is used as world z throughout.
 */
#include "game/store/StoreGeometry.hpp"

#include "game/core/Layers.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <cmath>

namespace qm {

namespace {
constexpr float kFloorThickness = 0.1f;
constexpr float kGlassAlpha = 0.28f;
constexpr float kTexturedTiling = 1.0f;
constexpr float kJointGap = 0.004f;

glm::vec4 Opaque(glm::vec3 c) {
    return {c, 1.0f};
}

float YawOf(glm::vec2 from, glm::vec2 to) {
    // A wall runs along its local x axis.
    const glm::vec2 d = to - from;
    // A positive turn about the y axis swings local +x towards -z, hence the negated d.y. A wall
    // from (0, 0) to (0, 4) gives atan2(-4, 0) = -90 degrees, which points its x axis along +z.
    return glm::degrees(std::atan2(-d.y, d.x));
}
} // namespace

// The collider and the mesh get the same size, so a block stops things exactly where it is seen to
// stand.
GameObject& StoreGeometry::AddBlock(const std::string& name, glm::vec3 centre, glm::vec3 size, float yaw,
                                    glm::vec4 color) {
    GameObject& block = GetScene().CreateObject(name, &GetTransform());
    block.GetTransform().SetPosition(centre);
    block.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    block.AddComponent<BoxCollider>(size);
    block.AddComponent<MeshRenderer>(MeshShape::Box, size, color);
    return block;
}

// A second call would create every block again, and the name table would then lead only to the
// newer walls.
void StoreGeometry::Build() {
    BuildFloors();
    BuildWalls();
    BuildDoorFrame();
    BuildStreet();
}

void StoreGeometry::BuildFloors() {
    for (const StoreLayout::Area& area : layout_.areas) {
        const bool sales = area.kind == StoreLayout::AreaKind::Sales;
        const glm::vec2 size2 = area.max - area.min;
        const glm::vec2 mid = (area.min + area.max) * 0.5f;
        // Sinking the centre by half the thickness puts the top of the floor at y = 0: 0.1 thick,
        // centred at -0.05.
        GameObject& floor = AddBlock("Floor " + area.name, {mid.x, -kFloorThickness * 0.5f, mid.y},
                                     {size2.x, kFloorThickness, size2.y}, 0.0f,
                                     Opaque(layout_.Color(sales ? "salesFloor" : "storageFloor")));
        floor.SetTag(Tags::Floor);
        auto* look = floor.GetComponent<MeshRenderer>();
        look->SetTexture(sales ? kFloorTexture : kStorageFloorTexture);
        look->SetTextureTiling(kTexturedTiling);
        // The ceiling is drawn only: nothing reaches it.
        GameObject& ceiling = GetScene().CreateObject("Ceiling " + area.name, &GetTransform());
        // The slab is 0.1 thick, so a centre 0.05 above the ceiling height leaves its underside
        // exactly at that height, level with the wall tops.
        ceiling.GetTransform().SetPosition({mid.x, layout_.ceilingHeight + 0.05f, mid.y});
        ceiling.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(size2.x, 0.1f, size2.y),
                                           Opaque(layout_.Color("wall") * 0.97f));
        floors_.push_back(&floor);
    }
}

void StoreGeometry::BuildWalls() {
    const float h = layout_.ceilingHeight;
    // The thickness is also added to each wall's length, so both ends reach about half a thickness
    // past their points and corners close. With points 4 apart and a thickness of 0.2, the block
    // is 4 + 0.2 - 0.004 = 4.196 long.
    const float t = layout_.wallThickness;
    for (const StoreLayout::Wall& wall : layout_.walls) {
        const glm::vec2 mid = (wall.from + wall.to) * 0.5f;
        // Walls meet with overlapping ends; a hair shorter keeps their end faces from lying in
        // the same plane as the neighbour's side, which would flicker in the window.
        const float length = glm::length(wall.to - wall.from) + t - kJointGap;
        glm::vec4 color =
            Opaque(layout_.Color(wall.kind == StoreLayout::WallKind::Storage ? "storageWall" : "wall"));
        if (wall.kind == StoreLayout::WallKind::Glass) {
            color = glm::vec4(layout_.Color("glass"), kGlassAlpha);
        }
        GameObject& block = AddBlock("Wall " + wall.name, {mid.x, h * 0.5f, mid.y}, {length, h, t},
                                     YawOf(wall.from, wall.to), color);
        walls_.push_back(&block);
        // Names should be unique: with a repeated one the later wall takes the entry, though
        // walls_ keeps both.
        wallsByName_[wall.name] = &block;
        // -1 means no section removes the wall. The tables are multimaps because one section may
        // take away several walls, and a wall may be entered in both tables.
        if (wall.removedBySection != -1) {
            sectionWalls_.emplace(wall.removedBySection, &block);
        }
        if (wall.removedByStorageSection != -1) {
            storageSectionWalls_.emplace(wall.removedByStorageSection, &block);
        }
        // The sill stands on the floor, 0.5 high, and is 1.4 times as thick as the glass, so it
        // juts out by 0.2 of the thickness on either side.
        if (wall.kind == StoreLayout::WallKind::Glass) {
            // A wooden sill under the glass, so the front reads as a shop window.
            AddBlock("Sill " + wall.name, {mid.x, 0.25f, mid.y}, {length, 0.5f, t * 1.4f},
                     YawOf(wall.from, wall.to), Opaque(layout_.Color("trim")));
        }
    }
}

void StoreGeometry::BuildDoorFrame() {
    const glm::vec2 mid = (layout_.doorFrom + layout_.doorTo) * 0.5f;
    const float width = glm::length(layout_.doorTo - layout_.doorFrom);
    const float yaw = YawOf(layout_.doorFrom, layout_.doorTo);
    // The header fills the space from 2.3 up to the ceiling. With a ceiling at 3.0 it is 0.7 high
    // and centred at 2.65; the ceiling has to be higher than 2.3 for the block to have any height.
    const float headerHeight = layout_.ceilingHeight - 2.3f;
    AddBlock("Door header", {mid.x, 2.3f + headerHeight * 0.5f, mid.y},
             {width, headerHeight, layout_.wallThickness}, yaw, Opaque(layout_.Color("trim")));
}

void StoreGeometry::BuildStreet() {
    const glm::vec2 size2 = layout_.streetMax - layout_.streetMin;
    const glm::vec2 mid = (layout_.streetMin + layout_.streetMax) * 0.5f;
    // The extra 0.02 puts the road surface just below the floors at y = 0, so the two never share
    // a plane where they meet.
    GameObject& road = AddBlock("Street", {mid.x, -kFloorThickness * 0.5f - 0.02f, mid.y},
                                {size2.x, kFloorThickness, size2.y}, 0.0f, Opaque(layout_.Color("street")));
    road.GetComponent<MeshRenderer>()->SetTexture(kStreetTexture);
    road.GetComponent<MeshRenderer>()->SetTextureTiling(2.0f);
    // The sidewalk lies on the road slab along its streetMin.y edge. Centred at -0.03 and 0.08
    // thick, its top is at 0.01, which is 0.03 above the road.
    const float sidewalkZ = layout_.streetMin.y + layout_.sidewalkDepth * 0.5f;
    AddBlock("Sidewalk", {mid.x, -0.03f, sidewalkZ}, {size2.x, 0.08f, layout_.sidewalkDepth}, 0.0f,
             Opaque(layout_.Color("sidewalk")));
}

// Walls are switched off, not destroyed, so the pointers in the other tables stay usable. An ID
// without walls gives an empty range and nothing happens.
void StoreGeometry::OpenSection(int sectionID) {
    auto [first, last] = sectionWalls_.equal_range(sectionID);
    for (auto it = first; it != last; ++it) {
        it->second->SetActive(false);
    }
}

// A wall entered in both tables goes as soon as either of its two sections is opened.
void StoreGeometry::OpenStorageSection(int storageSectionID) {
    auto [first, last] = storageSectionWalls_.equal_range(storageSectionID);
    for (auto it = first; it != last; ++it) {
        it->second->SetActive(false);
    }
}

// False for an unknown name as well as for a wall that was taken away or whose parent is inactive.
bool StoreGeometry::WallStands(const std::string& name) const {
    auto it = wallsByName_.find(name);
    return it != wallsByName_.end() && it->second->ActiveInHierarchy();
}

} // namespace qm
