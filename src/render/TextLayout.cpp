/*
 * Sets styled runs of text into lines of positioned pieces, wrapping between words when a wrap
 * width is given. Lay measures the text and appends it, which fixes each piece's x within its
 * line; Finish then sets the heights, once each line's tallest ascent is known. Align is a later
 * step that shifts the pieces into a box. Lines refer to pieces by index, which stays valid while
 * both vectors grow.
 */
#include "render/TextLayout.hpp"

#include <algorithm>
#include <cfloat>
#include <imgui.h>

namespace qm {

namespace {

constexpr float kLineSpacing = 1.2f;

float Measure(ImFont* font, float size, const std::string& text) {
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str(), text.c_str() + text.size()).x;
}

// Words with the spaces after them, so that joined back they give the text.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        // Each word runs up to the next non-space, so "a  b" gives "a  " and "b". Leading spaces
        // make a word of their own.
        end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
        end = end == std::string::npos ? text.size() : end;
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

} // namespace

void TextLayout::Append(Line& line, const TextRun& run, ImFont* font, float size, std::string text,
                        float width) {
    const float scale = size / font->FontSize;
    line.ascent = std::max(line.ascent, font->Ascent * scale);
    line.height = std::max(line.height, size * kLineSpacing);
    if (!line.pieces.empty()) {
        // Text in the same style extends the last piece, so the words split for wrapping join up
        // again within a line.
        Piece& last = pieces_[line.pieces.back()];
        if (last.font == font && last.size == size && last.color == run.color) {
            last.text += text;
            line.width += width;
            return;
        }
    }
    line.pieces.push_back(pieces_.size());
    pieces_.push_back(Piece{std::move(text), font, size, run.color, {line.width, 0.0f}});
    line.width += width;
}

TextLayout TextLayout::Lay(const std::vector<TextRun>& runs, int lineCount, float unitScale,
                           const FontPicker& pick, float wrapWidth) {
    TextLayout layout;
    const int sourceLines = std::max(lineCount, 1);
    layout.lines_.resize(static_cast<std::size_t>(sourceLines));
    // Lines made by wrapping push the later source lines down.
    std::size_t inserted = 0;
    for (const TextRun& run : runs) {
        const float size = run.fontSize * unitScale;
        ImFont* font = pick(run.bold, size);
        if (font == nullptr || run.text.empty()) {
            continue;
        }
        std::size_t current = static_cast<std::size_t>(std::clamp(run.line, 0, sourceLines - 1)) + inserted;
        if (wrapWidth <= 0.0f) {
            layout.Append(layout.lines_[current], run, font, size, run.text, Measure(font, size, run.text));
            continue;
        }
        for (std::string& word : Words(run.text)) {
            const float width = Measure(font, size, word);
            // A word wider than the wrap width stays on a line that is still empty rather than
            // leaving a blank one above it. The width includes the word's trailing spaces: at a
            // limit of 100, words of 60 and 50 go on two lines.
            if (layout.lines_[current].width > 0.0f && layout.lines_[current].width + width > wrapWidth) {
                ++current;
                ++inserted;
                // Inserting can move the lines in memory, so they are looked up by index each
                // time.
                layout.lines_.insert(layout.lines_.begin() + static_cast<std::ptrdiff_t>(current), Line{});
            }
            layout.Append(layout.lines_[current], run, font, size, std::move(word), width);
        }
    }
    layout.Finish();
    return layout;
}

void TextLayout::Finish() {
    float y = 0.0f;
    float height = 0.0f;
    float fallback = 0.0f;
    for (const Line& line : lines_) {
        fallback = std::max(fallback, line.height);
    }
    for (Line& line : lines_) {
        // A line without text takes the height of the tallest line, so blank lines keep their
        // space; with no text at all the height stays 0.
        if (line.height <= 0.0f) {
            line.height = fallback;
        }
        for (std::size_t index : line.pieces) {
            Piece& piece = pieces_[index];
            // With a line ascent of 16, a piece whose ascent is 8 starts 8 lower.
            const float ascent = piece.font->Ascent * piece.size / piece.font->FontSize;
            // Pieces of different sizes share the line's baseline.
            piece.position.y = y + line.ascent - ascent;
        }
        size_.x = std::max(size_.x, line.width);
        y += line.height;
        height = y;
    }
    size_.y = height;
}

void TextLayout::Align(glm::vec2 box, float across, float down) {
    const float top = (box.y - size_.y) * down;
    for (const Line& line : lines_) {
        // 0 keeps the line at the left, 0.5 centres it and 1 puts it at the right: a line of 120
        // in a box of 200 moves by 40 at 0.5. The shift is added to the positions, so a second
        // call adds to the first.
        const float left = (box.x - line.width) * across;
        for (std::size_t index : line.pieces) {
            pieces_[index].position += glm::vec2(left, top);
        }
    }
}

} // namespace qm
