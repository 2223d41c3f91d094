#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The little UTF-8 handling that text entry needs: the window hands over typed text as UTF-8
// whatever the keyboard layout, and limits and deletion work on characters, not bytes.
class Utf8 {
public:
    // The well-formed characters of the text, one string each; malformed bytes are dropped.
    static std::vector<std::string> Split(std::string_view text);
    static std::size_t Length(std::string_view text);
    // Removes the last character; does nothing to an empty string.
    static void PopBack(std::string& text);
};

} // namespace qm
