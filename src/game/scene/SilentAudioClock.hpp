#pragma once

#include "platform/Component.hpp"

namespace qm {

class SilentAudioBackend;

// Moves the silent backend's clock with real time, so that its voices finish like heard ones.
class SilentAudioClock : public Component {
public:
    explicit SilentAudioClock(SilentAudioBackend& backend) : backend_(backend) {}

protected:
    void LateUpdate(float dt) override;

private:
    SilentAudioBackend& backend_;
};

} // namespace qm
