/*
 * Computes square RGBA pictures from formulas, one function for each known name. Paint looks the
 * function up, calls it once per texel and turns its floats into bytes. The functions draw on Hash
 * for repeatable random values, on Noise to smooth them and on Fbm to add finer detail, so a name
 * gives the same picture every time. No state is kept between calls, so their order does not
 * matter.
 */
#include "render/TexturePainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qm {

namespace {

// Mixes in unsigned arithmetic, where overflow wraps by definition, then scales the low 16 bits to
// 0 to 1, both ends included.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13u)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16u)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise that tiles every `period` cells, so textures repeat without seams.
float Noise(float x, float y, int period, int seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    // The double remainder brings negative cells into range too: with period 8, cell -1 becomes 7
    // and cell 8 becomes 0.
    auto at = [&](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // Eases the blend so that its slope is zero at cell borders: 0.25 becomes about 0.16, while
    // 0.5 stays 0.5.
    const float tx = (x - fx) * (x - fx) * (3.0f - 2.0f * (x - fx));
    const float ty = (y - fy) * (y - fy) * (3.0f - 2.0f * (y - fy));
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// Adds four layers of noise, each twice as fine and half as strong as the one before. The period
// doubles along with the coordinates, so each layer still repeats after one unit of u or v. The
// weights sum to 0.9375, so the result never reaches 1.
float Fbm(float u, float v, int period, int seed) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude *
               Noise(u * static_cast<float>(period), v * static_cast<float>(period), period, seed + octave);
        period *= 2;
        amplitude *= 0.5f;
    }
    return sum;
}

float Band(float x, float from, float to) {
    return x >= from && x <= to ? 1.0f : 0.0f;
}

} // namespace

TexturePainter::Texel TexturePainter::Planks(float u, float v) {
    // Four planks a repeat, their end joints staggered.
    const float row = std::floor(v * 4.0f);
    // An offset of 0.3 puts the joint at u = 0.7, where the whole part of this value steps from 0
    // to 1 and picks another tone for the next board.
    const float along = u + Hash(static_cast<int>(row), 0, 7) * 0.7f;
    const float joint = along - std::floor(along);
    const float inRow = v * 4.0f - row;
    const float seam = inRow < 0.03f || joint < 0.008f ? 0.72f : 1.0f;
    // The row term moves each plank 14 noise cells on from its neighbour, so the grain does not
    // run on across a seam.
    const float grain = 0.9f + 0.1f * Noise(u * 64.0f, v * 4.0f + row * 13.0f, 64, 3);
    const float tone = 0.88f + 0.12f * Hash(static_cast<int>(row), static_cast<int>(along), 11);
    const float k = seam * grain * tone;
    return {k, k * 0.98f, k * 0.95f, 1.0f};
}

TexturePainter::Texel TexturePainter::Wood(float u, float v) {
    // 18 half waves make nine rings a repeat; the number must stay even, or the rings would break
    // where v wraps. The noise shifts them by up to 2.34 half waves.
    const float ring = std::sin((v * 18.0f + 2.5f * Fbm(u, v, 4, 5)) * 3.14159f) * 0.5f + 0.5f;
    const float k = 0.85f + 0.15f * ring;
    return {k, k * 0.97f, k * 0.93f, 1.0f};
}

TexturePainter::Texel TexturePainter::Tiles(float u, float v) {
    const float cu = u * 4.0f - std::floor(u * 4.0f);
    const float cv = v * 4.0f - std::floor(v * 4.0f);
    // Grout lies on the low edges only, three texels of a 64-texel tile, as the next tile's grout
    // closes the other side.
    const bool grout = cu < 0.04f || cv < 0.04f;
    const float k = grout ? 0.68f : 0.93f + 0.07f * Fbm(u, v, 8, 21);
    return {k, k, k, 1.0f};
}

TexturePainter::Texel TexturePainter::Cardboard(float u, float v) {
    // The first layer has 32 cells across u but 8 along v, which draws the fibres out along v.
    const float fibre = 0.9f + 0.1f * Fbm(u * 2.0f, v * 0.5f, 16, 31);
    // The tape runs over the middle of every face; the label sits low on the left.
    if (Band(u, 0.43f, 0.57f) > 0.0f) {
        return {0.82f * fibre, 0.74f * fibre, 0.6f * fibre, 1.0f};
    }
    if (Band(u, 0.08f, 0.38f) > 0.0f && Band(v, 0.14f, 0.42f) > 0.0f) {
        return {1.0f, 1.0f, 1.0f, 0.0f};
    }
    return {fibre, fibre, fibre, 1.0f};
}

TexturePainter::Texel TexturePainter::Pack(float u, float v) {
    // Crimped foil ends, a sheen across the body and the emblem in the middle.
    const bool crimp = v < 0.08f || v > 0.92f;
    if (crimp) {
        const float teeth = 0.8f + 0.2f * std::fabs(std::sin(u * 60.0f));
        return {teeth, teeth, teeth, 1.0f};
    }
    // Scaled so that the emblem's ellipse becomes a unit circle: it spans 0.56 of the width and
    // 0.4 of the height.
    const float du = (u - 0.5f) / 0.28f;
    const float dv = (v - 0.55f) / 0.2f;
    if (du * du + dv * dv < 1.0f) {
        return {1.0f, 1.0f, 1.0f, 0.0f};
    }
    // Full brightness on the diagonal u + v = 1, fading to 0.82 at half a unit's distance.
    const float sheen = 0.82f + 0.18f * std::clamp(1.0f - std::fabs(u + v - 1.0f) * 2.0f, 0.0f, 1.0f);
    return {sheen, sheen, sheen, 1.0f};
}

TexturePainter::Texel TexturePainter::Brick(float u, float v) {
    const float row = std::floor(v * 8.0f);
    const float shifted = u * 4.0f + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f);
    const float cu = shifted - std::floor(shifted);
    const float cv = v * 8.0f - row;
    // A brick is 64 by 32 texels, so these two different shares both give joints three texels
    // thick.
    if (cu < 0.05f || cv < 0.1f) {
        return {0.85f, 0.84f, 0.8f, 1.0f};
    }
    const float k = 0.75f + 0.25f * Hash(static_cast<int>(std::floor(shifted)), static_cast<int>(row), 41);
    return {k, k * 0.95f, k * 0.92f, 1.0f};
}

TexturePainter::Texel TexturePainter::Plaster(float u, float v) {
    const float k = 0.94f + 0.06f * Fbm(u, v, 8, 51);
    return {k, k, k, 1.0f};
}

TexturePainter::Texel TexturePainter::Concrete(float u, float v) {
    // Mottled, with the saw cuts of slabs.
    const float cu = u * 2.0f - std::floor(u * 2.0f);
    const float cv = v * 2.0f - std::floor(v * 2.0f);
    const float cut = cu < 0.012f || cv < 0.012f ? 0.8f : 1.0f;
    const float k = (0.86f + 0.14f * Fbm(u, v, 8, 61)) * cut;
    return {k, k, k, 1.0f};
}

TexturePainter::Texel TexturePainter::Asphalt(float u, float v) {
    // Scaling by kSize gives back the texel's own indices, so each texel gets its own grain with
    // no smoothing.
    const float grit = 0.82f + 0.18f * Hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 71);
    const float k = grit * (0.9f + 0.1f * Fbm(u, v, 4, 73));
    // Blue can come out slightly above 1 here; Paint clamps it.
    return {k, k, k * 1.02f, 1.0f};
}

TexturePainter::Painter TexturePainter::Find(std::string_view name) {
    // Keep the array size equal to the number of entries: a larger one would add pairs with an
    // empty name and a null painter.
    static const std::array<std::pair<std::string_view, Painter>, 9> kPainters = {{
        {"wood_planks", &Planks},
        {"concrete", &Concrete},
        {"asphalt", &Asphalt},
        {"wood", &Wood},
        {"tiles", &Tiles},
        {"cardboard", &Cardboard},
        {"pack", &Pack},
        {"brick", &Brick},
        {"plaster", &Plaster},
    }};
    for (const auto& [known, painter] : kPainters) {
        if (known == name) {
            return painter;
        }
    }
    return nullptr;
}

bool TexturePainter::Knows(std::string_view name) {
    return Find(name) != nullptr;
}

std::vector<std::uint8_t> TexturePainter::Paint(std::string_view name) {
    const Painter painter = Find(name);
    if (painter == nullptr) {
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4));
    auto byte = [](float x) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            // Sampling at texel centres keeps u and v strictly between 0 and 1, from about 0.002
            // to 0.998. Row 0 is the lowest v.
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            const Texel t = painter(u, v);
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = byte(t.r);
            p[1] = byte(t.g);
            p[2] = byte(t.b);
            p[3] = byte(t.accent);
        }
    }
    return pixels;
}

} // namespace qm
