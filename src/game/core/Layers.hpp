#pragma once

#include <cstdint>

namespace qm {

// Scene layers the interaction ray and the world rules rely on. Moving an object to Default is
// how the game makes it unusable without disabling it.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Interactable = 6;
inline constexpr int Box = 7;
inline constexpr int Furniture = 8;
inline constexpr int Product = 9;
inline constexpr int CardReveal = 10;
inline constexpr int DisplaySlot = 11;
// The cards on the open album's pages: only the album's own gaze looks for them.
inline constexpr int AlbumCard = 12;
inline constexpr int Ignore = 2; // never hit by game rays (the player's own body, previews)

constexpr std::uint32_t Mask(int layer) {
    return 1u << static_cast<unsigned>(layer);
}
// What the centre ray may find: the four usable layers.
inline constexpr std::uint32_t InteractableMask =
    Mask(Interactable) | Mask(Box) | Mask(Furniture) | Mask(Product);
inline constexpr std::uint32_t DisplaySlotMask = Mask(DisplaySlot);
} // namespace Layers

// Tags read by the placing preview and the trash bins.
namespace Tags {
inline constexpr const char* Floor = "Floor";
inline constexpr const char* Player = "Player";
inline constexpr const char* Box = "Box";
inline constexpr const char* Furniture = "Furniture";
} // namespace Tags

} // namespace qm
