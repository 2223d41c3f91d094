/*
 * Keeps keyed JSON entries in memory and in one file. Opening loads the main file, failing that
 * the backup, failing that starts empty, and tries to rename unreadable files out of the way. Save
 * and SaveText only stage; Commit merges staged over committed entries into one text, writes it to
 * a temporary file, turns the old save into the backup, renames the new file into place and only
 * then moves the staged entries to the committed maps. A failed commit leaves the staged entries
 * where they are, so the next one tries them again.
 */
#include "platform/FileSaveStore.hpp"

#include "platform/BoundedJson.hpp"
#include "platform/Log.hpp"
#include "platform/SaveLimits.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <variant>

namespace qm {

namespace {

constexpr const char* kRestoredMessage = "Your last save could not be read; the previous one was restored.";
constexpr const char* kStartedAfreshMessage =
    "Your save could not be read and was kept aside; a new store was started.";
constexpr const char* kNotKeptAsideMessage =
    "Your save could not be read, nor moved aside; a new store was started.";

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// What became of reading a file.
struct ReadResult {
    // Read is the default, so a plain ReadResult{} means success.
    enum class Outcome { Read, Missing, Refused } outcome = Outcome::Read;
    std::string why; // for Refused
};

ReadResult Refused(std::string why) {
    return {ReadResult::Outcome::Refused, std::move(why)};
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Reads a regular file of at most `limit` bytes. The file is opened without waiting (a pipe
// would block the start for ever) and what was opened is checked, not what the name pointed to
// a moment before: a symbolic link to a device or a pipe is refused like the thing itself.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& out, std::size_t limit) {
    // A refusal part way through can leave some of the file in out, so callers look at the outcome
    // first.
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Only ENOENT counts as missing. Any other error, such as denied permission, is a refusal,
        // and TryLoad then reports the file as present but unusable.
        return error == ENOENT ? ReadResult{ReadResult::Outcome::Missing, {}} : Refused(ErrnoText(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return Refused(ErrnoText(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused(std::string("it is ") + KindOf(info.st_mode) + ", not a save file");
    }
    // Checked before the reserve below, so an oversized file costs no memory. A file of exactly
    // the limit passes.
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        ::close(fd);
        return Refused(std::to_string(info.st_size) + " bytes, past the limit of " + std::to_string(limit));
    }
    out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the file and a success; a negative count is an error. Both leave
        // through here, so the descriptor is closed once.
        if (n <= 0) {
            const int error = n < 0 ? errno : 0;
            ::close(fd);
            return error == 0 ? ReadResult{} : Refused(ErrnoText(error));
        }
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > limit) { // the file grew while it was read
            ::close(fd);
            return Refused("more than " + std::to_string(limit) + " bytes");
        }
    }
}

// Returns 0 or the errno of the failure. One write may take fewer bytes than offered: if it takes
// 60 of 100, the next round offers the remaining 40.
int WriteBytes(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes the first `limit` bytes and, when that is all of them, forces them to the disk.
int WriteFileDurably(const std::filesystem::path& path, const std::string& bytes, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno;
    }
    int error = WriteBytes(fd, bytes.data(), std::min(limit, bytes.size()));
    if (error == 0 && limit >= bytes.size() && ::fsync(fd) != 0) {
        error = errno;
    }
    // Closing can report a write error that was held back until now. It counts only when nothing
    // failed earlier, so the first error is the one returned.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Makes the renames inside the directory survive a power cut.
int SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    return error;
}

// lstat does not follow links, so a symbolic link that leads nowhere still counts as a name
// already taken.
bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

FileSaveStore::FileSaveStore(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::error_code error;
    // A failure is only logged and construction goes on; Open then deals with whatever it finds.
    std::filesystem::create_directories(directory_, error);
    if (error) {
        LogError("save store: cannot create " + directory_.string() + ": " + error.message());
    }
    Open();
}

std::filesystem::path FileSaveStore::PathWithSuffix(const std::string& suffix) const {
    return directory_ / (std::string(kFileName) + suffix);
}

void FileSaveStore::Open() {
    RemoveLeftovers();
    // There are three answers: true for a loaded save, false for a file that is there but
    // unusable, empty for no file. The comparisons with == keep them apart; testing the optional
    // itself would take false for success.
    const std::optional<bool> current = TryLoad(SavePath(), committed_);
    if (current == true) {
        opened_ = Source::Current;
        return;
    }
    if (current == false) {
        SetCurrentAside();
    }
    // A loaded save has returned above, so has_value() here means a damaged file. A missing
    // save.json also leads to the backup.
    OpenBackup(current.has_value());
}

void FileSaveStore::SetCurrentAside() {
    // KeepAside stands on the left of && so that it runs even after an earlier move failed, while
    // a single failure keeps the flag false from then on.
    keptAside_ = KeepAside(SavePath()) && keptAside_;
    currentIsGood_ = false; // should it still be there, it must not become the backup
}

bool FileSaveStore::OpenBackup(bool currentWasDamaged) {
    const std::optional<bool> backup = TryLoad(BackupPath(), committed_);
    if (backup == true) {
        opened_ = Source::Backup;
        recoveryMessage_ = kRestoredMessage;
        LogWarning("save store: restored " + BackupPath().string());
        return true;
    }
    if (backup == false) {
        keptAside_ = KeepAside(BackupPath()) && keptAside_;
    }
    // With both files simply missing this is a first start, and no recovery message is set.
    StartAfresh(currentWasDamaged || backup == false);
    return false;
}

void FileSaveStore::StartAfresh(bool afterDamage) {
    // After SetAside the map still holds the rejected file's entries, since a failed TryLoad does
    // not touch it. Staged entries are not affected here.
    committed_.clear();
    committedText_.clear();
    opened_ = Source::None;
    if (afterDamage) {
        recoveryMessage_ = keptAside_ ? kStartedAfreshMessage : kNotKeptAsideMessage;
    }
}

// Steps down one source at a time: from the current save to the backup, from the backup to an
// empty store. True means another save is now loaded, which the caller can judge in turn; with
// nothing loaded it returns false, so repeated calls come to an end.
bool FileSaveStore::SetAside(const std::string& why) {
    switch (opened_) {
    case Source::None:
        return false;
    case Source::Current:
        LogWarning("save store: " + SavePath().string() + " is not a save: " + why);
        SetCurrentAside();
        return OpenBackup(true);
    case Source::Backup:
        LogWarning("save store: " + BackupPath().string() + " is not a save: " + why);
        keptAside_ = KeepAside(BackupPath()) && keptAside_;
        StartAfresh(true);
        return false;
    }
    return false;
}

void FileSaveStore::RemoveLeftovers() const {
    // Left by a save that was cut short; the save it was replacing is still whole.
    for (const auto& leftover : {TempPath(), PathWithSuffix(".bak.tmp")}) {
        // A failed unlink is passed over in silence, as having no leftover is the normal case.
        if (::unlink(leftover.c_str()) == 0) {
            LogInfo("save store: removed the unfinished " + leftover.string());
        }
    }
}

std::optional<bool> FileSaveStore::TryLoad(const std::filesystem::path& path, Entries& out) const {
    std::string bytes;
    const ReadResult read = ReadWholeFile(path, bytes, save_limits::kMaxBytes);
    if (read.outcome == ReadResult::Outcome::Missing) {
        return std::nullopt;
    }
    if (read.outcome == ReadResult::Outcome::Refused) {
        LogWarning("save store: cannot read " + path.string() + ": " + read.why);
        return false;
    }
    nlohmann::json all;
    std::string why;
    // Valid JSON whose top level is not an object, such as [1], is refused too; the log line
    // supplies that reason itself when why is empty.
    if (!ParseBoundedJson(bytes, save_limits::kMaxDepth, all, why) || !all.is_object()) {
        LogWarning("save store: " + path.string() +
                   " is not a readable save: " + (why.empty() ? std::string("not a JSON object") : why));
        return false;
    }
    // The map is replaced only once the whole file has been accepted, so a failed load leaves its
    // old content.
    out.clear();
    for (auto& [key, entry] : all.items()) {
        out[key] = std::move(entry);
    }
    return true;
}

bool FileSaveStore::KeepAside(const std::filesystem::path& path) const {
    // Takes the first free number: with .damaged-1 and .damaged-2 present the file becomes
    // .damaged-3. The check has to come first because rename would silently replace an existing
    // file.
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = PathWithSuffix(".damaged-" + std::to_string(n));
        if (Exists(aside)) {
            continue; // an earlier damaged save: never overwritten
        }
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            LogError("save store: cannot keep " + path.string() + " aside: " + ErrnoText(errno));
            return false;
        }
        LogWarning("save store: kept the unreadable " + path.string() + " as " + aside.string());
        return true;
    }
}

void FileSaveStore::Save(const std::string& key, const nlohmann::json& entry) {
    // A refusal leaves whatever was staged under the key before.
    if (JsonDepth(entry) > save_limits::kMaxDepth) {
        // Never written: the file could not be read back, and the writer would recurse for it.
        LogError("save store: " + key + " is nested deeper than " + std::to_string(save_limits::kMaxDepth) +
                 " levels; not saved");
        return;
    }
    // The latest call must win. Serialise applies the staged texts last, so an older text left
    // under this key would hide the new document.
    stagedText_.erase(key);
    staged_[key] = entry;
}

// The text must itself be one JSON value, because Serialise copies it into the file as it stands;
// neither this method nor Commit parses it.
void FileSaveStore::SaveText(const std::string& key, std::string text) {
    staged_.erase(key);
    stagedText_[key] = std::move(text);
}

bool FileSaveStore::KeyExists(const std::string& key) const {
    return committed_.contains(key) || committedText_.contains(key);
}

std::optional<nlohmann::json> FileSaveStore::Load(const std::string& key) const {
    if (const auto it = committed_.find(key); it != committed_.end()) {
        return it->second;
    }
    // Texts are parsed on each call and the result is not kept. A refused text still returns a
    // value, the null document, whereas an unknown key returns nullopt.
    if (const auto it = committedText_.find(key); it != committedText_.end()) {
        nlohmann::json entry;
        std::string why;
        ParseBoundedJson(it->second, save_limits::kMaxDepth, entry, why); // null when refused
        return entry;
    }
    return std::nullopt;
}

// A committed document is lent by reference without a copy; a text entry is parsed into a
// temporary that dies when the call ends, so the callback must not keep the reference. It is not
// called at all for an unknown key.
void FileSaveStore::Read(const std::string& key,
                         const std::function<void(const nlohmann::json&)>& use) const {
    if (const auto it = committed_.find(key); it != committed_.end()) {
        use(it->second);
    } else if (const auto entry = Load(key)) {
        use(*entry);
    }
}

bool FileSaveStore::Commit() {
    // The disk comes first: memory changes only after the new file is in place.
    if (!WriteAll(Serialise())) {
        return false;
    }
    for (auto& [key, entry] : staged_) {
        // Dropping the key from the other map keeps it in one committed map only; otherwise Load,
        // which looks at the documents first, could return a stale entry.
        committedText_.erase(key);
        committed_[key] = std::move(entry);
    }
    for (auto& [key, text] : stagedText_) {
        committed_.erase(key);
        committedText_[key] = std::move(text);
    }
    staged_.clear();
    stagedText_.clear();
    // save.json now comes from this store, so the next commit may back it up even if the file
    // found at opening was damaged.
    currentIsGood_ = true;
    opened_ = Source::Current;
    return true;
}

// The committed entries with the staged ones over them, as one object in key order. Written
// entry by entry, so a large save is never copied on its way to the file.
std::string FileSaveStore::Serialise() const {
    // Later maps win: staged over committed, and each key is in one map of a pair only.
    using Source = std::variant<const nlohmann::json*, const std::string*>;
    // Holds pointers into the four maps, which stay unchanged here. A key in both committed_ and
    // stagedText_ first points to the old document and is then redirected to the new text by the
    // last loop.
    std::map<std::string, Source> entries;
    for (const auto& [key, entry] : committed_) {
        entries[key] = &entry;
    }
    for (const auto& [key, text] : committedText_) {
        entries[key] = &text;
    }
    for (const auto& [key, entry] : staged_) {
        entries[key] = &entry;
    }
    for (const auto& [key, text] : stagedText_) {
        entries[key] = &text;
    }
    // Only an estimate for the reserve: 2 for the braces and 4 per key for its quotes, colon and
    // comma. Key a with text [1] gives 2 + 5 + 3 = 10 for the 9 characters of {"a":[1]}. Documents
    // count as 0, so the string may still grow.
    std::size_t size = 2;
    for (const auto& [key, source] : entries) {
        size +=
            key.size() + 4 +
            (std::holds_alternative<const std::string*>(source) ? std::get<const std::string*>(source)->size()
                                                                : 0);
    }
    std::string bytes;
    bytes.reserve(size);
    bytes += '{';
    for (const auto& [key, source] : entries) {
        // Only the opening brace is there before the first entry, which therefore gets no comma.
        if (bytes.size() > 1) {
            bytes += ',';
        }
        // A store name typed on a device may hold broken UTF-8; it must not cost the whole save.
        bytes += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        bytes += ':';
        if (const auto* text = std::get_if<const std::string*>(&source)) {
            bytes += **text;
        } else {
            // By default dump throws on broken UTF-8; with replace the bad bytes become
            // replacement characters and the commit goes on.
            bytes += std::get<const nlohmann::json*>(source)->dump(-1, ' ', false,
                                                                   nlohmann::json::error_handler_t::replace);
        }
    }
    bytes += '}';
    return bytes;
}

bool FileSaveStore::WriteAll(const std::string& bytes) const {
    const bool cutShort = fault_ == FaultPoint::MidTempWrite;
    if (const int error = WriteFileDurably(TempPath(), bytes, cutShort ? bytes.size() / 2 : bytes.size())) {
        ::unlink(TempPath().c_str());
        return Fail("cannot write " + TempPath().string() + ": " + ErrnoText(error));
    }
    // The simulated stops leave the temporary file behind, as a killed process would, whereas real
    // failures remove it.
    if (cutShort || fault_ == FaultPoint::BeforeBackup) {
        return Fail("stopped for a test before the new save was complete");
    }
    // The backup is touched only once the new file is complete and synced, and before the swap,
    // because the swap takes the name save.json away from the old save.
    if (!KeepBackup()) {
        ::unlink(TempPath().c_str());
        return false;
    }
    if (fault_ == FaultPoint::BeforeReplace) {
        return Fail("stopped for a test before the new save was swapped in");
    }
    // If this fails save.json is unchanged, although the backup may already have moved on to that
    // same save.
    if (::rename(TempPath().c_str(), SavePath().c_str()) != 0) {
        const int error = errno;
        ::unlink(TempPath().c_str());
        return Fail("cannot replace " + SavePath().string() + ": " + ErrnoText(error));
    }
    if (const int error = SyncDirectory(directory_)) {
        // The new save is in place; only its durability across a power cut is in doubt.
        LogWarning("save store: cannot sync " + directory_.string() + ": " + ErrnoText(error));
    }
    return true;
}

// The current save becomes the backup. save.json itself is never missing: the backup is a
// second name for the same file (or a copy where the file system has no hard links).
bool FileSaveStore::KeepBackup() const {
    // The existing backup stays when the current file is known to be damaged or there is none, as
    // on the first commit. Having nothing to back up is no failure, so the commit goes on.
    if (!currentIsGood_ || !Exists(SavePath())) {
        return true;
    }
    // link cannot replace an existing name, so the backup is prepared under a spare one, cleared
    // first, and then renamed. The old backup stays until the new one is ready.
    const std::filesystem::path staging = PathWithSuffix(".bak.tmp");
    ::unlink(staging.c_str());
    // Sharing the file is enough because a commit never writes into save.json in place: its rename
    // only points that name at a new file, and the backup keeps the old content.
    if (::link(SavePath().c_str(), staging.c_str()) != 0) {
        std::string bytes;
        const ReadResult read = ReadWholeFile(SavePath(), bytes, save_limits::kMaxBytes);
        // After a failed read nothing is written and error stays 0, which is how the message below
        // chooses between the two reasons.
        const int error =
            read.outcome == ReadResult::Outcome::Read ? WriteFileDurably(staging, bytes, bytes.size()) : 0;
        if (read.outcome != ReadResult::Outcome::Read || error != 0) {
            ::unlink(staging.c_str());
            return Fail("cannot back up " + SavePath().string() + ": " +
                        (error != 0 ? ErrnoText(error) : read.why));
        }
    }
    if (::rename(staging.c_str(), BackupPath().c_str()) != 0) {
        const int error = errno;
        ::unlink(staging.c_str());
        return Fail("cannot back up " + SavePath().string() + ": " + ErrnoText(error));
    }
    return true;
}

// Returns false so that callers can log and leave in one statement.
bool FileSaveStore::Fail(const std::string& what) const {
    LogError("save store: save failed, the previous save is kept: " + what);
    return false;
}

} // namespace qm
