/*
 * Exercises a camera's rays from screen points, the way back from world points to pixels, its view
 * matrix, the limits on its settings and the choice of a scene's main camera. Each test gets a
 * fresh scene with one camera and aims it by placing its object. Pixels count from the top left
 * with y down, while the world has y up and an unturned camera looks along -z.
 */
#include "platform/visual/Camera.hpp"

#include "platform/Scene.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
    // The scene comes first because the two references below are made from it, and members are
    // initialised in the order they stand.
    Scene scene;
    GameObject& eye = scene.CreateObject("Eye");
    Camera& camera = eye.AddComponent<Camera>();
};

TEST_F(CameraTest, CentreRayLooksAlongTheObjectsForward) {
    eye.GetTransform().SetPosition({1.0f, 1.6f, 2.0f});
    eye.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    const Ray ray = camera.ViewportCentreRay();
    ExpectNear(ray.origin, {1.0f, 1.6f, 2.0f});
    ExpectNear(ray.direction, eye.GetTransform().Forward());
    ExpectNear(camera.ScreenPointToRay(kScreen * 0.5f, kScreen).direction, ray.direction);
}

TEST_F(CameraTest, ScreenTopLeftRayPointsUpAndLeft) {
    camera.SetFieldOfView(90.0f);
    const Ray ray = camera.ScreenPointToRay({0.0f, 0.0f}, {100.0f, 100.0f});
    // A square 90° view: the corner lies one unit left and one up at one unit ahead.
    ExpectNear(ray.direction, glm::normalize(glm::vec3(-1.0f, 1.0f, -1.0f)));
}

TEST_F(CameraTest, WorldToScreenInvertsScreenPointToRay) {
    eye.GetTransform().SetPosition({0.5f, 1.6f, 3.0f});
    eye.GetTransform().SetLocalEulerAngles({-20.0f, 35.0f, 0.0f});
    const glm::vec2 pixel{200.0f, 600.0f};
    const Ray ray = camera.ScreenPointToRay(pixel, kScreen);
    const auto back = camera.WorldToScreenPoint(ray.At(4.0f), kScreen);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->pixel.x, pixel.x, 0.05f);
    EXPECT_NEAR(back->pixel.y, pixel.y, 0.05f);
    // One unit back along the ray lies behind the eye, so it must give no pixel rather than a
    // mirrored one.
    EXPECT_FALSE(camera.WorldToScreenPoint(ray.At(-1.0f), kScreen).has_value());
}

TEST_F(CameraTest, ViewIgnoresScaleAndProjectionKeepsValidPlanes) {
    eye.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    eye.GetTransform().SetLocalScale(glm::vec3(3.0f));
    // The point is five units ahead; had the scale of 3 reached the view, its depth would come out
    // as a third of that.
    const glm::vec4 ahead = camera.ViewMatrix() * glm::vec4(0.0f, 2.0f, -5.0f, 1.0f);
    ExpectNear(glm::vec3(ahead), {0.0f, 0.0f, -5.0f});
    // Near is put beyond far on purpose; the setter has to leave a usable pair.
    camera.SetClipPlanes(2.0f, 1.0f);
    EXPECT_GT(camera.FarClip(), camera.NearClip());
    camera.SetFieldOfView(500.0f);
    EXPECT_LT(camera.FieldOfView(), 180.0f);
}

TEST_F(CameraTest, MainSkipsInactiveCameras) {
    GameObject& second = scene.CreateObject("Second");
    Camera& other = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &camera);
    eye.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &other);
    scene.Destroy(second);
    scene.Tick(0.01f);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

} // namespace
} // namespace qm
