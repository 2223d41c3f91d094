/*
 * Turns the catalog's template names into pooled item templates and hands out items made from
 * them. Registration picks a look by name and stores a builder that puts the renderer, collider,
 * card parts and Product on an object. Taking an item asks the scene's pool for that template and
 * then gives the item its product record, so templates must be registered before items are taken.
 */
#include "game/shelves/ProductTemplates.hpp"

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardPack.hpp"
#include "game/core/Layers.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <set>
#include <string>

namespace qm {

namespace {

// The texture pointer refers to string literals, so copies of a look stay valid in the registered
// builders.
struct ItemLook {
    const char* texture;
    glm::vec3 holdPosition;
    glm::vec3 holdRotation;
};

// Packs and cards are held upright close to the eye; boxed goods a little lower and further.
ItemLook LookOf(const std::string& templateName) {
    if (templateName == "CardPack") {
        return {"pack", {0.0f, 0.12f, 0.1f}, {0.0f, 0.0f, 0.0f}};
    }
    if (templateName == "Card") {
        return {"", {0.0f, 0.14f, 0.15f}, {0.0f, 0.0f, 0.0f}};
    }
    if (templateName == "BundleBox") {
        return {"", {0.0f, 0.08f, 0.05f}, {0.0f, 0.0f, 0.0f}};
    }
    return {"", {0.0f, 0.06f, 0.0f}, {0.0f, 0.0f, 0.0f}};
}

// The 0.1 box sizes are only a start: Product::SetProductSO replaces both with the product's own
// size. Product::Awake looks up the renderer and collider with GetComponent, so they are added
// before Product.
void BuildItem(GameObject& item, const std::string& templateName, const ItemLook& look) {
    item.SetLayer(Layers::Product);
    auto& renderer = item.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.1f));
    renderer.SetTexture(look.texture);
    item.AddComponent<BoxCollider>(glm::vec3(0.1f));
    // The card parts come before the product, which dresses them when it is given its record.
    if (templateName == "Card") {
        item.AddComponent<Card>();
    } else if (templateName == "CardPack") {
        item.AddComponent<CardPack>();
    } else if (templateName == "BundleBox") {
        item.AddComponent<BundleBox>();
    }
    item.AddComponent<Product>().SetHoldPose(look.holdPosition, look.holdRotation);
}

} // namespace

void RegisterProductTemplates(Scene& scene, const Catalog& catalog) {
    // Products may share a template name; the set makes each name register once, so three products
    // named "Card" give one template.
    std::set<std::string> names;
    for (const ProductSO& product : catalog.productList) {
        names.insert(product.product);
    }
    for (const std::string& name : names) {
        const ItemLook look = LookOf(name);
        // The name and look are captured by value because both locals are gone by the time a later
        // Take needs the builder.
        scene.Templates().Register(name, [name, look](GameObject& item) { BuildItem(item, name, look); });
    }
}

Product* TakeProductItem(Scene& scene, const ProductSO& product, Transform& parent) {
    GameObject* object = scene.Pool().Take(product.product, parent);
    if (object == nullptr) {
        return nullptr;
    }
    Product* item = object->GetComponent<Product>();
    if (item == nullptr) {
        // An object without a Product goes back to the pool, so the failed call does not leave it
        // in the scene.
        scene.Pool().Give(*object);
        return nullptr;
    }
    // Done on every take, since a reused item may still carry another product's size and colour.
    // The item keeps the record's address, so the record must outlive that use.
    item->SetProductSO(product);
    return item;
}

} // namespace qm
