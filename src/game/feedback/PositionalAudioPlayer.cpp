/*
 * Copies its object's position to a spatial audio source in LateUpdate, and stops the sound on
 * pool reset so none carries over.
 */
#include "game/feedback/PositionalAudioPlayer.hpp"

#include "platform/GameObject.hpp"

namespace qm {

PositionalAudioPlayer::PositionalAudioPlayer(AudioBackend& backend)
    : source_(std::make_unique<AudioSource>(backend)) {
    source_->SetSpatial(true);
}

void PositionalAudioPlayer::LateUpdate(float /*dt*/) {
    source_->SetPosition(GetTransform().Position());
}

void PositionalAudioPlayer::OnPoolReset() {
    source_->Stop();
}

} // namespace qm
