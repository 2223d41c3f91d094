/*
 * Gathers the regular files under the catalog and scene folders, sorts them by their path relative
 * to the content folder, and hashes each path and its bytes into one number, so the folder can sit
 * anywhere.
 */
#include "app/replay/ContentHash.hpp"

#include "autoplay/StateHash.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace qm {

std::uint64_t ContentHash(const std::string& contentDir) {
    namespace fs = std::filesystem;
    const fs::path root(contentDir);
    std::vector<fs::path> files;
    for (const char* folder : {"catalog", "scene"}) {
        // A folder that cannot be opened sets ec, which ends its loop: it adds no files and
        // reports no error.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->is_regular_file()) {
                files.push_back(fs::relative(it->path(), root));
            }
        }
    }
    // Directory order is the file system's; sorted, every machine hashes the same sequence.
    std::sort(files.begin(), files.end());
    StateHasher h;
    for (const fs::path& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h.Add(file.generic_string());
        h.Add(bytes);
    }
    return h.Value();
}

} // namespace qm
