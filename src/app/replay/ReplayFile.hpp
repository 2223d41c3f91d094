#pragma once

#include "app/replay/InputRecording.hpp"

#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>

namespace qm {

// The replay file: one line per fact, text, so a replay can be read and diffed by hand.
//
//   quillmere-replay 1
//   seed 1
//   window 1280 720
//   content 3f0c...          (16 hex digits: the catalog and layout files)
//   store new                (or: resumed)
//   start 9a1b...            (the state hash once the scene was built)
//   frame 0.0166666675 1280 720
//   focus 0                  (window focus lost; 1 gained)
//   text Hello%20there       (typed text, spaces, controls and % as %XX)
//   backspace | submit | unfocus
//   touch 9001 moved 256 518.4 0 -3.5
//   control 0 0.6 -2.55 0 tap,hold   (move, look, then the flags or -)
//   check 77aa...            (the state and the player's pose after this frame)
//   end 5e2d... 300          (the state hash after the last frame, and the frame count)
//
// Numbers are written in their shortest exact form, so reading gives the same bits back.
class ReplayWriter {
public:
    // False with the reason when the file cannot be created.
    bool Open(const std::string& path, std::string& error);
    void Header(const InputRecording& recording);
    void Frame(const InputRecording::Frame& frame);
    // Writes the end line and closes; false when the disk did not take it all.
    bool Finish(std::uint64_t endHash, int frameCount, std::string& error);

private:
    std::ofstream out_;
    std::string path_;
};

struct ReplayReadResult {
    std::optional<InputRecording> recording; // empty when the file is not a whole replay
    std::string error;                       // "line 12: what is wrong"
};

ReplayReadResult ReadReplay(std::istream& in);
ReplayReadResult ReadReplayFile(const std::string& path);

} // namespace qm
