/*
 * Feeds argument lists to ParseCommandLine and checks, row by row, that the replay and record
 * options either land in the right fields of the result or are refused with an exact message.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// In a refused row the last three strings are not compared.
struct Args {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
    std::string replay; // when accepted
    std::string record;
    std::string saveDir;
};

void PrintTo(const Args& a, std::ostream* os) {
    // The quotes keep an empty argument visible, so --record '' can be told from a bare --record
    // in a failure message.
    for (const std::string& arg : a.args) {
        *os << "'" << arg << "' ";
    }
}

class ReplayArguments : public ::testing::TestWithParam<Args> {};

TEST_P(ReplayArguments, AreReadOrRefusedWithTheReason) {
    const ParseResult parsed = ParseCommandLine(GetParam().args);
    if (!GetParam().error.empty()) {
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, GetParam().error);
        return;
    }
    // Fatal, because the lines below dereference options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->replay, GetParam().replay);
    EXPECT_EQ(parsed.options->record, GetParam().record);
    EXPECT_EQ(parsed.options->saveDir, GetParam().saveDir);
}

// In the row replay, --save-dir, copy the option isn't swallowed as the file name, so the
// complaint is about the missing replay file. A final --record has no value at all, while --record
// with an empty string has one that names no file, hence the two different messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayArguments,
    ::testing::Values(Args{{"replay", "walk.qmr"}, "", "walk.qmr", "", ""},
                      Args{{"replay", "walk.qmr", "--save-dir", "copy"}, "", "walk.qmr", "", "copy"},
                      Args{{"replay"}, "replay needs a replay file", "", "", ""},
                      Args{{"replay", "--save-dir", "copy"}, "replay needs a replay file", "", "", ""},
                      Args{{"replay", "walk.qmr", "--frames", "5"},
                           "replay takes only --save-dir and --content, not '--frames'",
                           "",
                           "",
                           ""},
                      Args{{"replay", "walk.qmr", "--save-dir"}, "--save-dir needs a value", "", "", ""},
                      // The file name is the first argument only; elsewhere "replay" is no option.
                      Args{{"--frames", "5", "replay", "walk.qmr"}, "unknown option 'replay'", "", "", ""},
                      Args{{"--record", "run.qmr", "--frames", "10"}, "", "", "run.qmr", ""},
                      Args{{"--record"}, "--record needs a value", "", "", ""},
                      Args{{"--record", ""}, "--record needs a file", "", "", ""},
                      Args{{"--headless", "--record", "run.qmr"},
                           "--screenshot, --frames, --bench-frames, --fullscreen and --record need the "
                           "window, not --headless",
                           "",
                           "",
                           ""}));

} // namespace
} // namespace qm
