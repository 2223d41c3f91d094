#include "app/HeadlessRunner.hpp"

#include <cstdio>

namespace qm {

int RunHeadless(const CommandLine& /*options*/) {
    std::fprintf(stderr, "headless run is not wired yet\n");
    return 1;
}

} // namespace qm
