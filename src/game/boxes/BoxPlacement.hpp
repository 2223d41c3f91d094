#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace qm {

// Finds where boxes coming back from a save can rest. A box keeps its saved pose unless a box
// placed before it is in the way, or it tops a pile of them higher than a stack may grow (a save may hold
// many boxes on one spot, which physics would have to push apart one contact at a time); then it goes to the
// nearest free place on an open floor, on the floor or stacked on boxes already placed, on a grid around its
// saved spot. Places are found in time that grows about linearly with the number of boxes.
class BoxPlacement {
public:
    struct Floor {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    struct Result {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool moved = false;
    };
    // Whether an upright box at the centre, of the half extents, is clear of the fixed world
    // (walls, furniture); the floor it stands on does not count.
    using WorldClear = std::function<bool(const glm::vec3& centre, const glm::vec3& half)>;

    // Boxes stand on floors whose top is at y = 0, kept this far from their edges (the walls).
    static constexpr float kEdgeMargin = 0.15f;
    // Saved neighbours may press into each other a little; only deeper overlaps count.
    static constexpr float kTolerance = 0.01f;
    // Room left between boxes set side by side, and how high a stack may grow: a pile the
    // player can still reach and that stands without tipping.
    static constexpr float kGap = 0.01f;
    static constexpr float kMaxStackHeight = 0.8f;
    // Rings of the search around a spot: far enough to reach across the largest store.
    static constexpr int kMaxRings = 400;

    BoxPlacement(std::vector<Floor> floors, WorldClear worldClear);

    Result Place(const glm::vec3& size, const glm::vec3& position, const glm::quat& rotation);

private:
    struct Solid {
        glm::vec3 centre;
        glm::mat3 axes;
        glm::vec3 half;
        glm::vec3 lo;
        glm::vec3 hi;
        bool kept = false; // where it was saved, rather than set down here
        // The bottom of the pile of loose boxes it stands in: its own, or that of what holds it.
        float pileBase = 0.0f;
    };
    using Cell = std::pair<int, int>;
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::hash<long long>()((static_cast<long long>(c.first) << 32) ^
                                          static_cast<unsigned int>(c.second));
        }
    };

    static Solid MakeSolid(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& half);
    // Overlaps a placed box, keeping keptClearance to the sides from boxes left where saved.
    bool Overlaps(const Solid& solid, float keptClearance = 0.0f) const;
    // Standing on boxes placed before it, in a pile taller than a stack may grow: such a tower of loose
    // boxes sways for ever instead of coming to rest.
    bool TooHighOnAPile(const Solid& solid) const;
    // The bottom of the pile the box would stand in, from the placed boxes under it.
    float PileBase(const Solid& solid) const;
    // The highest top of placed boxes over the footprint, or 0 (the floor); whether one of them
    // was left where it was saved.
    float TopOver(const glm::vec2& lo, const glm::vec2& hi, bool& onKept) const;
    bool OnFloor(const glm::vec2& centre, const glm::vec2& half) const;
    bool TryAt(const glm::vec2& at, const glm::vec3& half, Result& result);
    template <typename Visit>
    void ForNear(const glm::vec3& lo, const glm::vec3& hi, Visit visit) const;
    void Add(const Solid& solid);

    std::vector<Floor> floors_;
    WorldClear worldClear_;
    std::vector<Solid> placed_;
    std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
    // Marks for visiting each placed box once per query.
    mutable std::vector<unsigned> seen_;
    mutable unsigned query_ = 0;
    // Per saved spot (its grid cell and the box's grid step), the first ring that may still
    // have room: rings only fill up, so the next box of a pile starts where the last found room.
    std::map<std::tuple<int, int, int>, int> firstRing_;
};

} // namespace qm
