/*
 * Hands out GPU textures by name, painting a picture on the CPU at its first request and sending
 * it up through a pair of callbacks. A name passes through SurfaceOf, Paint and the upload into a
 * slot that remembers the frame it was last asked for. Card faces for the 3D view and for screens
 * count towards one limit, and a new one first tries to push out the stalest. BeginFrame has to
 * advance the frame counter, because a face used in the current frame is not let go.
 */
#include "render/TextureLibrary.hpp"

#include "render/CardFacePainter.hpp"
#include "render/FaceName.hpp"
#include "render/PackFacePainter.hpp"
#include "render/TexturePainter.hpp"

namespace qm {

TextureLibrary::Uploader TextureLibrary::Gpu() {
    Uploader gpu;
    gpu.upload = [](const PaintedImage& image, bool mipmaps) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        // The new texture stays bound on the active unit, so look textures up before binding
        // others for a draw.
        glBindTexture(GL_TEXTURE_2D, texture);
        // Rows of any width: a card's face is 320 texels across.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A mipmap filter needs all the smaller levels; without them a texture larger than one
        // texel is incomplete, so the filter follows the flag.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        return texture;
    };
    gpu.release = [](GLuint texture) { glDeleteTextures(1, &texture); };
    return gpu;
}

TextureLibrary::TextureLibrary(Uploader uploader) : uploader_(std::move(uploader)) {
    white_ = uploader_.upload(PaintedImage{1, 1, {255, 255, 255, 255}}, false);
}

TextureLibrary::~TextureLibrary() {
    for (const auto& [name, slot] : textures_) {
        // Names that nothing paints share the white texture, which must be released only once, at
        // the end.
        if (slot.entry.texture != white_) {
            uploader_.release(slot.entry.texture);
        }
    }
    if (cardBack_ != 0) {
        uploader_.release(cardBack_);
    }
    uploader_.release(white_);
}

PaintedImage TextureLibrary::Paint(std::string_view name) {
    if (const auto card = CardFaceName::Parse(name)) {
        return CardFacePainter::Paint(*card);
    }
    if (const auto pack = PackFaceName::Parse(name)) {
        return PackFacePainter::Paint(*pack);
    }
    auto pixels = TexturePainter::Paint(name);
    if (pixels.empty()) {
        return {};
    }
    return PaintedImage{TexturePainter::kSize, TexturePainter::kSize, std::move(pixels)};
}

TextureSurface TextureLibrary::SurfaceOf(std::string_view name) {
    const auto card = CardFaceName::Parse(name);
    if (!card) {
        return TextureSurface::Plain;
    }
    return card->IsGhost() ? TextureSurface::GhostCard : TextureSurface::Card;
}

TextureLibrary::Entry TextureLibrary::Find(const std::string& name) {
    if (name.empty()) {
        return Entry{white_, TextureSurface::Plain};
    }
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        const TextureSurface surface = SurfaceOf(name);
        if (surface != TextureSurface::Plain) {
            MakeRoomForCardFace();
        }
        const PaintedImage image = Paint(name);
        Entry entry{white_, TextureSurface::Plain};
        // Only a face with a texture of its own is counted: eviction releases the slot's texture,
        // which must not be the shared white one.
        const bool face = !image.Empty() && surface != TextureSurface::Plain;
        if (!image.Empty()) {
            ++painted_;
            entry = Entry{uploader_.upload(image, true), surface};
            cardFaces_ += face ? 1 : 0;
        }
        it = textures_.emplace(name, Slot{entry, frame_, face}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.entry;
}

// Scans the whole table and frees at most one face. With 64 faces last used in frames 7 to 9 and
// frame_ at 9, one from frame 7 goes; had all been used in frame 9, none would go and the count
// would pass the limit.
void TextureLibrary::MakeRoomForCardFace() {
    if (cardFaces_ < kMaxCardFaces) {
        return;
    }
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.face && it->second.lastFrame < frame_ &&
            (oldest == textures_.end() || it->second.lastFrame < oldest->second.lastFrame)) {
            oldest = it;
        }
    }
    if (oldest != textures_.end()) {
        uploader_.release(oldest->second.entry.texture);
        textures_.erase(oldest);
        --cardFaces_;
    }
}

// A card shown both here and in the 3D view takes two of the counted slots, while pack faces are
// not counted and stay until destruction. Ask for the id again each frame, since a card's may have
// been released.
GLuint TextureLibrary::FaceForScreen(const std::string& name) {
    const bool card = CardFaceName::Parse(name).has_value();
    if (!card && !PackFaceName::Parse(name).has_value()) {
        return 0;
    }
    // Kept under a name no object carries, apart from the face the 3D view draws.
    const std::string key = "screen|" + name;
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        if (card) {
            MakeRoomForCardFace();
        }
        PaintedImage image = Paint(name);
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 255;
        }
        ++painted_;
        cardFaces_ += card ? 1 : 0;
        it =
            textures_
                .emplace(key, Slot{Entry{uploader_.upload(image, true), TextureSurface::Plain}, frame_, card})
                .first;
    }
    it->second.lastFrame = frame_;
    return it->second.entry.texture;
}

GLuint TextureLibrary::CardBack() {
    if (cardBack_ == 0) {
        ++painted_;
        cardBack_ = uploader_.upload(CardFacePainter::PaintBack(), true);
    }
    return cardBack_;
}

} // namespace qm
