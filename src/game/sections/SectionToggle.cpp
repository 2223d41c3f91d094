/*
 * Applies the layout of one section by switching scene objects off and on; an unknown ID changes
 * nothing.
 */
#include "game/sections/SectionToggle.hpp"

#include "platform/GameObject.hpp"

namespace qm {

bool ApplySectionToggle(const std::vector<SectionToggle>& toggles, int sectionID) {
    for (const SectionToggle& toggle : toggles) {
        if (toggle.ID != sectionID) {
            continue;
        }
        // Hiding comes first, so an object named in both lists ends up active.
        for (GameObject* object : toggle.disableObjectList) {
            object->SetActive(false);
        }
        for (GameObject* object : toggle.enableObjectList) {
            object->SetActive(true);
        }
        return true;
    }
    return false;
}

} // namespace qm
