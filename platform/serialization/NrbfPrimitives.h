#pragma once

#include <cstddef>

#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfObject.h"

namespace engine {

// Out of line, so that the check below stays small where it is inlined.
[[noreturn]] void FailPrimitiveType(NrbfInput& in, std::size_t offset, PrimitiveType type, const char* what);

// A primitive type byte, which must name a type a value can have.
inline PrimitiveType ReadPrimitiveType(NrbfInput& in, const char* what) {
    const std::size_t offset = in.Offset();
    const auto type = static_cast<PrimitiveType>(in.ReadByte(what));
    if (!IsValuePrimitive(type)) {
        FailPrimitiveType(in, offset, type, what);
    }
    return type;
}

// A primitive value of `type` into `value`, filled in place: building it aside and copying it costs more
// than the parse. A Decimal's text is at most maxDecimalBytes long.
void ReadPrimitive(NrbfInput& in, PrimitiveType type, NrbfValue& value, std::size_t maxDecimalBytes);

}  // namespace engine
