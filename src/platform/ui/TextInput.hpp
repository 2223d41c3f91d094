#pragma once

#include "platform/Event.hpp"
#include "platform/ui/Widget.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

enum class ContentType {
    Standard,      // any printable text
    IntegerNumber, // digits, with a leading '-'
    DecimalNumber, // digits and at most one '.'
};

// A one-line text field. Pressing it gives it the keyboard focus; the window passes typed text
// through the canvas as UTF-8, so every keyboard layout and input method works. Characters
// are added and removed at the end. Characters the content type refuses and characters past
// the limit are dropped.
class TextInput : public Widget {
public:
    explicit TextInput(std::string name);

    Event<const std::string&> OnValueChanged;
    // Raised once when editing ends: submitted, focus moved away, or the field deactivated.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { Replace(Filter(text, std::string()), true); }
    void SetTextWithoutNotify(std::string_view text) { Replace(Filter(text, std::string()), false); }
    const std::string& Placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    bool ShowsPlaceholder() const { return text_.empty(); }

    // In characters; 0 means no limit. A shorter limit cuts the current text.
    std::size_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(std::size_t limit);
    ContentType Content() const { return contentType_; }
    // Drops what the new type refuses from the current text.
    void SetContentType(ContentType type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_ && GroupsAllowInteraction(); }

    bool IsFocused() const { return focused_; }
    // Only an active, interactable field takes the focus.
    void Focus();
    void Unfocus();

    // These act only while the field has the focus.
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    glm::vec4 TextColor() const { return textColor_; }
    void SetTextColor(glm::vec4 color) { textColor_ = color; }

protected:
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDeactivated() override { Unfocus(); }

private:
    // Appends the acceptable characters of input to base, up to the limit.
    std::string Filter(std::string_view input, std::string base) const;
    bool Accepts(std::string_view character, std::string_view current) const;
    void Replace(std::string text, bool notify);

    std::string text_;
    std::string placeholder_;
    std::size_t characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool interactable_ = true;
    bool focused_ = false;
    float fontSize_ = 32.0f;
    glm::vec4 textColor_{0.1f, 0.1f, 0.1f, 1.0f};
};

} // namespace qm
