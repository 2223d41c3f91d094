#pragma once

#include "render/GlHeaders.hpp"
#include "render/PaintedImage.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm {

// How the mesh shader treats what a texture covers: an ordinary surface (the colour channels
// multiply the object's colour, alpha picks the accent), a card (the face on the front with
// foil where alpha is set, the shared back behind, plain edges), or a ghost card, which is
// a card drawn see-through.
enum class TextureSurface { Plain, Card, GhostCard };

// The painted textures on the GPU by name, each painted once on first use; a plain white one
// stands in for "" and for names nobody paints (a bad name is asked for once, then remembered).
// Card faces are many (every card in every rarity) and large, so only the most recently drawn
// of them are kept: a face not drawn since the last frame makes room for a new one.
class TextureLibrary {
public:
    static constexpr std::size_t kMaxCardFaces = 64;

    // Puts a painted image on the GPU (with mipmaps) and takes it off again; tests count instead.
    struct Uploader {
        std::function<GLuint(const PaintedImage& image, bool mipmaps)> upload;
        std::function<void(GLuint texture)> release;
    };
    static Uploader Gpu();

    struct Entry {
        GLuint texture = 0;
        TextureSurface surface = TextureSurface::Plain;
    };

    explicit TextureLibrary(Uploader uploader = Gpu());
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    // A new frame: what was drawn before it may be let go.
    void BeginFrame() { ++frame_; }
    // The texture for the name (white when nothing paints it) and how to draw with it.
    Entry Find(const std::string& name);
    GLuint Get(const std::string& name) { return Find(name).texture; }
    GLuint White() const { return white_; }
    // A card's or a pack's face for a screen to show: the same picture with nothing see-through
    // (its alpha carries the foil and the accent). 0 for names that are no face.
    GLuint FaceForScreen(const std::string& name);
    // The back of every card.
    GLuint CardBack();
    // How many images have been painted so far.
    int Painted() const { return painted_; }

    // The picture a name stands for, empty when nothing paints it.
    static PaintedImage Paint(std::string_view name);
    static TextureSurface SurfaceOf(std::string_view name);

private:
    struct Slot {
        Entry entry;
        std::uint64_t lastFrame = 0;
        bool face = false; // a card face, of which only the recent are kept
    };
    // Lets go of the card face drawn longest ago, unless every face was drawn this frame.
    void MakeRoomForCardFace();

    Uploader uploader_;
    GLuint white_ = 0;
    GLuint cardBack_ = 0;
    int painted_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t cardFaces_ = 0;
    std::unordered_map<std::string, Slot> textures_;
};

} // namespace qm
