#include "render/RenderQuality.hpp"

#include <gtest/gtest.h>
#include <string>

namespace qm {
namespace {

// A CPU rasteriser pays for every sample and every pixel: no multisampling, a smaller 3D view.
// A graphics card keeps its smooth edges and the full view; an asked-for scale wins, held in range.
TEST(RenderQualityTest, PicksSamplesAndScaleForTheRenderer) {
    struct Case {
        std::string renderer;
        int maxSamples;
        float asked;
        int samples;
        float scale;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 32, 0.0f, 0, RenderQuality::kSoftwareScale},
        {"softpipe", 4, 0.0f, 0, RenderQuality::kSoftwareScale},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 16, 0.0f, 4, 1.0f},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 8, 0.0f, 4, 1.0f},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0, 0.0f, 0, 1.0f},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 32, 0.75f, 0, 0.75f},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 16, 0.1f, 4, RenderQuality::kMinScale},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 32, 3.0f, 0, RenderQuality::kMaxScale},
    };
    for (const Case& c : cases) {
        const RenderQuality q = RenderQuality::For(c.renderer, c.maxSamples, c.asked);
        EXPECT_EQ(q.samples, c.samples) << c.renderer << " asked " << c.asked;
        EXPECT_FLOAT_EQ(q.sceneScale, c.scale) << c.renderer << " asked " << c.asked;
    }
    EXPECT_LT(RenderQuality::kSoftwareScale, 1.0f);
}

} // namespace
} // namespace qm
