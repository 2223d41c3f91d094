#pragma once

#include <vector>

namespace qm {

// Frame times of a run, for the benchmark's report.
class FrameTimes {
public:
    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    std::size_t Count() const { return samples_.size(); }
    // The value below which the given share (0..1) of frames lie, nearest rank; 0 when empty.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }

private:
    std::vector<double> samples_;
};

} // namespace qm
