#pragma once

#include <cstdint>

namespace qm {

// The simulation's source of chance. Integer draws are half-open [lo, hi), real draws closed
// [lo, hi]. The generator is our own (xoshiro128**), so a seed gives the same draws on every
// compiler and library. Tests may derive from it to script draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    virtual ~Random() = default;

    void Seed(std::uint64_t seed);

    // lo when hi <= lo.
    virtual int Range(int lo, int hi);
    virtual float Range(float lo, float hi);
    // A real number in [0, 1].
    virtual float Value();

    std::uint32_t NextU32();

private:
    std::uint32_t s_[4] = {};
};

} // namespace qm
