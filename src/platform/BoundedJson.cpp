/*
 * Parses JSON under a nesting limit and measures the nesting of a finished value. ParseBoundedJson
 * feeds the library's parser events through DepthBoundedSax, which counts open containers and
 * passes the events on to the builder that fills the result. Both functions count alike: a bare
 * scalar has depth 0 and an empty array depth 1.
 */
#include "platform/BoundedJson.hpp"

#include <utility>
#include <vector>

namespace qm {

namespace {

using Json = nlohmann::json;

// The library's own document builder, with a depth count in front of it.
class DepthBoundedSax {
public:
    // With false the builder reports an error by returning false instead of throwing.
    DepthBoundedSax(Json& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool key(Json::string_t& value) { return dom_.key(value); }
    // Deeper comes first, so a container past the limit never reaches the builder.
    bool start_object(std::size_t size) { return Deeper() && dom_.start_object(size); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Deeper() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return dom_.parse_error(position, token, error);
    }

    bool TooDeep() const { return tooDeep_; }

private:
    // Counts the container being opened. With a limit of 2, [[1]] passes and [[[1]]] stops at its
    // third bracket.
    bool Deeper() {
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false; // stops the parse here
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

} // namespace

bool ParseBoundedJson(std::string_view text, int maxDepth, Json& out, std::string& why) {
    // On failure out ends as JSON null, not a half-built document; why is written only then.
    out = nullptr;
    DepthBoundedSax sax(out, maxDepth);
    // The last two arguments make text after the document an error and do not allow comments.
    const bool ok =
        Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json, true, false);
    if (ok) {
        return true;
    }
    why = sax.TooDeep() ? "nested deeper than " + std::to_string(maxDepth) + " levels" : "not JSON";
    out = nullptr;
    return false;
}

// Walks with its own stack instead of recursion, so deep values do not use up the call stack. Each
// entry carries the number of containers around it: for {"a":[1]} the object is at 0, the array at
// 1 and the number at 2, giving 2.
int JsonDepth(const Json& value) {
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> open{{&value, 0}};
    while (!open.empty()) {
        const auto [at, depth] = open.back();
        open.pop_back();
        if (!at->is_structured()) {
            deepest = std::max(deepest, depth);
            continue;
        }
        // Counts the container itself, so an empty one still adds a level.
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *at) {
            open.emplace_back(&child, depth + 1);
        }
    }
    return deepest;
}

} // namespace qm
