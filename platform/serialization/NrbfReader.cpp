/*
 * Each call gets a parser of its own, so no parsing state passes between streams.
 */
#include "platform/serialization/NrbfReader.h"

#include "platform/serialization/NrbfParser.h"

namespace engine {

NrbfDocument NrbfReader::Read(std::span<const std::uint8_t> bytes) const {
    return NrbfParser(bytes, _acceptedClasses, _limits).Run();
}

}  // namespace engine
