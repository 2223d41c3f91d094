#pragma once

#include <string>
#include <vector>

namespace qm::test {

class TestScene;
}
namespace qm {
class Widget;
}
namespace qm::test {

// What a player meets on the screen as it stands: buttons to press and titles to read.
// Each finding names the widget ("Parent/Name") and what is in its way.

// Every button shown, in view and not greyed out that a press at its centre would not reach.
// With a modal dialog up, the screens behind it are meant to be out of reach where it covers
// them: only the dialog's own buttons, and what it leaves uncovered, are looked at.
std::vector<std::string> UnreachableButtons(TestScene& game, const Widget* modal = nullptr);

// Every button or title of one screen that a visible piece of another screen is drawn over,
// such as a panel or toast of the HUD laid over a dialog.
std::vector<std::string> CoveredByOtherScreens(TestScene& game);

} // namespace qm::test
