/*
 * Fills a scene with mesh and text components, builds the render list from the scene's visual
 * registry and checks what lands where. Opaque meshes, translucent ones, outlines and texts are
 * kept in separate lists, and meshes that can be drawn together share a batch with one instance
 * for each. A test must finish changing its objects before it calls Build, since the checks read
 * what that call gathered.
 */
#include "platform/visual/RenderList.hpp"

#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/VisualRegistry.hpp"
#include "platform/visual/WorldText.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct RenderListTest : ::testing::Test {
    Scene scene;
    RenderList list;

    // The colour has full alpha, so an item counts as opaque until the test changes it through the
    // returned reference.
    MeshRenderer& Add(MeshShape shape, glm::vec3 size, glm::vec3 position = glm::vec3(0.0f)) {
        GameObject& object = scene.CreateObject("Item");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(shape, size, glm::vec4(0.2f, 0.4f, 0.9f, 1.0f));
    }
    void Build(glm::vec3 viewer = glm::vec3(0.0f)) { list.Build(VisualRegistry::Of(scene), viewer); }
};

TEST_F(RenderListTest, ManyIdenticalItemsAreOneBatch) {
    for (int i = 0; i < 500; ++i) {
        Add(MeshShape::Box, {0.07f, 0.115f, 0.015f}, {0.1f * static_cast<float>(i), 1.0f, 0.0f});
    }
    Build();
    // The items differ only in position, which goes into the instance and must not split the
    // batch.
    ASSERT_EQ(list.Opaque().size(), 1u);
    EXPECT_EQ(list.Opaque()[0].instances.size(), 500u);
    EXPECT_EQ(list.BatchCount(), 1u);
}

TEST_F(RenderListTest, StretchedShapesOfAnySizeBatchButBuiltShapesSplitBySize) {
    Add(MeshShape::Box, {1.0f, 1.0f, 1.0f});
    Add(MeshShape::Box, {0.2f, 3.0f, 0.5f});
    Add(MeshShape::Shelf, {1.2f, 1.8f, 0.45f});
    Add(MeshShape::Shelf, {1.2f, 1.8f, 0.45f});
    Add(MeshShape::Shelf, {0.8f, 1.8f, 0.45f});
    MeshRenderer& textured = Add(MeshShape::Box, {1.0f, 1.0f, 1.0f});
    textured.SetTexture("cardboard");
    Build();
    // The four batches are the two plain boxes, the two equal shelves, the smaller shelf and the
    // textured box: 2 + 2 + 1 + 1 = 6 instances.
    ASSERT_EQ(list.Opaque().size(), 4u);
    EXPECT_EQ(list.Opaque()[0].instances.size(), 2u); // both boxes
    EXPECT_EQ(list.Opaque()[1].instances.size(), 2u); // the two equal shelves
    EXPECT_EQ(list.InstanceCount(), 6u);
}

TEST_F(RenderListTest, StretchedShapesCarryTheirSizeInTheModelMatrix) {
    MeshRenderer& box = Add(MeshShape::Box, {2.0f, 3.0f, 4.0f}, {1.0f, 0.0f, 0.0f});
    box.SetOffset({0.0f, 1.5f, 0.0f});
    Build();
    const glm::mat4& model = list.Opaque()[0].instances[0].model;
    // The unit corner 0.5 is scaled by 2, 3 and 4 to (1, 1.5, 2); the offset lifts y to 3 and the
    // position moves x to 2.
    const glm::vec4 corner = model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(corner.x, 2.0f);
    EXPECT_FLOAT_EQ(corner.y, 3.0f);
    EXPECT_FLOAT_EQ(corner.z, 2.0f);
}

TEST_F(RenderListTest, HiddenAndInactiveObjectsAreLeftOut) {
    // Each of the three spheres is left out for its own reason: hidden itself, its object
    // inactive, its component disabled.
    Add(MeshShape::Sphere, glm::vec3(1.0f)).SetVisible(false);
    MeshRenderer& off = Add(MeshShape::Sphere, glm::vec3(1.0f));
    off.Object().SetActive(false);
    MeshRenderer& disabled = Add(MeshShape::Sphere, glm::vec3(1.0f));
    disabled.SetEnabled(false);
    Build();
    EXPECT_EQ(list.BatchCount(), 0u);
}

TEST_F(RenderListTest, OutlinedObjectsAreDrawnAndOutlinedInTheirColour) {
    MeshRenderer& looked = Add(MeshShape::Cylinder, glm::vec3(1.0f));
    Add(MeshShape::Cylinder, glm::vec3(1.0f));
    looked.SetOutline(true, {1.0f, 1.0f, 0.0f, 1.0f});
    Build();
    ASSERT_EQ(list.Outlines().size(), 1u);
    ASSERT_EQ(list.Outlines()[0].instances.size(), 1u);
    EXPECT_EQ(list.Outlines()[0].instances[0].color, glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
    // The outline is an extra entry: the outlined cylinder also stays in the opaque batch beside
    // the other one.
    EXPECT_EQ(list.Opaque()[0].instances.size(), 2u);
}

TEST_F(RenderListTest, PreviewsAndGlassAreTranslucentFarthestFirst) {
    MeshRenderer& nearGlass = Add(MeshShape::Box, glm::vec3(1.0f), {0.0f, 0.0f, -2.0f});
    nearGlass.SetColor({0.7f, 0.9f, 1.0f, 0.3f});
    MeshRenderer& farGlass = Add(MeshShape::Box, glm::vec3(1.0f), {0.0f, 0.0f, -9.0f});
    farGlass.SetColor({0.7f, 0.9f, 1.0f, 0.3f});
    MeshRenderer& preview = Add(MeshShape::Shelf, {1.2f, 1.8f, 0.45f}, {0.0f, 0.0f, -5.0f});
    preview.SetPreview(PreviewTint::Invalid);
    preview.SetOutline(true); // a preview is never outlined
    Build();
    EXPECT_TRUE(list.Opaque().empty());
    EXPECT_TRUE(list.Outlines().empty());
    // Both panes share one batch and the shelf has its own, so the shelf at 5 units is listed
    // after the pane at 2 units; the distance order holds inside a batch.
    ASSERT_EQ(list.Translucent().size(), 2u);
    EXPECT_FLOAT_EQ(list.Translucent()[0].instances[0].model[3].z, -9.0f);
    EXPECT_FLOAT_EQ(list.Translucent()[0].instances[1].model[3].z, -2.0f);
    EXPECT_EQ(list.Translucent()[1].instances[0].color, MeshRenderer::kPreviewInvalidColor);
}

TEST_F(RenderListTest, DestroyedObjectsLeaveTheList) {
    MeshRenderer& box = Add(MeshShape::Box, glm::vec3(1.0f));
    scene.Destroy(box.Object());
    scene.Tick(0.01f);
    Build();
    EXPECT_EQ(list.BatchCount(), 0u);
}

TEST_F(RenderListTest, TextsWithContentAreListedFarthestFirst) {
    GameObject& a = scene.CreateObject("Near");
    a.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    WorldText& nearText = a.AddComponent<WorldText>("$2.00", 0.03f);
    GameObject& b = scene.CreateObject("Far");
    b.GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    WorldText& farText = b.AddComponent<WorldText>("Open", 0.2f);
    scene.CreateObject("Empty").AddComponent<WorldText>("", 0.1f);
    Build();
    ASSERT_EQ(list.Texts().size(), 2u);
    // Texts are listed as pointers to the components themselves, so the list must not be read
    // after they are gone.
    EXPECT_EQ(list.Texts()[0], &farText);
    EXPECT_EQ(list.Texts()[1], &nearText);
}

} // namespace
} // namespace qm
