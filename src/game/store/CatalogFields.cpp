#include "game/store/CatalogFields.hpp"

#include "game/store/CatalogError.hpp"
#include "platform/Format.hpp"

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
    if (!field.empty()) {
        message += field + ": ";
    }
    throw CatalogError(message + what);
}

std::string Join(const std::string& path, const std::string& key) {
    if (path.empty() || key.empty()) {
        return path + key;
    }
    return path + "." + key;
}

} // namespace qm::catalog
