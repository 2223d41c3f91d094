#pragma once

namespace qm {

// Game time follows the global time scale (double speed is a scale of 2); real time does not.
struct Time {
    float timeScale = 1.0f;
    float fixedDeltaTime = 1.0f / 50.0f;
    int maxFixedStepsPerTick = 8;
    // Longest real frame taken into account; a longer pause is treated as this long.
    float maxRealDelta = 0.25f;

    float deltaTime = 0.0f;         // scaled, this frame
    float unscaledDeltaTime = 0.0f; // real, this frame
    double time = 0.0;              // scaled seconds since the scene started
    double unscaledTime = 0.0;      // real seconds since the scene started
    long long frameCount = 0;
    long long fixedStepCount = 0;
    double fixedTime = 0.0;
};

} // namespace qm
