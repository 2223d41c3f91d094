#include "platform/Format.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace qm {

namespace {

constexpr std::string_view kNaN = "NaN";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) {
        return std::string(kNaN);
    }
    if (std::isinf(value)) {
        return std::string(value < 0 ? "-Infinity" : "Infinity");
    }
    return std::nullopt;
}

// The sign is only shown when some digit survives, so nothing ever prints as "-0" or "-00".
std::string WithSign(bool negative, std::string digits) {
    const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
    return (negative && !allZero) ? "-" + digits : digits;
}

std::string PadTwo(bool negative, std::string digits) {
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return WithSign(negative, std::move(digits));
}

// "00" of a float: whole number, halves away from zero, then the usual padding.
std::string FormatRoundedTwoDigits(float value) {
    if (auto text = NonFiniteText(value)) {
        return *text;
    }
    // The rounded magnitude may exceed every integer type; fixed notation with no decimals
    // prints its digits exactly.
    const double magnitude = std::round(std::fabs(static_cast<double>(value)));
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 0);
    return PadTwo(value < 0, std::string(buf, res.ptr));
}

std::string TwoDigitPair(long long a, long long b) {
    return PadTwo(false, std::to_string(a)) + ":" + PadTwo(false, std::to_string(b));
}

// A validated, unsigned number body: digits with an optional '.', then optionally an exponent.
// Returns the power of ten of its leading significant digit (saturated), or nullopt when the
// mantissa is all zeros. Used only to tell an underflow from an overflow.
std::optional<long long> DecimalOrder(std::string_view body) {
    const std::size_t ePos = body.find_first_of("eE");
    const std::string_view mantissa = body.substr(0, ePos);
    const std::size_t dot = mantissa.find('.');
    const std::size_t intDigits = dot == std::string_view::npos ? mantissa.size() : dot;
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    long long order = first < intDigits ? static_cast<long long>(intDigits - first) - 1
                                        : -static_cast<long long>(first - intDigits);
    if (ePos != std::string_view::npos) {
        std::string_view exp = body.substr(ePos + 1);
        const bool negative = !exp.empty() && exp.front() == '-';
        if (!exp.empty() && (exp.front() == '-' || exp.front() == '+')) {
            exp.remove_prefix(1);
        }
        long long e = 0;
        for (char c : exp) {
            e = std::min(e * 10 + (c - '0'), 1'000'000'000LL);
        }
        order += negative ? -e : e;
    }
    return order;
}

// Parses an already validated unsigned body. A result too small for a float reads as zero, as
// typed amounts that small mean nothing else; one too large is refused.
bool ParseBody(std::string_view body, bool negative, float& out) {
    float value = 0.0f;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        const auto order = DecimalOrder(body);
        if (!order || *order >= 0) {
            return false;
        }
        value = 0.0f;
    } else if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(value)) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// Length of a run of digits with at most one '.', or 0 when it holds no digit.
std::size_t ScanDecimal(std::string_view text) {
    std::size_t i = 0;
    bool digit = false;
    bool dot = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    return digit ? i : 0;
}

std::optional<std::string> FormatArgument(const FormatArg& arg, std::string_view style) {
    if (const auto* s = std::get_if<std::string_view>(&arg)) {
        if (style.empty()) {
            return std::string(*s);
        }
        return std::nullopt;
    }
    const int* i = std::get_if<int>(&arg);
    const float f = i ? static_cast<float>(*i) : std::get<float>(arg);
    if (style.empty()) {
        return i ? std::to_string(*i) : FormatFloat(f);
    }
    if (style == "0.00") {
        return FormatFixed2(f);
    }
    if (style == "00") {
        return i ? FormatTwoDigits(*i) : FormatRoundedTwoDigits(f);
    }
    if (style == "mm\\:ss") {
        return i ? FormatMinutesAsMmSs(*i) : FormatMmSs(f);
    }
    return std::nullopt;
}

} // namespace

std::string FormatFixed2(float value) {
    if (auto text = NonFiniteText(value)) {
        return *text;
    }
    // A float is a dyadic rational with at most 149 binary places, so 149 decimals are its exact
    // expansion; rounding that string, not the binary value, is what makes 2.675f give 2.67.
    char buf[256];
    const double magnitude = std::fabs(static_cast<double>(value));
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 149);
    std::string exact(buf, res.ptr);
    const std::size_t dot = exact.find('.');
    std::string digits = exact.substr(0, dot) + exact.substr(dot + 1, 2);
    if (exact[dot + 3] >= '5') {
        // Any remainder of at least half a cent rounds the magnitude up: halves away from zero.
        std::size_t pos = digits.size();
        while (pos > 0 && digits[pos - 1] == '9') {
            digits[--pos] = '0';
        }
        if (pos == 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[pos - 1];
        }
    }
    digits.insert(digits.size() - 2, 1, '.');
    return WithSign(value < 0, std::move(digits));
}

std::string FormatTwoDigits(int value) {
    const long long v = value;
    return PadTwo(v < 0, std::to_string(std::llabs(v)));
}

std::string FormatFloat(float value) {
    if (auto text = NonFiniteText(value)) {
        return *text;
    }
    if (value == 0.0f) {
        // Negative zero shows as a plain 0; a price tag reading "-0" would only confuse.
        return "0";
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);

    std::string out = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent >= 15 || exponent < -5) {
        out += digits.front();
        if (count > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        out += PadTwo(false, std::to_string(std::abs(exponent)));
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (count <= exponent + 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

std::string FormatMinutesAsMmSs(int minutes) {
    // The clock keeps minutes of the day but shows them through a seconds-based layout, so the
    // hour digits read as minutes and anything past an "hour" wraps.
    const long long total = std::max(minutes, 0);
    return TwoDigitPair(total / 60 % 60, total % 60);
}

std::string FormatMmSs(float seconds) {
    // Anything that is not a positive finite duration shows as an expired timer.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        return "00:00";
    }
    const double whole = std::trunc(static_cast<double>(seconds));
    const auto mm = static_cast<long long>(std::fmod(std::floor(whole / 60.0), 60.0));
    const auto ss = static_cast<long long>(std::fmod(whole, 60.0));
    return TwoDigitPair(mm, ss);
}

float round2(float value) {
    // The product stays in single precision on purpose: 0.045f scales to exactly 4.5f and then
    // goes to the even 4, where a wider product would round up.
    return std::nearbyint(value * 100.0f) / 100.0f;
}

int RoundHalfEven(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    const float r = std::nearbyint(value);
    if (r >= 2147483648.0f) {
        return INT_MAX;
    }
    if (r < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(r);
}

bool ParsePriceInput(std::string_view text, float& out) {
    if (text.empty() || ScanDecimal(text) != text.size()) {
        return false;
    }
    return ParseBody(text, false, out);
}

bool ParseInvariantFloat(std::string_view text, float& out) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return false;
    }
    text = text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t len = ScanDecimal(text);
    if (len == 0) {
        return false;
    }
    if (len < text.size() && (text[len] == 'e' || text[len] == 'E')) {
        std::size_t pos = len + 1;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t digitsStart = pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
        }
        if (pos == digitsStart) {
            return false;
        }
        len = pos;
    }
    if (len != text.size()) {
        return false;
    }
    return ParseBody(text, negative, out);
}

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item is "{digits}" or "{digits:style}"; anything else leaves this brace as plain text
        // and the scan goes on, so a later well-formed item still gets its value.
        std::size_t pos = i + 1;
        while (pos < pattern.size() && IsDigit(pattern[pos])) {
            ++pos;
        }
        const std::string_view indexText = pattern.substr(i + 1, pos - i - 1);
        std::string_view style;
        bool wellFormed = !indexText.empty() && pos < pattern.size();
        if (wellFormed && pattern[pos] == ':') {
            const std::size_t close = pattern.find_first_of("{}", pos + 1);
            wellFormed = close != std::string_view::npos && pattern[close] == '}';
            if (wellFormed) {
                style = pattern.substr(pos + 1, close - pos - 1);
                pos = close;
            }
        }
        if (!wellFormed || pattern[pos] != '}') {
            out += '{';
            ++i;
            continue;
        }
        const std::string_view item = pattern.substr(i, pos - i + 1);
        i = pos + 1;
        std::optional<std::string> text;
        // More digits than any argument list could need would only overflow the index.
        if (indexText.size() <= 6) {
            std::size_t index = 0;
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
            if (index < args.size()) {
                text = FormatArgument(args.begin()[index], style);
            }
        }
        out += text ? *text : std::string(item);
    }
    return out;
}

} // namespace qm
