#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/PacksRunner.hpp"
#include "app/ReplayRunner.hpp"
#include "app/SimRunner.hpp"
#include "app/WindowRunner.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const qm::ParseResult parsed = qm::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "quillmere: %s\n%s", parsed.error.c_str(), qm::UsageText().c_str());
        return 2;
    }
    const qm::CommandLine& options = *parsed.options;
    if (options.help) {
        std::fputs(qm::UsageText().c_str(), stdout);
        return 0;
    }
    if (!options.replay.empty()) {
        return qm::RunReplay(options);
    }
    if (options.sim) {
        return qm::RunSim(options);
    }
    if (options.packs) {
        return qm::RunPacks(options);
    }
    if (options.headless) {
        return qm::RunHeadless(options);
    }
    const int code = qm::RunWindowed(options);
    if (code != qm::kWindowUnavailable) {
        return code;
    }
    // Screenshots and benchmarks mean nothing without a window; a plain start still plays.
    // Nor does a recording: a run that was asked to record must not quietly play unrecorded.
    if (options.Scripted() || !options.record.empty()) {
        return 1;
    }
    std::fprintf(stderr, "quillmere: running the store headless instead (see --help)\n");
    return qm::RunHeadless(options);
}
