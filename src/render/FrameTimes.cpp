/*
 * Answers percentile queries by sorting a copy of the samples, so the recorded order stays as it
 * was.
 */
#include "render/FrameTimes.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

double FrameTimes::Percentile(double share) const {
    if (samples_.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Ten samples at share 0.95 give rank 10, the largest; share 0 gives rank 0, which is raised
    // to 1.
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace qm
