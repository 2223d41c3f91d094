/*
 * Finds a regular and a bold font file once, then rasterises both into ImGui's atlas at a fixed
 * set of sizes. Load fills four lists from small to large, and the lookups depend on that order
 * because they take the first face that is big enough. Before the first Load they return null.
 * Each Load clears the atlas, so font pointers obtained earlier must not be used after it.
 */
#include "render/FontSet.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <imgui.h>

namespace qm {

namespace {

// Canvas sizes the screens use most (body 32, buttons 36, titles 48, small print 24).
constexpr std::array<float, 4> kScreenSizes = {24.0f, 32.0f, 40.0f, 52.0f};
// Texts in the world from near the eye (a card in the hand, a sign) to far off (a price tag
// across the shop); 64 is the size the layout measures in.
constexpr std::array<float, 4> kWorldPixels = {12.0f, 20.0f, 36.0f, 64.0f};
// Loaded at scale 1.0, a scale of 1.05 keeps the atlas and 1.2 asks for a new one.
constexpr float kReloadRatio = 0.1f;

// Pairs of first and last code point, ended by zero. The array is static because ImGui keeps the
// pointer until the atlas is built.
const ImWchar* GlyphRanges() {
    // Latin with its accents, typographic punctuation, the euro and pound signs.
    static const ImWchar ranges[] = {0x0020, 0x024F, 0x2010, 0x205E, 0x20A0, 0x20BF, 0x2190, 0x2193, 0};
    return ranges;
}

std::string RunFcMatch(const std::string& pattern) {
    const std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::array<char, 512> buffer{};
    std::string out;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        out += buffer.data();
    }
    pclose(pipe);
    // A failed command leaves the text empty, which does not exist as a file either, so callers
    // see an empty path for every kind of miss.
    return std::filesystem::exists(out) ? out : std::string();
}

} // namespace

FontSet::FontSet() : regularPath_(FindFile("Lato", false)), boldPath_(FindFile("Lato", true)) {
    // Without a bold file, bold text uses the regular face. If both paths are empty, Add turns to
    // ImGui's built-in font.
    if (boldPath_.empty()) {
        boldPath_ = regularPath_;
    }
}

std::string FontSet::FindFile(const char* family, bool bold) {
    const std::string known =
        std::string("/usr/share/fonts/truetype/lato/") + family + (bold ? "-Bold.ttf" : "-Regular.ttf");
    if (std::filesystem::exists(known)) {
        return known;
    }
    return RunFcMatch(std::string(family) + (bold ? ":style=Bold" : ":style=Regular"));
}

ImFont* FontSet::Add(const std::string& path, float pixelSize) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    if (!path.empty()) {
        if (ImFont* font = atlas.AddFontFromFileTTF(path.c_str(), pixelSize, &config, GlyphRanges())) {
            return font;
        }
    }
    // The built-in font takes its size from the config, as it has no size argument.
    config.SizePixels = pixelSize;
    return atlas.AddFontDefault(&config);
}

void FontSet::Load(float pointsPerUnit, float density) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    regular_.clear();
    bold_.clear();
    for (float size : kScreenSizes) {
        // Rasterised in framebuffer pixels but listed in window points, which Screen is asked in.
        // At scale 0.5 and density 2, size 24 becomes 24 pixels, listed as 12 points.
        const float pixels = std::max(8.0f, std::round(size * pointsPerUnit * density));
        regular_.emplace_back(pixels / density, Add(regularPath_, pixels));
        bold_.emplace_back(pixels / density, Add(boldPath_, pixels));
    }
    worldRegular_.clear();
    worldBold_.clear();
    // World faces are listed in pixels and ignore both scale and density.
    for (float pixels : kWorldPixels) {
        worldRegular_.emplace_back(pixels, Add(regularPath_, pixels));
        worldBold_.emplace_back(pixels, Add(boldPath_, pixels));
    }
    atlas.Build();
    loadedScale_ = pointsPerUnit;
    loadedDensity_ = density;
}

bool FontSet::NeedsReload(float pointsPerUnit, float density) const {
    // The loaded scale starts at 0, so this is true until the first Load.
    return loadedScale_ <= 0.0f || density != loadedDensity_ ||
           std::fabs(pointsPerUnit - loadedScale_) > loadedScale_ * kReloadRatio;
}

ImFont* FontSet::Screen(bool bold, float pointSize) const {
    const auto& faces = bold ? bold_ : regular_;
    for (const auto& [points, font] : faces) {
        // Half a point of slack lets a request for 24.4 take a 24-point face instead of jumping to
        // the next size.
        if (points >= pointSize - 0.5f) {
            return font;
        }
    }
    return faces.empty() ? nullptr : faces.back().second;
}

ImFont* FontSet::World(bool bold) const {
    const auto& faces = bold ? worldBold_ : worldRegular_;
    return faces.empty() ? nullptr : faces.back().second;
}

ImFont* FontSet::World(bool bold, float pixels) const {
    return AtLeast(bold ? worldBold_ : worldRegular_, pixels);
}

ImFont* FontSet::AtLeast(const std::vector<std::pair<float, ImFont*>>& faces, float pixels) {
    for (const auto& [size, font] : faces) {
        // No slack here: among the world sizes 20 gives 20, 21 gives 36, and 70 falls back to 64.
        if (size >= pixels) {
            return font;
        }
    }
    return faces.empty() ? nullptr : faces.back().second;
}

std::string FontSet::Describe() const {
    if (regularPath_.empty()) {
        return "no system font found; using the built-in one";
    }
    return regularPath_ + (boldPath_ != regularPath_ ? " and " + boldPath_ : std::string());
}

} // namespace qm
