#pragma once

#include <cstdint>
#include <string>

namespace qm {

// A fingerprint of the content a run plays (the catalog and the store layout, every file by
// its path and bytes), so a replay is never played against different content by mistake.
std::uint64_t ContentHash(const std::string& contentDir);

} // namespace qm
