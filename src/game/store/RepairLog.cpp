/*
 * Groups report lines by their text with the numbers masked, counts each group and logs one
 * summary per group on Flush; a per-thread pointer lets loading code find the log of the innermost
 * Scope.
 */
#include "game/store/RepairLog.hpp"

#include "platform/Log.hpp"

#include <cctype>
#include <limits>

namespace qm {

namespace {
thread_local RepairLog* current = nullptr;
} // namespace

std::string RepairLog::KindOf(const std::string& line) {
    std::string kind;
    kind.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(line[i])) != 0) {
            // A run of digits becomes one '#', so "[3]" and "[12]" both give "[#]".
            if (kind.empty() || kind.back() != '#') {
                kind += '#';
            }
        } else {
            kind += line[i];
        }
    }
    return kind;
}

void RepairLog::Add(const std::string& line, int times) {
    if (times <= 0) {
        return;
    }
    // Compared by subtraction so the check itself cannot overflow; the total stops at the int
    // maximum.
    count_ =
        times > std::numeric_limits<int>::max() - count_ ? std::numeric_limits<int>::max() : count_ + times;
    const auto [it, isNew] = index_.emplace(KindOf(line), kinds_.size());
    if (isNew) {
        kinds_.push_back({line, 0});
    }
    kinds_[it->second].count += static_cast<std::size_t>(times);
}

void RepairLog::Flush() {
    for (const Kind& kind : kinds_) {
        LogWarning(kind.count == 1
                       ? kind.example
                       : kind.example + " (and " + std::to_string(kind.count - 1) + " more like it)");
    }
    // count_ is left alone, since SaveController reads Count after flushing.
    kinds_.clear();
    index_.clear();
}

RepairLog::Scope::Scope(RepairLog& log) : previous_(current) {
    current = &log;
}

RepairLog::Scope::~Scope() {
    current = previous_;
}

RepairLog* RepairLog::Current() {
    return current;
}

} // namespace qm
