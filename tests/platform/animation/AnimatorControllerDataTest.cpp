/*
 * Turns JSON controller descriptions into AnimatorControllerData and checks the fields that come
 * out, the messages given for bad input, and the same rules applied to a controller built in code.
 * A call that fails returns a value that tests false and writes one message to the error string,
 * which begins with the path of the offending field. The kHands text serves two tests: one
 * inspects the parsed data, the other hands it to an Animator in a Scene and ticks it. The last
 * test goes through real files in the temporary directory, where the file's name comes before the
 * message.
 */
#include "platform/animation/AnimatorControllerData.hpp"

#include "platform/Scene.hpp"
#include "platform/animation/Animator.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace qm {
namespace {

using Json = nlohmann::json;

// "Idle" is the default though "Walk" is listed first, so a reader that took the first state would
// fail. "Walk" and "Idle" leave out "loop" to exercise its default. "Wave" names both a trigger
// and a state, which is allowed because the two are looked up separately.
const char* kHands = R"({
  "default": "Idle",
  "parameters": [ { "name": "Walking", "type": "bool" },
                  { "name": "Sway", "type": "float", "default": 0.5 },
                  { "name": "Stance", "type": "int", "default": 2 },
                  { "name": "Wave", "type": "trigger" } ],
  "states": [ { "name": "Walk", "length": 0.8 },
              { "name": "Idle", "length": 2.0 },
              { "name": "Wave", "length": 0.5, "loop": false, "speed": 2, "next": "Idle" } ],
  "transitions": [
    { "from": "Idle", "to": "Walk", "duration": 0.2, "conditions": [ { "parameter": "Walking", "equals": true } ] },
    { "from": "Walk", "to": "Idle", "exitTime": 1, "conditions": [ { "parameter": "Walking", "equals": false } ] },
    { "anyState": true, "to": "Wave", "toSelf": true, "conditions": [ { "parameter": "Wave" },
                                                                   { "parameter": "Sway", "less": 1 },
                                                                   { "parameter": "Stance", "notEquals": 0 } ] }
  ]
})";

// The ASSERT checks come before each dereference or index that depends on them, so a failed parse
// ends the test with its message and does not read through an empty result.
TEST(AnimatorControllerDataTest, ReadsEveryFieldFromJson) {
    std::string error;
    auto data = AnimatorControllerData::FromJson(Json::parse(kHands), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->DefaultState(), "Idle");
    ASSERT_EQ(data->Parameters().size(), 4u);
    EXPECT_EQ(data->Parameters()[1].type, AnimatorParameterType::Float);
    EXPECT_FLOAT_EQ(data->Parameters()[1].defaultValue, 0.5f);
    const AnimatorState* wave = data->FindState("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->loop);
    EXPECT_FLOAT_EQ(wave->speed, 2.0f);
    EXPECT_EQ(wave->next, "Idle");
    EXPECT_TRUE(data->FindState("Walk")->loop) << "states loop unless told";
    ASSERT_EQ(data->Transitions().size(), 3u);
    const AnimatorTransition& back = data->Transitions()[1];
    EXPECT_EQ(back.from, "Walk");
    // The exit time is optional, so its presence must be asserted before it is read.
    ASSERT_TRUE(back.exitTime);
    EXPECT_FLOAT_EQ(*back.exitTime, 1.0f);
    // The parameter's declared type picks the condition's mode, and the expected bool is stored as
    // a number: "equals": false on a bool becomes BoolIs with the value 0.
    EXPECT_EQ(back.conditions[0].mode, AnimatorConditionMode::BoolIs);
    EXPECT_FLOAT_EQ(back.conditions[0].value, 0.0f);
    const AnimatorTransition& any = data->Transitions()[2];
    EXPECT_TRUE(any.fromAnyState);
    EXPECT_TRUE(any.toSelf);
    EXPECT_EQ(any.conditions[1].mode, AnimatorConditionMode::FloatLess);
    // "Stance" is an int, so "notEquals" becomes IntNotEquals. The "less" on the float "Sway" just
    // above becomes FloatLess in the same way.
    EXPECT_EQ(any.conditions[2].mode, AnimatorConditionMode::IntNotEquals);
    EXPECT_FLOAT_EQ(any.conditions[2].value, 0.0f);
}

// Setting the trigger is enough to enter "Wave", because the other two conditions already hold
// from the defaults in the JSON: Sway 0.5 is less than 1 and Stance 2 is not 0.
TEST(AnimatorControllerDataTest, LoadedControllerDrivesAnAnimator) {
    std::string error;
    auto data = AnimatorControllerData::FromJson(Json::parse(kHands), error);
    ASSERT_TRUE(data) << error;
    Scene scene;
    Animator& hands = scene.CreateObject("Hands").AddComponent<Animator>(*data);
    scene.BeginPlay();
    EXPECT_EQ(hands.GetInt("Stance"), 2);
    hands.SetTrigger("Wave");
    // At double speed this frame plays 0.25 s of the 0.5 s clip, so "Wave" is entered and still
    // running.
    scene.Tick(0.125f);
    EXPECT_EQ(hands.CurrentState(), "Wave");
    scene.Tick(0.25f); // a 0.5 s clip at double speed is over after 0.25 s
    EXPECT_EQ(hands.CurrentState(), "Idle");
}

// One controller text and the complete message expected for it. The message is compared whole, so
// a change of wording in the loader has to be repeated here.
struct BadCase {
    const char* json;
    const char* error;
};

TEST(AnimatorControllerDataTest, RefusesABadControllerNamingTheField) {
    // A text holds a single mistake and is otherwise valid, so the message does not depend on
    // which check runs first. Indexes in the paths count from zero: the second state named "A" is
    // reported as states[1]. The case with "next" on state "A" relies on the default, since a
    // state without "loop" counts as looping.
    const BadCase cases[] = {
        {R"([])", "controller: must be an object"},
        {R"({"states": [{"name": "A", "length": 1}], "speed": 2})", "speed: unknown field"},
        {R"({"states": []})", "states: a controller needs at least one state"},
        {R"({"states": [{"name": "A"}]})", "states[0].length: missing"},
        {R"({"states": [{"name": "A", "length": -1}]})",
         "states[0].length: must be a number of seconds, at least 0"},
        {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
         "states[1].name: 'A' is declared twice"},
        {R"({"states": [{"name": "A", "length": 1, "loop": false, "next": "B"}]})",
         "states[0].next: no state 'B'"},
        {R"({"states": [{"name": "A", "length": 1, "next": "A"}]})",
         "states[0].next: a looping state never ends, so it has no next state"},
        {R"({"default": "B", "states": [{"name": "A", "length": 1}]})", "default: no state 'B'"},
        {R"({"parameters": [{"name": "P", "type": "string"}], "states": [{"name": "A", "length": 1}]})",
         "parameters[0].type: 'string' is not trigger, bool, int or float"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0].to: no state 'B'"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A"}]})",
         "transitions[0].from: missing"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "anyState": true, "to": "A"}]})",
         "transitions[0].from: a transition from any state names no source"},
        {R"({"states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Go"}]}]})",
         "transitions[0].conditions[0].parameter: no parameter 'Go'"},
        {R"({"parameters": [{"name": "F", "type": "float"}], "states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "equals": 1}]}]})",
         "transitions[0].conditions[0]: a float condition takes \"greater\" alone"},
        {R"({"parameters": [{"name": "I", "type": "int"}], "states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "I", "equals": 1.5}]}]})",
         "transitions[0].conditions[0].equals: must be a whole number"},
    };
    for (const BadCase& c : cases) {
        // Adds the JSON text to a failure message, as the cases share the same lines of checking
        // code.
        SCOPED_TRACE(c.json);
        // A new string for every case, so a message left by an earlier one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(AnimatorControllerData::FromJson(Json::parse(c.json), error));
        EXPECT_EQ(error, c.error);
    }
}

// Validate returns its message directly, and an empty string means that no mistake was found. No
// default state is named here, and the controller with its single state still passes.
TEST(AnimatorControllerDataTest, ValidateFindsMistakesInABuiltController) {
    AnimatorControllerData data;
    data.AddBool("Walking").AddState({"Idle", 1.0f});
    EXPECT_EQ(data.Validate(), "");
    // The builder accepts the wrong kind of condition without complaint, and the mismatch shows up
    // when Validate runs. Its path has the same form as for JSON input, here the first condition
    // of the first transition.
    data.AddTransition("Idle", "Idle").When(AnimatorCondition::Trigger("Walking"));
    EXPECT_EQ(data.Validate(), "transitions[0].conditions[0].parameter: 'Walking' is a bool, not a trigger");
}

// Three ways for a file to fail: text that parses but breaks a rule, text cut off in the middle,
// and a file that was not written. The message carries the bare file name without its directory,
// so the expected text does not depend on where the temporary directory lies.
TEST(AnimatorControllerDataTest, LoadFileNamesTheFileInItsProblem) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qm-animator-test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that is destroyed at the end of the statement, which flushes and
    // closes the file before LoadFile opens it.
    std::ofstream(dir / "bad.json") << R"({"states": [{"name": "A"}]})";
    std::ofstream(dir / "broken.json") << R"({"states": [)";
    std::string error;
    EXPECT_FALSE(AnimatorControllerData::LoadFile(dir / "bad.json", error));
    EXPECT_EQ(error, "bad.json: states[0].length: missing");
    EXPECT_FALSE(AnimatorControllerData::LoadFile(dir / "broken.json", error));
    EXPECT_EQ(error, "broken.json: not valid JSON");
    EXPECT_FALSE(AnimatorControllerData::LoadFile(dir / "absent.json", error));
    EXPECT_EQ(error, "absent.json: file missing or unreadable");
    // EXPECT checks do not end the test, so this cleanup is reached even when one of them fails.
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qm
