#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A piece of one line drawn in one style.
struct TextRun {
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 32.0f;
    bool bold = false;
    int line = 0;
};

struct MarkedUpText {
    std::vector<TextRun> runs; // in reading order, never holding a line break
    std::string plainText;     // what the player reads, lines joined with '\n'
    int lineCount = 1;
};

// The label mark-up: <color=NAME|#RRGGBB|#RRGGBBAA>…</color>, <size=150%>…</size> (relative to
// the size around it) or <size=40>…</size> (canvas units), and <b>…</b>. Tags nest and are
// closed by the nearest open tag of their kind. A tag that is unknown, malformed, or has no
// partner is shown as written. Lines break at "\n" and "\r\n".
class TextMarkup {
public:
    static MarkedUpText Parse(std::string_view text, glm::vec4 baseColor, float baseSize,
                              bool baseBold = false);
    // Named colours (white, black, red, green, blue, yellow, grey, orange) or hex #RGB, #RGBA,
    // #RRGGBB, #RRGGBBAA; case does not matter.
    static std::optional<glm::vec4> ParseColor(std::string_view value);
};

} // namespace qm
