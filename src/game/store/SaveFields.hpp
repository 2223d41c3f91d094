#pragma once

// By-name serialisation of saved records. A record lists its fields once, in declaration order:
//
//     static constexpr auto SaveFields() {
//         return std::tuple{Field("productID", &BoxData::productID), ...};
//     }
//
// and gets to_json (nlohmann finds it by argument-dependent lookup) and LoadInto. Loading fills
// an existing object: a field missing from the entry keeps the object's value, so an old save
// picks up new defaults; a field of the wrong type keeps its value too and is reported in one
// line. Lists of records are replaced whole by freshly made records, each starting from its
// defaults. Nothing here bounds values: SaveRepair does that with the catalog at hand.

#include "game/store/RepairLog.hpp"
#include "platform/Log.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace qm {

// What loading does with a list element that is not a record.
enum class BadElement {
    Drop,           // the list simply loses it
    LeaveEmpty,     // the place stays empty (null is then a normal, silent value)
    ResetToDefault, // a fresh default record keeps the later elements at their places
};

// A container's list: one list object that the managers adopt and share, never copy.
template <typename T>
using SharedList = std::shared_ptr<std::vector<T>>;
template <typename T>
SharedList<T> MakeSharedList() {
    return std::make_shared<std::vector<T>>();
}

template <typename Record, typename Member>
struct SaveField {
    const char* name;
    Member Record::*member;
    BadElement badElement = BadElement::Drop;
};

template <typename Record, typename Member>
constexpr SaveField<Record, Member> Field(const char* name, Member Record::*member,
                                          BadElement badElement = BadElement::Drop) {
    return {name, member, badElement};
}

template <typename T>
concept SavedRecord = requires {
    T::SaveFields();
};

template <SavedRecord R>
void to_json(nlohmann::json& out, const R& record);

template <SavedRecord R>
void LoadInto(const nlohmann::json& entry, R& record, const std::string& path = "entry");

// The record as JSON text, written straight from its fields (what to_json gives, without
// building the document first: a large store saves in a fraction of the time).
template <SavedRecord R>
std::string ToJsonText(const R& record);

namespace save_fields {

// Where a value sits in its entry ("Progression.BoxDataList[3].pos"). Spelled out only when
// something is reported, so a large save loads without building a name per value.
struct Path {
    const Path* parent = nullptr;
    const std::string* root = nullptr;
    const char* field = nullptr; // else an index
    std::size_t index = 0;

    Path Field(const char* name) const { return {this, nullptr, name, 0}; }
    Path Index(std::size_t i) const { return {this, nullptr, nullptr, i}; }
    std::string Text() const {
        if (root != nullptr) {
            return *root;
        }
        std::string text = parent->Text();
        if (field != nullptr) {
            text.append(".").append(field);
        } else {
            text.append("[").append(std::to_string(index)).append("]");
        }
        return text;
    }
};

template <SavedRecord R>
void LoadRecord(const nlohmann::json& entry, R& record, const Path& path);

template <typename T>
struct IsRecordList : std::false_type {};
template <SavedRecord R>
struct IsRecordList<std::vector<std::shared_ptr<R>>> : std::true_type {};

template <typename T>
struct IsSharedList : std::false_type {};
template <typename T>
struct IsSharedList<std::shared_ptr<std::vector<T>>> : std::true_type {};

inline void ReportWrongType(const Path& path, const char* expected, const nlohmann::json& found,
                            const char* action = "value kept") {
    const std::string line = "save load: " + path.Text() + ": expected " + expected + ", found " +
                             found.type_name() + "; " + action;
    if (RepairLog* log = RepairLog::Current()) {
        log->Add(line); // summed up with the other reports of the load
    } else {
        LogWarning(line);
    }
}

inline bool ReadInt(const nlohmann::json& in, int& out) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (in.is_number_unsigned()) {
        if (in.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) {
            return false;
        }
        out = static_cast<int>(in.get<std::uint64_t>());
        return true;
    }
    if (in.is_number_integer()) {
        const std::int64_t value = in.get<std::int64_t>();
        if (value < lo || value > hi) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    // A hand-edited save may write 3.0 for 3.
    if (in.is_number_float()) {
        const double d = in.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= lo && d <= hi) {
            out = static_cast<int>(d);
            return true;
        }
    }
    return false;
}

inline bool ReadFloat(const nlohmann::json& in, float& out) {
    if (!in.is_number()) {
        return false;
    }
    out = static_cast<float>(in.get<double>());
    return true;
}

inline bool ReadVec3(const nlohmann::json& in, glm::vec3& out) {
    glm::vec3 v;
    if (!in.is_object() || !in.contains("x") || !in.contains("y") || !in.contains("z") ||
        !ReadFloat(in["x"], v.x) || !ReadFloat(in["y"], v.y) || !ReadFloat(in["z"], v.z)) {
        return false;
    }
    out = v;
    return true;
}

inline bool ReadQuat(const nlohmann::json& in, glm::quat& out) {
    glm::vec3 xyz;
    float w = 0.0f;
    if (!ReadVec3(in, xyz) || !in.contains("w") || !ReadFloat(in["w"], w)) {
        return false;
    }
    out = glm::quat(w, xyz.x, xyz.y, xyz.z);
    return true;
}

template <typename T>
const char* ExpectedName() {
    if constexpr (IsSharedList<T>::value) {
        return ExpectedName<typename T::element_type>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return "a boolean";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return "an {x, y, z} object";
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return "an {x, y, z, w} object";
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return "an array of integers";
    } else if constexpr (std::is_same_v<T, std::vector<float>>) {
        return "an array of numbers";
    } else if constexpr (IsRecordList<T>::value) {
        return "an array";
    } else {
        return "an integer"; // int and the enumerations, stored as their values
    }
}

// Scalars, vectors and arrays of numbers: true when the JSON value has the right type.
template <typename T>
bool ReadValue(const nlohmann::json& in, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean()) {
            out = in.get<bool>();
        }
        return in.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string()) {
            out = in.get<std::string>();
        }
        return in.is_string();
    } else if constexpr (std::is_same_v<T, int>) {
        return ReadInt(in, out);
    } else if constexpr (std::is_enum_v<T>) {
        int value = 0;
        if (!ReadInt(in, value)) {
            return false;
        }
        out = static_cast<T>(value); // out-of-range members are bounded by SaveRepair
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(in, out);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return ReadVec3(in, out);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return ReadQuat(in, out);
    } else {
        static_assert(std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>,
                      "type has no save encoding");
        if (in.is_null()) { // an array not made yet
            out.clear();
            return true;
        }
        if (!in.is_array()) {
            return false;
        }
        T values(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!ReadValue(in[i], values[i])) {
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
}

template <SavedRecord R>
bool ReadRecordList(const nlohmann::json& in, std::vector<std::shared_ptr<R>>& out, const Path& path,
                    BadElement badElement) {
    if (!in.is_array() && !in.is_null()) {
        return false;
    }
    std::vector<std::shared_ptr<R>> records;
    records.reserve(in.is_array() ? in.size() : 0);
    for (std::size_t i = 0; in.is_array() && i < in.size(); ++i) {
        const nlohmann::json& element = in[i];
        const Path where = path.Index(i);
        if (element.is_object()) {
            auto record = std::make_shared<R>();
            LoadRecord(element, *record, where);
            records.push_back(std::move(record));
        } else if (element.is_null() && badElement == BadElement::LeaveEmpty) {
            records.push_back(nullptr);
        } else if (badElement == BadElement::Drop) {
            ReportWrongType(where, "an object", element, "element dropped");
        } else if (badElement == BadElement::LeaveEmpty) {
            ReportWrongType(where, "an object or null", element, "place left empty");
            records.push_back(nullptr);
        } else {
            ReportWrongType(where, "an object", element, "default record used");
            records.push_back(std::make_shared<R>());
        }
    }
    out = std::move(records);
    return true;
}

template <typename T>
bool ReadMember(const nlohmann::json& in, T& out, const Path& path, BadElement badElement) {
    if constexpr (IsSharedList<T>::value) {
        // The container keeps its list object; only the contents change.
        if (!out) {
            out = std::make_shared<typename T::element_type>();
        }
        return ReadMember(in, *out, path, badElement);
    } else if constexpr (IsRecordList<T>::value) {
        return ReadRecordList(in, out, path, badElement);
    } else {
        return ReadValue(in, out);
    }
}

template <typename T>
void WriteValue(nlohmann::json& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        out = static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        out = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        out = {{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
    } else if constexpr (IsSharedList<T>::value) {
        out = nlohmann::json::array();
        if (value) {
            WriteValue(out, *value);
        }
    } else if constexpr (IsRecordList<T>::value) {
        out = nlohmann::json::array();
        for (const auto& record : value) {
            out.push_back(record ? nlohmann::json(*record) : nlohmann::json(nullptr));
        }
    } else {
        out = value;
    }
}

} // namespace save_fields

template <SavedRecord R>
void to_json(nlohmann::json& out, const R& record) {
    out = nlohmann::json::object();
    std::apply(
        [&](const auto&... field) { (save_fields::WriteValue(out[field.name], record.*field.member), ...); },
        R::SaveFields());
}

namespace save_fields {

template <SavedRecord R>
void LoadRecord(const nlohmann::json& entry, R& record, const Path& path) {
    if (!entry.is_object()) {
        ReportWrongType(path, "an object", entry, "defaults kept");
        return;
    }
    auto loadField = [&](const auto& field) {
        const auto it = entry.find(field.name);
        if (it == entry.end()) {
            return;
        }
        auto& member = record.*field.member;
        const Path where = path.Field(field.name);
        if (!ReadMember(*it, member, where, field.badElement)) {
            using T = std::remove_cvref_t<decltype(member)>;
            ReportWrongType(where, ExpectedName<T>(), *it);
        }
    };
    std::apply([&](const auto&... field) { (loadField(field), ...); }, R::SaveFields());
}

} // namespace save_fields

// ---------------------------------------------------------------------------------------------
// Writing text directly. Numbers take their shortest exact form, so a float read back is the
// same float; a value that is not finite is written as null, as the document writer does.

namespace save_fields {

inline void AppendInt(std::string& out, long long value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

inline void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0f) {
        // A negative zero (a turned piece standing on an axis) reads back as the integer 0 and
        // would be written differently the next time: the same store must give the same text.
        out += '0';
        return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

inline void AppendString(std::string& out, const std::string& value) {
    // A name typed on a device may hold broken UTF-8; it must not cost the whole save.
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline void AppendVec3(std::string& out, const glm::vec3& v) {
    out += "{\"x\":";
    AppendFloat(out, v.x);
    out += ",\"y\":";
    AppendFloat(out, v.y);
    out += ",\"z\":";
    AppendFloat(out, v.z);
}

template <SavedRecord R>
void AppendRecord(std::string& out, const R& record);

template <typename T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendInt(out, static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T>) {
        AppendInt(out, static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        AppendVec3(out, value);
        out += '}';
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        AppendVec3(out, glm::vec3(value.x, value.y, value.z));
        out += ",\"w\":";
        AppendFloat(out, value.w);
        out += '}';
    } else if constexpr (IsSharedList<T>::value) {
        if (value) {
            AppendValue(out, *value);
        } else {
            out += "[]";
        }
    } else if constexpr (IsRecordList<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            if (value[i]) {
                AppendRecord(out, *value[i]);
            } else {
                out += "null";
            }
        }
        out += ']';
    } else {
        static_assert(std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>,
                      "type has no save encoding");
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            AppendValue(out, value[i]);
        }
        out += ']';
    }
}

template <SavedRecord R>
void AppendRecord(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    auto appendField = [&](const auto& field) {
        if (!first) {
            out += ',';
        }
        first = false;
        // Field names are the code's own identifiers: nothing in them needs escaping.
        out += '"';
        out += field.name;
        out += "\":";
        AppendValue(out, record.*field.member);
    };
    std::apply([&](const auto&... field) { (appendField(field), ...); }, R::SaveFields());
    out += '}';
}

} // namespace save_fields

template <SavedRecord R>
std::string ToJsonText(const R& record) {
    std::string out;
    out.reserve(4096);
    save_fields::AppendRecord(out, record);
    return out;
}

// Overwrites the fields of `record` that `entry` holds. `path` names the entry in report lines
// ("Progression").
template <SavedRecord R>
void LoadInto(const nlohmann::json& entry, R& record, const std::string& path) {
    save_fields::LoadRecord(entry, record, save_fields::Path{nullptr, &path, nullptr, 0});
}

} // namespace qm
