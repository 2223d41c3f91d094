#pragma once

#include "platform/ui/TextMarkup.hpp"
#include "platform/ui/Widget.hpp"

#include <string>
#include <vector>

namespace qm {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Text with the colour, size and bold mark-up. The widget's colour is the colour of text
// outside colour tags; tags bring their own.
class Label : public Widget {
public:
    explicit Label(std::string name, std::string text = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The text without tags, as the player reads it.
    const std::string& PlainText() const { return Parsed().plainText; }
    const std::vector<TextRun>& Runs() const { return Parsed().runs; }
    int LineCount() const { return Parsed().lineCount; }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    HorizontalAlign HAlign() const { return hAlign_; }
    VerticalAlign VAlign() const { return vAlign_; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }

private:
    const MarkedUpText& Parsed() const;

    std::string text_;
    float fontSize_ = 32.0f;
    bool bold_ = false;
    HorizontalAlign hAlign_ = HorizontalAlign::Left;
    VerticalAlign vAlign_ = VerticalAlign::Middle;
    bool wordWrap_ = false;

    // Parsed on demand and again whenever the text or its base style changed.
    struct Cache {
        bool valid = false;
        glm::vec4 color{0.0f};
        float fontSize = 0.0f;
        bool bold = false;
        MarkedUpText parsed;
    };
    mutable Cache cache_;
};

} // namespace qm
