#pragma once

#include "platform/Component.hpp"
#include "platform/audio/AudioSource.hpp"

#include <memory>

namespace qm {

// A pooled positional sound player: heard from where its object is, following a parent if it
// has one.
class PositionalAudioPlayer : public Component {
public:
    static constexpr const char* kTemplate = "PositionalAudioPlayer";

    explicit PositionalAudioPlayer(AudioBackend& backend);
    AudioSource& Source() { return *source_; }

protected:
    void LateUpdate(float dt) override;
    void OnPoolReset() override;

private:
    std::unique_ptr<AudioSource> source_;
};

} // namespace qm
