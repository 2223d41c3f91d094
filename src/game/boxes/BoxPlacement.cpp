#include "game/boxes/BoxPlacement.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// Cells of the lookup of placed boxes; about two boxes wide.
constexpr float kCell = 0.5f;
// A box set on top of another rests this little above it, so the two start apart.
constexpr float kLift = 0.002f;

int CellOf(float v) {
    return static_cast<int>(std::floor(v / kCell));
}

// Separating-axis test of two oriented boxes.
bool Intersect(const glm::mat3& axesA, const glm::vec3& halfA, const glm::mat3& axesB, const glm::vec3& halfB,
               const glm::vec3& offset) {
    constexpr float kEpsilon = 1e-6f;
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            absR[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    }
    const glm::vec3 t(glm::dot(offset, axesA[0]), glm::dot(offset, axesA[1]), glm::dot(offset, axesA[2]));
    for (int i = 0; i < 3; ++i) {
        const float rb = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        if (std::abs(t[i]) > halfA[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + halfB[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const float rb = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tl) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

// Moved boxes stand in blocks of kBlock by kBlock stacks with an aisle between blocks, wider
// than the physics' reach for pairing bodies: a block sways and comes to rest on its own instead
// of the whole floor of boxes waiting for its last box to keep still.
constexpr int kBlock = 3;
constexpr float kAisle = 0.16f;

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The offset of the i-th place from the spot along one axis; the spot's block is centred on it.
float Along(int i, float step) {
    return static_cast<float>(i) * step + static_cast<float>(FloorDiv(i + kBlock / 2, kBlock)) * kAisle;
}

// The cells of one ring around the centre, in a fixed order, until one takes the box.
template <typename Try>
bool ForRing(int ring, Try attempt) {
    if (ring == 0) {
        return attempt(0, 0);
    }
    for (int i = -ring; i <= ring; ++i) {
        if (attempt(i, -ring) || attempt(i, ring)) {
            return true;
        }
    }
    for (int j = -ring + 1; j < ring; ++j) {
        if (attempt(-ring, j) || attempt(ring, j)) {
            return true;
        }
    }
    return false;
}

} // namespace

BoxPlacement::BoxPlacement(std::vector<Floor> floors, WorldClear worldClear)
    : floors_(std::move(floors)), worldClear_(std::move(worldClear)) {}

BoxPlacement::Solid BoxPlacement::MakeSolid(const glm::vec3& centre, const glm::quat& rotation,
                                            const glm::vec3& half) {
    Solid s{centre, glm::mat3_cast(glm::normalize(rotation)), half, {}, {}};
    glm::vec3 extent(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        extent += glm::abs(s.axes[axis]) * half[axis];
    }
    s.lo = centre - extent;
    s.hi = centre + extent;
    return s;
}

template <typename Visit>
void BoxPlacement::ForNear(const glm::vec3& lo, const glm::vec3& hi, Visit visit) const {
    ++query_;
    seen_.resize(placed_.size(), 0);
    for (int x = CellOf(lo.x); x <= CellOf(hi.x); ++x) {
        for (int z = CellOf(lo.z); z <= CellOf(hi.z); ++z) {
            const auto found = cells_.find({x, z});
            if (found == cells_.end()) {
                continue;
            }
            for (const int i : found->second) {
                if (seen_[static_cast<std::size_t>(i)] != query_) {
                    seen_[static_cast<std::size_t>(i)] = query_;
                    visit(placed_[static_cast<std::size_t>(i)]);
                }
            }
        }
    }
}

bool BoxPlacement::Overlaps(const Solid& solid, float keptClearance) const {
    const glm::vec3 wide(keptClearance, 0.0f, keptClearance);
    bool hit = false;
    ForNear(solid.lo - wide, solid.hi + wide, [&](const Solid& other) {
        const glm::vec3 grow = other.kept ? wide : glm::vec3(0.0f);
        if (hit || glm::any(glm::lessThan(solid.hi + grow, other.lo)) ||
            glm::any(glm::lessThan(other.hi, solid.lo - grow))) {
            return;
        }
        hit = Intersect(solid.axes, solid.half + grow, other.axes, other.half, other.centre - solid.centre);
    });
    return hit;
}

float BoxPlacement::TopOver(const glm::vec2& lo, const glm::vec2& hi, bool& onKept) const {
    float top = 0.0f;
    onKept = false;
    ForNear({lo.x, 0.0f, lo.y}, {hi.x, 0.0f, hi.y}, [&](const Solid& other) {
        if (other.lo.x < hi.x && other.hi.x > lo.x && other.lo.z < hi.y && other.hi.z > lo.y) {
            top = std::max(top, other.hi.y);
            onKept = onKept || other.kept;
        }
    });
    return top;
}

float BoxPlacement::PileBase(const Solid& solid) const {
    float base = solid.lo.y;
    ForNear(solid.lo, solid.hi, [&](const Solid& other) {
        const bool under = other.lo.x < solid.hi.x && other.hi.x > solid.lo.x && other.lo.z < solid.hi.z &&
                           other.hi.z > solid.lo.z && other.hi.y <= solid.centre.y;
        if (under) {
            base = std::min(base, other.pileBase);
        }
    });
    return base;
}

bool BoxPlacement::TooHighOnAPile(const Solid& solid) const {
    // Measured from the pile's own bottom: two boxes on a table are no tower.
    return solid.hi.y - solid.pileBase > kMaxStackHeight + kTolerance;
}

bool BoxPlacement::OnFloor(const glm::vec2& centre, const glm::vec2& half) const {
    const glm::vec2 reach = half + glm::vec2(kEdgeMargin);
    return std::any_of(floors_.begin(), floors_.end(), [&](const Floor& f) {
        return centre.x - reach.x >= f.min.x && centre.x + reach.x <= f.max.x &&
               centre.y - reach.y >= f.min.y && centre.y + reach.y <= f.max.y;
    });
}

bool BoxPlacement::TryAt(const glm::vec2& at, const glm::vec3& half, Result& result) {
    const glm::vec2 flat(half.x, half.z);
    if (!OnFloor(at, flat)) {
        return false;
    }
    const glm::vec2 inner = flat - glm::vec2(kTolerance);
    bool onKept = false;
    const float base = TopOver(at - inner, at + inner, onKept);
    if (onKept) {
        return false; // a saved box may still settle; and it would join the moved ones to it
    }
    const float y = base + (base > 0.0f ? kLift : 0.0f) + half.y;
    if (y + half.y > kMaxStackHeight) {
        return false;
    }
    const glm::vec3 centre(at.x, y, at.y);
    // A moved box is set clear of every neighbour, not pressed into it as a saved one may be.
    const glm::vec3 clearance(0.25f * kGap, 0.0f, 0.25f * kGap);
    const Solid solid = MakeSolid(centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), half + clearance);
    if (Overlaps(solid, kAisle) || (worldClear_ && !worldClear_(centre, half))) {
        return false;
    }
    result = {centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true};
    return true;
}

BoxPlacement::Result BoxPlacement::Place(const glm::vec3& size, const glm::vec3& position,
                                         const glm::quat& rotation) {
    const glm::vec3 half = 0.5f * size;
    Result result{position, rotation, false};
    // Far off places are the caller's to refuse; here they are only kept out of the lattice.
    constexpr float kFar = 1e5f;
    if (!(std::abs(position.x) < kFar && std::abs(position.y) < kFar && std::abs(position.z) < kFar)) {
        return result;
    }
    Solid saved = MakeSolid(position, rotation, half);
    saved.kept = true;
    saved.pileBase = PileBase(saved);
    if (!Overlaps(MakeSolid(position, rotation, half - glm::vec3(kTolerance))) && !TooHighOnAPile(saved)) {
        Add(saved);
        return result;
    }
    // One lattice of blocks for all boxes of a footprint, so that piles saved on different
    // spots keep their aisles; searched ring by ring from the place nearest the saved spot.
    const float step = std::max(size.x, size.z) + kGap;
    const float pitch = step + kAisle / static_cast<float>(kBlock);
    const int i0 = static_cast<int>(std::lround(position.x / pitch));
    const int j0 = static_cast<int>(std::lround(position.z / pitch));
    const auto key = std::make_tuple(i0, j0, static_cast<int>(std::lround(step * 1000.0f)));
    int& first = firstRing_.try_emplace(key, 0).first->second;
    for (int ring = first; ring <= kMaxRings; ++ring) {
        const bool found = ForRing(ring, [&](int i, int j) {
            return TryAt(glm::vec2(Along(i0 + i, step), Along(j0 + j, step)), half, result);
        });
        if (found) {
            first = ring;
            Add(MakeSolid(result.position, result.rotation, half));
            return result;
        }
    }
    // Nowhere on an open floor near it: it goes back where it was saved, as before.
    first = kMaxRings + 1;
    Add(saved);
    return {position, rotation, false};
}

void BoxPlacement::Add(const Solid& solid) {
    const int index = static_cast<int>(placed_.size());
    placed_.push_back(solid);
    for (int x = CellOf(solid.lo.x); x <= CellOf(solid.hi.x); ++x) {
        for (int z = CellOf(solid.lo.z); z <= CellOf(solid.hi.z); ++z) {
            cells_[{x, z}].push_back(index);
        }
    }
}

} // namespace qm
