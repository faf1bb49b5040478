#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/NrbfLimits.h"

namespace engine {

// Reads one MS-NRBF stream into a document, in one pass with no recursion. Only the classes it is told
// about may appear, under their usual name or any name that matches their canonical one (see
// TypeNameMatches); any other class, every malformed record and every bound of NrbfLimits exceeded is an
// NrbfError. References may point forward or backward.
class NrbfReader {
public:
    explicit NrbfReader(std::span<const DotNetType> acceptedClasses, NrbfLimits limits = {})
        : _acceptedClasses(acceptedClasses), _limits(limits) {}

    NrbfDocument Read(std::span<const std::uint8_t> bytes) const;

private:
    std::span<const DotNetType> _acceptedClasses;
    NrbfLimits _limits;
};

}  // namespace engine
