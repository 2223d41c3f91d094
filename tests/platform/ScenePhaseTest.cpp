#include "platform/Scene.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The scene visits a component in a per-frame phase only when its type implements that phase.
// Whatever happens during a pass, the visits must be those of a walk over every component in
// creation order: these cases change the scene from inside a pass and check each frame's calls.

namespace qm {
namespace {

// Appends "<name><mark>" to one shared log: F fixed step, U update, L late update, + enable,
// - disable, ! start, ~ destroy.
class Ticker : public Component {
public:
    Ticker(std::string& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> onUpdate;

protected:
    void OnEnable() override { Note('+'); }
    void Start() override { Note('!'); }
    void FixedUpdate(float) override { Note('F'); }
    void Update(float) override {
        Note('U');
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate(float) override { Note('L'); }
    void OnDisable() override { Note('-'); }
    void OnDestroy() override { Note('~'); }

private:
    void Note(char mark) { log_ += (log_.empty() ? "" : " ") + name_ + mark; }
    std::string& log_;
    std::string name_;
};

// Only a late update, so it leaves the other two lists but must stay in this one.
class LateOnly : public Component {
public:
    LateOnly(std::string& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void LateUpdate(float) override { log_ += " " + name_ + "L"; }

private:
    std::string& log_;
    std::string name_;
};

// Nothing per frame at all: an item on a shelf.
class Inert : public Component {};

// Objects a, b (a pooled template instance) and c, built in that order, each with an inert
// component first; b also carries B, a late-only component.
struct Store {
    std::string log; // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    GameObject* off = nullptr;
    int frame = 0;

    Store() {
        scene.GetTime().fixedDeltaTime = 0.02f;
        scene.Templates().Register("b", [this](GameObject& o) {
            o.AddComponent<Inert>();
            o.AddComponent<Ticker>(log, "b");
            o.AddComponent<LateOnly>(log, "B");
        });
        a = &Make("a");
        b = scene.Pool().Take("b", glm::vec3(0), glm::quat(1, 0, 0, 0));
        c = &Make("c");
        off = &scene.CreateObject("off");
        off->SetActive(false);
    }

    GameObject& Make(const std::string& name) {
        GameObject& o = scene.CreateObject(name);
        o.AddComponent<Inert>();
        o.AddComponent<Ticker>(log, name);
        return o;
    }

    Ticker& Of(GameObject& o) { return *o.GetComponent<Ticker>(); }

    std::string Frame() {
        log.clear();
        ++frame;
        scene.Tick(0.02f);
        return log;
    }
};

struct PhaseCase {
    const char* name;
    std::function<void(Store&)> before; // after the objects are built
    bool beforePlay;                    // whether `before` runs before the scene starts
    std::function<void(Store&)> during; // inside a's Update, on frames 1 and 2
    const char* frame1;
    const char* frame2;
};

void PrintTo(const PhaseCase& tc, std::ostream* os) {
    *os << tc.name;
}

class ScenePhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(ScenePhaseTest, VisitsFollowCreationOrderThroughChangesMadeMidPass) {
    const PhaseCase& tc = GetParam();
    Store store;
    if (tc.before && tc.beforePlay) {
        tc.before(store);
    }
    store.scene.BeginPlay();
    if (tc.before && !tc.beforePlay) {
        tc.before(store);
    }
    store.Of(*store.a).onUpdate = [&] { tc.during(store); };
    EXPECT_EQ(store.Frame(), tc.frame1);
    EXPECT_EQ(store.Frame(), tc.frame2);
}

const PhaseCase kPhaseCases[] = {
    {"untouched", nullptr, false, [](Store&) {}, "aF bF cF aU bU cU aL bL BL cL",
     "aF bF cF aU bU cU aL bL BL cL"},
    {"switched_off_and_on_mid_pass", [](Store& s) { s.Of(*s.c).SetEnabled(false); }, false,
     [](Store& s) {
         if (s.frame == 1) {
             s.b->SetActive(false);
             s.Of(*s.c).SetEnabled(true);
         }
     },
     "aF bF aU b- c+ cU aL cL", "aF cF aU cU aL cL"},
    {"pooled_object_given_back_and_taken_again", nullptr, false,
     [](Store& s) {
         if (s.frame == 1) {
             s.scene.Pool().Give(*s.b);
         } else {
             ASSERT_EQ(s.scene.Pool().Take("b", glm::vec3(0), glm::quat(1, 0, 0, 0)), s.b);
         }
     },
     "aF bF cF aU b- cU aL cL", "aF cF aU b+ bU cU aL bL BL cL"},
    {"destroyed_and_made_mid_pass", nullptr, false,
     [](Store& s) {
         if (s.frame == 1) {
             s.scene.Destroy(*s.b);
             s.Make("d");
         }
     },
     "aF bF cF aU d+ bU cU aL bL BL cL b- b~", "d! aF cF dF aU cU dU aL cL dL"},
    {"moved_under_a_switched_off_parent_and_back", nullptr, false,
     [](Store& s) { s.c->GetTransform().SetParent(s.frame == 1 ? &s.off->GetTransform() : nullptr, false); },
     "aF bF cF aU bU aL bL BL", "aF bF aU bU cU aL bL BL cL"},
    {"switched_on_before_it_ever_started", [](Store& s) { s.Of(*s.c).SetEnabled(false); }, true,
     [](Store& s) {
         if (s.frame == 1) {
             s.Of(*s.c).SetEnabled(true);
         }
     },
     "aF bF aU c+ bU aL bL BL", "c! aF bF cF aU bU cU aL bL BL cL"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScenePhaseTest, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
