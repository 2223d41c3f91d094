#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace qm {

class GameObject;
class Transform;

// Shelves and racks share one way of dividing a piece into slots: columns across its width and
// levels up its height above a bottom board, each slot a little smaller than its share.
struct SlotGrid {
    struct Rules {
        float minSlotWidth = 1.0f;
        float minLevelHeight = 0.5f;
        float bottomBoard = 0.08f;
        float margin = 0.02f;
    };

    glm::vec3 space{0.0f};         // the room inside one slot
    std::vector<glm::vec3> places; // each slot's local position, bottom level first, left to right

    static SlotGrid For(const glm::vec3& pieceSize, const Rules& rules);
    // The point in front of the piece where customers and staff stand to use it (pieces face -z).
    static Transform& AddStandingPoint(GameObject& piece, const char* name, float pieceDepth, float distance);
};

} // namespace qm
