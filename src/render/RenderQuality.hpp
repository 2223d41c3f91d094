#pragma once

#include <string>
#include <string_view>

namespace qm {

// How finely the 3D view is drawn: the share of the window's pixels it is drawn at (then
// stretched over the window; the screens are always drawn at full size) and the samples
// per pixel that smooth its edges.
struct RenderQuality {
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMaxScale = 1.0f;
    // A renderer that rasterises on the CPU pays for every pixel and every sample.
    static constexpr float kSoftwareScale = 0.5f;
    static constexpr int kHardwareSamples = 4;

    float sceneScale = 1.0f;
    int samples = 0;

    // Whether GL_RENDERER names one of Mesa's CPU rasterisers.
    static bool Software(std::string_view renderer);
    // What suits this renderer; requestedScale (when above zero) wins over the renderer's own
    // scale and is held to [kMinScale, kMaxScale]. maxSamples is GL_MAX_SAMPLES.
    static RenderQuality For(std::string_view renderer, int maxSamples, float requestedScale);
    std::string Describe() const;
};

} // namespace qm
