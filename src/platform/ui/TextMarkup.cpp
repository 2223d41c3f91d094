/*
 * Turns tagged text into runs of equal style, plus the plain text and a line count. Tokenize cuts
 * the input into text and recognised tags, MatchTags pairs opening tags with closing ones, and
 * RunBuilder replays the tokens in order. A tag that is unknown, malformed or without a partner is
 * kept as ordinary text, so bad mark-up stays visible and parsing does not fail.
 */
#include "platform/ui/TextMarkup.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace qm {

namespace {

// The values index the array of stacks in MatchTags, so kTagKinds must grow with this list.
enum class TagKind { Color, Size, Bold };
constexpr std::size_t kTagKinds = 3;

struct Token {
    // A view into the text given to Parse, so tokens must not outlive that text.
    std::string_view source; // the text as written
    bool isTag = false;
    TagKind kind = TagKind::Bold;
    bool closing = false;
    glm::vec4 color{1.0f};
    float size = 1.0f;
    bool sizeIsPercent = false;
    // Set by MatchTags on both tags of a pair; a tag without it is printed as written.
    bool matched = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<float> ParsePositive(std::string_view digits) {
    float value = 0.0f;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The whole string must be a number, so "12x" is refused because reading stops at the x. The
    // finite test is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

// A percentage is stored as a factor and other sizes as they are: "150%" gives 1.5, while "24px"
// and "24" both give 24.
bool ParseSize(std::string_view value, Token& token) {
    value = Unquote(value);
    token.sizeIsPercent = !value.empty() && value.back() == '%';
    if (token.sizeIsPercent) {
        value.remove_suffix(1);
    } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") {
        value.remove_suffix(2);
    }
    const std::optional<float> number = ParsePositive(value);
    if (!number) {
        return false;
    }
    token.size = token.sizeIsPercent ? *number / 100.0f : *number;
    return true;
}

// Reads the tag body between '<' and '>'; false when it is not a tag this mark-up knows.
bool ClassifyTag(std::string_view body, Token& token) {
    const std::string lower = Lower(body);
    token.isTag = true;
    if (lower == "b" || lower == "/b") {
        token.kind = TagKind::Bold;
        token.closing = lower[0] == '/';
        return true;
    }
    if (lower == "/color" || lower == "/size") {
        token.kind = lower == "/color" ? TagKind::Color : TagKind::Size;
        token.closing = true;
        return true;
    }
    if (lower.rfind("color=", 0) == 0) {
        token.kind = TagKind::Color;
        // The value is taken from body, not from the lowered copy, because ParseColor returns no
        // view and does its own lowering; both strings have the same length, so the offset fits
        // either.
        const auto color = TextMarkup::ParseColor(Unquote(body.substr(6)));
        token.color = color.value_or(glm::vec4(1.0f));
        return color.has_value();
    }
    if (lower.rfind("size=", 0) == 0) {
        token.kind = TagKind::Size;
        return ParseSize(body.substr(5), token);
    }
    return false;
}

// Text is gathered from textStart and written out only when a valid tag is found or the input
// ends, so a rejected '<' simply stays part of the surrounding text.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > textStart) {
            tokens.push_back(Token{text.substr(textStart, end - textStart)});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        // With no '>' left, no later '<' can form a tag either.
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view body = text.substr(i + 1, close - i - 1);
        Token tag{text.substr(i, close - i + 1)};
        // A '<' inside the body means the tag starts later. In "1 < 2 <b>x</b>" the first body is
        // " 2 <b", so that '<' stays text and the scan goes on to find the real tag.
        if (body.find('<') != std::string_view::npos || !ClassifyTag(body, tag)) {
            continue;
        }
        flush(i);
        tokens.push_back(tag);
        textStart = close + 1;
        // Continues after the '>', which the loop's increment steps over.
        i = close;
    }
    flush(text.size());
    return tokens;
}

// A closing tag pairs with the nearest open tag of its own kind. As each kind has its own stack,
// tags may overlap: in "<b><color=red>x</b></color>" both pairs match. A closing tag with nothing
// open stays unmatched.
void MatchTags(std::vector<Token>& tokens) {
    std::array<std::vector<std::size_t>, kTagKinds> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.isTag) {
            continue;
        }
        auto& stack = open[static_cast<std::size_t>(token.kind)];
        if (!token.closing) {
            stack.push_back(i);
        } else if (!stack.empty()) {
            tokens[stack.back()].matched = true;
            token.matched = true;
            stack.pop_back();
        }
    }
}

// Applies matched tags and collects characters under the current style. The bottom entries of the
// colour and size stacks are the base style, and they are never popped because Parse passes on
// matched tags only, whose opening tag comes first.
class RunBuilder {
public:
    RunBuilder(glm::vec4 color, float size, bool bold) : colors_{color}, sizes_{size}, bold_(bold) {}

    void Apply(const Token& tag) {
        switch (tag.kind) {
        case TagKind::Color:
            Push(colors_, tag.closing, tag.color);
            break;
        case TagKind::Size:
            // A percentage refers to the enclosing size, so nested ones multiply: from a base of
            // 32, 50% gives 16 and another 50% inside it gives 8.
            Push(sizes_, tag.closing, tag.sizeIsPercent ? sizes_.back() * tag.size : tag.size);
            break;
        case TagKind::Bold:
            // Counted, so the inner closing tag of two nested bold tags does not end the outer
            // one.
            boldDepth_ += tag.closing ? -1 : 1;
            break;
        }
    }

    void Append(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Drops the '\r' of a Windows line ending; the '\n' after it makes the break.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                continue;
            }
            if (text[i] == '\n') {
                // The break goes into the plain text but into no run, so an empty line shows up
                // only in the plain text and the count.
                ++out_.lineCount;
                out_.plainText += '\n';
                continue;
            }
            AppendChar(text[i]);
        }
    }

    MarkedUpText Finish() { return std::move(out_); }

private:
    template <typename T>
    static void Push(std::vector<T>& stack, bool closing, T value) {
        if (closing) {
            stack.pop_back();
        } else {
            stack.push_back(value);
        }
    }

    void AppendChar(char c) {
        const int line = out_.lineCount - 1;
        const bool bold = bold_ || boldDepth_ > 0;
        // A new run starts only when the line or the effective style differs, so "a<b></b>c" stays
        // one run. Bytes are added singly, yet UTF-8 characters stay whole, since tags and line
        // breaks are ASCII and cannot fall inside one.
        if (out_.runs.empty() || out_.runs.back().line != line || out_.runs.back().color != colors_.back() ||
            out_.runs.back().fontSize != sizes_.back() || out_.runs.back().bold != bold) {
            out_.runs.push_back(TextRun{std::string(), colors_.back(), sizes_.back(), bold, line});
        }
        out_.runs.back().text += c;
        out_.plainText += c;
    }

    std::vector<glm::vec4> colors_;
    std::vector<float> sizes_;
    bool bold_;
    int boldDepth_ = 0;
    MarkedUpText out_;
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

// Takes three or four single digits, or six or eight digits in pairs; alpha stays 1 when it is not
// given.
std::optional<glm::vec4> ParseHex(std::string_view hex) {
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    const std::size_t digitsPerChannel = n <= 4 ? 1 : 2;
    glm::vec4 color(1.0f);
    for (std::size_t channel = 0; channel * digitsPerChannel < n; ++channel) {
        int value = 0;
        for (std::size_t k = 0; k < digitsPerChannel; ++k) {
            const auto digit = HexDigit(hex[channel * digitsPerChannel + k]);
            if (!digit) {
                return std::nullopt;
            }
            value = value * 16 + *digit;
        }
        // Dividing by 15 gives the same result as doubling the digit: "8" is 8/15 and "88" is
        // 136/255, both about 0.533.
        color[static_cast<int>(channel)] = digitsPerChannel == 1 ? value / 15.0f : value / 255.0f;
    }
    return color;
}

} // namespace

std::optional<glm::vec4> TextMarkup::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    static const std::array<std::pair<std::string_view, glm::vec4>, 9> kNamed{{
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    }};
    const std::string lower = Lower(value);
    for (const auto& [name, color] : kNamed) {
        if (lower == name) {
            return color;
        }
    }
    return std::nullopt;
}

MarkedUpText TextMarkup::Parse(std::string_view text, glm::vec4 baseColor, float baseSize, bool baseBold) {
    std::vector<Token> tokens = Tokenize(text);
    // Pairing needs the complete token list, because whether an opening tag counts depends on a
    // closing tag further on.
    MatchTags(tokens);
    RunBuilder builder(baseColor, baseSize, baseBold);
    for (const Token& token : tokens) {
        if (token.isTag && token.matched) {
            builder.Apply(token);
        } else {
            builder.Append(token.source);
        }
    }
    return builder.Finish();
}

} // namespace qm
