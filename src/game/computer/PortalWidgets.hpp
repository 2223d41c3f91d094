#pragma once

#include <glm/glm.hpp>
#include <string>

namespace qm {

class Button;
class Image;
class Label;
class Widget;

// Building blocks of the portal's panels, in the screens' shared look. Every widget is placed
// by one anchor that is also its pivot (0,1 = top-left of the parent), an offset and a size.
namespace PortalWidgets {

struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

Label& AddText(Widget& parent, const std::string& name, const std::string& text, const Place& place,
               float fontSize = 32.0f, bool bold = false);
Button& AddButton(Widget& parent, const std::string& name, const std::string& text, const Place& place);
// A rounded navy panel with a thin border.
Image& AddPanel(Widget& parent, const std::string& name, const Place& place);
void Put(Widget& widget, const Place& place);

} // namespace PortalWidgets

} // namespace qm
