#pragma once

namespace qm {

class Product;
class Scene;
class Transform;
struct Catalog;
struct ProductSO;

// Registers one item template for every template name the catalog's products use ("CardPack",
// "Product", "Card", "BundleBox"): an item on the Product layer with its look, its collider and
// its Product component. A name this code does not know still gets a plain item.
void RegisterProductTemplates(Scene& scene, const Catalog& catalog);

// An item of the product from the pool, at the parent's origin, looking like that product;
// nullptr when no template carries the product's name.
Product* TakeProductItem(Scene& scene, const ProductSO& product, Transform& parent);

} // namespace qm
