#pragma once

namespace qm {

// The store's day is over (21:00, or ended early from the summary): the store is closed and the
// day counter has moved on to `nextDay`. Raised once per day, just before the clock's own
// end-of-day event.
struct DayEnded {
    int nextDay = 0;
};

} // namespace qm
