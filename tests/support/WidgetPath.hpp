#pragma once

#include "platform/ui/Widget.hpp"

#include <string>

namespace qm::test {

// The widget's name with its parent's, enough to tell one row's button from another's.
inline std::string WidgetPath(const Widget& widget) {
    const Widget* parent = widget.Parent();
    const bool shortPath = parent == nullptr || parent->Parent() == nullptr;
    return shortPath ? widget.Name() : parent->Name() + "/" + widget.Name();
}

// The same in quotes, for messages. Built by appending: GCC 12 warns wrongly about
// "literal" + std::string&& once inlined.
inline std::string QuotedWidgetPath(const Widget& widget) {
    std::string text(1, '\'');
    text += WidgetPath(widget);
    text += '\'';
    return text;
}

} // namespace qm::test
