#pragma once

#include "platform/ui/TextMarkup.hpp"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

struct ImFont;

namespace qm {

// Marked-up text laid out in lines: pieces of one style at positions measured from the
// block's top-left corner, y down, in the units the font sizes were given in.
class TextLayout {
public:
    struct Piece {
        std::string text;
        ImFont* font = nullptr;
        float size = 0.0f;
        glm::vec4 color{1.0f};
        glm::vec2 position{0.0f};
    };
    using FontPicker = std::function<ImFont*(bool bold, float size)>;

    // unitScale turns a run's font size into layout units; a wrap width above 0 breaks lines
    // between words to keep within it.
    static TextLayout Lay(const std::vector<TextRun>& runs, int lineCount, float unitScale,
                          const FontPicker& pick, float wrapWidth = 0.0f);

    // Moves every line within a box of the given size: 0, 0.5 or 1 of the free room across
    // (left, centre, right) and down (top, middle, bottom).
    void Align(glm::vec2 box, float across, float down);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    glm::vec2 Size() const { return size_; }

private:
    struct Line {
        std::vector<std::size_t> pieces;
        float width = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
    };

    void Append(Line& line, const TextRun& run, ImFont* font, float size, std::string text, float width);
    void Finish();

    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    glm::vec2 size_{0.0f};
};

} // namespace qm
