/*
 * Loads the game content and lets an automatic player run the store for the asked number of days,
 * in one of two ways. The plain run builds the scene here, plays day by day, then prints the state
 * hash and totals, writes the report and saves if a folder was given. The checked run hands the
 * playing to SoakRun and turns any broken rule into a failing exit code. Both send day lines and
 * the hash to stdout, and progress and troubles to stderr, so stdout can be compared between runs.
 */
#include "app/SimRunner.hpp"

#include "app/GameContent.hpp"
#include "autoplay/AutoPlayer.hpp"
#include "autoplay/SimReport.hpp"
#include "autoplay/SoakRun.hpp"
#include "autoplay/StateHash.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/store/SaveController.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/Format.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace qm {

namespace {

std::string DayLine(const AutoPlayer::DayFigures& d) {
    return "day " + std::to_string(d.day) + ": customers " + std::to_string(d.customers) + ", revenues $" +
           FormatFixed2(d.revenues) + ", spending $" + FormatFixed2(d.spending) + ", rent $" +
           FormatFixed2(d.rent) + ", tax $" + FormatFixed2(d.tax) + ", balance $" + FormatFixed2(d.balance) +
           ", level " + std::to_string(d.level);
}

// Only a person watching a terminal wants the bar; a log or a pipe gets the day lines alone.
void Progress(int done, int total) {
    if (isatty(STDERR_FILENO) == 0) {
        return;
    }
    constexpr int kWidth = 30;
    // Integer division rounds down: 5 of 20 days gives 5 * 30 / 20 = 7 marks and 23 dots. A total
    // of 0 shows a full bar instead of dividing by zero. done must not exceed total, or the count
    // of dots would go negative.
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::fprintf(stderr, "\r[%s%s] %d/%d days", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, total);
    if (done == total) {
        std::fputc('\n', stderr);
    }
    std::fflush(stderr);
}

// The same play with the soak checker watching: every broken rule is printed, and any fails the run.
int RunCheckedSim(const CommandLine& options, const GameContent& content) {
    SoakRun::Options soak;
    soak.seed = options.seed;
    soak.days = options.simDays;
    // k lives inside the callback and is raised before the bar is drawn, so the first finished day
    // shows as 1, matching k + 1 in the plain run.
    soak.onDay = [&options, k = 0](const AutoPlayer::DayFigures& figures) mutable {
        std::printf("%s\n", DayLine(figures).c_str());
        std::fflush(stdout);
        Progress(++k, options.simDays);
    };
    SoakRun run(content.catalog, &content.layout, soak);
    const bool played = run.Play();
    char hex[17];
    std::printf("state hash %s\n", std::string(FormatStateHash(StateHash(run.GetScene()), hex)).c_str());
    const std::vector<std::string> failures = run.Failures();
    for (const std::string& failure : failures) {
        std::fprintf(stderr, "quillmere: %s\n", failure.c_str());
    }
    std::fprintf(stderr, "checked %d game seconds and %d reloads: %s\n", run.Checks(), run.Reloads(),
                 failures.empty() ? "every rule held"
                                  : (std::to_string(failures.size()) + " broken").c_str());
    // A run that stops early fails even when no rule broke. The report is still written after a
    // failure, with the days the run holds.
    int code = played && failures.empty() ? 0 : 1;
    if (!options.simReport.empty() && !WriteSimReport(options.simReport, run.Days())) {
        std::fprintf(stderr, "quillmere: the report could not be written to %s\n", options.simReport.c_str());
        code = 1;
    }
    return code;
}

} // namespace

int RunSim(const CommandLine& options) {
    std::optional<GameContent> content = LoadGameContent(ContentDirOf(options));
    if (!content) {
        return 1;
    }
    // The checked run branches off before saveDir is read, so that option has no effect on it.
    if (options.simCheck) {
        return RunCheckedSim(options, *content);
    }
    // Without a folder the run keeps its store in memory: a sim never touches the player's save.
    std::unique_ptr<SaveStore> store;
    if (options.saveDir.empty()) {
        store = std::make_unique<MemorySaveStore>();
    } else {
        store = std::make_unique<FileSaveStore>(options.saveDir);
    }

    // The scene is declared after the content and the store because its services point into both;
    // locals are destroyed in reverse order, so the scene goes first.
    Scene scene(options.seed);
    // Set before the scene is built, so the step is already in place for whatever BuildStoreScene
    // creates.
    scene.GetTime().fixedDeltaTime = SimHands::kStep;
    StoreSceneServices services{&content->catalog, store.get()};
    services.layout = &content->layout;
    BuildStoreScene(scene, services);

    AutoPlayer player(scene);
    // The clock starts after loading and building, so the speed printed at the end covers the
    // arrival and the days played.
    const auto started = std::chrono::steady_clock::now();
    player.Arrive();
    std::vector<AutoPlayer::DayFigures> days;
    int code = 0;
    for (int k = 0; k < options.simDays; ++k) {
        AutoPlayer::DayFigures figures;
        // An unfinished day is left out of the list and ends the loop, but not the function: the
        // hash, the report and the save still follow for what was played, and the exit code stays
        // 1.
        if (!player.PlayDay(figures)) {
            std::fprintf(stderr,
                         "\nquillmere: the day could not be played to its end (at game second %.0f)\n",
                         scene.GetTime().time);
            code = 1;
            break;
        }
        days.push_back(figures);
        // Setting the variable to anything, even an empty value, turns the trace on.
        if (std::getenv("QM_SIM_TRACE") != nullptr) {
            std::fprintf(stderr, "sim: day %d took %.0f game seconds; %zu objects in the scene\n",
                         figures.day, static_cast<double>(player.DaySeconds()), scene.ObjectCount());
        }
        std::printf("%s\n", DayLine(figures).c_str());
        std::fflush(stdout);
        Progress(k + 1, options.simDays);
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char hex[17];
    std::printf("state hash %s\n", std::string(FormatStateHash(StateHash(scene), hex)).c_str());
    const AutoPlayer::Troubles& t = player.GetTroubles();
    std::fprintf(
        stderr, "simulated %.0f game seconds in %.2f s (%.0fx); unseen %d, refused sales %d, boxes left %d\n",
        scene.GetTime().time, real, real > 0.0 ? scene.GetTime().time / real : 0.0, t.unseen, t.refusedSales,
        t.strandedBoxes);
    const AutoPlayer::Activity& a = player.GetActivity();
    std::fprintf(
        stderr,
        "licenses bought %d, shelf runs %d, boxes from racks %d, longest wait for the player %.1f s\n",
        a.licensesBought, a.shelfRuns, a.boxesFromRacks, static_cast<double>(a.longestCallBack));
    if (!options.simReport.empty() && !WriteSimReport(options.simReport, days)) {
        std::fprintf(stderr, "quillmere: the report could not be written to %s\n", options.simReport.c_str());
        code = 1;
    }
    // The hash was taken before this, so it describes the store as the last day left it. The save
    // comes while the scene still exists, since SaveController is reached through its instance.
    scene.Quit();
    if (!options.saveDir.empty() && !SaveController::Instance()->Save()) {
        std::fprintf(stderr, "quillmere: the store could not be saved in %s\n", options.saveDir.c_str());
        code = 1;
    }
    return code;
}

} // namespace qm
