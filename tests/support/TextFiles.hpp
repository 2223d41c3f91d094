#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qm::test {

// A whole file as bytes ("" when it cannot be read), and a file made of the given bytes.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace qm::test
