#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

class Scene;

// A 64-bit fingerprint (FNV-1a) of the store as it stands, for telling two runs apart or proving
// them equal. It covers:
//  - the six saved containers, as the save writes them (so everything a restart would keep:
//    money, stock, prices, boxes, furniture, day counter, objectives, settings);
//  - the day clock: the minutes shown, the daylight time, whether the day has ended;
//  - every customer out in the store: its character, its state, and its position rounded to the
//    millimetre (finer than that only tells float noise apart);
//  - what the player holds (the object's name, or nothing).
// The same seed and the same inputs give the same hash on every run on the same build.
std::uint64_t StateHash(Scene& scene);

// The hash written as 16 lower-case hex digits, as the sim prints it.
std::string_view FormatStateHash(std::uint64_t hash, char (&buffer)[17]);

// FNV-1a over bytes, usable on its own for pieces of state.
class StateHasher {
public:
    void Add(std::string_view bytes);
    void Add(std::int64_t value);
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

} // namespace qm
