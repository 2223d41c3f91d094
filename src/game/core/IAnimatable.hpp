#pragma once

namespace qm {

// Objects that the open and close buttons work on (fridge and freezer doors).
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual bool IsOpen() const = 0;
    virtual void OpenAnimation() = 0;
    virtual void CloseAnimation() = 0;
};

} // namespace qm
