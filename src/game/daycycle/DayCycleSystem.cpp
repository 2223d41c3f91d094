/*
 * Assembles the day cycle when the scene is built. One object carries the open state, the clock
 * and the lamp switch; a second carries the speed-up, fader and loading screens. The open state is
 * made first because the door sign holds a reference to it, and the clock comes before the night
 * light, which subscribes to its marks. The clock and the night light share one SceneLighting, so
 * sun, sky and lamp light reach the same place. Nothing runs here after the build; the components
 * keep pointers and references to each other.
 */
#include "game/daycycle/DayCycleSystem.hpp"

#include "game/core/Layers.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/NightLight.hpp"
#include "game/daycycle/SpeedUpTimeController.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/feedback/FaderUI.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/SceneLighting.hpp"
#include "platform/visual/WorldText.hpp"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace qm {

namespace {

constexpr glm::vec3 kSignSize{0.5f, 0.28f, 0.03f};
constexpr glm::vec4 kSignBoard{0.3f, 0.19f, 0.1f, 1.0f};
constexpr glm::vec4 kOpenColor{0.35f, 0.95f, 0.45f, 1.0f};
constexpr glm::vec4 kClosedColor{1.0f, 0.36f, 0.3f, 1.0f};
constexpr glm::vec4 kLampShade{0.86f, 0.8f, 0.66f, 1.0f};
constexpr glm::vec4 kLampGlow{1.0f, 0.93f, 0.78f, 1.0f};

void AddFace(Scene& scene, Transform& board, const char* text, glm::vec4 color, bool inside) {
    GameObject& face = scene.CreateObject(inside ? "InsideFace" : "OutsideFace", &board);
    // Half the board's thickness plus a small gap, 0.015 + 0.004 = 0.019, so the text stands just
    // clear of the wood on either side.
    const float z = kSignSize.z * 0.5f + 0.004f;
    face.GetTransform().SetLocalPosition({0.0f, 0.0f, inside ? -z : z});
    // Fixed text reads from its +z side; the inside face is turned to read from the sales floor.
    if (inside) {
        face.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    }
    auto& words = face.AddComponent<WorldText>(text, 0.1f);
    words.SetColor(color);
}

StoreStatusSign& BuildSign(Scene& scene, glm::vec3 at, StoreStatus& status) {
    GameObject& sign = scene.CreateObject("StoreStatusSign");
    sign.SetLayer(Layers::Interactable);
    sign.GetTransform().SetLocalPosition(at);
    // Slightly larger than the board, 0.52 by 0.30 by 0.07, so the collider also encloses the text
    // faces at 0.019 in front and behind.
    sign.AddComponent<BoxCollider>(kSignSize + glm::vec3(0.02f, 0.02f, 0.04f));
    GameObject& board = scene.CreateObject("Board", &sign.GetTransform());
    board.SetLayer(Layers::Interactable);
    auto& look = board.AddComponent<MeshRenderer>(MeshShape::Box, kSignSize, kSignBoard);
    look.SetTexture("wood");
    // Closed shows to the sales floor while the board is unturned.
    AddFace(scene, board.GetTransform(), "CLOSED", kClosedColor, true);
    // The sign's half turn on opening swaps the two faces, which brings this one round to the
    // sales floor.
    AddFace(scene, board.GetTransform(), "OPEN", kOpenColor, false);
    // Only the board is outlined when the sign is highlighted; the text faces are not in the list.
    return sign.AddComponent<StoreStatusSign>(board.GetTransform(), std::vector<MeshRenderer*>{&look},
                                              status);
}

// Ceiling lamps over the sales floor: the shade always shows, the glow is the lamp that switches.
std::vector<GameObject*> BuildLamps(Scene& scene, const StoreLayout& layout) {
    std::vector<GameObject*> lamps;
    // The shade is 0.05 thick, so a centre 0.03 below the ceiling leaves a gap of 0.005 above it.
    const float y = layout.ceilingHeight - 0.03f;
    for (const StoreLayout::Area& area : layout.areas) {
        // Sales areas that carry a section number get no lamps here.
        if (area.kind != StoreLayout::AreaKind::Sales || area.section != -1) {
            continue;
        }
        const glm::vec2 size = area.max - area.min;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 2; ++j) {
                // Centres of a 3 by 2 grid of equal cells. An area from (0, 0) to (6, 4) gets
                // lamps at x 1, 3 and 5 and at z 1 and 3; the plan's second coordinate becomes
                // world z.
                const glm::vec2 p = area.min + size * glm::vec2((0.5f + i) / 3.0f, (0.5f + j) / 2.0f);
                GameObject& shade = scene.CreateObject("LampShade");
                shade.GetTransform().SetLocalPosition({p.x, y, p.y});
                shade.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(1.0f, 0.05f, 0.3f), kLampShade);
                GameObject& glow = scene.CreateObject("Lamp", &shade.GetTransform());
                // The glow's lower face ends 0.0375 below the shade's centre and the shade's own
                // at 0.025, so the lit strip shows from below.
                glow.GetTransform().SetLocalPosition({0.0f, -0.03f, 0.0f});
                auto& light = glow.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.9f, 0.015f, 0.22f),
                                                              kLampGlow);
                light.SetEmissive(true);
                lamps.push_back(&glow);
            }
        }
    }
    return lamps;
}

// Prefers the lighting the scene already has; a second one would split the light from whatever
// else uses the service.
SceneLighting& Lighting(Scene& scene) {
    if (SceneLighting* given = scene.GetService<SceneLighting>()) {
        return *given;
    }
    return scene.AdoptService(std::make_unique<SceneLighting>());
}

} // namespace

void BuildDayCycleSystem(Scene& scene, Canvas& canvas, const Catalog& catalog, const StoreLayout* layout,
                         SaveController& save) {
    const StoreLayout empty;
    // An empty layout stands in for a missing one, so the Tuning lookups below need no null check.
    // It lives only until this function returns, so no component may keep a reference to it.
    const StoreLayout& store = layout != nullptr ? *layout : empty;
    SceneLighting& lighting = Lighting(scene);

    GameObject& day = scene.CreateObject("DayCycle");
    auto& status = day.AddComponent<StoreStatus>();
    auto& clock = day.AddComponent<DayNightManager>(save);
    // The clock compares its time with the marks for equality, so the step has to land on them.
    // From 480, steps of 5 reach the evening at 840 in 72 ticks; steps of 7 would go from 837 to
    // 844 and miss it.
    clock.timeMultiplier = static_cast<int>(store.Tuning("DayNightManager", "timeMultiplier", 5.0f));
    clock.tickTimer = store.Tuning("DayNightManager", "tickTimer", 1.0f);
    clock.sunDirection = store.Tuning("DayNightManager", "sunDirection", -40.0f);
    // The clock keeps the preset's address, so the catalog has to outlive it.
    clock.SetLighting(&lighting, &catalog.dayLight);

    std::vector<GameObject*> lamps;
    if (layout != nullptr) {
        clock.SetStoreStatusSign(&BuildSign(scene, layout->points.storeStatusSign, status));
        lamps = BuildLamps(scene, *layout);
    }
    // Without a layout the lamp list is empty, yet the component still switches the scene's lamp
    // light.
    day.AddComponent<NightLight>(std::move(lamps), &lighting, clock);

    GameObject& screens = scene.CreateObject("DayCycleScreens");
    auto& speedUp = screens.AddComponent<SpeedUpTimeController>(canvas);
    speedUp.speedUpTimer = store.Tuning("SpeedUpTimeController", "speedUpTimer", 60.0f);
    clock.SetFaderUI(&screens.AddComponent<FaderUI>(canvas));
    auto& loading = screens.AddComponent<LoadingUI>(canvas, save);
    loading.loadingTimer = store.Tuning("LoadingUI", "loadingTimer", 3.0f);
}

} // namespace qm
