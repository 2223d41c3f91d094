#pragma once

namespace qm {

// A new morning has begun: the clock is back at opening time on `day`.
struct DayStarted {
    int day = 0;
};

} // namespace qm
