#pragma once

#include "platform/audio/AudioClip.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The game's clips by name. Clips stay where they are while the library lives, so players
// may keep pointers to them; adding a clip under a taken name replaces that clip's content.
class ClipLibrary {
public:
    const AudioClip& Add(AudioClip clip);
    // Only the length: enough for headless runs.
    const AudioClip& AddLength(std::string name, float seconds);
    const AudioClip* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t Count() const { return clips_.size(); }
    std::vector<std::string> Names() const;

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

} // namespace qm
