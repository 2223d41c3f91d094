#pragma once

#include <cstddef>

// Every bound a save is held to, in one place. Each is far past what a store reaches in play, so
// no real save is ever cut, and close enough that nothing built from a save can run away with
// the memory, the time or the arithmetic. A value past its bound is clamped where it is read
// (and reported); a file past the file bounds is a damaged save.
namespace qm::save_limits {

// Nesting of the JSON in save.json. The game's own deepest value (a box in a rack's slot) sits 7
// levels down; an unknown key deeper than this could only come from a damaged or hostile file,
// and refusing it at parse time means no reader or writer ever recurses past it.
inline constexpr int kMaxDepth = 64;

// Bytes of save.json. A store played for days writes a few kilobytes; a very large one
// (hundreds of displays, thousands of boxes and cards) stays under a megabyte. 64 MB is more
// than sixty times that and still opens in a few seconds.
inline constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

// The day number. A day lasts minutes of play; a million days is thousands of years of it, and
// the day can be counted on for years more without an overflow.
inline constexpr int kMaxDay = 1'000'000;

// The store level. The experience threshold (level x the tuning multiplier) stays far inside an
// int at any multiplier below 200,000.
inline constexpr int kMaxStoreLevel = 10'000;

// Experience gathered within a level, and the energy balance.
inline constexpr int kMaxExperience = 1'000'000'000;
inline constexpr int kMaxEnergy = 1'000'000'000;

// Running tallies (deliveries made, checkouts, things ordered, packs opened): a billion leaves a
// billion more before an int could overflow.
inline constexpr int kMaxTally = 1'000'000'000;

// Copies of one card in one rarity in the collection: a pack gives a handful of cards.
inline constexpr int kMaxCardCopies = 1'000'000;

// Objects owed by one order line (the cart orders boxes a few at a time), and by all the lines
// still to be delivered together: each owed object is one scheduled delivery.
inline constexpr int kMaxOrderQuantity = 1'000;
inline constexpr int kMaxOwedDeliveries = 5'000;

// Loose boxes lying in the store, and pieces of each kind of furniture placed in it (plain
// furniture, displays, storage racks). A busy store has a few hundred boxes about and a few
// dozen pieces; every one of them is a body the physics world steps and a player would have to
// walk around. Records past these are dropped.
inline constexpr int kMaxLooseBoxes = 4'000;
inline constexpr int kMaxPlacedPieces = 2'000;

// Money, either way: every price and day's takings is a few hundred; a float still counts cents
// exactly far past a store's lifetime of takings, and sums of saved amounts stay finite.
inline constexpr float kMaxMoney = 1e12f;

// Metres from the store's origin for anything placed from a save: the store and its street span
// tens of metres; a box saved kilometres away has fallen out of the world.
inline constexpr float kMaxCoordinate = 10'000.0f;

} // namespace qm::save_limits
