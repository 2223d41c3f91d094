// Checks a screenshot of the game: quillmere-screenshot-check FILE WIDTH HEIGHT.
// The picture must have the window's size, show a world rather than one flat colour, and show
// the level badge where the HUD puts it: a dark panel with light text in the top-left corner,
// standing out from the world around it.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stb_image.h>
#include <string>

namespace {

// The badge on the 1920 × 1080 canvas: anchored top-left at (30, -190), 360 × 86.
constexpr float kBadgeLeft = 30.0f;
constexpr float kBadgeTop = 190.0f;
constexpr float kBadgeWidth = 360.0f;
constexpr float kBadgeHeight = 86.0f;
constexpr float kReferenceHeight = 1080.0f;

struct Image {
    int width = 0;
    int height = 0;
    unsigned char* pixels = nullptr;

    // Rows are packed without padding at three bytes a pixel, which matches the three channels
    // asked of stbi_load. There is no bounds check: x and y must lie inside the image.
    const unsigned char* At(int x, int y) const { return pixels + 3 * (y * width + x); }
    float Luminance(int x, int y) const {
        const unsigned char* p = At(x, y);
        return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
    }
};

// Half-open: x1 and y1 are the first column and row outside, so equal ends make an empty region.
struct Region {
    int x0;
    int y0;
    int x1;
    int y1;
};

// While Measure runs, r, g and b hold sums; when it returns they hold means from 0 to 255, or zero
// if no pixel was counted.
struct Stats {
    double r = 0;
    double g = 0;
    double b = 0;
    int bright = 0;
    int count = 0;
};

// Averages the pixels of outer that are not in inner, so one function serves both a solid area and
// a frame around it. The loop bounds clip outer to the image, which lets callers pass regions that
// reach past its edges.
Stats Measure(const Image& image, Region inner, Region outer) {
    Stats s;
    for (int y = std::max(outer.y0, 0); y < std::min(outer.y1, image.height); ++y) {
        for (int x = std::max(outer.x0, 0); x < std::min(outer.x1, image.width); ++x) {
            const bool inside = x >= inner.x0 && x < inner.x1 && y >= inner.y0 && y < inner.y1;
            if (inside) {
                continue;
            }
            const unsigned char* p = image.At(x, y);
            s.r += p[0];
            s.g += p[1];
            s.b += p[2];
            s.bright += image.Luminance(x, y) > 200.0f ? 1 : 0;
            ++s.count;
        }
    }
    if (s.count > 0) {
        s.r /= s.count;
        s.g /= s.count;
        s.b /= s.count;
    }
    return s;
}

// Returns 1 so that main can report and exit in one statement; 2 is kept for wrong usage.
int Fail(const std::string& what) {
    std::fprintf(stderr, "screenshot check failed: %s\n", what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    Image image;
    int channels = 0;
    // The final 3 makes stb_image convert to RGB whatever the file holds; channels receives the
    // file's own count and is not used.
    image.pixels = stbi_load(argv[1], &image.width, &image.height, &channels, 3);
    if (image.pixels == nullptr) {
        return Fail(std::string("cannot read ") + argv[1]);
    }
    const int wantWidth = std::atoi(argv[2]);
    const int wantHeight = std::atoi(argv[3]);
    if (image.width != wantWidth || image.height != wantHeight) {
        return Fail("size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    ", expected " + std::to_string(wantWidth) + "x" + std::to_string(wantHeight));
    }

    std::set<int> colours;
    for (int i = 0; i < image.width * image.height; ++i) {
        const unsigned char* p = image.pixels + 3 * i;
        // One byte per channel is packed into a single integer, so equal keys mean exactly equal
        // colours.
        colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
    }
    std::printf("%zu distinct colours\n", colours.size());
    if (colours.size() < 500) {
        return Fail("the picture is nearly one colour (" + std::to_string(colours.size()) + " colours)");
    }

    // The badge in window pixels: the canvas keeps the reference height.
    const float scale = static_cast<float>(image.height) / kReferenceHeight;
    // Rounded up so the margin never shrinks to nothing: 8 pixels at a height of 1080, and 5.33
    // becomes 6 at 720.
    const int inset = static_cast<int>(std::ceil(8.0f * scale));
    const Region badge{static_cast<int>(kBadgeLeft * scale), static_cast<int>(kBadgeTop * scale),
                       static_cast<int>((kBadgeLeft + kBadgeWidth) * scale),
                       static_cast<int>((kBadgeTop + kBadgeHeight) * scale)};
    const Region inner{badge.x0 + inset, badge.y0 + inset, badge.x1 - inset, badge.y1 - inset};
    const Region ring{badge.x0 - 3 * inset, badge.y0 - 3 * inset, badge.x1 + 3 * inset, badge.y1 + 3 * inset};
    // The band between inner and padded counts for neither side, so the badge's edge cannot blur
    // the comparison. At a height of 1080 the badge spans x 30 to 390, inner 38 to 382, padded 22
    // to 398 and ring 6 to 414.
    const Region padded{badge.x0 - inset, badge.y0 - inset, badge.x1 + inset, badge.y1 + inset};
    // The empty first region excludes nothing, so all of inner is measured.
    const Stats panel = Measure(image, Region{0, 0, 0, 0}, inner);
    const Stats around = Measure(image, padded, ring);
    std::printf("badge mean %.0f %.0f %.0f with %d bright pixels; around it %.0f %.0f %.0f\n", panel.r,
                panel.g, panel.b, panel.bright, around.r, around.g, around.b);
    // Sum of the three channel differences: means of 20, 30, 50 against 50, 50, 60 give 30 + 20 +
    // 10 = 60, which just passes.
    const double contrast =
        std::fabs(panel.r - around.r) + std::fabs(panel.g - around.g) + std::fabs(panel.b - around.b);
    if (contrast < 60.0) {
        return Fail("the level badge does not stand out from the world around it");
    }
    // The means include the text pixels, so the limit of 110 per channel on average applies to
    // panel and text together.
    if (!(panel.b > panel.r && panel.r + panel.g + panel.b < 3 * 110.0)) {
        return Fail("the level badge area is not the dark blue panel");
    }
    if (panel.bright < 40) {
        return Fail("no text in the level badge");
    }
    stbi_image_free(image.pixels);
    std::printf("screenshot looks right\n");
    return 0;
}
