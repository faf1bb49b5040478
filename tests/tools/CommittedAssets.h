#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace testing_assets {

// The bytes of assets/<folder>/<fileName> as committed; empty when the file is missing.
std::vector<std::uint8_t> ReadCommitted(const std::string& folder, const std::string& fileName);
// The names of the committed files in assets/<folder> that end in `extension`.
std::set<std::string> CommittedNames(const std::string& folder, const std::string& extension);

}  // namespace testing_assets
