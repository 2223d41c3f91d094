#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace qm {

// Parses JSON text that came from outside (a file) without ever nesting past `maxDepth`: the depth
// is checked as the parser goes (it keeps its own stack, never the call stack), so a document of a
// million open brackets is refused in the time it takes to read it. On failure `out` is null and
// `why` says what was wrong ("nested deeper than 64 levels", "not JSON").
bool ParseBoundedJson(std::string_view text, int maxDepth, nlohmann::json& out, std::string& why);

// The deepest nesting of a document (a scalar is 0, [] and {} are 1), measured without recursion.
int JsonDepth(const nlohmann::json& value);

} // namespace qm
