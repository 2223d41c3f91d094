#pragma once

#include "game/core/AudioName.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/SaveController.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "support/TestScene.hpp"

namespace qm::test {

// How often a cue has played in the scene so far.
inline int CuePlays(TestScene& game, AudioName cue) {
    auto* audio = dynamic_cast<SilentAudioBackend*>(game.GetScene().GetService<AudioBackend>());
    const auto& names = game.GetScene().GetService<const Catalog>()->sounds.soundAudioClipArray;
    return audio->PlayCount(names.at(static_cast<std::size_t>(cue)));
}

// Level and cash as a store that has been played for a while would have them (no events).
inline void Grow(int level, float money) {
    ProgressionContainer& progression = SaveController::Instance()->Progression;
    progression.StoreLevel = level;
    progression.Money = money;
}

} // namespace qm::test
