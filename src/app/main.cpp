#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"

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
    if (parsed.options->help) {
        std::fputs(qm::UsageText().c_str(), stdout);
        return 0;
    }
    // Until the window exists every run is headless.
    return qm::RunHeadless(*parsed.options);
}
