#pragma once

#include <vector>

namespace qm {

class GameObject;

// The whole store layout with one section opened: what that section takes away (dividing walls
// of it and of every section before it) and what it brings in.
struct SectionToggle {
    int ID = -1;
    std::vector<GameObject*> disableObjectList;
    std::vector<GameObject*> enableObjectList;
};

// Switches the layout to that of the first toggle carrying the ID; false when none does.
bool ApplySectionToggle(const std::vector<SectionToggle>& toggles, int sectionID);

} // namespace qm
