/*
 * Creates the scene object that carries the pack reveal and hands it the canvas.
 */
#include "game/cards/CardSystem.hpp"

#include "game/cards/CardOpeningUI.hpp"
#include "platform/Scene.hpp"

namespace qm {

void BuildCardSystem(Scene& scene, Canvas& canvas) {
    scene.CreateObject("CardOpeningUI").AddComponent<CardOpeningUI>(canvas);
}

} // namespace qm
