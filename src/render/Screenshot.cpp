/*
 * Copies the window's back buffer into memory, turns its rows the right way up and writes them out
 * as a three-channel image.
 */
#include "render/Screenshot.hpp"

#include "render/GlHeaders.hpp"

#include <cstdint>
#include <cstring>
#include <stb_image_write.h>
#include <vector>

namespace qm {

bool Screenshot::Save(const std::string& path, glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "the window has no size";
        return false;
    }
    const auto w = static_cast<std::size_t>(size.x);
    const auto h = static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> pixels(w * h * 3);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding to match the buffer: at width 5 a row is 15 bytes, which the
    // default alignment of 4 would stretch to 16, past the buffer's end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, a PNG's at the top.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (std::size_t row = 0; row < h; ++row) {
        std::memcpy(&flipped[row * w * 3], &pixels[(h - 1 - row) * w * 3], w * 3);
    }
    if (stbi_write_png(path.c_str(), size.x, size.y, 3, flipped.data(), size.x * 3) == 0) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

} // namespace qm
