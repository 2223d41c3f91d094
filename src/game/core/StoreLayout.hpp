#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace qm {

// The authored store: floors, walls, the door, the named points and the furniture a new game
// starts with, in metres with y up (the street lies toward +z). Plans are 2-D in x and z.
struct StoreLayout {
    enum class AreaKind { Sales, Storage };
    enum class WallKind { Wall, Storage, Glass };

    struct Area {
        std::string name;
        AreaKind kind = AreaKind::Sales;
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        int section = -1;        // opened by this store section; -1: always open
        int storageSection = -1; // opened by this storage section
    };
    struct Wall {
        std::string name;
        WallKind kind = WallKind::Wall;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        int removedBySection = -1;
        int removedByStorageSection = -1;
    };
    struct DefaultFurniture {
        int furnitureID = -1;
        glm::vec3 pos{0.0f};
        float yaw = 0.0f; // degrees about y
        bool display = false;
        bool storage = false;
    };
    struct Points {
        glm::vec3 playerSpawn{0.0f};
        float playerSpawnYaw = 0.0f;
        glm::vec3 deliveryPoint{0.0f};
        glm::vec3 doorInside{0.0f};
        glm::vec3 doorOutside{0.0f};
        glm::vec3 exitPoint{0.0f};
        std::vector<glm::vec3> customerEntryPoints;
        glm::vec3 storeNameSign{0.0f};
        glm::vec3 storeStatusSign{0.0f};
    };

    float ceilingHeight = 3.0f;
    float wallThickness = 0.2f;
    std::map<std::string, glm::vec3> colors;
    std::vector<Area> areas;
    glm::vec2 streetMin{0.0f};
    glm::vec2 streetMax{0.0f};
    float sidewalkDepth = 3.0f;
    std::vector<Wall> walls;
    glm::vec2 doorFrom{0.0f};
    glm::vec2 doorTo{0.0f};
    Points points;
    std::vector<DefaultFurniture> defaultFurniture;
    // Tuning values of the store's managers and world objects, by component then name.
    std::map<std::string, std::map<std::string, std::vector<float>>> tuning;

    // A tuning number, or the fallback when the store does not set it.
    float Tuning(const std::string& component, const std::string& name, float fallback) const;
    glm::vec3 TuningVec3(const std::string& component, const std::string& name, glm::vec3 fallback) const;
    // Pairs of numbers ([[t, v], ...]) flattened: t0, v0, t1, v1, ...
    std::vector<float> TuningList(const std::string& component, const std::string& name) const;
    glm::vec3 Color(const std::string& name) const;
};

} // namespace qm
