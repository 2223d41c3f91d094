#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace qm {

// Reads the frame just drawn (before it is shown) and writes it as a PNG.
class Screenshot {
public:
    // False with the reason when the file cannot be written.
    static bool Save(const std::string& path, glm::ivec2 size, std::string& error);
};

} // namespace qm
