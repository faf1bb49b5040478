#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/core/GameData.h"

namespace game {

// The player record as one MS-NRBF stream, laid out the way .NET's binary formatter lays out the same
// class, so the runtime's own reader can read our files and we can read its files.
class GameDataSerializer {
public:
    // The code library the stream names as the home of GameData.
    static constexpr std::string_view kLibraryName =
        "VoxelSort, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<std::uint8_t> Encode(const GameData& data);
    // Throws engine::NrbfError, naming the fault, for anything that is not a stream of one GameData.
    static GameData Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace game
