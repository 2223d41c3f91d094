/*
 * Divides a piece's size into equal slots and returns their inner room and local positions, and
 * places the point where people stand to use it.
 */
#include "game/furniture/SlotGrid.hpp"

#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
// A piece shorter than the least length still gets one slot.
int Fit(float length, float least) {
    return std::max(1, static_cast<int>(std::floor(length / least)));
}
} // namespace

SlotGrid SlotGrid::For(const glm::vec3& pieceSize, const Rules& rules) {
    const int columns = Fit(pieceSize.x, rules.minSlotWidth);
    const int levels = Fit(pieceSize.y - rules.bottomBoard, rules.minLevelHeight);
    const float width = pieceSize.x / static_cast<float>(columns);
    const float height = (pieceSize.y - rules.bottomBoard) / static_cast<float>(levels);
    SlotGrid grid;
    grid.space = {width - rules.margin * 2.0f, height - rules.margin * 2.0f,
                  pieceSize.z - rules.margin * 2.0f};
    for (int level = 0; level < levels; ++level) {
        for (int column = 0; column < columns; ++column) {
            // Columns are centred on the piece. A width of 2.5 with a least slot width of 1 gives
            // 2 columns of 1.25, at x = -0.625 and 0.625.
            const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * width;
            grid.places.emplace_back(x, rules.bottomBoard + static_cast<float>(level) * height, 0.0f);
        }
    }
    return grid;
}

Transform& SlotGrid::AddStandingPoint(GameObject& piece, const char* name, float pieceDepth, float distance) {
    GameObject& stand = piece.GetScene().CreateObject(name, &piece.GetTransform());
    // Half the depth reaches the front face, and distance is added beyond it.
    stand.GetTransform().SetLocalPosition({0.0f, 0.0f, -(pieceDepth * 0.5f + distance)});
    return stand.GetTransform();
}

} // namespace qm
