#pragma once

#include <chrono>
#include <utility>

namespace qm {

// Time the game spends inside the navigation and physics libraries, for benches that weigh the
// game's own work against the libraries' in the same run. Nothing is measured while nobody
// counts, so the game pays a test of one pointer at each timed call.
struct LibraryTally {
    std::chrono::steady_clock::duration navigation{};
    std::chrono::steady_clock::duration physics{};
};

class LibraryClock {
public:
    // Counts into a tally for as long as it lives: at most one at a time, on the thread that
    // steps the scene.
    class Counting {
    public:
        explicit Counting(LibraryTally& tally) { tally_ = &tally; }
        ~Counting() { tally_ = nullptr; }
        Counting(const Counting&) = delete;
        Counting& operator=(const Counting&) = delete;
    };

    // Adds the time from here to the end of the scope to one of the tally's fields.
    class Scope {
    public:
        explicit Scope(std::chrono::steady_clock::duration LibraryTally::*field)
            : tally_(LibraryClock::tally_), field_(field) {
            if (tally_ != nullptr) {
                start_ = std::chrono::steady_clock::now();
            }
        }
        ~Scope() {
            if (tally_ != nullptr) {
                tally_->*field_ += std::chrono::steady_clock::now() - start_;
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LibraryTally* tally_;
        std::chrono::steady_clock::duration LibraryTally::*field_;
        std::chrono::steady_clock::time_point start_{};
    };

private:
    static inline LibraryTally* tally_ = nullptr;
};

// Shorthands for the two libraries.
struct NavigationClock : LibraryClock::Scope {
    NavigationClock() : Scope(&LibraryTally::navigation) {}
};
struct PhysicsClock : LibraryClock::Scope {
    PhysicsClock() : Scope(&LibraryTally::physics) {}
};

// One call into a library, timed as that library's (Which: NavigationClock or PhysicsClock);
// gives back what the call returns.
template <typename Which, typename Call>
decltype(auto) InLibrary(Call&& call) {
    const Which clock;
    return std::forward<Call>(call)();
}

} // namespace qm
