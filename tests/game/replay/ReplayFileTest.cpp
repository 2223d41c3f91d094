/*
 * Covers the replay text format from writing to reading, then the command that plays a file. A
 * recording full of awkward values goes through ReplayWriter to a temporary file and back through
 * ReadReplayFile, and its fields are compared exactly. Damaged texts are parsed from memory by
 * Read and must give no recording and a message that begins with the line at fault. The last tests
 * call RunReplay and check its exit code and what it prints to stderr. The writer is used in a
 * fixed order: Open, Header, the frames, then Finish.
 */
#include "app/replay/ReplayFile.hpp"

#include "app/CommandLine.hpp"
#include "app/ReplayRunner.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "quillmere-replay 1\n"
                            "seed 7\n"
                            "window 1280 720\n"
                            "content 00000000000000aa\n"
                            "store new\n"
                            "start 00000000000000bb\n";

ReplayReadResult Read(const std::string& text) {
    std::istringstream in(text);
    return ReadReplay(in);
}

TEST(ReplayFile, WrittenRecordingReadsBackBitForBit) {
    InputRecording r;
    // The largest 64-bit value, which a detour through a double would not preserve.
    r.seed = 18'446'744'073'709'551'615ull;
    r.width = 1366;
    r.height = 768;
    r.contentHash = 0x0123456789abcdefull;
    r.resumed = true;
    r.startHash = 0xfedcba9876543210ull;
    InputRecording::Frame first;
    // Neither 1/60 nor the thirds below have an exact float, so the written text must carry enough
    // digits to give back the same bits.
    first.dt = 1.0f / 60.0f;
    first.width = 1366;
    first.height = 768;
    using Kind = InputRecording::Event::Kind;
    // The text holds a percent sign, which begins an escape in this format, a two-byte UTF-8
    // letter, a tab, and a newline that would end the line early if written as it is. Focus
    // appears with both values of its flag.
    first.events = {
        {Kind::Focus, false, {}, {}},     {Kind::Text, false, "50% off, caf\xc3\xa9\t\n", {}},
        {Kind::Backspace, false, {}, {}}, {Kind::Submit, false, {}, {}},
        {Kind::Unfocus, false, {}, {}},   {Kind::Scroll, false, {}, {{640.5f, 359.75f}, -1.0f / 3.0f}},
        {Kind::Focus, true, {}, {}}};
    // 719.99994 is the largest float below 720, so writing too few digits would move the touch
    // onto 720. The ids 9002 and -4 show that finger numbers needn't be small or positive.
    first.touches = {{0, TouchPhase::Began, {0.1f, 719.99994f}, {0.0f, 0.0f}},
                     {9002, TouchPhase::Moved, {960.33333f, 324.0f}, {-3.1e-5f, 17.25f}},
                     {-4, TouchPhase::Canceled, {1.0f, 2.0f}, {0.0f, 0.0f}}};
    first.controls.move = {0.6f, -1.0f / 3.0f};
    first.controls.look = {-2.55f, 1e-7f};
    first.controls.mouseLook = {-13.0f, 0.5f};
    // The first two frames divide the flags between them: one that is set here is clear in the
    // second frame, and the other way round. A flag that gets lost or stays on is therefore
    // noticed.
    first.controls.interactHold = true;
    first.controls.toggleFullscreen = true;
    first.controls.primaryHeld = true;
    first.controls.openCarried = true;
    first.check = 0x1ull;
    InputRecording::Frame second;
    second.dt = 0.0999999f;
    // Differs from the size in the header, because the size belongs to the frame and may change
    // during a recording.
    second.width = 800;
    second.height = 600;
    second.touches = {{9002, TouchPhase::Ended, {2.0f, 3.0f}, {1.0f, 1.0f}},
                      {5, TouchPhase::Stationary, {4.0f, 5.0f}, {0.0f, 0.0f}}};
    second.controls.interactTap = true;
    second.controls.leave = true;
    second.controls.secondaryHeld = true;
    second.controls.throwCarried = true;
    second.controls.rotateCarried = true;
    // The last frame has a time step of 0 and no events or touches; an idle frame like this must
    // be kept and not dropped.
    r.frames = {first, second, InputRecording::Frame{0.0f, 800, 600, {}, {}, {}, {}}};

    // The process id keeps test processes that run side by side from writing to the same file.
    const fs::path path = fs::temp_directory_path() / ("qm-replay-" + std::to_string(::getpid()) + ".qmr");
    ReplayWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path.string(), error)) << error;
    writer.Header(r);
    for (const InputRecording::Frame& frame : r.frames) {
        writer.Frame(frame);
    }
    // The end hash and the count are handed over only now, after the frames. The count has to
    // equal the number of frames written, since the reader compares the two.
    ASSERT_TRUE(writer.Finish(0xabcdef0123456789ull, 3, error)) << error;
    const ReplayReadResult read = ReadReplayFile(path.string());
    // Removed before the assertion, which would return from the test and leave the file behind if
    // reading had failed.
    fs::remove(path);
    ASSERT_TRUE(read.recording) << read.error;
    const InputRecording& back = *read.recording;

    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.width, 1366);
    EXPECT_EQ(back.height, 768);
    EXPECT_EQ(back.contentHash, r.contentHash);
    EXPECT_TRUE(back.resumed);
    EXPECT_EQ(back.startHash, r.startHash);
    // Comes from the call to Finish; the recording passed to Header never had its end hash set.
    EXPECT_EQ(back.endHash, 0xabcdef0123456789ull);
    // Fatal, like the size checks inside the loop, because the loops index the read data by the
    // expected sizes.
    ASSERT_EQ(back.frames.size(), 3u);
    for (std::size_t f = 0; f < r.frames.size(); ++f) {
        const InputRecording::Frame& want = r.frames[f];
        const InputRecording::Frame& got = back.frames[f];
        EXPECT_EQ(got.dt, want.dt) << "frame " << f; // exact: the replay ticks by these very bits
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        ASSERT_EQ(got.events.size(), want.events.size());
        for (std::size_t e = 0; e < want.events.size(); ++e) {
            EXPECT_EQ(got.events[e].kind, want.events[e].kind) << "event " << e;
            EXPECT_EQ(got.events[e].focused, want.events[e].focused) << "event " << e;
            EXPECT_EQ(got.events[e].text, want.events[e].text) << "event " << e;
            EXPECT_EQ(got.events[e].scroll.position, want.events[e].scroll.position) << "event " << e;
            EXPECT_EQ(got.events[e].scroll.lines, want.events[e].scroll.lines) << "event " << e;
        }
        ASSERT_EQ(got.touches.size(), want.touches.size());
        for (std::size_t t = 0; t < want.touches.size(); ++t) {
            EXPECT_EQ(got.touches[t].fingerId, want.touches[t].fingerId);
            EXPECT_EQ(got.touches[t].phase, want.touches[t].phase);
            EXPECT_EQ(got.touches[t].position, want.touches[t].position);
            EXPECT_EQ(got.touches[t].deltaPosition, want.touches[t].deltaPosition);
        }
        EXPECT_EQ(got.controls.move, want.controls.move);
        EXPECT_EQ(got.controls.look, want.controls.look);
        EXPECT_EQ(got.controls.mouseLook, want.controls.mouseLook);
        EXPECT_EQ(got.controls.interactTap, want.controls.interactTap);
        EXPECT_EQ(got.controls.interactHold, want.controls.interactHold);
        EXPECT_EQ(got.controls.leave, want.controls.leave);
        EXPECT_EQ(got.controls.toggleFullscreen, want.controls.toggleFullscreen);
        EXPECT_EQ(got.controls.primaryHeld, want.controls.primaryHeld) << "frame " << f;
        EXPECT_EQ(got.controls.secondaryHeld, want.controls.secondaryHeld) << "frame " << f;
        EXPECT_EQ(got.controls.openCarried, want.controls.openCarried) << "frame " << f;
        EXPECT_EQ(got.controls.throwCarried, want.controls.throwCarried) << "frame " << f;
        EXPECT_EQ(got.controls.rotateCarried, want.controls.rotateCarried) << "frame " << f;
        EXPECT_EQ(got.check, want.check);
    }
}

// text is a std::string because some cases contain NUL bytes, where a C string would end.
struct BadReplay {
    const char* name;
    std::string text;
    const char* error; // the start of the message, with its line
};

void PrintTo(const BadReplay& bad, std::ostream* os) {
    *os << bad.name;
}

class ReplayFileRejects : public ::testing::TestWithParam<BadReplay> {};

TEST_P(ReplayFileRejects, WithTheLineAndWhatIsWrong) {
    const ReplayReadResult read = Read(GetParam().text);
    EXPECT_FALSE(read.recording);
    // rfind with position 0 can only match at the start, so this is a prefix test: a case may give
    // just the part of the message it cares about.
    EXPECT_EQ(read.error.rfind(GetParam().error, 0), 0u) << read.error;
}

// About a sixtieth of a second, at the window size given in the header.
const std::string kFrame = "frame 0.016666668 1280 720\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFileRejects,
    ::testing::Values(
        BadReplay{"empty", "", "line 1: the file is empty"},
        BadReplay{"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "line 1: not a replay file"},
        BadReplay{"newer_version", "quillmere-replay 2\n",
                  "line 1: replay format version 2, this build reads version 1"},
        BadReplay{"header_out_of_order", "quillmere-replay 1\nwindow 1280 720\n", "line 2: expected 'seed'"},
        BadReplay{"window_too_big", "quillmere-replay 1\nseed 1\nwindow 99999 720\n",
                  "line 3: '99999' is not a valid window"},
        BadReplay{"short_hash", std::string(kHeader).replace(50, 16, "abc"),
                  "line 4: 'abc' is not a valid content"},
        BadReplay{"cut_short", kHeader + kFrame, "line 8: the file ends before its end line"},
        BadReplay{"touch_before_frame", kHeader + "touch 1 began 0 0 0 0\n",
                  "line 7: 'touch' before the first frame line"},
        BadReplay{"frame_not_a_number", kHeader + "frame nan 1280 720\n", "line 7: a frame line is"},
        BadReplay{"frame_too_long", kHeader + "frame 5 1280 720\n", "line 7: a frame line is"},
        BadReplay{"unknown_phase", kHeader + kFrame + "touch 1 hovering 0 0 0 0\n",
                  "line 8: a touch line is"},
        BadReplay{"finger_twice", kHeader + kFrame + "touch 1 began 0 0 0 0\ntouch 1 moved 1 1 1 1\n",
                  "line 9: finger 1 is listed twice in one frame"},
        BadReplay{"event_after_touch", kHeader + kFrame + "touch 1 began 0 0 0 0\nsubmit\n",
                  "line 9: 'submit' out of place in its frame"},
        BadReplay{"two_controls", kHeader + kFrame + "control 0 0 0 0 -\ncontrol 0 0 0 0 tap\n",
                  "line 9: 'control' out of place in its frame"},
        BadReplay{"unknown_flag", kHeader + kFrame + "control 0 0 0 0 tap,jump\n",
                  "line 8: unknown control flag 'jump'"},
        BadReplay{"carrying_flag_misspelt", kHeader + kFrame + "control 0 0 0 0 primary,rotat\n",
                  "line 8: unknown control flag 'rotat'"},
        BadReplay{"mouse_look_half_given", kHeader + kFrame + "control 0 0 0 0 - 4\n",
                  "line 8: a control line is"},
        BadReplay{"mouse_look_not_a_number", kHeader + kFrame + "control 0 0 0 0 - inf 0\n",
                  "line 8: a control line is"},
        BadReplay{"scroll_short", kHeader + kFrame + "scroll 10 20\n", "line 8: a scroll line is"},
        BadReplay{"bad_escape", kHeader + kFrame + "text 50%\n", "line 8: a text line is"},
        BadReplay{"unknown_line", kHeader + kFrame + "teleport 3 4\n", "line 8: unknown line 'teleport'"},
        BadReplay{"end_miscounts", kHeader + kFrame + "end 0000000000000001 3\n",
                  "line 8: the end line counts 3 frames but the file has 1"},
        BadReplay{"after_end", kHeader + kFrame + "end 0000000000000001 1\n" + kFrame,
                  "line 9: 'frame' after the end line"},
        BadReplay{"endless_text", kHeader + kFrame + "text " + std::string(100'000, 'a') + "\n",
                  "line 8: a line longer than 65536 bytes"},
        BadReplay{"zeros", std::string(1'000'000, '\0'), "line 1: a line longer than 65536 bytes"}),
    [](const ::testing::TestParamInfo<BadReplay>& info) { return std::string(info.param.name); });

TEST(ReplayFile, BlankLinesAndWindowsLineEndsAreRead) {
    // Blank lines stand between the header and the frame and again before the end line. The first
    // of them and the end line itself finish with a carriage return, which must not become part of
    // the hash or the count.
    const ReplayReadResult read = Read(kHeader + "\r\n" + kFrame + "\n\nend 00000000000000ff 1\r\n");
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->frames.size(), 1u);
    EXPECT_EQ(read.recording->endHash, 0xffu);
}

// The program's answer to a damaged file: a message naming the line, exit code 2, no crash.
TEST(ReplayCommand, MalformedFileExitsWithTwoAndSaysWhere) {
    const fs::path path = fs::temp_directory_path() / ("qm-bad-" + std::to_string(::getpid()) + ".qmr");
    std::ofstream(path) << kHeader << kFrame << "touch 3 began 10 x 0 0\n";
    CommandLine options;
    options.replay = path.string();
    ::testing::internal::CaptureStderr();
    const int code = RunReplay(options);
    const std::string err = ::testing::internal::GetCapturedStderr();
    fs::remove(path);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(err.rfind("replay: line 8: a touch line is", 0), 0u) << err;
}

TEST(ReplayCommand, MissingFileExitsWithTwo) {
    CommandLine options;
    options.replay = "/nonexistent/walk.qmr";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunReplay(options), 2);
    // With no file opened there is no line to name, so the message has to give the path instead.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot open /nonexistent/walk.qmr"),
              std::string::npos);
}

} // namespace
} // namespace qm
