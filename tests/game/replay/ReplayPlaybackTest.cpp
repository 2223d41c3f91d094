#include "app/CommandLine.hpp"
#include "app/ReplayRunner.hpp"
#include "app/replay/ContentHash.hpp"
#include "app/replay/ReplayFile.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/furniture/FurnitureTesting.hpp"
#include "game/scene/StoreLayoutLoader.hpp"
#include "game/store/CatalogLoader.hpp"
#include "platform/MemorySaveStore.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

const std::string kWalk = std::string(QM_TEST_DATA_DIR) + "/replays/walk.qmr";

// The walk recorded in the window under a virtual screen (the scripted screenshot walk: the
// view turns, a finger walks with the stick, another drags to look, the keys step aside).
class ReplayPlayback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CatalogLoadResult catalog = CatalogLoader::Load(std::string(QM_CONTENT_DIR) + "/catalog");
        ASSERT_TRUE(catalog.Ok()) << catalog.error;
        StoreLayoutLoadResult layout =
            StoreLayoutLoader::Load(std::string(QM_CONTENT_DIR) + "/scene", *catalog.catalog);
        ASSERT_TRUE(layout.Ok()) << layout.error;
        catalog_ = new Catalog(std::move(*catalog.catalog));
        layout_ = new StoreLayout(std::move(*layout.layout));
        ReplayReadResult read = ReadReplayFile(kWalk);
        ASSERT_TRUE(read.recording) << read.error;
        walk_ = new InputRecording(std::move(*read.recording));
    }
    static void TearDownTestSuite() {
        delete walk_;
        delete layout_;
        delete catalog_;
    }

    static ReplayOutcome Play(const InputRecording& recording) {
        MemorySaveStore store;
        return PlayRecording(recording, *catalog_, *layout_, store);
    }

    // The first frame (from 1) at or after `frame` that carries a check.
    static int CheckFrom(int frame) {
        for (int f = frame; f <= static_cast<int>(walk_->frames.size()); ++f) {
            if (walk_->frames[static_cast<std::size_t>(f - 1)].check) {
                return f;
            }
        }
        return 0;
    }

    static inline Catalog* catalog_ = nullptr;
    static inline StoreLayout* layout_ = nullptr;
    static inline InputRecording* walk_ = nullptr;
};

// Every shipped replay (the walk, and one played with keys and mouse at measured frame times)
// plays back to its recorded end, passing every check on the way.
TEST_F(ReplayPlayback, ShippedReplaysEndInTheirRecordedStateAndPassEveryCheck) {
    int played = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(kWalk).parent_path())) {
        if (file.path().extension() != ".qmr") {
            continue;
        }
        SCOPED_TRACE(file.path().filename().string());
        ReplayReadResult read = ReadReplayFile(file.path().string());
        ASSERT_TRUE(read.recording) << read.error;
        const InputRecording& recording = *read.recording;
        ASSERT_TRUE(std::any_of(recording.frames.begin(), recording.frames.end(),
                                [](const InputRecording::Frame& f) { return f.check.has_value(); }));
        const ReplayOutcome outcome = Play(recording);
        EXPECT_TRUE(outcome.error.empty()) << outcome.error;
        EXPECT_EQ(outcome.startHash, recording.startHash);
        EXPECT_EQ(outcome.frames, static_cast<int>(recording.frames.size()));
        EXPECT_EQ(outcome.divergedAt, 0);
        EXPECT_EQ(outcome.endHash, recording.endHash)
            << (recording.contentHash != ContentHash(QM_CONTENT_DIR)
                    ? "the content changed since it was recorded: see tests/data/replays/README.md"
                    : "the same input now ends elsewhere: a change to the game, or a source of chance");
        ++played;
    }
    EXPECT_GE(played, 2);
}

// The hand-played replay opened the store at its sign, ordered through the computer's cart and
// took the sponsor's discount, whose countdown runs on the frames' real time. Played back, the
// store opens and customers come in, the order goes out at 25% off and its box is delivered.
TEST_F(ReplayPlayback, HandPlayedReplayOpensTheStoreAndOrdersAtTheSponsorsDiscount) {
    ReplayReadResult read = ReadReplayFile(std::string(QM_TEST_DATA_DIR) + "/replays/keys-and-mouse.qmr");
    ASSERT_TRUE(read.recording) << read.error;
    MemorySaveStore store;
    std::size_t mostCustomers = 0;
    bool open = false;
    const ReplayOutcome outcome = PlayRecording(*read.recording, *catalog_, *layout_, store, [&](Scene&) {
        mostCustomers = std::max(mostCustomers, CustomerGenerator::Instance()->ActiveCustomers().size());
        open = StoreStatus::Instance()->IsOpen();
    });
    ASSERT_EQ(outcome.endHash, read.recording->endHash);
    EXPECT_TRUE(open);
    EXPECT_GT(mostCustomers, 0u);
    const nlohmann::json& progression = store.Committed().at("Progression");
    EXPECT_FLOAT_EQ(progression.at("Money").get<float>(), 250.0f - 32.0f * 0.75f);
    EXPECT_EQ(progression.at("DeliveryCount").get<int>(), 1);
}

// A piece moved with the mouse and R: the recording turns it and sets it down with a click,
// written out, read back and played again to the same end.
TEST_F(ReplayPlayback, TheCarryingControlsPlayBackAsRecorded) {
    constexpr int kLiftAt = 5;
    constexpr int kRotateAt = 20;
    constexpr int kClickAt = 80;
    const auto recording = [&](bool withControls) {
        InputRecording r;
        r.seed = walk_->seed;
        r.width = walk_->width;
        r.height = walk_->height;
        r.contentHash = walk_->contentHash;
        r.startHash = walk_->startHash;
        for (int f = 1; f <= 140; ++f) {
            InputRecording::Frame frame{1.0f / 60.0f, r.width, r.height, {}, {}, {}, {}};
            frame.controls.rotateCarried = withControls && f == kRotateAt;
            frame.controls.secondaryHeld = withControls && f >= kRotateAt + 10 && f < kRotateAt + 12;
            frame.controls.primaryHeld = withControls && f >= kClickAt && f < kClickAt + 3;
            r.frames.push_back(frame);
        }
        return r;
    };
    struct Seen {
        float turnedDegrees = 0.0f;
        bool stillMoving = true;
        ReplayOutcome outcome;
    };
    const auto play = [&](const InputRecording& r) {
        MemorySaveStore store;
        Seen seen;
        int frame = 0;
        Furniture* radio = nullptr;
        glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};
        seen.outcome = PlayRecording(r, *catalog_, *layout_, store, [&](Scene&) {
            ++frame;
            if (frame == kLiftAt) {
                radio = &test::PlacedPiece(test::kRadio, {6.0f, 0.0f, 7.0f});
                test::Lift(*radio);
                PlayerController::Instance()->SetPositionAndRotation({6.0f, 0.0f, 6.5f},
                                                                     {-32.0f, 0.0f, 0.0f});
            } else if (frame == kRotateAt - 1) {
                start = test::Mode().FurniturePlacingMode()->GetTransform().Rotation();
            } else if (frame == kClickAt - 1) {
                const glm::quat now = test::Mode().FurniturePlacingMode()->GetTransform().Rotation();
                seen.turnedDegrees = glm::degrees(glm::angle(glm::inverse(start) * now));
            }
            seen.stillMoving = test::Mode().MovedFurniture() != nullptr;
        });
        return seen;
    };

    const Seen idle = play(recording(false));
    EXPECT_NEAR(idle.turnedDegrees, 0.0f, 0.01f);
    EXPECT_TRUE(idle.stillMoving) << "without the controls nothing sets the piece down";

    const InputRecording written = recording(true);
    const fs::path path = fs::temp_directory_path() / ("qm-carry-" + std::to_string(::getpid()) + ".qmr");
    ReplayWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path.string(), error)) << error;
    writer.Header(written);
    for (const InputRecording::Frame& frame : written.frames) {
        writer.Frame(frame);
    }
    ASSERT_TRUE(writer.Finish(0, static_cast<int>(written.frames.size()), error)) << error;
    const ReplayReadResult read = ReadReplayFile(path.string());
    fs::remove(path);
    ASSERT_TRUE(read.recording) << read.error;

    const Seen live = play(written);
    const Seen back = play(*read.recording);
    EXPECT_NEAR(live.turnedDegrees, 2.0f * FurnitureInteraction::ROTATION_ANGLE, 0.01f)
        << "R, then a right click";
    EXPECT_FALSE(live.stillMoving) << "the left click set it down";
    EXPECT_EQ(back.turnedDegrees, live.turnedDegrees);
    EXPECT_EQ(back.stillMoving, live.stillMoving);
    EXPECT_EQ(back.outcome.endHash, live.outcome.endHash);
    EXPECT_NE(live.outcome.endHash, idle.outcome.endHash);
}

struct Tamper {
    const char* name;
    int fromFrame; // from 1: the first frame changed
    std::function<void(InputRecording::Frame&)> change;
};

void PrintTo(const Tamper& tamper, std::ostream* os) {
    *os << tamper.name;
}

class ReplayTampered : public ReplayPlayback, public ::testing::WithParamInterface<Tamper> {};

// The replay really plays what the file says: change the input and it strays at the first
// check after the change, not later and not never.
TEST_P(ReplayTampered, StraysAtTheFirstCheckAfterTheChange) {
    InputRecording tampered = *walk_;
    for (std::size_t f = static_cast<std::size_t>(GetParam().fromFrame - 1); f < tampered.frames.size();
         ++f) {
        GetParam().change(tampered.frames[f]);
    }
    const ReplayOutcome outcome = Play(tampered);
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    EXPECT_EQ(outcome.divergedAt, CheckFrom(GetParam().fromFrame));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayTampered,
    ::testing::Values(
        // The look drag of the view-turning control goes a pixel farther each frame.
        Tamper{"look_finger_drags_farther", 20,
               [](InputRecording::Frame& f) {
                   for (Touch& t : f.touches) {
                       if (t.phase == TouchPhase::Moved) {
                           t.position.x += 1.0f;
                           t.deltaPosition.x += 1.0f;
                       }
                   }
               }},
        // The window ran at half the frame rate: the clock reaches farther.
        Tamper{"frames_twice_as_long", 100, [](InputRecording::Frame& f) { f.dt *= 2.0f; }}),
    [](const ::testing::TestParamInfo<Tamper>& info) { return std::string(info.param.name); });

TEST_F(ReplayPlayback, FingerLeftOutOfTheRecordingStopsThePlay) {
    InputRecording cut = *walk_;
    int frame = 0;
    for (std::size_t f = 1; f < cut.frames.size() && frame == 0; ++f) {
        if (!cut.frames[f - 1].touches.empty() && cut.frames[f - 1].touches[0].phase != TouchPhase::Ended &&
            !cut.frames[f].touches.empty()) {
            cut.frames[f].touches.clear();
            frame = static_cast<int>(f) + 1;
        }
    }
    ASSERT_NE(frame, 0);
    const ReplayOutcome outcome = Play(cut);
    EXPECT_EQ(outcome.error, "frame " + std::to_string(frame) +
                                 ": a finger from the frame before is missing from the recording");
    EXPECT_EQ(outcome.frames, frame - 1);
}

// A replay of a new store refuses a save folder that holds a store: it would play from the
// wrong start, and save over that store.
TEST(ReplayCommand, NewStoreReplayRefusesAFolderWithASave) {
    std::string pattern = (fs::temp_directory_path() / "qm-replay-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    CommandLine options;
    options.replay = kWalk;
    options.saveDir = pattern;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunReplay(options), 0); // an empty folder is a new store; the replay saves there
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("state hash "), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(fs::path(pattern) / "save.json"));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunReplay(options), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    fs::remove_all(pattern);
    EXPECT_NE(err.find("a new store, but the save folder holds a store already"), std::string::npos) << err;
}

} // namespace
} // namespace qm
