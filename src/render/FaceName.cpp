/*
 * Turns a face's name into its numbers, or into nothing if the name departs from the pattern in
 * any way. Both kinds of name go through one splitter, which is given the prefix and an exclusive
 * upper limit for each number.
 */
#include "render/FaceName.hpp"

#include <array>
#include <charconv>

namespace qm {

namespace face_name {

// Splits "prefix:a:b:..." into exactly N bounded whole numbers after the prefix.
template <std::size_t N>
std::optional<std::array<int, N>> Numbers(std::string_view name, std::string_view prefix,
                                          const std::array<int, N>& limits) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // The last number takes all that is left, so a surplus field such as the ":5" in
        // "pack:1:2:5" stays in the part and fails the check for unread characters.
        const std::size_t end = i + 1 < N ? name.find(':') : name.size();
        if (end == std::string_view::npos || end == 0) {
            return std::nullopt;
        }
        const std::string_view part = name.substr(0, end);
        int value = -1;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Rejects overflow through ec, trailing characters as in "3x" through ptr, and negatives
        // by value. Leading zeros pass: "007" reads as 7.
        if (ec != std::errc() || ptr != part.data() + part.size() || value < 0 || value >= limits[i]) {
            return std::nullopt;
        }
        out[i] = value;
        name.remove_prefix(i + 1 < N ? end + 1 : end);
    }
    return out;
}

} // namespace face_name

std::optional<CardFaceName> CardFaceName::Parse(std::string_view name) {
    // The limits are exclusive, so the + 1 lets kMaxCardID itself through.
    const auto n = face_name::Numbers<3>(name, "card:", {kMaxCardID + 1, kRarities, kCardElements});
    if (!n) {
        return std::nullopt;
    }
    return CardFaceName{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<PackFaceName> PackFaceName::Parse(std::string_view name) {
    const auto n = face_name::Numbers<2>(name, "pack:", {kCardElements, kPackTypes});
    if (!n) {
        return std::nullopt;
    }
    return PackFaceName{(*n)[0], (*n)[1]};
}

} // namespace qm
