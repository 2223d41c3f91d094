#pragma once

#include "platform/Component.hpp"
#include "platform/ui/TextMarkup.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace qm {

// Billboard text turns to face the viewer (speech bubbles); fixed text lies in its object's
// x–y plane and reads correctly to a viewer looking along the object's forward (-z), as
// signs, price tags and screens do.
enum class TextFacing { Billboard, Fixed };

// Text placed in the world, with the labels' colour, size and bold mark-up. Sizes in the
// mark-up are centimetres (<size=4> is 4 cm tall) or percentages of the line height.
class WorldText : public Component {
public:
    static constexpr glm::vec4 kBubbleColor{1.0f, 1.0f, 1.0f, 0.94f};
    static constexpr glm::vec4 kBubbleTextColor{0.13f, 0.14f, 0.18f, 1.0f};

    explicit WorldText(std::string text = {}, float lineHeight = 0.1f);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The height of one line of text at 100 %, in metres.
    float LineHeight() const { return lineHeight_; }
    void SetLineHeight(float metres);
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);

    TextFacing Facing() const { return facing_; }
    void SetFacing(TextFacing facing) { facing_ = facing; }
    // A rounded box behind the text, with a tail pointing down when billboarded.
    bool Bubble() const { return bubble_; }
    void SetBubble(bool bubble) { bubble_ = bubble; }
    glm::vec4 BubbleColor() const { return bubbleColor_; }
    void SetBubbleColor(glm::vec4 color) { bubbleColor_ = color; }
    // Where the text's centre sits in the object's own frame.
    glm::vec3 Offset() const { return offset_; }
    void SetOffset(glm::vec3 offset) { offset_ = offset; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // The runs with their sizes in centimetres; parsed again after any change.
    const MarkedUpText& Parsed() const;
    glm::vec3 WorldAnchor() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string text_;
    float lineHeight_;
    glm::vec4 color_{1.0f};
    bool bold_ = true;
    TextFacing facing_ = TextFacing::Fixed;
    bool bubble_ = false;
    glm::vec4 bubbleColor_ = kBubbleColor;
    glm::vec3 offset_{0.0f};
    bool visible_ = true;
    bool registered_ = false;
    mutable bool parsedValid_ = false;
    mutable MarkedUpText parsed_;
};

} // namespace qm
