/*
 * Decodes single primitive values into the bits of a value that the caller supplies. Fixed-size
 * types are copied as raw bytes, a char is kept as its UTF-8 sequence, and a decimal is read as
 * text within the caller's bound.
 */
#include "platform/serialization/NrbfPrimitives.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/serialization/Utf8.h"

namespace engine {
namespace {

// One character as the UTF-8 sequence it is written as.
std::string_view ReadChar(NrbfInput& in) {
    const std::size_t offset = in.Offset();
    const std::uint8_t lead = in.ReadByte("char");
    // A lead of 0xE2 gives 3, so two more bytes are read. A stray continuation byte such as 0x90
    // falls into the 2 case and is turned down by the UTF-8 check.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::string_view rest = in.ReadBytes(length - 1, "char");
    // Steps back over the lead byte, which relies on the input's bytes being contiguous.
    const std::string_view whole(rest.data() - 1, length);
    if (!IsValidUtf8(whole)) {
        in.FailAt(offset, "char is not valid UTF-8");
    }
    return whole;
}

}  // namespace

void FailPrimitiveType(NrbfInput& in, std::size_t offset, PrimitiveType type, const char* what) {
    in.FailAt(offset,
              std::string(what) + " " + std::to_string(static_cast<int>(type)) + " is not valid here");
}

void ReadPrimitive(NrbfInput& in, PrimitiveType type, NrbfValue& value, std::size_t maxDecimalBytes) {
    value.kind = NrbfValue::Kind::Primitive;
    value.type = type;
    if (type == PrimitiveType::Int32) {
        // The unsigned cast prevents sign extension: -1 is stored as 0xFFFFFFFF.
        value.bits = static_cast<std::uint32_t>(in.ReadInt32("value"));
    } else if (type == PrimitiveType::Char) {
        const std::string_view utf8 = ReadChar(in);
        value.bits = 0;
        std::memcpy(&value.bits, utf8.data(), utf8.size());
    } else if (type == PrimitiveType::Decimal) {
        in.ReadString("decimal", maxDecimalBytes);
    } else {
        const std::size_t offset = in.Offset();
        const std::string_view bytes =
            in.ReadBytes(static_cast<std::size_t>(FixedPrimitiveSize(type)), "value");
        // Cleared first because a shorter type overwrites only some of the bytes.
        value.bits = 0;
        std::memcpy(&value.bits, bytes.data(), bytes.size());
        if (type == PrimitiveType::Boolean && value.bits > 1) {
            in.FailAt(offset, "boolean byte " + std::to_string(value.bits) + " is neither 0 nor 1");
        }
    }
}

}  // namespace engine
