#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

// Paints the game's textures in code. Colour channels are multipliers of the object's own
// colour (1 keeps it), alpha marks where the accent colour shows instead (0 = accent), so one
// texture serves every colour of box or pack.
class TexturePainter {
public:
    static constexpr int kSize = 256;

    // RGBA8, kSize × kSize; empty for an unknown name.
    static std::vector<std::uint8_t> Paint(std::string_view name);
    static bool Knows(std::string_view name);

private:
    struct Texel {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float accent = 0.0f;
    };
    using Painter = Texel (*)(float u, float v);

    static Painter Find(std::string_view name);
    static Texel Planks(float u, float v);
    static Texel Wood(float u, float v);
    static Texel Tiles(float u, float v);
    static Texel Cardboard(float u, float v);
    static Texel Pack(float u, float v);
    static Texel Brick(float u, float v);
    static Texel Plaster(float u, float v);
    static Texel Concrete(float u, float v);
    static Texel Asphalt(float u, float v);
};

} // namespace qm
