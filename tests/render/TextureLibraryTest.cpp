#include "render/TextureLibrary.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace qm {
namespace {

// Counts what would go to the GPU, so the library's caching shows without a window.
struct FakeGpu {
    int uploads = 0;
    std::map<GLuint, std::pair<int, int>> live; // texture → size
    GLuint next = 1;

    TextureLibrary::Uploader Uploader() {
        return {
            [this](const PaintedImage& image, bool) {
                ++uploads;
                live[next] = {image.width, image.height};
                return next++;
            },
            [this](GLuint texture) { EXPECT_EQ(live.erase(texture), 1u) << "released twice or never made"; }};
    }
};

TEST(TextureLibraryTest, PaintsEachNameOnceAndKnowsHowToDrawIt) {
    FakeGpu gpu;
    {
        TextureLibrary library(gpu.Uploader());
        const int afterWhite = gpu.uploads;
        const TextureLibrary::Entry card = library.Find("card:3:2:1");
        EXPECT_NE(card.texture, library.White());
        EXPECT_EQ(card.surface, TextureSurface::Card);
        EXPECT_EQ(gpu.live.at(card.texture), std::make_pair(320, 448));
        EXPECT_EQ(library.Find("card:3:2:1").texture, card.texture);
        EXPECT_EQ(library.Painted(), 1);
        EXPECT_EQ(gpu.uploads, afterWhite + 1);

        EXPECT_EQ(library.Find("card:3:13:1").surface, TextureSurface::GhostCard);
        EXPECT_EQ(library.Find("pack:4:0").surface, TextureSurface::Plain);
        EXPECT_EQ(library.Find("wood").surface, TextureSurface::Plain);
        EXPECT_EQ(gpu.live.at(library.Get("wood")), std::make_pair(256, 256));
        EXPECT_EQ(library.Painted(), 4);

        const GLuint back = library.CardBack();
        EXPECT_EQ(library.CardBack(), back);
        EXPECT_EQ(library.Painted(), 5);
    }
    EXPECT_TRUE(gpu.live.empty()) << "textures left on the GPU";
}

TEST(TextureLibraryTest, BadNamesDrawPlainWhiteAndAreNotPaintedAgain) {
    FakeGpu gpu;
    TextureLibrary library(gpu.Uploader());
    const int afterWhite = gpu.uploads;
    for (const char* name : {"card:1:99:0", "card:1:0:9", "card:x", "pack:9:0", "nonsense", "card:1:0:0:"}) {
        for (int again = 0; again < 2; ++again) {
            const TextureLibrary::Entry entry = library.Find(name);
            EXPECT_EQ(entry.texture, library.White()) << name;
            EXPECT_EQ(entry.surface, TextureSurface::Plain) << name;
        }
    }
    EXPECT_EQ(library.Find("").texture, library.White());
    EXPECT_EQ(library.Painted(), 0);
    EXPECT_EQ(gpu.uploads, afterWhite);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

std::string Face(int id) {
    return "card:" + std::to_string(id) + ":0:0";
}

// A long session shows hundreds of different cards; only the recent faces stay on the GPU, and
// a face that is drawn every frame is never painted again.
TEST(TextureLibraryTest, KeepsOnlyRecentCardFacesAndNeverOneInUse) {
    FakeGpu gpu;
    TextureLibrary library(gpu.Uploader());
    const GLuint wood = library.Get("wood");
    for (int frame = 1; frame <= 80; ++frame) {
        library.BeginFrame();
        library.Find(Face(0));
        library.Find(Face(frame));
        EXPECT_LE(gpu.live.size(), TextureLibrary::kMaxCardFaces + 2) << "frame " << frame;
    }
    EXPECT_EQ(library.Painted(), 2 + 80) << "the face in use was painted again";
    EXPECT_EQ(gpu.live.count(wood), 1u) << "the other textures stay";

    // Within one frame nothing drawn is let go, however many faces it shows.
    library.BeginFrame();
    std::set<GLuint> shown;
    for (int id = 1000; id < 1000 + static_cast<int>(TextureLibrary::kMaxCardFaces) + 10; ++id) {
        shown.insert(library.Get(Face(id)));
    }
    for (GLuint texture : shown) {
        EXPECT_EQ(gpu.live.count(texture), 1u);
    }
    EXPECT_EQ(shown.size(), TextureLibrary::kMaxCardFaces + 10);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Screens get faces with nothing see-through: the face's alpha is its foil, not its outline.
TEST(TextureLibraryTest, ScreensGetFacesWithoutTheirFoilAsHoles) {
    FakeGpu gpu;
    bool opaque = true;
    TextureLibrary::Uploader uploader = gpu.Uploader();
    auto upload = uploader.upload;
    uploader.upload = [&opaque, upload](const PaintedImage& image, bool mipmaps) {
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            opaque = opaque && image.rgba[i] == 255;
        }
        return upload(image, mipmaps);
    };
    TextureLibrary library(uploader);
    const GLuint face = library.FaceForScreen("card:4:8:2"); // a foil: much of its alpha is mask
    EXPECT_NE(face, 0u);
    EXPECT_TRUE(opaque);
    EXPECT_EQ(library.FaceForScreen("card:4:8:2"), face);
    EXPECT_NE(library.FaceForScreen("pack:2:0"), 0u);
    EXPECT_EQ(library.Painted(), 2);
    for (const char* name : {"wood", "", "card:4:99:2", "box_small"}) {
        EXPECT_EQ(library.FaceForScreen(name), 0u) << name;
    }
    EXPECT_EQ(library.Painted(), 2);
}

} // namespace
} // namespace qm
