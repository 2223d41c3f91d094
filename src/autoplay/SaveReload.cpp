/*
 * Compares the running store with one rebuilt from its save, using a forked child and a pipe. The
 * parent describes its own state as text, then forks; the child saves, builds a second scene from
 * the saved entries and writes that scene's description into the pipe. Both descriptions come from
 * StateFingerprint, and Compare pairs their lines by position, so the order and form of the lines
 * matter. Saved parts are compared as JSON with tolerances, the others as exact text.
 */
#include "autoplay/SaveReload.hpp"

#include "autoplay/AutoPlayer.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/player/HoldController.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/GameObject.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {

namespace {

// Used twice: to choose the entries copied into the second store, and to tell which fingerprint
// lines hold JSON. A container added to StateFingerprint but not here would be compared as plain
// text and left out under savedOnly.
constexpr std::string_view kKeys[] = {SaveController::PROGRESSION, SaveController::TUTORIAL,
                                      SaveController::OBJECTIVE,   SaveController::PRICE,
                                      SaveController::SETTINGS,    SaveController::PERMISSIONS};

// The newline that ends the text does not produce an extra empty line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Boxes pressed against each other where deliveries pile up spring apart by a centimetre or two
// when they are made again (their contacts are not saved, rightly), and a turn may come back as
// the other quaternion of the pair; every other number must come back as it was.
constexpr double kPositionTolerance = 0.05; // metres
constexpr double kTurnTolerance = 0.001;    // 1 - |q1.q2|, about five degrees
// An absolute difference, whatever the size of the number: 12.50 against 12.51 is reported.
constexpr double kNumberTolerance = 1e-4;

// Recognises a turn by its shape alone, an object of exactly x, y, z and w. FirstDifference asks
// this before its general object branch, which would compare the four numbers one by one and
// report q against -q.
bool IsQuaternion(const nlohmann::json& v) {
    return v.is_object() && v.size() == 4 && v.contains("x") && v.contains("y") && v.contains("z") &&
           v.contains("w") && v["w"].is_number();
}

// The first place where two saved records part, as a path into the record and both values.
std::optional<std::string> FirstDifference(const nlohmann::json& a, const nlohmann::json& b,
                                           const std::string& path) {
    // The path grows by ".key" and "[i]" on the way down, so a position is known by a member named
    // pos above the number. At "part.boxes[2].pos.x" a shift of 0.03 passes; under another name it
    // would be reported.
    if (a.is_number() && b.is_number()) {
        const bool position = path.find(".pos.") != std::string::npos;
        if (std::abs(a.get<double>() - b.get<double>()) <=
            (position ? kPositionTolerance : kNumberTolerance)) {
            return std::nullopt;
        }
    } else if (IsQuaternion(a) && IsQuaternion(b)) {
        // q and -q are the same turn.
        const double dot =
            a["x"].get<double>() * b["x"].get<double>() + a["y"].get<double>() * b["y"].get<double>() +
            a["z"].get<double>() * b["z"].get<double>() + a["w"].get<double>() * b["w"].get<double>();
        // For (0, 0, 0, 1) and (0, 0, 0, -1) the dot product is -1, its absolute value 1, and the
        // turns match. A larger turn falls through to the report at the end.
        if (std::abs(dot) >= 1.0 - kTurnTolerance) {
            return std::nullopt;
        }
    } else if (a.is_object() && b.is_object() && a.size() == b.size()) {
        // The sizes are equal here, so finding each key of a in b also proves that b has no key of
        // its own. Objects of different size skip this branch and are reported whole.
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) {
                return path + "." + it.key() + ": missing after the reload";
            }
            if (auto d = FirstDifference(it.value(), b.at(it.key()), path + "." + it.key())) {
                return d;
            }
        }
        // Returns here rather than falling through, because differences within tolerance have been
        // accepted and the code at the end would report them.
        return std::nullopt;
    } else if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (auto d = FirstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]")) {
                return d;
            }
        }
        return std::nullopt;
    } else if (a == b) {
        return std::nullopt;
    }
    // Both values are cut to 200 characters, since a whole object or array may end up here.
    const std::string before = a.dump();
    const std::string after = b.dump();
    return path + ": before " + before.substr(0, 200) + (before.size() > 200 ? "..." : "") + ", after " +
           after.substr(0, 200) + (after.size() > 200 ? "..." : "");
}

// The first place two lines part, with a little of each around it.
std::string WhereTheyPart(const std::string& before, const std::string& after) {
    // Length of the common beginning. If one line is the start of the other, this stops at the
    // shorter one's end, so both substr calls below begin within their strings.
    std::size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at]) {
        ++at;
    }
    // Keeps up to 60 characters of shared text for context: a difference at 75 starts the excerpt
    // at 15, and one at 40 starts it at 0.
    const std::size_t from = at > 60 ? at - 60 : 0;
    return "before ..." + before.substr(from, 160) + "...\n    after  ..." + after.substr(from, 160) + "...";
}

// Returns an empty string when nothing differs, which the caller takes as success. Each differing
// line adds one entry, and within a JSON line only the first difference is given.
std::string Compare(const std::string& before, const std::string& after, bool savedOnly) {
    const std::vector<std::string> a = Lines(before);
    const std::vector<std::string> b = Lines(after);
    std::string report;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // If one text has fewer lines, the missing one counts as empty. The conditional yields a
        // temporary string, and binding it to the reference keeps it alive for this pass of the
        // loop.
        const std::string& x = i < a.size() ? a[i] : std::string();
        const std::string& y = i < b.size() ? b[i] : std::string();
        // The first word names the part; a line without a space is its own name.
        const std::string part = x.substr(0, x.find(' '));
        const bool saved = std::any_of(std::begin(kKeys), std::end(kKeys),
                                       [&part](std::string_view key) { return part == key; });
        if (x == y || (!saved && savedOnly)) {
            continue;
        }
        if (saved) {
            // Parsing with exceptions off marks bad text as discarded instead of throwing. The
            // child's "error ..." line ends up so and is shown by the text comparison below. The
            // min keeps substr from throwing when the other line is shorter than the part's name.
            const auto a = nlohmann::json::parse(x.substr(part.size() + 1), nullptr, false);
            const auto b =
                nlohmann::json::parse(y.substr(std::min(y.size(), part.size() + 1)), nullptr, false);
            if (!a.is_discarded() && !b.is_discarded()) {
                if (const auto d = FirstDifference(a, b, part)) {
                    report += "\n  " + *d;
                }
                // Reached also when FirstDifference found nothing: the texts differ, but only
                // within the tolerances, so the part counts as the same.
                continue;
            }
        }
        report += "\n  " + part + ": " + WhereTheyPart(x, y);
    }
    return report;
}

// In the copy of the process: save, build the store again from what was saved, let it come
// up as a start of the game does, and describe it.
std::string ReloadedFingerprint(Scene& live, const Catalog& catalog, const StoreLayout* layout,
                                std::uint64_t seed) {
    SaveController& save = *SaveController::Instance();
    // A failed save is returned as text, so it travels through the pipe like a fingerprint and
    // appears in the report as a difference.
    if (!save.Save()) {
        return "error the store could not be saved";
    }
    MemorySaveStore::Entries entries;
    const SaveStore& store = *live.GetService<SaveStore>();
    for (const std::string_view key : kKeys) {
        // A key without an entry stays absent from the copy instead of becoming an empty one.
        if (auto entry = store.Load(std::string(key))) {
            entries[std::string(key)] = std::move(*entry);
        }
    }
    // Neither is ever destroyed: this process ends as soon as it has reported.
    auto* reopened = new MemorySaveStore(std::move(entries));
    auto* scene = new Scene(seed);
    // The second scene takes over the live scene's fixed step, so both advance by the same amount.
    scene->GetTime().fixedDeltaTime = live.GetTime().fixedDeltaTime;
    StoreSceneServices services{&catalog, reopened};
    services.layout = layout;
    BuildStoreScene(*scene, services);
    AutoPlayer player(*scene);
    // Must come before the fingerprint, which is to describe the store after the arrival and not
    // just after the build.
    player.Arrive();
    return StateFingerprint(*scene);
}

// write may accept only part of the text, so the loop goes on from where it stopped. Empty text
// succeeds without a call.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until the end of the stream or an error. The end comes only when every copy of the pipe's
// write end is closed, the reader's own included.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

// Each saved part is its key, one space, its JSON and a newline. Compare splits at the first space
// and at newlines, so a key must not contain a space and the JSON has to stay on one line.
std::string StateFingerprint(Scene& scene) {
    (void)scene; // the singletons below are this scene's
    std::string text;
    if (const SaveController* save = SaveController::Instance()) {
        text += std::string(SaveController::PROGRESSION) + " " + ToJsonText(save->Progression) + "\n";
        text += std::string(SaveController::TUTORIAL) + " " + ToJsonText(save->Tutorial) + "\n";
        text += std::string(SaveController::OBJECTIVE) + " " + ToJsonText(save->Objective) + "\n";
        text += std::string(SaveController::PRICE) + " " + ToJsonText(save->Price) + "\n";
        text += std::string(SaveController::SETTINGS) + " " + ToJsonText(save->Settings) + "\n";
        text += std::string(SaveController::PERMISSIONS) + " " + ToJsonText(save->Permissions) + "\n";
    }
    if (const DayNightManager* clock = DayNightManager::Instance()) {
        // This line is not a saved part, so it is compared as text, down to the six decimals
        // to_string writes.
        text += "clock " + std::to_string(clock->CurrentTime()) + " daylight " +
                std::to_string(clock->DayLightTime()) + (clock->DayEnded() ? " ended" : "") + "\n";
    }
    const HoldController* hold = HoldController::Instance();
    const GameObject* held = hold != nullptr ? hold->HeldObject() : nullptr;
    text += "held " + (held != nullptr ? held->Name() : std::string("nothing")) + "\n";
    return text;
}

std::optional<std::string> DifferenceAfterReload(Scene& live, const Catalog& catalog,
                                                 const StoreLayout* layout, std::uint64_t seed,
                                                 bool savedOnly) {
    // What the save will hold: the stock customers carry unpaid is written back into it.
    std::string before;
    if (CustomerController* flow = CustomerController::Instance()) {
        flow->WithHeldStockWrittenBack([&] { before = StateFingerprint(live); });
    } else {
        before = StateFingerprint(live);
    }
    int fds[2];
    if (pipe(fds) != 0) {
        return "the reload could not be made (no pipe)";
    }
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    // Only the calling thread goes on in the child, so the reload there has to manage without any
    // other.
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return "the reload could not be made (no fork)";
    }
    if (child == 0) {
        close(fds[0]);
        const bool written = WriteAll(fds[1], ReloadedFingerprint(live, catalog, layout, seed));
        close(fds[1]);
        // _exit skips the exit handlers, static destructors and stream buffers the child has
        // inherited from the parent.
        _exit(written ? 0 : 1);
    }
    // Without this the parent would hold a write end itself and ReadAll would never see the end of
    // the stream.
    close(fds[1]);
    // Read first, wait afterwards: a text larger than the pipe can hold blocks the child in write
    // until someone reads, and a parent already in waitpid would wait forever.
    const std::string after = ReadAll(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Catches a child ended by a signal, one that could not write all its text, and one that sent
    // nothing. The number printed is the raw wait status, so exit code 1 usually shows as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || after.empty()) {
        return "the reloaded store did not come up (status " + std::to_string(status) + ")";
    }
    const std::string report = Compare(before, after, savedOnly);
    if (report.empty()) {
        return std::nullopt;
    }
    return "the store saved and loaded again differs:" + report;
}

} // namespace qm
