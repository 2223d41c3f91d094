#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace qm {

// Sums up the reports made while a save is loaded and repaired: one log line per kind of report
// with its count, so a save with a million repeated IDs costs one line, not a million. Reports
// of one kind differ only in their numbers ("…[3]: ID 7 is listed twice" and "…[9]: ID 2 is
// listed twice"); the first is kept in full as the example.
class RepairLog {
public:
    RepairLog() = default;
    RepairLog(const RepairLog&) = delete;
    RepairLog& operator=(const RepairLog&) = delete;
    ~RepairLog() { Flush(); }

    // `times` reports of the kind of `line` (the first of them); counted, never written out.
    void Add(const std::string& line, int times = 1);
    // Reports made since the log was made, summed up or not.
    int Count() const { return count_; }
    // Writes one warning per kind ("… (and 41 more like it)") and starts the kinds afresh.
    void Flush();

    // While a Scope lives, loading a saved record reports into its log rather than line by line.
    class Scope {
    public:
        explicit Scope(RepairLog& log);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RepairLog* previous_;
    };
    static RepairLog* Current();

private:
    struct Kind {
        std::string example;
        std::size_t count = 0;
    };
    static std::string KindOf(const std::string& line);

    std::vector<Kind> kinds_; // in the order first reported
    std::unordered_map<std::string, std::size_t> index_;
    int count_ = 0;
};

} // namespace qm
