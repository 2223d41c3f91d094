#pragma once

#include "autoplay/AutoPlayer.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class MemorySaveStore;
class Scene;
class SoakChecker;
struct Catalog;
struct StoreLayout;

// A new store played by the autoplay day after day with the soak checker watching every game
// second. Each morning, once the new day has faded in and before the store opens (closed,
// nobody inside, nothing in the hands, so all the store's own state is in the save), the
// player idles a moment drawn from the seed and the store is saved and built again from that
// save, which must come back the same (SaveReload). Once in each day's opening hours, at a
// minute drawn from the seed and with the player's hands empty, the same is done for the saved
// part alone: customers are about and items are on their way to the counter, and none of that
// is saved, but everything that is must come back as it was. The run keeps its store in memory.
class SoakRun {
public:
    struct Options {
        std::uint64_t seed = 1;
        int days = 1;
        bool reloads = true;
        std::function<void(const AutoPlayer::DayFigures&)> onDay; // after each settled day
    };
    static constexpr float kLongestIdle = 3.0f; // the morning's moment is drawn from 0..this

    SoakRun(const Catalog& catalog, const StoreLayout* layout, Options options);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Plays the days; false when one could not be brought to its end.
    bool Play();

    const std::vector<AutoPlayer::DayFigures>& Days() const { return days_; }
    // Every broken rule, in order; empty when the run was sound.
    std::vector<std::string> Failures() const;
    int Checks() const;
    int Reloads() const { return reloads_; }
    Scene& GetScene() { return *scene_; }
    AutoPlayer& Player() { return *player_; }
    const SoakChecker& Checker() const { return *checker_; }

private:
    void ReloadMorning();
    // Once a day, at a minute of opening hours drawn from the seed, the saved part alone.
    void MaybeReloadMidday();
    // Once a day while the player restocks, the store still closed, with empty hands.
    void MaybeReloadRestocking();

    const Catalog& catalog_;
    const StoreLayout* layout_;
    Options options_;
    std::unique_ptr<MemorySaveStore> store_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<AutoPlayer> player_;
    SoakChecker* checker_ = nullptr;
    std::vector<AutoPlayer::DayFigures> days_;
    std::vector<std::string> unplayed_;
    int reloads_ = 0;
    int middayMinute_ = -1;  // -1: done for today
    int restockSeconds_ = 0; // seconds of the morning's restocking still to wait; 0: done
};

} // namespace qm
