#include "app/ReplayRunner.hpp"

#include "app/ControlKeys.hpp"
#include "app/GameContent.hpp"
#include "app/KeyHintScreen.hpp"
#include "app/replay/ContentHash.hpp"
#include "app/replay/ReplayCheck.hpp"
#include "app/replay/ReplayFile.hpp"
#include "autoplay/StateHash.hpp"
#include "game/player/InteractionController.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/store/SaveController.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/SceneLighting.hpp"

#include <cstdio>
#include <memory>

namespace qm {

namespace {

// The window's fixed physics step; the two must agree or nothing else will.
constexpr float kFixedStep = 1.0f / 50.0f;

std::string Hex(std::uint64_t hash) {
    char buffer[17];
    return std::string(FormatStateHash(hash, buffer));
}

// One played recording. Each frame does what WindowRunner::Frame does between reading the
// devices and drawing, in the same order; a change there needs the same change here.
class ReplayRunner {
public:
    ReplayRunner(const InputRecording& recording, const Catalog& catalog, const StoreLayout& layout,
                 SaveStore& store, const std::function<void(Scene&)>& afterFrame)
        : recording_(recording), catalog_(catalog), layout_(layout), store_(store), afterFrame_(afterFrame) {}

    ReplayOutcome Run();

private:
    void BuildScene();
    bool Frame(const InputRecording::Frame& frame);
    void Apply(const InputRecording::Event& event);
    void FollowCamera(glm::vec2 size);

    const InputRecording& recording_;
    const Catalog& catalog_;
    const StoreLayout& layout_;
    SaveStore& store_;
    const std::function<void(Scene&)>& afterFrame_;

    Canvas canvas_;
    TouchInput touches_;
    ControlState controls_;
    ControlKeys keys_;
    SceneLighting light_;
    std::unique_ptr<Scene> scene_;
    ReplayOutcome outcome_;
};

void ReplayRunner::BuildScene() {
    // The canvas and the touches take the window's size from the first frame on, as in the
    // window: the screens are built and started before it, at the canvas's own size.
    scene_ = std::make_unique<Scene>(recording_.seed);
    scene_->GetTime().fixedDeltaTime = kFixedStep;
    scene_->SetService<SceneLighting>(&light_);
    StoreSceneServices services{&catalog_, &store_};
    services.canvas = &canvas_;
    services.input = &touches_;
    services.layout = &layout_;
    BuildStoreScene(*scene_, services);
    if (!recording_.resumed) {
        scene_->CreateObject("KeyHint").AddComponent<KeyHintScreen>(canvas_, controls_);
    }
}

void ReplayRunner::Apply(const InputRecording::Event& event) {
    using Kind = InputRecording::Event::Kind;
    switch (event.kind) {
    case Kind::Focus:
        scene_->SetFocus(event.focused);
        break;
    case Kind::Text:
        canvas_.InsertText(event.text);
        break;
    case Kind::Backspace:
        canvas_.Backspace();
        break;
    case Kind::Submit:
        canvas_.Submit();
        break;
    case Kind::Unfocus:
        canvas_.SetFocus(nullptr);
        break;
    case Kind::Scroll:
        touches_.AddScroll(event.scroll);
        break;
    }
}

void ReplayRunner::FollowCamera(glm::vec2 size) {
    // The aspect decides where a screen point's ray goes, so it follows the window as there.
    if (Camera* camera = Camera::Main(*scene_)) {
        camera->SetAspect(size.y > 0.0f ? size.x / size.y : 1.0f);
    }
}

bool ReplayRunner::Frame(const InputRecording::Frame& frame) {
    controls_ = frame.controls;
    touches_.BeginFrame();
    for (const InputRecording::Event& event : frame.events) {
        Apply(event);
    }
    const glm::vec2 size(static_cast<float>(frame.width), static_cast<float>(frame.height));
    canvas_.SetScreenSize(size);
    touches_.SetScreenSize(size);
    for (const Touch& touch : frame.touches) {
        touches_.Push(touch);
    }
    // Every finger still down from the frames before is listed again; one that is not means
    // the file was edited or cut, and the game would see a finger the window never had.
    if (touches_.Touches().size() != frame.touches.size()) {
        outcome_.error = "frame " + std::to_string(outcome_.frames + 1) +
                         ": a finger from the frame before is missing from the recording";
        return false;
    }
    keys_.ApplyMouseLook(controls_);
    keys_.ApplyLeave(controls_);
    canvas_.DispatchTouches(touches_);
    keys_.ApplyInteract(controls_);
    scene_->Tick(frame.dt);
    FollowCamera(size);
    ++outcome_.frames;
    if (afterFrame_) {
        afterFrame_(*scene_);
    }
    if (frame.check && outcome_.divergedAt == 0) {
        const std::uint64_t now = ReplayCheck(*scene_);
        if (now != *frame.check) {
            outcome_.divergedAt = outcome_.frames;
            outcome_.divergedCheck = now;
            outcome_.recordedCheck = *frame.check;
        }
    }
    return true;
}

ReplayOutcome ReplayRunner::Run() {
    BuildScene();
    outcome_.startHash = StateHash(*scene_);
    if (outcome_.startHash != recording_.startHash) {
        // Another store than the recorded one: playing on would prove nothing, saving would
        // overwrite it with nonsense.
        scene_.reset();
        return outcome_;
    }
    for (const InputRecording::Frame& frame : recording_.frames) {
        if (!Frame(frame)) {
            break;
        }
    }
    outcome_.endHash = StateHash(*scene_);
    scene_->Quit();
    // A file that could not be played to its end leaves the save as it was.
    if (outcome_.error.empty()) {
        SaveController::Instance()->Save();
    }
    // Objects go before the canvas they use.
    scene_.reset();
    return outcome_;
}

// Says how the replay ended and gives its exit code.
int Report(const InputRecording& recording, const ReplayOutcome& outcome) {
    if (outcome.startHash != recording.startHash) {
        std::fprintf(stderr,
                     "replay: the store at the start (%s) is not the one recorded (%s); it was recorded from "
                     "%s\n",
                     Hex(outcome.startHash).c_str(), Hex(recording.startHash).c_str(),
                     recording.resumed ? "a saved store: pass --save-dir with a copy of that save"
                                       : "a new store: leave out --save-dir or give an empty folder");
        return 1;
    }
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "replay: %s\n", outcome.error.c_str());
        return 2;
    }
    std::printf("replayed %d frames\nstate hash %s\n", outcome.frames, Hex(outcome.endHash).c_str());
    if (outcome.divergedAt != 0) {
        std::fprintf(
            stderr, "replay: the store drifted from the recording at frame %d (check %s, recorded %s)\n",
            outcome.divergedAt, Hex(outcome.divergedCheck).c_str(), Hex(outcome.recordedCheck).c_str());
    }
    if (outcome.endHash != recording.endHash) {
        std::fprintf(stderr, "replay: the recording ended in state hash %s, the replay in %s\n",
                     Hex(recording.endHash).c_str(), Hex(outcome.endHash).c_str());
        return 1;
    }
    return outcome.divergedAt != 0 ? 1 : 0;
}

} // namespace

ReplayOutcome PlayRecording(const InputRecording& recording, const Catalog& catalog,
                            const StoreLayout& layout, SaveStore& store,
                            const std::function<void(Scene&)>& afterFrame) {
    return ReplayRunner(recording, catalog, layout, store, afterFrame).Run();
}

int RunReplay(const CommandLine& options) {
    ReplayReadResult read = ReadReplayFile(options.replay);
    if (!read.recording) {
        std::fprintf(stderr, "replay: %s\n", read.error.c_str());
        return 2;
    }
    const InputRecording& recording = *read.recording;
    const std::string contentDir = ContentDirOf(options);
    std::optional<GameContent> content = LoadGameContent(contentDir);
    if (!content) {
        return 1;
    }
    // Other content need not change what this input does (a product nobody touches), so the end
    // hash decides; the warning says why a replay that then drifts drifted.
    if (const std::uint64_t hash = ContentHash(contentDir); hash != recording.contentHash) {
        std::fprintf(stderr,
                     "replay: warning: it was recorded with other content (%s) than %s holds (%s); it may "
                     "not play back the same\n",
                     Hex(recording.contentHash).c_str(), contentDir.c_str(), Hex(hash).c_str());
    }
    // Without a folder the replay starts from a new store and leaves no save behind.
    std::unique_ptr<SaveStore> store;
    if (options.saveDir.empty()) {
        store = std::make_unique<MemorySaveStore>();
    } else {
        store = std::make_unique<FileSaveStore>(options.saveDir);
    }
    if (store->KeyExists(std::string(SaveController::PROGRESSION)) != recording.resumed) {
        std::fprintf(stderr, "replay: it was recorded from %s\n",
                     recording.resumed ? "a saved store: pass --save-dir with a copy of that save"
                                       : "a new store, but the save folder holds a store already");
        return 1;
    }
    return Report(recording, PlayRecording(recording, content->catalog, content->layout, *store));
}

} // namespace qm
