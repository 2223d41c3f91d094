/*
 * Stores clips in a map under their own names: AddLength builds a clip around a length and hands
 * it to Add, while Find answers null for an unknown name.
 */
#include "platform/audio/ClipLibrary.hpp"

#include <utility>

namespace qm {

const AudioClip& ClipLibrary::Add(AudioClip clip) {
    // Looked up before the move, while clip.name still holds the key.
    AudioClip& slot = clips_[clip.name];
    slot = std::move(clip);
    return slot;
}

const AudioClip& ClipLibrary::AddLength(std::string name, float seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.length = seconds;
    return Add(std::move(clip));
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& entry : clips_) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace qm
