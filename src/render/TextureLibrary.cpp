#include "render/TextureLibrary.hpp"

#include "render/TexturePainter.hpp"

#include <array>
#include <cstdint>

namespace qm {

namespace {

GLuint Upload(const std::uint8_t* pixels, int size, bool mipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

} // namespace

TextureLibrary::TextureLibrary() {
    const std::array<std::uint8_t, 4> white = {255, 255, 255, 255};
    white_ = Upload(white.data(), 1, false);
}

TextureLibrary::~TextureLibrary() {
    for (const auto& [name, texture] : textures_) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &white_);
}

GLuint TextureLibrary::Get(const std::string& name) {
    if (name.empty()) {
        return white_;
    }
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        const auto pixels = TexturePainter::Paint(name);
        const GLuint texture = pixels.empty() ? 0 : Upload(pixels.data(), TexturePainter::kSize, true);
        it = textures_.emplace(name, texture).first;
    }
    return it->second != 0 ? it->second : white_;
}

} // namespace qm
