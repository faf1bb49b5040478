#include <cstddef>
#include <cstdint>

#include "game/core/GameDataSerializer.h"
#include "platform/serialization/NrbfError.h"

// Any bytes at all: the reader either returns a record or refuses with an NrbfError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const game::GameData record = game::GameDataSerializer::Decode({data, size});
        // What the game reads back it must be able to write again.
        game::GameDataSerializer::Encode(record);
    } catch (const engine::NrbfError&) {
    }
    return 0;
}
