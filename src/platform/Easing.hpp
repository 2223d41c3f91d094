#pragma once

namespace qm {

// The easing curves the game's animations name.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InCubic,
    OutCubic,
    InOutCubic,
};

// Maps progress t in [0, 1] onto the eased progress (back curves overshoot outside [0, 1]).
float Evaluate(Ease ease, float t);

} // namespace qm
