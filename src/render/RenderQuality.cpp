/*
 * Picks the 3D view's resolution scale and sample count from the renderer's name, the sample limit
 * and an optional requested scale, and words the result for people.
 */
#include "render/RenderQuality.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {

bool RenderQuality::Software(std::string_view renderer) {
    constexpr std::array<std::string_view, 4> kCpuRasterisers = {"llvmpipe", "softpipe", "swrast",
                                                                 "Software Rasterizer"};
    // Searches inside the string, because drivers add details around the name; case matters.
    return std::any_of(kCpuRasterisers.begin(), kCpuRasterisers.end(), [renderer](std::string_view name) {
        return renderer.find(name) != std::string_view::npos;
    });
}

RenderQuality RenderQuality::For(std::string_view renderer, int maxSamples, float requestedScale) {
    RenderQuality quality;
    const bool software = Software(renderer);
    // On the CPU four samples cost nearly four times the pixels; fewer pixels buy more there.
    quality.samples = software ? 0 : std::min(kHardwareSamples, std::max(maxSamples, 0));
    // One sample smooths nothing, so it counts as none: on hardware a limit of 1 gives 0, and 8
    // gives 4.
    if (quality.samples < 2) {
        quality.samples = 0;
    }
    quality.sceneScale = software ? kSoftwareScale : kMaxScale;
    // NaN fails the first test and infinity the second, so both keep the default scale.
    if (requestedScale > 0.0f && std::isfinite(requestedScale)) {
        quality.sceneScale = std::clamp(requestedScale, kMinScale, kMaxScale);
    }
    return quality;
}

std::string RenderQuality::Describe() const {
    const std::string edges = samples > 0 ? std::to_string(samples) + "x multisampled" : "no multisampling";
    return "3D view at " + std::to_string(static_cast<int>(std::lround(sceneScale * 100.0f))) + "%, " + edges;
}

} // namespace qm
