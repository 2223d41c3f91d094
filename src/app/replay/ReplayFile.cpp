/*
 * Turns recorded input into lines of text and reads them back strictly. ReplayWriter streams the
 * header, then each frame, then an end line. Parser cuts each line into words and sends the first
 * six to Header and the rest to Body; a frame line opens a frame, and the lines after it fill that
 * frame in a fixed order kept by section_. The first bad line sets error_ with its line number and
 * the read gives back no recording. Both directions share the phase and flag tables, so a name
 * that is written is a name that can be read.
 */
#include "app/replay/ReplayFile.hpp"

#include "autoplay/StateHash.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <string_view>
#include <vector>

namespace qm {

namespace {

constexpr std::string_view kMagic = "quillmere-replay";
constexpr int kMaxWindowSide = 16384;
// The window never ticks by more than a tenth of a second; anything past a second is damage.
constexpr float kMaxFrameSeconds = 1.0f;
// ReadFloat holds every number it reads to this size either way, look amounts and seconds as well
// as positions.
constexpr float kMaxCoordinate = 1e6f;
// The longest line the recorder writes is a typed text of a few hundred escaped characters; a
// line past this is not a replay's (a file of zeros would otherwise be read as one endless line).
constexpr std::size_t kMaxLineBytes = 64 * 1024;
// Frames in one replay: two days of play at 60 frames a second.
constexpr std::size_t kMaxFrames = 10'000'000;

// The order must match TouchPhase: the writer uses the phase as an index here, and TouchLine casts
// the index back to a phase.
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended", "canceled"};

// The control line's flags, in the order they are written. New ones go at the end; a file names
// only those that were on, so one written before a flag existed reads as it always did.
struct ControlFlag {
    const char* name;
    bool ControlState::*field;
};
constexpr std::array<ControlFlag, 9> kControlFlags = {{
    {"tap", &ControlState::interactTap},
    {"hold", &ControlState::interactHold},
    {"leave", &ControlState::leave},
    {"fullscreen", &ControlState::toggleFullscreen},
    {"primary", &ControlState::primaryHeld},
    {"secondary", &ControlState::secondaryHeld},
    {"open", &ControlState::openCarried},
    {"throw", &ControlState::throwCarried},
    {"rotate", &ControlState::rotateCarried},
}};

// Points into the given controls, so the caller can switch the flag on through it; null for a name
// not in the table.
bool* FlagField(ControlState& c, std::string_view name) {
    for (const ControlFlag& flag : kControlFlags) {
        if (name == flag.name) {
            return &(c.*flag.field);
        }
    }
    return nullptr;
}

// Lists the known names for the error about an unknown flag, so a new table entry shows up there
// by itself.
std::string FlagNames() {
    std::string names;
    for (const ControlFlag& flag : kControlFlags) {
        names += names.empty() ? "" : ", ";
        names += flag.name;
    }
    return names;
}

// TooLong leaves the rest of that line unread, so a caller must stop there: the next read would
// begin in the middle of it.
enum class LineRead { Line, TooLong, End };

// One line without its newline, never more than kMaxLineBytes of it.
LineRead ReadBoundedLine(std::istream& in, std::string& text) {
    text.clear();
    // Bytes are taken straight from the buffer, so the end is seen by sbumpc's result and not by
    // the stream's own flags.
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
        return LineRead::End;
    }
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A last line without a newline still counts as a line; with no bytes left over, this
            // is the end.
            return text.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') {
            return LineRead::Line;
        }
        // The newline is tested first, so a line of exactly 65536 bytes is still accepted and one
        // more byte is too long.
        if (text.size() >= kMaxLineBytes) {
            return LineRead::TooLong;
        }
        text.push_back(static_cast<char>(c));
    }
}

// to_chars writes the shortest text that reads back as the very same float and ignores the locale,
// so 0.1f becomes 0.1 and a replay gets the exact value the game got. The buffer has room for any
// float in that form.
std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string HexText(std::uint64_t hash) {
    char buffer[17];
    return std::string(FormatStateHash(hash, buffer));
}

// Spaces, control characters, the delete character and the percent sign need escaping. The byte is
// unsigned so that those of UTF-8 letters, 0x80 and up, count as large and pass unchanged.
bool Plain(unsigned char c) {
    return c > 0x20 && c != 0x7f && c != '%';
}

// Keeps typed text in one word on one line, since the reader splits on blanks and newlines: 'a b%'
// becomes 'a%20b%25'.
std::string Escape(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Plain(c)) {
            out += ch;
        } else {
            out += '%';
            // High half first, then low: a newline, 0x0A, is written as %0A.
            out += kDigits[c >> 4];
            out += kDigits[c & 0xf];
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Undoes Escape; false for a percent sign without two hex digits after it, and for an empty
// result. The output may hold part of the text when it fails.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: '%41' has three characters and passes, '%4' has two and is
        // refused.
        if (i + 2 >= text.size()) {
            return false;
        }
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step skips the percent sign.
        i += 2;
    }
    return !out.empty();
}

// The words are views into the line, so they last no longer than its text. Run reuses one string
// for every line, which is why readers copy what they keep. Blanks in a row give no empty words.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // For the last word the search finds nothing and returns a huge position; the minimum
        // turns that into the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

bool ReadFloat(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word must be a number, so '1.5x' fails. from_chars also accepts 'inf' and 'nan',
    // which the finite test turns away before they can reach the game.
    return ec == std::errc() && ptr == end && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

// Both bounds are allowed values. A number too large for an int gives an error code and fails like
// any other bad word.
bool ReadInt(std::string_view text, int low, int high, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= low && out <= high;
}

bool ReadHash(std::string_view text, std::uint64_t& out) {
    // The full 16 digits are required, so a hash that was cut short is not read as a smaller
    // number.
    if (text.size() != 16) {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Reads line after line; each reader returns false with error_ set.
class Parser {
public:
    ReplayReadResult Run(std::istream& in);

private:
    // Where a line sits in its frame: events, then touches, then the controls, then the check.
    enum class Section { Events, Touches, Controls, Check };

    bool Line(const std::vector<std::string_view>& w);
    bool Header(const std::vector<std::string_view>& w);
    bool Body(const std::vector<std::string_view>& w);
    bool FrameLine(const std::vector<std::string_view>& w);
    bool EventLine(const std::vector<std::string_view>& w);
    bool TouchLine(const std::vector<std::string_view>& w);
    bool ControlLine(const std::vector<std::string_view>& w);
    bool CheckLine(const std::vector<std::string_view>& w);
    bool EndLine(const std::vector<std::string_view>& w);
    bool Enter(Section section, std::string_view what);
    bool Fail(const std::string& what);

    InputRecording r_;
    std::string error_;
    long long line_ = 0; // a file of billions of lines still counts them right
    // The header key expected next; 6 once the header is complete.
    int headerStep_ = 0;
    // The furthest section reached in the current frame; each frame line sets it back to Events.
    Section section_ = Section::Events;
    bool ended_ = false;
};

ReplayReadResult Parser::Run(std::istream& in) {
    std::string text;
    for (LineRead read = ReadBoundedLine(in, text); read != LineRead::End; read = ReadBoundedLine(in, text)) {
        // Blank lines are counted as well, so the number in an error matches what an editor shows.
        ++line_;
        if (read == LineRead::TooLong) {
            Fail("a line longer than " + std::to_string(kMaxLineBytes) + " bytes; not a replay");
            return {std::nullopt, error_};
        }
        // Lets a file with Windows line ends read the same: without this the last word of each
        // line would carry the extra character.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        const std::vector<std::string_view> words = Split(text);
        if (words.empty()) {
            continue;
        }
        if (!Line(words)) {
            return {std::nullopt, error_};
        }
    }
    // Running out of lines is a failure unless the end line was seen, so a recording that was cut
    // off is not played as if it were whole.
    if (!ended_) {
        ++line_;
        Fail(headerStep_ == 0 ? "the file is empty, not a replay"
                              : "the file ends before its end line (was the recording cut short?)");
        return {std::nullopt, error_};
    }
    // Moves the recording out, so a Parser serves for one read; ReadReplay makes a new one each
    // time.
    return {std::move(r_), {}};
}

// Returns false so that a reader can report and leave in one statement.
bool Parser::Fail(const std::string& what) {
    error_ = "line " + std::to_string(line_) + ": " + what;
    return false;
}

bool Parser::Line(const std::vector<std::string_view>& w) {
    if (ended_) {
        return Fail("'" + std::string(w[0]) + "' after the end line");
    }
    return headerStep_ < 6 ? Header(w) : Body(w);
}

// Takes the six header lines in their fixed order, one a call. headerStep_ picks the key and moves
// on only after the value has passed, so a header line can be neither missing, repeated nor
// swapped.
bool Parser::Header(const std::vector<std::string_view>& w) {
    static constexpr std::array<std::string_view, 6> kKeys = {kMagic,    "seed",  "window",
                                                              "content", "store", "start"};
    const std::string_view key = kKeys[static_cast<std::size_t>(headerStep_)];
    if (w[0] != key) {
        return Fail(headerStep_ == 0
                        ? "not a replay file (it should begin with '" + std::string(kMagic) + "')"
                        : "expected '" + std::string(key) + "', found '" + std::string(w[0]) + "'");
    }
    // Counts the key itself: 'window 1280 720' is three words, the other header lines are two.
    const std::size_t want = key == "window" ? 3 : 2;
    if (w.size() != want) {
        return Fail("'" + std::string(key) + "' takes " + std::to_string(want - 1) + " value(s)");
    }
    bool ok = true;
    if (key == kMagic) {
        int version = 0;
        if (!ReadInt(w[1], 1, 1'000'000, version)) {
            return Fail("'" + std::string(w[1]) + "' is not a format version");
        }
        // Another version is refused with its own message instead of failing later on some line
        // that this build reads differently.
        if (version != InputRecording::kFormatVersion) {
            return Fail("replay format version " + std::to_string(version) + ", this build reads version " +
                        std::to_string(InputRecording::kFormatVersion));
        }
    } else if (key == "seed") {
        // Read as an unsigned 64-bit number, so the whole range is accepted and a minus sign is
        // not.
        const auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), r_.seed);
        ok = ec == std::errc() && ptr == w[1].data() + w[1].size();
    } else if (key == "window") {
        ok = ReadInt(w[1], 1, kMaxWindowSide, r_.width) && ReadInt(w[2], 1, kMaxWindowSide, r_.height);
    } else if (key == "content") {
        ok = ReadHash(w[1], r_.contentHash);
    } else if (key == "store") {
        ok = w[1] == "new" || w[1] == "resumed";
        r_.resumed = w[1] == "resumed";
    } else {
        ok = ReadHash(w[1], r_.startHash);
    }
    if (!ok) {
        return Fail("'" + std::string(w[1]) + "' is not a valid " + std::string(key));
    }
    ++headerStep_;
    return true;
}

bool Parser::Body(const std::vector<std::string_view>& w) {
    const std::string_view key = w[0];
    if (key == "frame") {
        return FrameLine(w);
    }
    if (key == "end") {
        return EndLine(w);
    }
    // The lines below add to the last frame, so one must exist; taking the back of an empty list
    // would be undefined.
    if (r_.frames.empty()) {
        return Fail("'" + std::string(key) + "' before the first frame line");
    }
    if (key == "touch") {
        return TouchLine(w);
    }
    if (key == "control") {
        return ControlLine(w);
    }
    if (key == "check") {
        return CheckLine(w);
    }
    // What is left is an event or a word nobody knows, and EventLine reports the latter.
    return EventLine(w);
}

// Sections compare by their order in the enum, and a frame may move forward or, for events and
// touches, stay. After a touch line a text line fails, because Events comes before Touches; a
// second touch passes, a second control line does not.
bool Parser::Enter(Section section, std::string_view what) {
    const bool once = section == Section::Controls || section == Section::Check;
    if (section < section_ || (once && section == section_)) {
        return Fail("'" + std::string(what) + "' out of place in its frame");
    }
    section_ = section;
    return true;
}

bool Parser::FrameLine(const std::vector<std::string_view>& w) {
    InputRecording::Frame frame;
    // The tests run left to right and stop at the first failure, so the words are read only when
    // there are four of them. Zero seconds is allowed.
    if (w.size() != 4 || !ReadFloat(w[1], frame.dt) || frame.dt < 0.0f || frame.dt > kMaxFrameSeconds ||
        !ReadInt(w[2], 1, kMaxWindowSide, frame.width) || !ReadInt(w[3], 1, kMaxWindowSide, frame.height)) {
        return Fail("a frame line is 'frame SECONDS WIDTH HEIGHT' (0 to 1 seconds, 1 to 16384 pixels)");
    }
    if (r_.frames.size() >= kMaxFrames) {
        return Fail("more than " + std::to_string(kMaxFrames) + " frames");
    }
    r_.frames.push_back(std::move(frame));
    // Lets the new frame begin with events again, whatever section the last one ended in.
    section_ = Section::Events;
    return true;
}

bool Parser::EventLine(const std::vector<std::string_view>& w) {
    using Kind = InputRecording::Event::Kind;
    const std::string_view key = w[0];
    InputRecording::Event event;
    if (key == "focus") {
        if (w.size() != 2 || (w[1] != "0" && w[1] != "1")) {
            return Fail("a focus line is 'focus 0' or 'focus 1'");
        }
        event.kind = Kind::Focus;
        event.focused = w[1] == "1";
    } else if (key == "text") {
        if (w.size() != 2 || !Unescape(w[1], event.text)) {
            return Fail("a text line is 'text ESCAPED' with %XX escapes");
        }
        event.kind = Kind::Text;
    } else if (key == "scroll") {
        if (w.size() != 4 || !ReadFloat(w[1], event.scroll.position.x) ||
            !ReadFloat(w[2], event.scroll.position.y) || !ReadFloat(w[3], event.scroll.lines)) {
            return Fail("a scroll line is 'scroll X Y LINES'");
        }
        event.kind = Kind::Scroll;
    } else if (key == "backspace" || key == "submit" || key == "unfocus") {
        if (w.size() != 1) {
            return Fail("'" + std::string(key) + "' takes no values");
        }
        event.kind = key == "backspace" ? Kind::Backspace : key == "submit" ? Kind::Submit : Kind::Unfocus;
    } else {
        return Fail("unknown line '" + std::string(key) + "'");
    }
    // Placed after the values are read, so a malformed line is told its proper form first; the
    // event is stored only once both tests pass.
    if (!Enter(Section::Events, key)) {
        return false;
    }
    r_.frames.back().events.push_back(std::move(event));
    return true;
}

bool Parser::TouchLine(const std::vector<std::string_view>& w) {
    Touch touch;
    int phase = -1;
    // The phase word is looked up only when the count is right, since a shorter line may not have
    // it. An unknown word leaves the phase at -1, which the next test refuses.
    if (w.size() == 7) {
        for (std::size_t i = 0; i < kPhaseNames.size(); ++i) {
            phase = kPhaseNames[i] == w[2] ? static_cast<int>(i) : phase;
        }
    }
    if (w.size() != 7 || !ReadInt(w[1], -1'000'000'000, 1'000'000'000, touch.fingerId) || phase < 0 ||
        !ReadFloat(w[3], touch.position.x) || !ReadFloat(w[4], touch.position.y) ||
        !ReadFloat(w[5], touch.deltaPosition.x) || !ReadFloat(w[6], touch.deltaPosition.y)) {
        return Fail("a touch line is 'touch FINGER PHASE X Y DX DY' with PHASE one of began, moved, "
                    "stationary, ended, canceled");
    }
    touch.phase = static_cast<TouchPhase>(phase);
    if (!Enter(Section::Touches, "touch")) {
        return false;
    }
    std::vector<Touch>& touches = r_.frames.back().touches;
    // A finger has one state in a frame, so a second line for the same id is an error even if the
    // two agree.
    for (const Touch& other : touches) {
        if (other.fingerId == touch.fingerId) {
            return Fail("finger " + std::to_string(touch.fingerId) + " is listed twice in one frame");
        }
    }
    touches.push_back(touch);
    return true;
}

bool Parser::ControlLine(const std::vector<std::string_view>& w) {
    ControlState c;
    // The mouse's look comes last and only when it moved, so older files read as they were.
    const bool mouse = w.size() == 8;
    if ((w.size() != 6 && !mouse) || !ReadFloat(w[1], c.move.x) || !ReadFloat(w[2], c.move.y) ||
        !ReadFloat(w[3], c.look.x) || !ReadFloat(w[4], c.look.y) ||
        (mouse && (!ReadFloat(w[6], c.mouseLook.x) || !ReadFloat(w[7], c.mouseLook.y)))) {
        return Fail("a control line is 'control MOVEX MOVEY LOOKX LOOKY FLAGS [MOUSEX MOUSEY]'");
    }
    // A lone dash stands for no flags, so the mouse values keep their places after it.
    if (w[5] != "-") {
        std::string_view flags = w[5];
        while (!flags.empty()) {
            // With 'tap,hold' the comma is at 3: 'tap' is set and four characters go. 'hold' then
            // has no comma, so its length, 4, serves as the end and the minimum below keeps the
            // removal inside the text, which ends the loop.
            const std::size_t comma = std::min(flags.find(','), flags.size());
            const std::string_view flag = flags.substr(0, comma);
            bool* field = FlagField(c, flag);
            if (field == nullptr) {
                return Fail("unknown control flag '" + std::string(flag) + "' (" + FlagNames() + ")");
            }
            *field = true;
            flags.remove_prefix(std::min(comma + 1, flags.size()));
        }
    }
    if (!Enter(Section::Controls, "control")) {
        return false;
    }
    r_.frames.back().controls = c;
    return true;
}

bool Parser::CheckLine(const std::vector<std::string_view>& w) {
    std::uint64_t hash = 0;
    if (w.size() != 2 || !ReadHash(w[1], hash)) {
        return Fail("a check line is 'check HASH' with 16 hex digits");
    }
    if (!Enter(Section::Check, "check")) {
        return false;
    }
    r_.frames.back().check = hash;
    return true;
}

bool Parser::EndLine(const std::vector<std::string_view>& w) {
    int count = 0;
    if (w.size() != 3 || !ReadHash(w[1], r_.endHash) || !ReadInt(w[2], 0, 1'000'000'000, count)) {
        return Fail("the end line is 'end HASH FRAMES'");
    }
    // The count was written by the recorder, so it shows when frame lines were lost or added in
    // between.
    if (static_cast<std::size_t>(count) != r_.frames.size()) {
        return Fail("the end line counts " + std::to_string(count) + " frames but the file has " +
                    std::to_string(r_.frames.size()));
    }
    ended_ = true;
    return true;
}

// Writes the flags in the form ControlLine reads: names with commas between them, or a dash,
// because an empty word would vanish when the line is split.
std::string FlagsText(const ControlState& c) {
    std::string flags;
    const auto add = [&flags](bool on, const char* name) {
        if (on) {
            flags += flags.empty() ? "" : ",";
            flags += name;
        }
    };
    for (const ControlFlag& flag : kControlFlags) {
        add(c.*flag.field, flag.name);
    }
    return flags.empty() ? "-" : flags;
}

// A frame with idle controls gets no control line, and the parser then leaves its controls at
// their defaults. Asking FlagsText means a flag added to the table counts here without further
// change.
bool Idle(const ControlState& c) {
    return c.move == glm::vec2(0.0f) && c.look == glm::vec2(0.0f) && c.mouseLook == glm::vec2(0.0f) &&
           FlagsText(c) == "-";
}

// The words and their order must stay in step with EventLine, which reads them back.
std::string EventText(const InputRecording::Event& event) {
    using Kind = InputRecording::Event::Kind;
    switch (event.kind) {
    case Kind::Focus:
        return event.focused ? "focus 1" : "focus 0";
    case Kind::Text:
        return "text " + Escape(event.text);
    case Kind::Backspace:
        return "backspace";
    case Kind::Submit:
        return "submit";
    case Kind::Unfocus:
        return "unfocus";
    case Kind::Scroll:
        return "scroll " + FloatText(event.scroll.position.x) + ' ' + FloatText(event.scroll.position.y) +
               ' ' + FloatText(event.scroll.lines);
    }
    return {};
}

} // namespace

bool ReplayWriter::Open(const std::string& path, std::string& error) {
    path_ = path;
    // An existing file at this path is emptied at once, before anything new is written.
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

void ReplayWriter::Header(const InputRecording& r) {
    // Six lines in the order of the keys in Parser::Header; changing one side means changing the
    // other.
    out_ << kMagic << ' ' << InputRecording::kFormatVersion << '\n'
         << "seed " << r.seed << '\n'
         << "window " << r.width << ' ' << r.height << '\n'
         << "content " << HexText(r.contentHash) << '\n'
         << "store " << (r.resumed ? "resumed" : "new") << '\n'
         << "start " << HexText(r.startHash) << '\n';
}

// Events, touches, controls and check go out in the order that Parser::Enter demands. Write errors
// are not looked at here: they stay set in the stream until Finish sees them.
void ReplayWriter::Frame(const InputRecording::Frame& f) {
    out_ << "frame " << FloatText(f.dt) << ' ' << f.width << ' ' << f.height << '\n';
    for (const InputRecording::Event& event : f.events) {
        out_ << EventText(event) << '\n';
    }
    for (const Touch& t : f.touches) {
        out_ << "touch " << t.fingerId << ' ' << kPhaseNames[static_cast<std::size_t>(t.phase)] << ' '
             << FloatText(t.position.x) << ' ' << FloatText(t.position.y) << ' '
             << FloatText(t.deltaPosition.x) << ' ' << FloatText(t.deltaPosition.y) << '\n';
    }
    const ControlState& c = f.controls;
    if (!Idle(c)) {
        out_ << "control " << FloatText(c.move.x) << ' ' << FloatText(c.move.y) << ' ' << FloatText(c.look.x)
             << ' ' << FloatText(c.look.y) << ' ' << FlagsText(c);
        // The two mouse values are written together or not at all, as the reader takes six words
        // or eight.
        if (c.mouseLook != glm::vec2(0.0f)) {
            out_ << ' ' << FloatText(c.mouseLook.x) << ' ' << FloatText(c.mouseLook.y);
        }
        out_ << '\n';
    }
    if (f.check) {
        out_ << "check " << HexText(*f.check) << '\n';
    }
}

bool ReplayWriter::Finish(std::uint64_t endHash, int frameCount, std::string& error) {
    out_ << "end " << HexText(endHash) << ' ' << frameCount << '\n';
    // Closing pushes out what is still in the buffer, so the stream is tested afterwards: a full
    // disk may show only now, and an error from an earlier frame is still set.
    out_.close();
    if (!out_) {
        error = "could not finish writing " + path_;
        return false;
    }
    return true;
}

ReplayReadResult ReadReplay(std::istream& in) {
    return Parser().Run(in);
}

ReplayReadResult ReadReplayFile(const std::string& path) {
    std::ifstream in(path);
    // A file that cannot be opened gets its own message; read as an empty stream it would be
    // reported as an empty replay.
    if (!in) {
        return {std::nullopt, "cannot open " + path};
    }
    return ReadReplay(in);
}

} // namespace qm
