/*
 * Edits a line of text held as UTF-8 and keeps it within the content type and the character limit.
 * Typed or assigned text passes through Filter, and Replace stores the result and reports it only
 * if it differs. Focus is recorded both here and in the canvas, so Focus and Unfocus keep the two
 * in step.
 */
#include "platform/ui/TextInput.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Utf8.hpp"

#include <utility>

namespace qm {

namespace {

bool IsDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

bool IsControl(std::string_view c) {
    return c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20u || c[0] == 0x7F);
}

} // namespace

TextInput::TextInput(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

void TextInput::SetCharacterLimit(std::size_t limit) {
    characterLimit_ = limit;
    // Filtering the current text again from an empty base applies the new limit to what is already
    // there.
    Replace(Filter(text_, std::string()), true);
}

void TextInput::SetContentType(ContentType type) {
    contentType_ = type;
    Replace(Filter(text_, std::string()), true);
}

void TextInput::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        Unfocus();
    }
}

void TextInput::Focus() {
    if (focused_ || !ActiveInHierarchy() || !IsInteractable()) {
        return;
    }
    // The flag is set before the canvas is told, so a nested call to Focus would return at once.
    focused_ = true;
    if (Canvas* canvas = GetCanvas()) {
        canvas->SetFocus(this);
    }
}

void TextInput::Unfocus() {
    if (!focused_) {
        return;
    }
    // Cleared first, so that a nested Unfocus returns early and OnEndEdit is raised once.
    focused_ = false;
    Canvas* canvas = GetCanvas();
    // Another field may already hold the canvas focus, and it must not lose it here.
    if (canvas != nullptr && canvas->FocusedInput() == this) {
        canvas->SetFocus(nullptr);
    }
    OnEndEdit.Raise(text_);
}

void TextInput::InsertText(std::string_view utf8) {
    if (focused_) {
        Replace(Filter(utf8, text_), true);
    }
}

void TextInput::Backspace() {
    if (!focused_ || text_.empty()) {
        return;
    }
    std::string shorter = text_;
    Utf8::PopBack(shorter);
    Replace(std::move(shorter), true);
}

void TextInput::Submit() {
    Unfocus();
}

void TextInput::OnPointerDown(const PointerEvent& /*event*/) {
    Focus();
}

// Refused characters do not count towards the limit: for whole numbers with a limit of 3, "12a34"
// becomes "123".
std::string TextInput::Filter(std::string_view input, std::string base) const {
    std::size_t length = Utf8::Length(base);
    for (const std::string& character : Utf8::Split(input)) {
        if (characterLimit_ > 0 && length >= characterLimit_) {
            break;
        }
        if (Accepts(character, base)) {
            base += character;
            ++length;
        }
    }
    return base;
}

// Current is the text accepted so far, which makes the rules depend on position: a '-' passes only
// as the first character, so "1-2" becomes "12".
bool TextInput::Accepts(std::string_view character, std::string_view current) const {
    if (IsControl(character)) {
        return false;
    }
    switch (contentType_) {
    case ContentType::Standard:
        return true;
    case ContentType::IntegerNumber:
        return IsDigit(character) || (character == "-" && current.empty());
    case ContentType::DecimalNumber:
        return IsDigit(character) || (character == "." && current.find('.') == std::string_view::npos);
    }
    return false;
}

void TextInput::Replace(std::string text, bool notify) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    if (notify) {
        OnValueChanged.Raise(text_);
    }
}

} // namespace qm
