#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qm {

namespace catalog {
using Json = nlohmann::json;

std::string Num(float v);
std::string Num(int v);
// Throws the loader's error, worded "file: record: field: what".
[[noreturn]] void Fail(const std::string& file, const std::string& record, const std::string& field,
                       const std::string& what);
std::string Join(const std::string& path, const std::string& key);
// Reads and parses one JSON file of a content folder; a missing file or a syntax error fails.
Json ReadDocument(const std::filesystem::path& dir, const std::string& file);
} // namespace catalog

// Strict reader of one JSON object. Reading a field marks it as known; Done() then refuses any
// field nobody read.
class CatalogFields {
public:
    CatalogFields(const catalog::Json& value, std::string file, std::string record, std::string path = "")
        : value_(&value), file_(std::move(file)), record_(std::move(record)), path_(std::move(path)) {
        Check(value_->is_object(), "", "must be an object");
    }

    void SetRecord(std::string record) { record_ = std::move(record); }

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        catalog::Fail(file_, record_, catalog::Join(path_, key), what);
    }
    void Check(bool ok, const std::string& key, const std::string& what) const {
        if (!ok) {
            Fail(key, what);
        }
    }

    bool Has(const char* key) const { return value_->contains(key); }

    int Int(const char* key) { return ToInt(key, Get(key)); }
    int Int(const char* key, int fallback) { return Has(key) ? Int(key) : fallback; }
    int IntAtLeast(const char* key, int min) { return AtLeast(key, Int(key), min); }
    int IntAtLeast(const char* key, int min, int fallback) {
        return AtLeast(key, Has(key) ? Int(key) : fallback, min);
    }

    float Float(const char* key) { return ToFloat(key, Get(key)); }
    float Float(const char* key, float fallback) { return Has(key) ? Float(key) : fallback; }
    float NonNegative(const char* key) {
        const float v = Float(key);
        Check(v >= 0.0f, key, "must not be negative (" + catalog::Num(v) + ")");
        return v;
    }
    float Positive(const char* key, float fallback) {
        const float v = Float(key, fallback);
        Check(v > 0.0f, key, "must be positive (" + catalog::Num(v) + ")");
        return v;
    }

    std::string String(const char* key) {
        const catalog::Json& j = Get(key);
        Check(j.is_string(), key, "must be a string");
        return j.get<std::string>();
    }
    std::string String(const char* key, const std::string& fallback) {
        return Has(key) ? String(key) : fallback;
    }
    std::string Text(const char* key) {
        std::string s = String(key);
        Check(!s.empty(), key, "must not be empty");
        return s;
    }

    bool Bool(const char* key, bool fallback) {
        if (!Has(key)) {
            return fallback;
        }
        const catalog::Json& j = Get(key);
        Check(j.is_boolean(), key, "must be true or false");
        return j.get<bool>();
    }

    template <int N>
    glm::vec<N, float> Vec(const char* key) {
        const catalog::Json& j = Get(key);
        const std::string what = "must be a list of " + catalog::Num(N) + " numbers";
        Check(j.is_array() && j.size() == N, key, what);
        glm::vec<N, float> v(0.0f);
        for (int i = 0; i < N; ++i) {
            Check(j[i].is_number(), key, what);
            v[i] = ToFloat(key, j[i]);
        }
        return v;
    }
    glm::vec3 Vec3(const char* key, glm::vec3 fallback) { return Has(key) ? Vec<3>(key) : fallback; }
    glm::ivec2 IVec2(const char* key) {
        const catalog::Json& j = Get(key);
        Check(j.is_array() && j.size() == 2, key, "must be a list of 2 whole numbers");
        return {ToInt(key, j[0]), ToInt(key, j[1])};
    }

    template <typename E>
    E Enum(const char* key, std::optional<E> (*parse)(std::string_view), const char* kind) {
        const std::string s = String(key);
        const std::optional<E> v = parse(s);
        Check(v.has_value(), key, "\"" + s + "\" is not a " + kind);
        return *v;
    }

    const catalog::Json& List(const char* key) {
        const catalog::Json& j = Get(key);
        Check(j.is_array(), key, "must be a list");
        return j;
    }
    const catalog::Json& NonEmptyList(const char* key) {
        const catalog::Json& j = List(key);
        Check(!j.empty(), key, "must not be empty");
        return j;
    }
    // A nested object read as part of this record ("gridLayoutInDisplay.spacing").
    CatalogFields Nested(const char* key) {
        return CatalogFields(Get(key), file_, record_, catalog::Join(path_, key));
    }
    CatalogFields Element(const char* key, std::size_t i) {
        return CatalogFields(List(key)[i], file_, record_,
                             catalog::Join(path_, key) + "[" + catalog::Num(static_cast<int>(i)) + "]");
    }
    // A nested object or list entry that is a record of its own ("product 7").
    CatalogFields Record(const char* key, std::string record) {
        return CatalogFields(Get(key), file_, std::move(record));
    }
    CatalogFields RecordAt(const char* key, std::size_t i, std::string record) {
        return CatalogFields(List(key)[i], file_, std::move(record));
    }

    void Done() const {
        for (const auto& item : value_->items()) {
            Check(used_.contains(item.key()), item.key(), "unknown field");
        }
    }

    // An int from a value that is not a field of its own (a list entry).
    int WholeNumber(const std::string& key, const catalog::Json& j) const { return ToInt(key, j); }

private:
    const catalog::Json& Get(const char* key) {
        Check(Has(key), key, "required field missing");
        used_.insert(key);
        return value_->at(key);
    }
    int AtLeast(const char* key, int v, int min) const {
        Check(v >= min, key, "must be at least " + catalog::Num(min) + " (" + catalog::Num(v) + ")");
        return v;
    }
    int ToInt(const std::string& key, const catalog::Json& j) const {
        Check(j.is_number_integer(), key, "must be a whole number");
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        const bool fits = j.is_number_unsigned()
                              ? j.get<std::uint64_t>() <= kMax
                              : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    j.get<std::int64_t>() <= std::numeric_limits<int>::max();
        Check(fits, key, "is out of range");
        return j.get<int>();
    }
    float ToFloat(const char* key, const catalog::Json& j) const {
        Check(j.is_number(), key, "must be a number");
        const double d = j.get<double>();
        Check(std::abs(d) <= std::numeric_limits<float>::max(), key, "is out of range");
        return static_cast<float>(d);
    }

    const catalog::Json* value_;
    std::string file_;
    std::string record_;
    std::string path_;
    std::set<std::string> used_;
};

} // namespace qm
