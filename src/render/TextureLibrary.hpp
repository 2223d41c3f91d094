#pragma once

#include "render/GlHeaders.hpp"

#include <string>
#include <unordered_map>

namespace qm {

// The painted textures on the GPU by name, made on first use; a plain white one stands in
// for "" and for names nobody paints.
class TextureLibrary {
public:
    TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    GLuint Get(const std::string& name);
    GLuint White() const { return white_; }

private:
    GLuint white_ = 0;
    std::unordered_map<std::string, GLuint> textures_;
};

} // namespace qm
