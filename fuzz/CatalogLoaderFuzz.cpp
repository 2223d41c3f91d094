// Any bytes as one file of the catalog folder (the first byte picks which): the loader either
// gives a whole catalog or one clear error naming the file, and never crashes.

#include "game/store/CatalogLoader.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::array kFiles{"boxes.json",    "furniture.json", "products.json", "cards.json",
                            "licenses.json", "sections.json",  "storage.json",  "objectives.json",
                            "sounds.json",   "daylight.json"};

// A private copy of the real catalog that each input changes one file of.
const fs::path& WorkDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "qm-catalog-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        fs::copy(fs::path(QM_CONTENT_DIR) / "catalog", pattern, fs::copy_options::overwrite_existing);
        return fs::path(pattern);
    }();
    return dir;
}

void Write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string name = kFiles[data[0] % kFiles.size()];
    const fs::path file = WorkDir() / name;
    const fs::path original = fs::path(QM_CONTENT_DIR) / "catalog" / name;
    Write(file, data + 1, size - 1);
    const qm::CatalogLoadResult result = qm::CatalogLoader::Load(WorkDir());
    fs::copy_file(original, file, fs::copy_options::overwrite_existing);
    if (!result.Ok() && result.error.empty()) {
        std::fprintf(stderr, "a failed load gave no reason\n");
        std::abort();
    }
    return 0;
}
