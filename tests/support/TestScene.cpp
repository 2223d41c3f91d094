#include "support/TestScene.hpp"

#include "game/player/FirstPersonLook.hpp"
#include "game/player/PlayerController.hpp"
#include "game/scene/StoreScene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "support/TestCatalog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace qm::test {

TestScene::TestScene(Options options) : options_(std::move(options)) {
    if (options_.catalog == nullptr) {
        options_.catalog = &RealCatalog();
    }
    store_ = std::make_unique<MemorySaveStore>(options_.save, options_.recoveryMessage);
    Build();
}

TestScene::~TestScene() {
    toastSubscription_.Reset();
    scene_.reset();
}

void TestScene::Build() {
    scene_ = std::make_unique<Scene>(options_.seed);
    StoreSceneServices services{options_.catalog, store_.get()};
    if (options_.withStore && options_.catalog == &RealCatalog()) {
        services.layout = &RealLayout();
        if (options_.editLayout) {
            if (!layout_) {
                layout_ = std::make_unique<StoreLayout>(RealLayout());
                options_.editLayout(*layout_);
            }
            services.layout = layout_.get();
        }
    }
    BuildStoreScene(*scene_, services);
    // A screen of the reference size, so a pixel is a canvas unit.
    GetCanvas().SetScreenSize({1920.0f, 1080.0f});
    Input().SetScreenSize({1920.0f, 1080.0f});
    toastSubscription_ = NotificationController::Instance()->OnDisplayMessage.Subscribe(
        [this](const NotificationController::OnDisplayMessageEventArgs& e) { toasts_.push_back(e); });
}

TouchInput& TestScene::Input() {
    return *scene_->GetService<TouchInput>();
}
Canvas& TestScene::GetCanvas() {
    return *scene_->GetService<Canvas>();
}

void TestScene::Look(glm::vec3 eye, glm::vec3 target) {
    if (PlayerController* player = PlayerController::Instance()) {
        // The view is the player's own: stand the body under the eye and turn the camera rig.
        const glm::vec3 d = glm::normalize(target - eye);
        const float yaw = glm::degrees(std::atan2(-d.x, -d.z));
        const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
        player->SetPositionAndRotation(eye - player->PlayerVCam()->FollowOffset(), {pitch, yaw, 0.0f});
        return;
    }
    Camera* camera = Camera::Main(*scene_);
    if (camera == nullptr) {
        camera = &scene_->CreateObject("TestCamera").AddComponent<Camera>();
    }
    Transform& t = camera->GetTransform();
    t.SetPosition(eye);
    // Our objects look along -z.
    t.SetRotation(glm::quatLookAt(glm::normalize(target - eye), glm::vec3(0, 1, 0)));
}

void TestScene::TapCentre() {
    const glm::vec2 centre = Input().ScreenSize() * 0.5f;
    Input().Press(90, centre);
    Frame();
    Input().Release(90, centre);
    Frame();
}

std::string TestScene::WhyUnreachable(const Widget& widget) {
    if (!widget.ActiveInHierarchy()) {
        return "'" + widget.Name() + "' is not shown";
    }
    Canvas& canvas = GetCanvas();
    const glm::vec2 centre = widget.ScreenRect().Center();
    const glm::vec2 size = canvas.CanvasSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > size.x || centre.y > size.y) {
        return "'" + widget.Name() + "' lies off the screen";
    }
    const Widget* target = canvas.PointerTargetAt(centre);
    if (target == &widget) {
        return {};
    }
    return "a press on '" + widget.Name() + "' goes to " +
           (target == nullptr ? std::string("the world") : "'" + target->Name() + "'");
}

bool TestScene::Press(const Widget& widget) {
    const std::string why = WhyUnreachable(widget);
    EXPECT_EQ(why, "") << "pressing '" << widget.Name() << "'";
    const glm::vec2 point = GetCanvas().CanvasToScreen(widget.ScreenRect().Center());
    Input().Press(92, point);
    Frame();
    Input().Release(92, point);
    Frame();
    return why.empty();
}

void TestScene::HoldCentre(float seconds) {
    const glm::vec2 centre = Input().ScreenSize() * 0.5f;
    Input().Press(91, centre);
    RunFor(seconds);
    Input().Release(91, centre);
    Frame();
}

void TestScene::Frame(float seconds) {
    GetCanvas().DispatchTouches(Input());
    scene_->Tick(seconds);
    Input().BeginFrame();
}

void TestScene::RunFor(float seconds) {
    const double end = scene_->GetTime().unscaledTime + seconds;
    while (scene_->GetTime().unscaledTime + 1e-6 < end) {
        Frame();
    }
}

bool TestScene::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = scene_->GetTime().unscaledTime + limitSeconds;
    while (!done()) {
        if (scene_->GetTime().unscaledTime >= end) {
            return false;
        }
        Frame();
    }
    return true;
}

void TestScene::Restart() {
    scene_->Quit();
    toastSubscription_.Reset();
    scene_.reset();
    store_ = std::make_unique<MemorySaveStore>(store_->Committed());
    toasts_.clear();
    Build();
}

} // namespace qm::test
