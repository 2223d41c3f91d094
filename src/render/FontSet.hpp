#pragma once

#include <string>
#include <utility>
#include <vector>

struct ImFont;

namespace qm {

// The game's typeface (Lato, regular and bold) in ImGui's font atlas: screen sizes made for the
// window's scale so text is drawn near its native size, and one large size for text in the
// world. Loaded again when the window's scale changes much.
class FontSet {
public:
    // Finds the font files once; without Lato it takes what fontconfig offers in its place.
    FontSet();

    // Fills the atlas for this many window points per canvas unit, rasterised for `density`
    // framebuffer pixels per point so text stays sharp on dense screens. Runs outside a frame.
    void Load(float pointsPerUnit, float density);
    bool NeedsReload(float pointsPerUnit, float density) const;

    // The loaded face nearest above the asked size in window points (or the largest).
    ImFont* Screen(bool bold, float pointSize) const;
    // The world's largest face, and the smallest one at least this many pixels tall: small
    // text far off or on a card is drawn from glyphs near its size on screen, which stay
    // legible where shrinking the large ones would lose their thin strokes.
    ImFont* World(bool bold) const;
    ImFont* World(bool bold, float pixels) const;
    // Of faces sorted by size, the smallest of at least `pixels` (else the largest); null for none.
    static ImFont* AtLeast(const std::vector<std::pair<float, ImFont*>>& faces, float pixels);
    // Which files were found, for the start-up line.
    std::string Describe() const;

private:
    static std::string FindFile(const char* family, bool bold);
    ImFont* Add(const std::string& path, float pixelSize);

    std::string regularPath_;
    std::string boldPath_;
    std::vector<std::pair<float, ImFont*>> regular_;
    std::vector<std::pair<float, ImFont*>> bold_;
    std::vector<std::pair<float, ImFont*>> worldRegular_;
    std::vector<std::pair<float, ImFont*>> worldBold_;
    float loadedScale_ = 0.0f;
    float loadedDensity_ = 0.0f;
};

} // namespace qm
