#pragma once

#include "platform/Component.hpp"

namespace qm {

// A sealed box of bundled cards: it sells at exactly the summed value of the cards put into it.
class BundleBox : public Component {
public:
    float BundleBoxValue() const { return value_; }
    // Values from outside (a save) below zero, or not numbers, are taken as an empty bundle.
    void SetBundleBoxValue(float value) { value_ = value >= 0.0f ? value : 0.0f; }

private:
    float value_ = 0.0f;
};

} // namespace qm
