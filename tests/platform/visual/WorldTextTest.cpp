/*
 * Checks how world text parses its size and colour markup and follows its object, and how scene
 * lighting keeps the sun's direction and strength within bounds.
 */
#include "platform/visual/WorldText.hpp"

#include "platform/Scene.hpp"
#include "platform/visual/SceneLighting.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(WorldTextTest, MarkupSizesAreCentimetresOrShareOfTheLine) {
    Scene scene;
    WorldText& text =
        scene.CreateObject("Tag").AddComponent<WorldText>("a<size=4>b</size><size=50%>c</size>", 0.1f);
    const auto& runs = text.Parsed().runs;
    ASSERT_EQ(runs.size(), 3u);
    // The line height of 0.1 m is 10 cm; the tag 4 is taken as centimetres, and 50% is half of 10.
    EXPECT_FLOAT_EQ(runs[0].fontSize, 10.0f);
    EXPECT_FLOAT_EQ(runs[1].fontSize, 4.0f);
    EXPECT_FLOAT_EQ(runs[2].fontSize, 5.0f);
    text.SetText("<color=red>x</color>\ny");
    EXPECT_EQ(text.Parsed().lineCount, 2);
    EXPECT_EQ(text.Parsed().runs[0].color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(WorldTextTest, AnchorFollowsTheObject) {
    Scene scene;
    GameObject& sign = scene.CreateObject("Sign");
    WorldText& text = sign.AddComponent<WorldText>("Open", 0.2f);
    text.SetOffset({0.0f, 0.5f, 0.0f});
    sign.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    EXPECT_EQ(text.WorldAnchor(), glm::vec3(2.0f, 1.5f, 0.0f));
}

TEST(SceneLightingTest, SunDirectionStaysUnitAndRefusesZero) {
    SceneLighting light;
    light.SetSunDirection({0.0f, -4.0f, 0.0f});
    EXPECT_EQ(light.SunDirection(), glm::vec3(0.0f, -1.0f, 0.0f));
    // A zero vector has no direction to normalise, so the last good one must stay.
    light.SetSunDirection(glm::vec3(0.0f));
    EXPECT_EQ(light.SunDirection(), glm::vec3(0.0f, -1.0f, 0.0f));
    // A negative strength must give no light, not negative light.
    light.SetSunIntensity(-2.0f);
    EXPECT_EQ(light.SunLight(), glm::vec3(0.0f));
}

} // namespace
} // namespace qm
