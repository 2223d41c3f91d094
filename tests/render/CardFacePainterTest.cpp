/*
 * Paints card and pack faces into memory and judges the pictures by their texels, and checks the
 * face names and element symbols as well. Places are given in millimetres, and colour and alpha
 * are read apart: on a card alpha marks where the foil shimmers, on a pack where the wrapper takes
 * the pack's colour. Apart from one check that repainting gives the same bytes, the limits are
 * loose shares and levels, so the art may change as long as faces stay distinct and readable.
 */
#include "render/CardFacePainter.hpp"

#include "render/ElementLook.hpp"
#include "render/FaceName.hpp"
#include "render/PackFacePainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

namespace qm {
namespace {

// Texels per millimetre, across and up; they turn places on the card into texel indices.
constexpr float kMmX = CardFacePainter::kWidth / CardFacePainter::kWidthMm;
constexpr float kMmY = CardFacePainter::kHeight / CardFacePainter::kHeightMm;

// A texel of a painted image at a place in millimetres, y up from the bottom edge.
glm::vec4 At(const PaintedImage& image, float xMm, float yMm, float mmX = kMmX, float mmY = kMmY) {
    // Clamping keeps a place on or past the edge inside the image, so the full width reads the
    // last column.
    const int x = std::clamp(static_cast<int>(xMm * mmX), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(yMm * mmY), 0, image.height - 1);
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// A weighted sum in which green counts most, as the eye sees it brightest; the weights add up to
// 1, so white gives 1.
float Luminance(glm::vec4 c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The share of texels within a box (millimetres) whose colour differs noticeably.
float DifferentShare(const PaintedImage& a, const PaintedImage& b, glm::vec2 min, glm::vec2 max) {
    // Samples every half millimetre instead of every texel: the art window of 49 by 32 mm gives 98
    // * 64 = 6272 samples. Alpha is left out of the comparison.
    int differ = 0;
    int all = 0;
    for (float y = min.y; y < max.y; y += 0.5f) {
        for (float x = min.x; x < max.x; x += 0.5f) {
            ++all;
            if (glm::length(glm::vec3(At(a, x, y)) - glm::vec3(At(b, x, y))) > 0.08f) {
                ++differ;
            }
        }
    }
    // An empty box has no samples and yields 0 instead of dividing by zero.
    return static_cast<float>(differ) / static_cast<float>(std::max(all, 1));
}

constexpr glm::vec2 kArtMin{7.0f, 41.0f};
constexpr glm::vec2 kArtMax{56.0f, 73.0f};
constexpr glm::vec2 kWhole{CardFacePainter::kWidthMm, CardFacePainter::kHeightMm};

TEST(FaceNameTest, ReadsOnlyWellFormedNamesInRange) {
    struct Case {
        const char* name;
        bool card;
        bool pack;
    };
    // Rarity runs up to 13, element to 7 and pack type to 3; the rows try each top value and the
    // one above it. The others bend the form: a missing, extra or empty part, a sign, a trailing
    // letter, a space, or a number too big for a 32-bit int.
    const Case cases[] = {
        {"card:1:0:0", true, false},
        {"card:1000000:13:7", true, false},
        {"card:1:14:0", false, false},
        {"card:1:0:8", false, false},
        {"card:-1:0:0", false, false},
        {"card:1:0", false, false},
        {"card:1:0:0:0", false, false},
        {"card:1:0:0x", false, false},
        {"card::0:0", false, false},
        {"card:99999999999:0:0", false, false},
        {"card:", false, false},
        {"cards:1:0:0", false, false},
        {"pack:3:0", false, true},
        {"pack:7:3", false, true},
        {"pack:8:0", false, false},
        {"pack:0:4", false, false},
        {"pack", false, false},
        {"pack:1", false, false},
        {"", false, false},
        {"card:1: 0:0", false, false},
    };
    // Each name goes to both parsers, so a good card name must also be refused as a pack and the
    // other way round.
    for (const Case& c : cases) {
        EXPECT_EQ(CardFaceName::Parse(c.name).has_value(), c.card) << c.name;
        EXPECT_EQ(PackFaceName::Parse(c.name).has_value(), c.pack) << c.name;
    }
    const auto face = CardFaceName::Parse("card:42:13:6");
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(std::tie(face->cardID, face->rarity, face->element), std::make_tuple(42, 13, 6));
    EXPECT_TRUE(face->IsGhost());
}

TEST(ElementLookTest, EightElementsHaveTheirOwnColourAndSymbol) {
    // Each symbol as a coarse mask; two elements whose masks mostly agree would be confused.
    std::array<std::array<bool, 48 * 48>, kCardElements> masks{};
    for (int e = 0; e < kCardElements; ++e) {
        int inside = 0;
        for (int i = 0; i < 48 * 48; ++i) {
            // Maps a cell to its centre in a square from -1 to 1: column 0 gives 0.5 / 24 - 1,
            // about -0.98, and column 47 about 0.98.
            const glm::vec2 p((static_cast<float>(i % 48) + 0.5f) / 24.0f - 1.0f,
                              (static_cast<float>(i / 48) + 0.5f) / 24.0f - 1.0f);
            // A negative value means the point is inside the symbol.
            masks[e][static_cast<std::size_t>(i)] = ElementLook::Symbol(e, p) < 0.0f;
            inside += masks[e][static_cast<std::size_t>(i)] ? 1 : 0;
        }
        const float share = static_cast<float>(inside) / (48.0f * 48.0f);
        EXPECT_GT(share, 0.1f) << "element " << e << " has hardly any symbol";
        EXPECT_LT(share, 0.75f) << "element " << e << " is a blob";
    }
    for (int a = 0; a < kCardElements; ++a) {
        for (int b = a + 1; b < kCardElements; ++b) {
            int both = 0;
            int either = 0;
            for (std::size_t i = 0; i < masks[0].size(); ++i) {
                both += masks[a][i] && masks[b][i] ? 1 : 0;
                either += masks[a][i] || masks[b][i] ? 1 : 0;
            }
            // Shared cells over covered cells: two symbols of 500 cells sharing 400 score 400 /
            // 600 = 0.67 and pass, while sharing 420 scores 420 / 580 = 0.72 and fails.
            EXPECT_LT(static_cast<float>(both) / static_cast<float>(either), 0.7f) << a << " and " << b;
            EXPECT_GT(glm::length(ElementLook::Of(a).main - ElementLook::Of(b).main), 0.2f)
                << a << " and " << b;
        }
    }
}

TEST(CardFacePainterTest, FacesDifferByElementRarityAndCard) {
    // The three numbers are card, rarity and element, in that order.
    const PaintedImage base = CardFacePainter::Paint({5, 0, 0});
    ASSERT_EQ(base.width, CardFacePainter::kWidth);
    ASSERT_EQ(base.height, CardFacePainter::kHeight);
    ASSERT_EQ(base.rgba.size(), static_cast<std::size_t>(base.width * base.height * 4));
    // Another card of the same element and rarity: its own art, the same frame.
    const PaintedImage other = CardFacePainter::Paint({6, 0, 0});
    EXPECT_GT(DifferentShare(base, other, kArtMin, kArtMax), 0.25f);
    EXPECT_LT(DifferentShare(base, other, {0.0f, 0.0f}, {2.5f, 88.0f}), 0.01f);
    // The same card painted again is the same picture.
    EXPECT_EQ(CardFacePainter::Paint({5, 0, 0}).rgba, base.rgba);
    // Every element changes the frame, the panel and the badge.
    for (int e = 1; e < kCardElements; ++e) {
        const PaintedImage element = CardFacePainter::Paint({5, 0, e});
        EXPECT_GT(DifferentShare(base, element, {0.0f, 0.0f}, kWhole), 0.3f) << "element " << e;
        EXPECT_GT(DifferentShare(base, element, {51.0f, 77.0f}, {57.0f, 82.0f}), 0.3f)
            << "badge of element " << e;
    }
    // Every rarity looks unlike every other.
    std::array<PaintedImage, CardFaceName::kRarities> rarities;
    for (int r = 0; r < CardFaceName::kRarities; ++r) {
        rarities[static_cast<std::size_t>(r)] = CardFacePainter::Paint({5, r, 0});
    }
    for (int a = 0; a < CardFaceName::kRarities; ++a) {
        for (int b = a + 1; b < CardFaceName::kRarities; ++b) {
            const PaintedImage& x = rarities[static_cast<std::size_t>(a)];
            const PaintedImage& y = rarities[static_cast<std::size_t>(b)];
            const bool sameColours = DifferentShare(x, y, {0.0f, 0.0f}, kWhole) < 0.002f;
            // Foils may share a regular card's colours: their difference is where they shimmer.
            int maskDiffers = 0;
            for (std::size_t i = 3; i < x.rgba.size(); i += 4) {
                maskDiffers += x.rgba[i] != y.rgba[i] ? 1 : 0;
            }
            // A pair fails only when both measures find it alike: under 0.2% of the colour samples
            // differ and fewer than 1000 texels differ in alpha.
            EXPECT_FALSE(sameColours && maskDiffers < 1000)
                << "rarities " << a << " and " << b << " look alike";
        }
    }
}

TEST(CardFacePainterTest, FoilShimmersOnlyWhereTheRarityFoils) {
    const glm::vec2 frame(1.2f, 44.0f);
    const glm::vec2 art(31.5f, 66.0f);
    const glm::vec2 namePlate(20.0f, 79.6f);
    for (int r = 0; r < CardFaceName::kRarities; ++r) {
        const PaintedImage face = CardFacePainter::Paint({3, r, 1});
        auto maskAt = [&face](int, glm::vec2 mm) { return At(face, mm.x, mm.y).a; };
        // Rarities 0 to 5 have no foil, 6 to 10 foil both frame and art, and 11 to 13 foil the art
        // alone.
        const bool foil = r >= 6 && r <= 10;
        const bool artFoil = r >= 6;
        EXPECT_EQ(maskAt(r, frame) > 0.5f, foil) << "frame of rarity " << r;
        EXPECT_EQ(maskAt(r, art) > 0.5f, artFoil) << "art of rarity " << r;
        EXPECT_LT(maskAt(r, namePlate), 0.5f) << "the name plate of rarity " << r << " must stay readable";
    }
}

TEST(CardFacePainterTest, FullArtFillsTheFaceWhereTheOthersShowThePanel) {
    const PaintedImage plain = CardFacePainter::Paint({9, 0, 2});
    // Between the art window and the description, plain cards show their pale panel.
    for (int r : {5, 11, 12, 13}) {
        // The strip is 1 mm tall and starts just above the art window's top at 73 mm; card and
        // element are the same on both faces, so only the rarity can cause a difference.
        EXPECT_GT(DifferentShare(plain, CardFacePainter::Paint({9, r, 2}), {4.0f, 74.5f}, {59.0f, 75.5f}),
                  0.3f)
            << "rarity " << r;
    }
}

TEST(CardFacePainterTest, EmblemIsNeverBlankAndTextPlatesStayLight) {
    for (int id = 0; id < 40; ++id) {
        const int element = id % kCardElements;
        // Steps of 5 through 14 rarities reach them all, since 5 and 14 share no factor, and 40
        // cards are fewer than the 56 it takes for a pair of element and rarity to repeat.
        const int rarity = (id * 5) % CardFaceName::kRarities;
        const PaintedImage face = CardFacePainter::Paint({id, rarity, element});
        std::set<int> colours;
        float low = 1.0f;
        float high = 0.0f;
        for (float y = kArtMin.y; y < kArtMax.y; y += 1.0f) {
            for (float x = kArtMin.x; x < kArtMax.x; x += 1.0f) {
                const glm::vec4 c = At(face, x, y);
                // Each channel is cut to 0 to 15 and packed into its own four bits, so tiny shade
                // changes do not count as new colours; white becomes 15 * 256 + 15 * 16 + 15 =
                // 4095.
                colours.insert(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 +
                               static_cast<int>(c.b * 15));
                low = std::min(low, Luminance(c));
                high = std::max(high, Luminance(c));
            }
        }
        EXPECT_GT(colours.size(), 12u) << "card " << id;
        EXPECT_GT(high - low, 0.25f) << "card " << id;
        // Dark text is written on the name, description, attack and health plates.
        for (glm::vec2 plate : {glm::vec2(25.0f, 79.6f), glm::vec2(31.5f, 23.0f), glm::vec2(16.0f, 6.6f),
                                glm::vec2(47.0f, 6.6f)}) {
            EXPECT_GT(Luminance(At(face, plate.x, plate.y)), 0.7f) << "card " << id << " rarity " << rarity;
        }
    }
}

TEST(PackFacePainterTest, PacksShowTheirElementPrintedOverTheirColour) {
    // Packs have their own size and scale, which At takes in place of the card's defaults.
    constexpr float mmX = PackFacePainter::kWidth / PackFacePainter::kWidthMm;
    constexpr float mmY = PackFacePainter::kHeight / PackFacePainter::kHeightMm;
    auto at = [=](const PaintedImage& p, float x, float y) { return At(p, x, y, mmX, mmY); };
    const glm::vec2 middle(PackFacePainter::kWidthMm * 0.5f, PackFacePainter::kHeightMm * 0.58f);
    std::vector<PaintedImage> packs;
    for (int e = 0; e < kCardElements; ++e) {
        packs.push_back(PackFacePainter::Paint({e, 0}));
    }
    // Starts at 1 since type 0 of element 0 is already in the list; a second copy would fail the
    // look-alike check.
    for (int type = 1; type < PackFaceName::kPackTypes; ++type) {
        packs.push_back(PackFacePainter::Paint({0, type}));
    }
    for (std::size_t a = 0; a < packs.size(); ++a) {
        ASSERT_EQ(packs[a].rgba.size(),
                  static_cast<std::size_t>(PackFacePainter::kWidth * PackFacePainter::kHeight * 4));
        // The wrapper takes the pack's colour; the printed emblem is drawn over the white accent.
        EXPECT_GT(at(packs[a], 5.0f, 50.0f).a, 0.9f);
        EXPECT_LT(at(packs[a], middle.x, middle.y).a, 0.1f);
        for (std::size_t b = a + 1; b < packs.size(); ++b) {
            int differ = 0;
            // A box of 36 by 36 mm round the emblem gives about 72 * 72 = 5184 samples, so a pair
            // must differ in roughly 8% of them.
            for (float y = middle.y - 18.0f; y < middle.y + 18.0f; y += 0.5f) {
                for (float x = middle.x - 18.0f; x < middle.x + 18.0f; x += 0.5f) {
                    differ +=
                        glm::length(glm::vec3(at(packs[a], x, y)) - glm::vec3(at(packs[b], x, y))) > 0.1f ? 1
                                                                                                          : 0;
                }
            }
            EXPECT_GT(differ, 400) << "packs " << a << " and " << b << " look alike";
        }
    }
}

} // namespace
} // namespace qm
