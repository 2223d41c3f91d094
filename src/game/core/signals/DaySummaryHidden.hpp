#pragma once

namespace qm {

// A screen that takes the whole view (the workbench's) hides the day summary's buttons while it
// is up (hidden true) and gives them back as they were when it goes (hidden false).
struct DaySummaryHidden {
    bool hidden = true;
};

} // namespace qm
