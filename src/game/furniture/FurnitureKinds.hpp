#pragma once

#include "game/furniture/Furniture.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm {

class GameObject;
class Scene;
struct FurnitureSO;

// What the template of one kind of furniture (named by FurnitureSO::furniture, e.g.
// "CheckoutTable") carries beyond its plain body: the Furniture class on it and the parts that
// other systems add (a display's slots, a rack's slots, a counter's screen). Systems register
// here before the first piece of their kind is made; a kind nobody registered is plain furniture.
class FurnitureKinds {
public:
    using MakeFurniture = std::function<Furniture&(GameObject& piece, const Furniture::Settings& settings,
                                                   const FurnitureSO& so)>;
    using MakePart = std::function<void(GameObject& piece, const FurnitureSO& so)>;

    // The scene's registry, made on first use.
    static FurnitureKinds& Of(Scene& scene);

    // Replaces the class of the kind.
    void SetFurnitureClass(const std::string& kind, MakeFurniture make);
    void AddPart(const std::string& kind, MakePart make);

    // nullptr when the kind keeps the class the templates choose.
    const MakeFurniture* FurnitureClass(const std::string& kind) const;
    void AddParts(GameObject& piece, const FurnitureSO& so) const;

private:
    std::map<std::string, MakeFurniture> classes_;
    std::map<std::string, std::vector<MakePart>> parts_;
};

} // namespace qm
