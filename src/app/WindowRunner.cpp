/*
 * Plays the store in a window, from opening the devices to the exit code. RunWindowed loads the
 * content, opens the window and the renderer, and lends them to a WindowRunner, which opens the
 * sound, builds the scene, starts any recording and then repeats Frame until it returns false.
 * Each frame gathers input into touches_, controls_ and canvas_, gives the recorder its copy,
 * ticks the scene and draws it. Sound comes before the scene, which is handed the mixer; recording
 * comes after it, because the header carries the scene's hash. Finish closes the recording, saves
 * and turns failures into the exit code.
 */
#include "app/WindowRunner.hpp"

#include "app/ControlKeys.hpp"
#include "app/FirstDayDriver.hpp"
#include "app/GameContent.hpp"
#include "app/KeyHintScreen.hpp"
#include "app/ScriptedInput.hpp"
#include "app/StoreHand.hpp"
#include "app/replay/ContentHash.hpp"
#include "app/replay/InputRecorder.hpp"
#include "autoplay/StateHash.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/feedback/SoundBank.hpp"
#include "game/player/InputScheme.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/MovementUI.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/store/SaveController.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/SceneLighting.hpp"
#include "render/ControlState.hpp"
#include "render/FrameRenderer.hpp"
#include "render/FrameTimes.hpp"
#include "render/GlHeaders.hpp"
#include "render/RenderWindow.hpp"
#include "render/Screenshot.hpp"
#include "render/SdlAudioDevice.hpp"
#include "render/SdlInput.hpp"
#include "render/VirtualFingers.hpp"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace qm {

namespace {

// Seconds in one fixed step of the scene, 50 to a second; FillStore is given the same step.
constexpr float kFixedStep = 1.0f / 50.0f;
// A scripted run ticks by this whatever the clock says: 60 frames pass the scene one second,
// however long they took to draw.
constexpr float kScriptedFrame = 1.0f / 60.0f;
// A stall ticks the scene by at most this: after a 0.4 second hitch the game moves on by 0.1 and
// the rest is dropped.
constexpr float kLongestFrame = 0.1f;
// Without vsync a played window is held to this pace, so it does not spin a core for nothing.
constexpr auto kShortestFrame = std::chrono::microseconds(1'000'000 / 120);

using Clock = std::chrono::steady_clock;

// Holds the options, catalog, layout, window and renderer by reference, so all five must outlive
// it.
class WindowRunner {
public:
    WindowRunner(const CommandLine& options, Catalog& catalog, const StoreLayout& layout,
                 RenderWindow& window, FrameRenderer& renderer)
        : options_(options), catalog_(catalog), layout_(layout), window_(window), renderer_(renderer),
          script_(window.Size()), scripted_(options.Scripted()) {
        if (!options.driveFirstDay.empty()) {
            driver_ = std::make_unique<FirstDayDriver>(options.driveFirstDay);
        }
    }

    int Run();

private:
    void OpenSound();
    void BuildScene();
    bool Frame(int index);
    void PollEvents();
    void NoteScrolls();
    void NoteMouseScheme();
    void FollowCamera();
    bool StartRecording();
    void NoteTextEdit(const SDL_Event& event);
    bool FinishRecording();
    bool Finished(int index) const;
    int Finish();

    const CommandLine& options_;
    Catalog& catalog_;
    const StoreLayout& layout_;
    RenderWindow& window_;
    FrameRenderer& renderer_;
    ScriptedInput script_;
    bool scripted_;

    std::unique_ptr<SdlAudioDevice> sound_;
    ClipLibrary clips_;
    std::unique_ptr<FileSaveStore> store_;
    bool resumed_ = false;
    Canvas canvas_;
    TouchInput touches_;
    ControlState controls_;
    ControlKeys keys_;
    SdlInput input_;
    VirtualFingers fingers_;
    SceneLighting light_;
    // Declared after the sound, clips, save store, canvas, touches and light it is given, so it is
    // destroyed before them even when nothing resets it first.
    std::unique_ptr<Scene> scene_;
    InputRecorder recorder_;
    std::unique_ptr<FirstDayDriver> driver_; // plays the first day through pushed SDL events

    // Borrowed from the scene; null when the scene has no loading screen, and then a benchmark
    // times from the first frame.
    const LoadingUI* loading_ = nullptr;
    FrameTimes times_;
    FrameCounters lastCounters_;
    // Set when the runner is made, so the first frame's measured time takes in opening the sound
    // and building the scene; the clamp in Frame cuts it to kLongestFrame.
    Clock::time_point last_ = Clock::now();
    float seconds_ = 0.0f;
    bool quit_ = false;
    // Empty until the first look, which differs from both true and false, so the first scheme is
    // printed too.
    std::optional<bool> mouseCaptured_;
    // Empty means no screenshot failed; Finish reads it to choose the message and the exit code.
    std::string screenshotError_;
};

// A missing device is not a failure: sound_ stays null, and the code that uses it checks for that.
void WindowRunner::OpenSound() {
    std::string error;
    sound_ = SdlAudioDevice::Open(error);
    if (sound_ == nullptr) {
        std::printf("quillmere: no sound device (%s); playing silently\n", error.c_str());
    }
    SoundBank::Build(catalog_.sounds, clips_, sound_ != nullptr);
}

void WindowRunner::BuildScene() {
    const std::string saveDir = options_.saveDir.empty() ? DefaultSaveDir() : options_.saveDir;
    store_ = std::make_unique<FileSaveStore>(saveDir);
    // Asked before the scene is built, so it tells what was on disk at the start; the key hint,
    // the printed line and the recording's header all go by it.
    resumed_ = store_->KeyExists(std::string(SaveController::PROGRESSION));
    scene_ = std::make_unique<Scene>(options_.seed);
    scene_->GetTime().fixedDeltaTime = kFixedStep;
    scene_->SetService<SceneLighting>(&light_);
    StoreSceneServices services{&catalog_, store_.get()};
    if (sound_ != nullptr) {
        services.audio = &sound_->Mixer();
        services.clips = &clips_;
    }
    services.canvas = &canvas_;
    services.input = &touches_;
    services.layout = &layout_;
    BuildStoreScene(*scene_, services);
    if (options_.StoreHanded()) {
        auto& hand =
            scene_->CreateObject("StoreHand").AddComponent<StoreHand>(options_.benchCustomers.value_or(0));
        // A benchmark with customers times a store that is already full of them.
        if (options_.benchCustomers) {
            // Done before the first frame, so the time it takes is in none of the benchmark's
            // frame times.
            hand.FillStore(kFixedStep);
        }
    }
    loading_ = scene_->FindComponent<LoadingUI>();
    if (!resumed_) {
        scene_->CreateObject("KeyHint").AddComponent<KeyHintScreen>(canvas_, controls_);
    }
    std::printf("%s in %s\n", resumed_ ? "resumed the store" : "opened a new store", saveDir.c_str());
}

void WindowRunner::PollEvents() {
    SDL_Event event;
    const glm::vec2 size = window_.Size();
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            // Quitting is just marked here: the other events are still drained, the frame is
            // ticked and drawn, and Finished then ends the run.
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                                     event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
            scene_->SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            if (recorder_.Recording()) {
                // The event's kind is Focus by default, so setting the flag is enough.
                InputRecording::Event focus;
                focus.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                recorder_.Note(focus);
            }
        }
        // A scripted run ignores the real mouse and keys so it plays the same every time.
        if (!scripted_) {
            if (recorder_.Recording()) {
                NoteTextEdit(event);
            }
            input_.Handle(event, touches_, canvas_, size, controls_);
        }
    }
}

// What SdlInput does to the focused text field with this event, for the recording; read before
// SdlInput handles it, while the focus is still the one the key meets.
void WindowRunner::NoteTextEdit(const SDL_Event& event) {
    using Kind = InputRecording::Event::Kind;
    InputRecording::Event edit;
    if (event.type == SDL_TEXTINPUT) {
        edit.kind = Kind::Text;
        edit.text = event.text.text;
        recorder_.Note(edit);
        return;
    }
    if (event.type != SDL_KEYDOWN || canvas_.FocusedInput() == nullptr) {
        return;
    }
    const SDL_Scancode code = event.key.keysym.scancode;
    // A held Backspace notes one deletion for each key repeat, while Enter and Escape count on the
    // first press alone.
    const bool first = event.key.repeat == 0;
    if (code == SDL_SCANCODE_BACKSPACE) {
        edit.kind = Kind::Backspace;
    } else if (first && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER)) {
        edit.kind = Kind::Submit;
    } else if (first && code == SDL_SCANCODE_ESCAPE) {
        edit.kind = Kind::Unfocus;
    } else {
        return;
    }
    recorder_.Note(edit);
}

// Each change of the mouse's scheme is printed, so a run played from outside can tell which
// one its events meet.
void WindowRunner::NoteMouseScheme() {
    const bool captured = input_.MouseCaptured();
    if (mouseCaptured_ != captured) {
        mouseCaptured_ = captured;
        std::printf("mouse %s\n", captured ? "captured: it looks, a click uses the crosshair's target"
                                           : "free: a click presses where it points");
        // Output to a pipe is usually held in a buffer; without the flush a program watching the
        // run could learn of the change much later.
        std::fflush(stdout);
    }
}

// The wheel's turns reach the canvas beside the touches; a replay puts them back the same way.
void WindowRunner::NoteScrolls() {
    // Runs after PollEvents, so in the recording a frame's scrolls follow its focus and text
    // events.
    for (const Scroll& scroll : touches_.Scrolls()) {
        InputRecording::Event event;
        event.kind = InputRecording::Event::Kind::Scroll;
        event.scroll = scroll;
        recorder_.Note(event);
    }
}

// True also when no recording was asked for; false means one was asked for and cannot be made, and
// Run then gives up before the first frame.
bool WindowRunner::StartRecording() {
    if (options_.record.empty()) {
        return true;
    }
    if (options_.StoreHanded()) {
        std::fprintf(stderr, "quillmere: cannot record a store the hand plays: it acts without input, so a "
                             "replay could not repeat it\n");
        return false;
    }
    InputRecording header;
    header.seed = options_.seed;
    header.width = static_cast<int>(window_.Size().x);
    header.height = static_cast<int>(window_.Size().y);
    header.contentHash = ContentHash(ContentDirOf(options_));
    header.resumed = resumed_;
    // Taken once the scene is built and before its first tick, the point where a replay has to
    // stand before it feeds any frame.
    header.startHash = StateHash(*scene_);
    std::string error;
    if (!recorder_.Start(options_.record, header, error)) {
        std::fprintf(stderr, "quillmere: cannot record: %s\n", error.c_str());
        return false;
    }
    return true;
}

// The hash the replay must end in, printed so the two runs can be compared by eye.
bool WindowRunner::FinishRecording() {
    // Nothing to finish is not a failure, so an unrecorded run keeps its exit code.
    if (!recorder_.Recording()) {
        return true;
    }
    const std::uint64_t hash = StateHash(*scene_);
    char buffer[17];
    std::printf("state hash %s\n", std::string(FormatStateHash(hash, buffer)).c_str());
    std::string error;
    if (!recorder_.Finish(hash, error)) {
        std::fprintf(stderr, "quillmere: the recording is incomplete: %s\n", error.c_str());
        return false;
    }
    std::printf("recorded to %s\n", options_.record.c_str());
    return true;
}

// Called between the tick and the draw, so the picture and the listener both use where the camera
// stands after this frame's movement.
void WindowRunner::FollowCamera() {
    Camera* camera = Camera::Main(*scene_);
    if (camera == nullptr) {
        return;
    }
    const glm::vec2 size = window_.Size();
    // A window without height would divide by zero, so it gets a square aspect; 1280 by 720 gives
    // about 1.78.
    camera->SetAspect(size.y > 0.0f ? size.x / size.y : 1.0f);
    if (sound_ != nullptr) {
        const Transform& eye = camera->GetTransform();
        sound_->Mixer().SetListener(eye.Position(), eye.Forward(), eye.Up());
    }
}

// The index is the number of frames already played, since Frame passes its own index plus one:
// with 3 frames asked for, the frame with index 2 is the last. The test comes at the end of a
// frame, so at least one is played.
bool WindowRunner::Finished(int index) const {
    if (quit_) {
        return true;
    }
    if (options_.frames && index >= *options_.frames) {
        return true;
    }
    // Counts timed frames, so those spent on the loading screen do not use up the benchmark.
    if (options_.benchFrames && static_cast<int>(times_.Count()) >= *options_.benchFrames) {
        return true;
    }
    // The small allowance keeps a sum of sixtieths that lands a hair short of the asked time from
    // costing one more frame.
    return options_.seconds && scene_->GetTime().time + 1e-6 >= *options_.seconds;
}

bool WindowRunner::Frame(int index) {
    const Clock::time_point start = Clock::now();
    const float measured = std::chrono::duration<float>(start - last_).count();
    last_ = start;
    const float dt = scripted_ ? kScriptedFrame : std::clamp(measured, 0.0f, kLongestFrame);
    seconds_ += dt;
    // Has to come before the driver and the polling: it empties the recorder's frame, and the
    // events noted later are added to that frame.
    if (recorder_.Recording()) {
        recorder_.BeginFrame(dt);
    }

    controls_.BeginFrame();
    touches_.BeginFrame();
    if (!scripted_) {
        // The mouse plays by what the screen shows as this frame begins: walking or a screen.
        input_.SetScreenScheme(InputScheme::ScreenTakesPointer(InteractionController::Instance(),
                                                               MovementUI::Instance(), canvas_),
                               touches_);
        NoteMouseScheme();
    }
    if (driver_ != nullptr) {
        // The driver goes before PollEvents, so the events it pushes are met in this same frame.
        driver_->BeforeEvents(*scene_, canvas_, window_.Size(), dt);
        quit_ |= driver_->Finished();
    }
    PollEvents();
    if (recorder_.Recording()) {
        NoteScrolls();
    }
    // Read again after polling, since the events just handled may have resized the window; the
    // canvas, the touches, the recording and the draw then share one size.
    const glm::vec2 size = window_.Size();
    canvas_.SetScreenSize(size);
    touches_.SetScreenSize(size);
    if (scripted_) {
        script_.Apply(index, touches_, controls_);
    } else {
        input_.EndFrame(dt, canvas_, controls_);
    }
    fingers_.Apply(controls_, canvas_, touches_);
    // From here on the game sees only these touches and controls: that is what a replay feeds.
    if (recorder_.Recording()) {
        recorder_.Input(size, touches_, controls_);
    }
    // These act on controls_ after the recorder took its copy, so the recording holds the controls
    // as they were before this step.
    keys_.ApplyMouseLook(controls_);
    keys_.ApplyLeave(controls_);
    canvas_.DispatchTouches(touches_);
    if (controls_.toggleFullscreen) {
        window_.ToggleFullscreen();
    }
    keys_.ApplyInteract(controls_);
    scene_->Tick(dt);
    if (recorder_.Recording()) {
        // After the tick, because a check describes the store and the player as this frame left
        // them.
        recorder_.EndFrame(*scene_);
    }
    FollowCamera();
    lastCounters_ = renderer_.Draw(*scene_, canvas_, {size, window_.DrawableSize(), dt, seconds_});
    if (driver_ != nullptr) {
        driver_->Drawn(window_.DrawableSize());
    }
    // A benchmark times the store, not the loading screen in front of it.
    if (options_.benchFrames && (loading_ == nullptr || !loading_->IsLoading())) {
        // Drawing calls return before the graphics card is done; waiting here puts its work into
        // the time. Swap and the pacing sleep come later and stay out of it.
        glFinish();
        times_.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The screenshot is taken before Swap, because OpenGL leaves the back buffer's contents
    // undefined afterwards.
    const bool last = Finished(index + 1);
    if (last && !options_.screenshot.empty() &&
        !Screenshot::Save(options_.screenshot, window_.DrawableSize(), screenshotError_)) {
        quit_ = true;
    }
    window_.Swap();
    if (!scripted_ && !window_.Vsync()) {
        // Waits until a moment counted from the frame's start, not for a set time: a frame that
        // took 3 ms sleeps about 5.3 ms, and one that took longer than 8.3 ms does not sleep.
        std::this_thread::sleep_until(start + kShortestFrame);
    }
    return !last;
}

int WindowRunner::Finish() {
    // Comes before Quit and the save, so the end hash is that of the store after its last recorded
    // frame.
    const bool recorded = FinishRecording();
    scene_->Quit();
    const bool saved = SaveController::Instance()->Save();
    if (options_.benchFrames) {
        std::printf(
            "frames %zu at %dx%d: median %.2f ms, 95th percentile %.2f ms; %d draw calls, %zu batches, "
            "%zu items, %zu texts a frame\n",
            times_.Count(), window_.DrawableSize().x, window_.DrawableSize().y, times_.Median(),
            times_.Percentile(0.95), lastCounters_.drawCalls, lastCounters_.batches, lastCounters_.instances,
            lastCounters_.texts);
        if (const StoreHand* hand = StoreHand::Instance()) {
            std::printf("%s\n", hand->Describe().c_str());
        }
    }
    // Each failure sets this to 1 and nothing sets it back, so all the messages are printed and
    // one failure is enough to fail the run.
    int code = 0;
    if (!screenshotError_.empty()) {
        std::fprintf(stderr, "quillmere: screenshot failed: %s\n", screenshotError_.c_str());
        code = 1;
    } else if (!options_.screenshot.empty()) {
        std::printf("screenshot written to %s\n", options_.screenshot.c_str());
    }
    if (!saved) {
        std::fprintf(stderr, "quillmere: the store could not be saved (the previous save is kept)\n");
        code = 1;
    }
    if (!recorded || (driver_ != nullptr && !driver_->Passed())) {
        code = 1;
    }
    // Objects go before the sound device and the canvas they use.
    scene_.reset();
    return code;
}

int WindowRunner::Run() {
    OpenSound();
    BuildScene();
    if (!StartRecording()) {
        // Leaves without Finish, so this path neither calls Save nor prints a benchmark.
        scene_.reset();
        return 1;
    }
    std::printf("window %s, %s; sound %s; font %s\n", window_.Describe().c_str(),
                renderer_.Quality().Describe().c_str(),
                sound_ != nullptr ? sound_->Describe().c_str() : "off",
                renderer_.Ui().Fonts().Describe().c_str());
    // The body is empty because Frame does the whole turn and its result says whether to go on.
    for (int index = 0; Frame(index); ++index) {
    }
    return Finish();
}

} // namespace

// Content that fails to load returns 1 and not kWindowUnavailable, so the caller does not try the
// same content again headless.
int RunWindowed(const CommandLine& options) {
    std::optional<GameContent> content = LoadGameContent(ContentDirOf(options));
    if (!content) {
        return 1;
    }
    RenderWindow::Config config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    // Waiting for the display would hold a scripted run to the screen's pace and hide the true
    // frame times.
    config.vsync = !options.Scripted();
    // Screenshots and benchmarks are fine in a window nobody sees.
    config.requireDisplay = !options.Scripted();
    std::string error;
    std::unique_ptr<RenderWindow> window = RenderWindow::Open(config, error);
    if (window == nullptr) {
        std::fprintf(stderr, "quillmere: no window could be opened (%s)\n", error.c_str());
        return kWindowUnavailable;
    }
    // Made after the window, whose OpenGL context Init needs, and so destroyed before it.
    FrameRenderer renderer;
    if (!renderer.Init(options.renderScale, error)) {
        std::fprintf(stderr, "quillmere: this graphics driver cannot draw the game (%s)\n", error.c_str());
        return kWindowUnavailable;
    }
    return WindowRunner(options, content->catalog, content->layout, *window, renderer).Run();
}

} // namespace qm
