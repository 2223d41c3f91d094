/*
 * Splits UTF-8 text into characters by reading each lead byte's length and checking the
 * continuation bytes behind it.
 */
#include "platform/ui/Utf8.hpp"

namespace qm {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

// The byte length of a sequence that starts with lead, or 0 when lead cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    // Leads above 0xF4 would encode past U+10FFFF.
    if (lead >= 0xF0u && lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

} // namespace

std::vector<std::string> Utf8::Split(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        bool valid = n > 0 && i + n <= text.size();
        for (std::size_t k = 1; valid && k < n; ++k) {
            valid = IsContinuation(static_cast<unsigned char>(text[i + k]));
        }
        if (!valid) {
            // Skipping one byte, not n, lets a good character right after a broken lead still be
            // found.
            ++i;
            continue;
        }
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    return Split(text).size();
}

void Utf8::PopBack(std::string& text) {
    // Strips trailing continuation bytes up to and including the lead: E2 82 AC goes in three
    // passes.
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!IsContinuation(last)) {
            return;
        }
    }
}

} // namespace qm
