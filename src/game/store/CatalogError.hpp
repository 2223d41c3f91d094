#pragma once

#include <stdexcept>
#include <string>

namespace qm {

// The first problem found in the catalog files, worded "file: record: field: what is wrong".
// It only travels inside the loader, which turns it into a failed load result.
class CatalogError : public std::runtime_error {
public:
    explicit CatalogError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace qm
