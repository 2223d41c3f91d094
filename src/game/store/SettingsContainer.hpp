#pragma once

#include "game/store/SaveFields.hpp"

namespace qm {

struct SettingsContainer {
    bool Music = true;
    bool Sound = true;
    float Sensitivity = 0.25f; // look sensitivity of a finger or a stick
    // A half turn is 1,200 pixels of mouse: about a sweep across a mouse pad, while one pixel
    // is still a small, steady aim.
    static constexpr float kDefaultMouseSensitivity = 0.15f;
    int GraphicQuality = 2;   // 0 Low, 1 Medium, 2 High, 3 Ultra
    int TargetFrameRate = 1;  // 0: 30, 1: 60, 2: 90 frames per second
    int ScreenResolution = 2; // 0 Low, 1 Medium, 2 High, 3 Ultra
    // Look degrees per pixel of the captured mouse; a save from before it gets the default.
    float MouseSensitivity = kDefaultMouseSensitivity;

    static constexpr auto SaveFields() {
        using S = SettingsContainer;
        return std::tuple{Field("Music", &S::Music),
                          Field("Sound", &S::Sound),
                          Field("Sensitivity", &S::Sensitivity),
                          Field("MouseSensitivity", &S::MouseSensitivity),
                          Field("GraphicQuality", &S::GraphicQuality),
                          Field("TargetFrameRate", &S::TargetFrameRate),
                          Field("ScreenResolution", &S::ScreenResolution)};
    }
};

} // namespace qm
