#pragma once

#include "game/core/AudioName.hpp"
#include "platform/Component.hpp"

namespace qm {

// The bills of the cash drawer, indexing the bill templates.
enum class Cash { One = 0, Five = 1, Ten = 2, Twenty = 3, Fifty = 4 };
// The coins of the cash drawer, indexing the coin templates.
enum class Coin { One = 0, Five = 1, Ten = 2, TwentyFive = 3, Fifty = 4 };

inline constexpr int kCashKindCount = 5;
inline constexpr int kCoinKindCount = 5;

// A pooled bill or coin laid down as change; it names the cue heard when it moves.
class Money : public Component {
public:
    Money(float value, AudioName audioName) : value_(value), audioName_(audioName) {}

    float Value() const { return value_; }
    AudioName GetAudioName() const { return audioName_; }

private:
    float value_;
    AudioName audioName_;
};

// Dollars of each bill and coin.
float CashValue(Cash cash);
float CoinValue(Coin coin);

} // namespace qm
