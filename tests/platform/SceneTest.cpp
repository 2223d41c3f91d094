/*
 * Checks how a scene runs its objects: the order of component calls, activation through parents,
 * destruction at the end of the frame, fixed steps, pooling and seeded random numbers. The
 * life-cycle tests build objects, call BeginPlay and then Tick, while a recording component writes
 * each call to a log. Comparing the whole log makes a missing, extra or misplaced call fail.
 */
#include "platform/Scene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// Records every lifecycle call as "name.Phase".
class Recorder : public Component {
public:
    // Keeps a reference to the log, so the log must be declared before the scene: tearing the
    // scene down can still write to it.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Lets a test change the scene from inside a call. Both hooks are set after AddComponent
    // returns, and calling an empty std::function throws, hence the checks before each use.
    std::function<void()> onStart;
    std::function<void()> onDestroy;
    // Counted instead of logged, so that the logs compared after a Tick don't depend on how many
    // fixed steps fell due.
    int fixedSteps = 0;
    int resets = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) {
            onStart();
        }
    }
    void Update(float) override { Note("Update"); }
    void FixedUpdate(float) override { ++fixedSteps; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) {
            onDestroy();
        }
    }
    void OnPoolReset() override { ++resets; }

private:
    void Note(const char* phase) { log_.push_back(name_ + "." + phase); }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(SceneTest, ObjectsBuiltWithTheSceneWakeInOrderAndStartTogether) {
    std::vector<std::string> log;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(log, "a");
    scene.CreateObject("b").AddComponent<Recorder>(log, "b");
    // Awake and OnEnable have already run inside AddComponent, one object after the other; only
    // Start waits for BeginPlay.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    log.clear();
    scene.BeginPlay();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start"}));
    log.clear();
    scene.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST(SceneTest, ObjectMadeDuringPlayStartsBeforeItsFirstUpdate) {
    std::vector<std::string> log;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(log, "a");
    // Runs inside BeginPlay, while the scene is starting its objects. The new object must still
    // have its Start before the next round of updates begins.
    a.onStart = [&] { scene.CreateObject("late").AddComponent<Recorder>(log, "late"); };
    scene.BeginPlay();
    scene.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "late.Awake",
                                             "late.OnEnable", "late.Start", "a.Update", "late.Update"}));
}

TEST(SceneTest, InactiveObjectWakesOnlyWhenActivated) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    // Switched off before the child exists, so adding the component must not wake it.
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(log, "c");
    scene.BeginPlay();
    scene.Tick(0.01f);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    scene.Tick(0.01f);
    // The held-back Awake and OnEnable come first, then Start, all before the first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    log.clear();
    parent.SetActive(false);
    // No Tick in between: switching off takes effect at once.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST(SceneTest, WhetherAnObjectIsActiveFollowsEveryParentChangeAndSwitch) {
    Scene scene;
    GameObject& off = scene.CreateObject("off");
    GameObject& on = scene.CreateObject("on");
    GameObject& child = scene.CreateObject("child", &on.GetTransform());
    GameObject& grandchild = scene.CreateObject("grandchild", &child.GetTransform());
    off.SetActive(false);
    ASSERT_TRUE(grandchild.ActiveInHierarchy()); // asked once, so the answer is kept
    // The parent changes two levels above the grandchild, so the answer kept there has to be
    // dropped as well.
    child.GetTransform().SetParent(&off.GetTransform(), false);
    EXPECT_FALSE(grandchild.ActiveInHierarchy()) << "moved under a switched-off parent";
    off.SetActive(true);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());
    on.SetActive(false);
    EXPECT_TRUE(grandchild.ActiveInHierarchy()) << "no longer under the object switched off";
    child.GetTransform().SetParent(&on.GetTransform(), false);
    // The object called on is still switched off from before, so moving back under it makes the
    // grandchild inactive.
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
}

TEST(SceneTest, DestructionIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>(log, "p");
    scene.CreateObject("child", &parent.GetTransform()).AddComponent<Recorder>(log, "c");
    scene.BeginPlay();
    log.clear();
    // Destroy only marks the object, so the reference stays usable until the Tick. Lookup by id
    // hides it at once, yet it and its child still get this frame's Update before the parent, then
    // the child, is taken down.
    scene.Destroy(parent);
    EXPECT_EQ(scene.FindById(parent.Id()), nullptr); // marked for the end of the frame
    scene.Tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Update", "c.Update", "p.OnDisable", "p.OnDestroy",
                                             "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneTest, FixedStepsFollowScaledTimeWithACap) {
    std::vector<std::string> log;
    Scene scene;
    auto& r = scene.CreateObject("r").AddComponent<Recorder>(log, "r");
    scene.GetTime().fixedDeltaTime = 0.02f;
    scene.GetTime().maxFixedStepsPerTick = 4;
    scene.BeginPlay();
    scene.Tick(0.05f); // 2 steps, 0.01 left over
    EXPECT_EQ(r.fixedSteps, 2);
    scene.Tick(0.01f); // the remainder completes a third
    EXPECT_EQ(r.fixedSteps, 3);
    scene.GetTime().timeScale = 2.0f;
    // Two more steps of 0.02, which takes the count from 3 to 5. Only deltaTime follows the time
    // scale.
    scene.Tick(0.02f); // 0.04 of game time
    EXPECT_EQ(r.fixedSteps, 5);
    EXPECT_FLOAT_EQ(scene.GetTime().deltaTime, 0.04f);
    EXPECT_FLOAT_EQ(scene.GetTime().unscaledDeltaTime, 0.02f);
    scene.GetTime().timeScale = 1.0f;
    scene.Tick(0.25f); // 12 steps owed, only 4 run; the backlog is dropped
    EXPECT_EQ(r.fixedSteps, 9);
    // No time passes, so at most a leftover part of a step may complete. Had the backlog been
    // kept, up to four more steps would run and the count could reach 13.
    scene.Tick(0.0f);
    EXPECT_LE(r.fixedSteps, 10);
}

TEST(SceneTest, DestroyingAnotherObjectFromOnDestroyIsSafe) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    // This runs while the scene is already destroying a, and b must still be gone by the end of
    // the same Tick.
    a.AddComponent<Recorder>(log, "a").onDestroy = [&] { scene.Destroy(b); };
    b.AddComponent<Recorder>(log, "b");
    scene.BeginPlay();
    scene.Destroy(a);
    scene.Tick(0.01f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneTest, PoolReturnCancelsEverythingAimedAtTheObjectAndResetsIt) {
    std::vector<std::string> log;
    Scene scene;
    Recorder* made = nullptr;
    // Builds a new instance when the pool has none to hand out. The second Take below reuses the
    // first object, so the pointer kept here stays right.
    scene.Templates().Register("crate", [&](GameObject& o) {
        o.SetLayer(3);
        made = &o.AddComponent<Recorder>(log, "crate");
    });
    scene.BeginPlay();
    GameObject* crate = scene.Pool().Take("crate", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetTransform().Position(), glm::vec3(1, 2, 3));
    int lateCalls = 0;
    // Passing the crate as the last argument ties the call to it, which is what lets its return to
    // the pool cancel the call.
    scene.GetScheduler().DelayedCall(
        1.0f, [&] { ++lateCalls; }, crate);
    scene.GetScheduler().Move(crate->GetTransform(), glm::vec3(5, 5, 5), 1.0f);
    // Moves away from the template's layer 3, so the check below proves that Give restores it.
    crate->SetLayer(0);
    scene.Pool().Give(*crate);
    // If this counted, the object would be reset twice and could be handed out to two users at
    // once.
    scene.Pool().Give(*crate); // a second return is ignored
    EXPECT_EQ(made->resets, 1);
    EXPECT_EQ(crate->Layer(), 3);
    EXPECT_FALSE(crate->ActiveSelf());
    GameObject* again = scene.Pool().Take("crate", glm::vec3(0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(again, crate);
    // 100 ticks of 0.02 make 2 seconds, past the 1 second of both the delayed call and the move.
    // As the same object is in use again, anything not cancelled would show on it.
    for (int i = 0; i < 100; ++i) {
        scene.Tick(0.02f);
    }
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(again->GetTransform().Position(), glm::vec3(0));
}

TEST(SceneTest, DelayedPoolReturnSparesTheNextUse) {
    std::vector<std::string> log;
    Scene scene;
    scene.Templates().Register("coin", [&](GameObject& o) { o.AddComponent<Recorder>(log, "coin"); });
    scene.BeginPlay();
    GameObject* coin = scene.Pool().Take("coin", glm::vec3(0), glm::quat(1, 0, 0, 0));
    scene.Pool().Give(*coin, 0.5f);
    // The object comes back before its delayed return is due, so that pending return must lapse.
    // Otherwise it would take the object from its next user.
    scene.Pool().Give(*coin);
    GameObject* reused = scene.Pool().Take("coin", glm::vec3(0), glm::quat(1, 0, 0, 0));
    ASSERT_EQ(reused, coin);
    // One second in all, well past the 0.5 second delay.
    for (int i = 0; i < 50; ++i) {
        scene.Tick(0.02f);
    }
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(scene.Pool().LiveCount(), 1u);
}

TEST(SceneTest, SeededChanceRepeatsAndKeepsItsRanges) {
    // The same seed must give the same sequence. Both scenes draw an int and then a float in each
    // round, because one extra draw on either side would put them out of step.
    Scene a(42);
    Scene b(42);
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Rand().Range(0, 4);
        ASSERT_EQ(x, b.Rand().Range(0, 4));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 4);
        // The int range leaves out its upper bound, so 3 is the highest result and has to turn up;
        // the float range allows both ends. With a fixed seed the outcome is the same on each run.
        sawTop = sawTop || x == 3;
        const float f = a.Rand().Range(1.0f, 2.0f);
        ASSERT_EQ(f, b.Rand().Range(1.0f, 2.0f));
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawTop);
    // An empty range gives its lower bound, where a plain remainder by the width would divide by
    // zero.
    EXPECT_EQ(a.Rand().Range(5, 5), 5);
}

} // namespace
} // namespace qm
