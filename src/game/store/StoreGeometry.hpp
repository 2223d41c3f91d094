#pragma once

#include "game/core/StoreLayout.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <map>
#include <vector>

namespace qm {

class GameObject;

// The built shell of the store: floors, walls, the street. It knows which dividing walls a
// store section or storage section takes away when it is opened.
class StoreGeometry : public Component, public SceneInstance<StoreGeometry> {
public:
    static constexpr const char* kFloorTexture = "wood_planks";
    static constexpr const char* kStorageFloorTexture = "concrete";
    static constexpr const char* kStreetTexture = "asphalt";

    explicit StoreGeometry(const StoreLayout& layout) : layout_(layout) {}

    const StoreLayout& Layout() const { return layout_; }
    // Builds every piece under this object; call once.
    void Build();

    // Takes away the walls that divide an opened section from the store (idempotent).
    void OpenSection(int sectionID);
    void OpenStorageSection(int storageSectionID);
    bool WallStands(const std::string& name) const;
    const std::vector<GameObject*>& Floors() const { return floors_; }
    const std::vector<GameObject*>& Walls() const { return walls_; }

private:
    GameObject& AddBlock(const std::string& name, glm::vec3 centre, glm::vec3 size, float yaw,
                         glm::vec4 color);
    void BuildFloors();
    void BuildWalls();
    void BuildStreet();
    void BuildDoorFrame();

    const StoreLayout& layout_;
    std::vector<GameObject*> floors_;
    std::vector<GameObject*> walls_;
    std::map<std::string, GameObject*> wallsByName_;
    std::multimap<int, GameObject*> sectionWalls_;
    std::multimap<int, GameObject*> storageSectionWalls_;
};

} // namespace qm
