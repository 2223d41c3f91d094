#pragma once

namespace qm {

class Scene;

// The steps store and storage sections share when one is bought.

// Whether the store may buy a section now: the level reached, not yet owned, its prerequisite
// (-1 for none) owned.
bool SectionPurchaseAllowed(int requiredStoreLevel, bool owned, bool prerequisiteMet);
// Takes the cost, or refuses aloud ("Not enough cash!" in red with the error cue) and takes nothing.
bool PayForSection(Scene& scene, float cost);
// After the layout has changed: the walkable area follows the new floor, the game is saved, and
// the player hears and reads that the section is open.
void AnnounceSectionOpened(Scene& scene);

} // namespace qm
