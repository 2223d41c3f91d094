/*
 * Reads one catalog file into JSON and words the errors of the strict field reader. ReadDocument
 * checks the file's kind and size before it opens and parses it. Join builds the path of a nested
 * field, and Fail puts file, record and field in front of the problem. These failures leave as
 * CatalogError.
 */
#include "game/store/CatalogFields.hpp"

#include "game/store/CatalogError.hpp"
#include "platform/Format.hpp"

#include <fstream>
#include <sstream>

namespace qm::catalog {

std::string Num(float v) {
    return FormatFloat(v);
}
std::string Num(int v) {
    return std::to_string(v);
}
[[noreturn]] void Fail(const std::string& file, const std::string& record, const std::string& field,
                       const std::string& what) {
    std::string message = file + ": " + record + ": ";
    // An empty field means the record itself is at fault, so its colon is dropped too: "a.json:
    // product 7: must be an object".
    if (!field.empty()) {
        message += field + ": ";
    }
    throw CatalogError(message + what);
}

std::string Join(const std::string& path, const std::string& key) {
    // With either part empty there is nothing to separate, so a top-level "spacing" gets no
    // leading dot.
    if (path.empty() || key.empty()) {
        return path + key;
    }
    return path + "." + key;
}

Json ReadDocument(const std::filesystem::path& dir, const std::string& file) {
    // Passing an error code keeps the filesystem calls from throwing their own exception type.
    std::error_code error;
    const std::filesystem::path path = dir / file;
    // Only a regular file is read: a pipe or a device would block or never end.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw CatalogError(file + ": file missing or unreadable");
    }
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    // Tested before reading, so an oversized file is refused before its text fills memory; exactly
    // 16 MiB still passes.
    if (error || bytes > content_limit::kMaxFileBytes) {
        throw CatalogError(file + ": larger than " + std::to_string(content_limit::kMaxFileBytes) + " bytes");
    }
    // Binary mode leaves line ends untouched, so the byte position in a syntax error matches the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CatalogError(file + ": file missing or unreadable");
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        // Keep only the library's explanation, not its error code and line/column preamble.
        std::string detail = e.what();
        const std::size_t column = detail.find("column ");
        // The search starts at "column " to pass over any earlier colon; "... column 5: syntax
        // error while parsing" is cut to "syntax error while parsing". If no colon is found, the
        // text stays whole.
        const std::size_t colon = detail.find(": ", column == std::string::npos ? 0 : column);
        if (colon != std::string::npos) {
            detail = detail.substr(colon + 2);
        }
        if (detail.starts_with("syntax error ")) {
            // Drops the 13 characters of "syntax error ", which the message below already says.
            detail = detail.substr(13);
        }
        throw CatalogError(file + ": syntax error at byte " + std::to_string(e.byte) + ": " + detail);
    }
}

} // namespace qm::catalog
