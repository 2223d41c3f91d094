#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qm {

// How far authored content may go. Each bound leaves room for a store several times the shipped
// one, and stops short of what would make loading or a step take unbounded time or memory.
namespace content_limit {
// The longest shipped list (the regular cards) holds under a hundred entries; a list a hundred
// times longer is a broken file, and every entry becomes objects, buttons and save records.
inline constexpr std::size_t kMaxListLength = 10000;
// The largest shipped file is tens of kilobytes; a content file past this is not one we made.
inline constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;
// The thinnest shipped item is a 3 mm card; below a millimetre a grid could pack millions.
inline constexpr float kMinItemSize = 0.001f;
// Products travel in boxes; the largest box is well under a metre on a side.
inline constexpr float kMaxProductSize = 1.0f;
// The largest shipped piece is 2 m; a piece must still pass the door and stand in an aisle,
// and its collision and walkable-mesh cost grows with its size.
inline constexpr float kMaxFurnitureSize = 5.0f;
// Grids are laid out inside a box or a piece of furniture, so they can reach no farther.
inline constexpr float kMaxGridReach = kMaxFurnitureSize;
// The largest shipped grid holds 105 items; every item is an object in the world.
inline constexpr int kMaxGridItems = 1000;
inline constexpr int kMaxGridDimension = 100;
inline constexpr float kMaxScaleMultiplier = 10.0f;
// Euler angles are authored in degrees; beyond one full turn is a typo.
inline constexpr float kMaxDegrees = 360.0f;
// The dearest shipped item costs 100,000; money is kept in floats, which stay exact to the
// cent far past a sum of many such prices only while single prices stay this small.
inline constexpr float kMaxPrice = 1000000.0f;
// How many of one thing a customer buys or a hand holds: each is an object to carry.
inline constexpr int kMaxPurchaseCount = 100;
inline constexpr int kMaxHoldCount = 100;
// Card values shown on a card face, and goals and rewards of one objective step: sums over a
// whole album or chain stay far inside an int.
inline constexpr int kMaxCardStat = 1000000;
inline constexpr int kMaxObjectiveCount = 1000000;
// The store level a license or section may ask for; the shipped content asks for at most 18.
inline constexpr int kMaxRequiredLevel = 1000;
} // namespace content_limit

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
    // At least min, and at most max.
    int IntIn(const char* key, int min, int max) { return AtMost(key, IntAtLeast(key, min), max); }
    int IntIn(const char* key, int min, int max, int fallback) {
        return AtMost(key, IntAtLeast(key, min, fallback), max);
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
    // A number in min..max, or the fallback when the field is absent.
    float FloatIn(const char* key, float min, float max) { return InRange(key, Float(key), min, max); }
    float FloatIn(const char* key, float min, float max, float fallback) {
        return InRange(key, Float(key, fallback), min, max);
    }
    // A number that has passed its other checks, held to an upper bound.
    float AtMost(const char* key, float v, float max) const {
        Check(v <= max, key, "must be at most " + catalog::Num(max) + " (" + catalog::Num(v) + ")");
        return v;
    }
    float InRange(const std::string& key, float v, float min, float max) const {
        Check(v >= min && v <= max, key,
              "must lie in " + catalog::Num(min) + ".." + catalog::Num(max) + " (" + catalog::Num(v) + ")");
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
    // Every entry in -limit..limit.
    template <int N>
    glm::vec<N, float> VecWithin(const char* key, float limit) {
        const glm::vec<N, float> v = Vec<N>(key);
        for (int i = 0; i < N; ++i) {
            Check(std::abs(v[i]) <= limit, key,
                  "each entry must lie in " + catalog::Num(-limit) + ".." + catalog::Num(limit) + " (" +
                      catalog::Num(v[i]) + ")");
        }
        return v;
    }
    glm::vec3 Vec3(const char* key, glm::vec3 fallback) { return Has(key) ? Vec<3>(key) : fallback; }
    glm::vec3 Vec3Within(const char* key, float limit, glm::vec3 fallback) {
        return Has(key) ? VecWithin<3>(key, limit) : fallback;
    }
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
        Check(j.size() <= content_limit::kMaxListLength, key,
              "holds more than " + catalog::Num(static_cast<int>(content_limit::kMaxListLength)) +
                  " entries");
        return j;
    }
    const catalog::Json& NonEmptyList(const char* key) {
        const catalog::Json& j = List(key);
        Check(!j.empty(), key, "must not be empty");
        return j;
    }
    // A field of any type, marked as known; the caller checks it.
    const catalog::Json& Raw(const char* key) { return Get(key); }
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
    int AtMost(const char* key, int v, int max) const {
        Check(v <= max, key, "must be at most " + catalog::Num(max) + " (" + catalog::Num(v) + ")");
        return v;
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
