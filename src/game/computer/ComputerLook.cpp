/*
 * Builds the computer desk out of simple meshes parented to the furniture piece. The desk comes
 * first and takes its width, depth and wood colour from the furniture data; the monitor and the
 * small things have fixed sizes and stand on the shared desk height. All the added meshes go
 * through AddPart, and the glowing ones through AddLit on top of it.
 */
#include "game/computer/ComputerLook.hpp"

#include "game/store/Catalog.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

namespace {

constexpr float kDeskHeight = 0.75f;
constexpr float kTopThickness = 0.05f;
constexpr glm::vec4 kCharcoal{0.1f, 0.1f, 0.11f, 1.0f};
constexpr glm::vec4 kTower{0.17f, 0.18f, 0.2f, 1.0f};
constexpr glm::vec4 kKeys{0.62f, 0.63f, 0.66f, 1.0f};
constexpr glm::vec4 kMug{0.86f, 0.3f, 0.24f, 1.0f};
// The screen shows the portal: a pale page, the blue header and a few product tiles in the
// pack colours.
constexpr glm::vec4 kPage{0.82f, 0.9f, 0.98f, 1.0f};
constexpr glm::vec4 kScreenHeaderColor{0.086f, 0.53f, 0.98f, 1.0f};
constexpr glm::vec4 kTiles[3] = {
    {0.93f, 0.36f, 0.3f, 1.0f}, {0.98f, 0.75f, 0.2f, 1.0f}, {0.3f, 0.72f, 0.45f, 1.0f}};
constexpr glm::vec4 kLed{0.3f, 0.85f, 1.0f, 1.0f};

// Positions are part centres in the piece's own space, so something resting on a surface sits half
// its height above it. The part also takes the piece's layer.
MeshRenderer& AddPart(GameObject& piece, const char* name, MeshShape shape, glm::vec3 size, glm::vec3 at,
                      glm::vec4 color) {
    GameObject& part = piece.GetScene().CreateObject(name, &piece.GetTransform());
    part.SetLayer(piece.Layer());
    part.GetTransform().SetLocalPosition(at);
    return part.AddComponent<MeshRenderer>(shape, size, color);
}

void AddLit(GameObject& piece, const char* name, glm::vec3 size, glm::vec3 at, glm::vec4 color) {
    AddPart(piece, name, MeshShape::Box, size, at, color).SetEmissive(true);
}

void AddDesk(GameObject& piece, const FurnitureSO& so) {
    const glm::vec4 wood(so.color, 1.0f);
    const glm::vec4 darker(so.color * 0.75f, 1.0f);
    const float w = so.size.x;
    const float d = so.size.z;
    // The top is 0.05 thick and centred at 0.725, so it spans 0.70 to 0.75 and its upper face lies
    // at the desk height. A piece without a renderer of its own gets no top, but still gets the
    // other parts.
    if (auto* top = piece.GetComponent<MeshRenderer>()) {
        top->SetSize({w, kTopThickness, d});
        top->SetOffset({0.0f, kDeskHeight - 0.5f * kTopThickness, 0.0f});
        top->SetTexture("wood");
    }
    const float legH = kDeskHeight - kTopThickness;
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            // Legs stand on the floor and stop under the top. With a width of 1.6 their centres
            // are at x = -0.75 and 0.75, which leaves their outer faces 0.025 inside the edge.
            AddPart(piece, "DeskLeg", MeshShape::Box, {0.05f, legH, 0.05f},
                    {x * (0.5f * w - 0.05f), 0.5f * legH, z * (0.5f * d - 0.05f)}, darker);
        }
    }
    // Centred at 0.51 and 0.38 high, the panel runs from 0.32 up to the underside of the top at
    // 0.70.
    AddPart(piece, "DeskPanel", MeshShape::Box, {w - 0.15f, 0.38f, 0.02f},
            {0.0f, legH - 0.19f, -0.5f * d + 0.06f}, darker);
    AddPart(piece, "Tower", MeshShape::Box, {0.2f, 0.44f, 0.42f}, {0.3f * w, 0.23f, 0.0f}, kTower);
    // The tower's front face is at z = 0.21; the light spans 0.210 to 0.214, so it sits on that
    // face.
    AddLit(piece, "TowerLight", {0.02f, 0.02f, 0.004f}, {0.3f * w + 0.05f, 0.4f, 0.212f}, kLed);
}

void AddMonitor(GameObject& piece) {
    const float y = kDeskHeight;
    AddPart(piece, "MonitorFoot", MeshShape::Box, {0.26f, 0.02f, 0.17f}, {0.0f, y + 0.01f, -0.14f},
            kCharcoal);
    AddPart(piece, "MonitorNeck", MeshShape::Box, {0.05f, 0.16f, 0.03f}, {0.0f, y + 0.1f, -0.17f}, kCharcoal);
    const glm::vec3 centre{0.0f, y + 0.33f, -0.14f};
    AddPart(piece, "Monitor", MeshShape::Box, {0.68f, 0.42f, 0.035f}, centre, kCharcoal);
    // Lit quads a hair in front of the glass, the page first and its contents over it.
    const float front = centre.z + 0.0185f;
    // The casing's face is 0.0175 in front of its centre, and this 0.002 thick page, centred at
    // 0.0185, starts right there. The header and tiles sit 0.001 further out so that their faces
    // do not coincide with the page's and flicker.
    AddLit(piece, "Screen", {0.63f, 0.37f, 0.002f}, {0.0f, centre.y, front}, kPage);
    // Half the page height is 0.185 and half the header 0.03, so an offset of 0.155 makes their
    // top edges flush.
    AddLit(piece, "ScreenHeader", {0.63f, 0.06f, 0.002f}, {0.0f, centre.y + 0.155f, front + 0.001f},
           kScreenHeaderColor);
    for (int i = 0; i < 3; ++i) {
        // Centres fall at -0.2, 0 and 0.2; tiles 0.16 wide leave gaps of 0.04.
        const float x = -0.2f + 0.2f * static_cast<float>(i);
        AddLit(piece, "ScreenTile", {0.16f, 0.19f, 0.002f}, {x, centre.y - 0.02f, front + 0.001f}, kTiles[i]);
    }
}

void AddDeskThings(GameObject& piece, const FurnitureSO& so) {
    const float y = kDeskHeight;
    AddPart(piece, "Keyboard", MeshShape::Box, {0.44f, 0.02f, 0.15f}, {0.0f, y + 0.01f, 0.12f}, kCharcoal);
    // The keys start 0.001 below the keyboard's upper face, so no gap shows between them.
    AddPart(piece, "Keys", MeshShape::Box, {0.41f, 0.006f, 0.12f}, {0.0f, y + 0.022f, 0.12f}, kKeys);
    AddPart(piece, "Mouse", MeshShape::Box, {0.06f, 0.025f, 0.1f}, {0.31f, y + 0.0125f, 0.13f}, kCharcoal);
    AddPart(piece, "Mug", MeshShape::Cylinder, {0.08f, 0.1f, 0.08f}, {-0.4f * so.size.x, y + 0.05f, 0.02f},
            kMug);
}

} // namespace

void AddComputerLook(GameObject& piece, const FurnitureSO& so) {
    AddDesk(piece, so);
    AddMonitor(piece);
    AddDeskThings(piece, so);
}

} // namespace qm
