#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qm {

class Scene;
struct Catalog;
struct StoreLayout;

// Saves the store as it stands and builds it again from that save, the way the game starts
// from a save, then compares the two part by part: the six saved containers as the save
// writes them, the clock, what the player holds. These are the state hash's parts less its
// customers: at 08:00 passers-by walk up to the closed door and turn away, and no customer is
// saved (a reload starts a fresh stream of them), so they are no fault of the save. The live
// scene is left exactly as it was: the save and the second store are made in a copy of this
// process (fork), which reports back and ends, since the game's managers are one of a kind
// while a scene lives. Meant for a moment when the store is closed with nobody inside and the
// hands are empty. Returns where the two part, or nothing when they are the same.
// savedOnly compares the saved containers alone, for a moment in opening hours (the reloaded
// store comes up at 08:00 with empty hands, rightly).
std::optional<std::string> DifferenceAfterReload(Scene& live, const Catalog& catalog,
                                                 const StoreLayout* layout, std::uint64_t seed,
                                                 bool savedOnly = false);

// The state as text, a line per part (each saved container, the clock, what is held), for
// telling where two states part.
std::string StateFingerprint(Scene& scene);

} // namespace qm
