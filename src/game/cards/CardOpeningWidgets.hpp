#pragma once

#include <array>

namespace qm {

class Button;
class Canvas;
class FadeGroup;
class Image;
class Label;
class Widget;

// The screen side of the pack reveal, over everything else: a clear sheet that keeps every
// touch from the world and the screens beneath, the two whole-screen tap controls, the skip and
// close buttons, the instructions, the total and, per card, its "new" badge and its value
// (placed over the card by the reveal).
struct CardOpeningWidgets {
    static constexpr int kSlotCount = 5;

    static CardOpeningWidgets Build(Canvas& canvas);

    FadeGroup* root = nullptr;
    Image* blocker = nullptr;
    Button* tapToOpenCardPackButton = nullptr;
    Button* tapToRevealCardButton = nullptr;
    Button* skipButton = nullptr;
    Button* closeButton = nullptr;
    FadeGroup* instructions = nullptr;
    Label* instructionsText = nullptr;
    Image* totalValuePanel = nullptr;
    Label* totalValueText = nullptr;
    std::array<Label*, kSlotCount> newBadges{};
    std::array<Label*, kSlotCount> valueLabels{};
};

} // namespace qm
