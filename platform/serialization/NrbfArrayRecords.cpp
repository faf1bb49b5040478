/*
 * Parses the three array record forms into objects of the document builder. Each reader takes the
 * id first, then the shape and element type, and checks lengths against the limits before any
 * element is stored. Primitive elements follow directly in the input and go through
 * ReadPrimitiveElements; for object arrays only null slots are added here. All readers return the
 * id they read.
 */
#include "platform/serialization/NrbfArrayRecords.h"

#include <string>
#include <string_view>

#include "platform/serialization/NrbfPrimitives.h"

namespace engine {

// The fields must be read in exactly this order: id, kind, rank, lengths, lower bounds where the
// kind has them, then the element type.
std::int32_t NrbfArrayRecords::ReadBinaryArray() {
    const std::int32_t id = _builder.ReadObjectId("object id");
    const std::size_t kindOffset = _in.Offset();
    const std::uint8_t kind = _in.ReadByte("array kind");
    // Checked before the cast, so the enum only ever holds a known kind.
    if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
        _in.FailAt(kindOffset, "array kind " + std::to_string(kind) + " is unknown");
    }
    const auto arrayKind = static_cast<BinaryArrayType>(kind);
    const std::size_t rankOffset = _in.Offset();
    const std::size_t rank = _in.ReadCount("array rank", _limits.maxRank, 4);
    const bool single = arrayKind == BinaryArrayType::Single || arrayKind == BinaryArrayType::SingleOffset ||
                        arrayKind == BinaryArrayType::Jagged || arrayKind == BinaryArrayType::JaggedOffset;
    // Only the rectangular kinds may have more than one dimension, and no kind may have none.
    if (rank == 0 || (single && rank != 1)) {
        _in.FailAt(rankOffset, "array rank " + std::to_string(rank) + " does not suit its kind");
    }
    // Dimensions are flattened into one element count: lengths 3 and 4 give 12. A length of 0
    // makes the whole array empty.
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < rank; ++i) {
        const std::size_t lengthOffset = _in.Offset();
        const std::size_t length = _in.ReadCount("array length", _limits.maxArrayLength, 0);
        // Both factors are below 2^31, so the 64-bit product cannot overflow before the check.
        count *= length;
        if (count > _limits.maxArrayLength) {
            _in.FailAt(lengthOffset,
                       "array of more than " + std::to_string(_limits.maxArrayLength) + " elements");
        }
    }
    if (arrayKind == BinaryArrayType::SingleOffset || arrayKind == BinaryArrayType::JaggedOffset ||
        arrayKind == BinaryArrayType::RectangularOffset) {
        // Lower bounds are read to move past them and are not kept.
        for (std::size_t i = 0; i < rank; ++i) {
            _in.ReadInt32("array lower bound");
        }
    }
    const std::size_t typeOffset = _in.Offset();
    const std::uint8_t elementType = _in.ReadByte("element type");
    if (elementType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        _in.FailAt(typeOffset, "element type " + std::to_string(elementType) + " is unknown");
    }
    // Filled by the type info reader, which also consumes whatever further type data the element
    // type brings.
    NrbfMember element;
    _typeInfo.Read(static_cast<BinaryType>(elementType), element);
    if (element.type == BinaryType::Primitive) {
        NrbfObject& array = _builder.AddObject(NrbfObject::Kind::PrimitiveArray, id);
        array.elementType = element.primitive;
        ReadPrimitiveElements(array, static_cast<std::size_t>(count));
        return id;
    }
    _builder.AddObject(NrbfObject::Kind::ObjectArray, id);
    _builder.AddNullValues(static_cast<std::size_t>(count), true, 0);
    return id;
}

std::int32_t NrbfArrayRecords::ReadSinglePrimitive() {
    const std::int32_t id = _builder.ReadObjectId("object id");
    const std::size_t count = _in.ReadCount("array length", _limits.maxArrayLength, 0);
    const PrimitiveType elementType = ReadPrimitiveType(_in, "element type");
    NrbfObject& array = _builder.AddObject(NrbfObject::Kind::PrimitiveArray, id);
    array.elementType = elementType;
    ReadPrimitiveElements(array, count);
    return id;
}

std::int32_t NrbfArrayRecords::ReadSingleObject() {
    const std::int32_t id = _builder.ReadObjectId("object id");
    const std::size_t count = _in.ReadCount("array length", _limits.maxArrayLength, 0);
    _builder.AddObject(NrbfObject::Kind::ObjectArray, id);
    _builder.AddNullValues(count, true, 0);
    return id;
}

// The caller sets the element type first, as it decides how the bytes are read. The count has
// already passed the array length limit.
void NrbfArrayRecords::ReadPrimitiveElements(NrbfObject& array, std::size_t count) {
    array.length = static_cast<std::uint32_t>(count);
    const std::size_t start = _in.Offset();
    const int size = FixedPrimitiveSize(array.elementType);
    if (size != 0) {
        // Dividing the remaining bytes avoids an overflowing product. With 10 bytes left and
        // 4-byte elements, 10 / 4 = 2, so a count of 3 is refused before anything is read.
        if (count > _in.Remaining() / static_cast<std::size_t>(size)) {
            _in.Fail("array of " + std::to_string(count) + " elements is longer than the " +
                     std::to_string(_in.Remaining()) + " remaining bytes");
        }
        array.data = _in.ReadBytes(count * static_cast<std::size_t>(size), "array");
        // Other fixed-size elements are kept as raw bytes without a look at their values; a
        // boolean has only two valid ones. The error gives the start of the array, not the
        // position of the bad byte.
        if (array.elementType == PrimitiveType::Boolean) {
            for (const char byte : array.data) {
                if (static_cast<unsigned char>(byte) > 1) {
                    _in.FailAt(start, "boolean array holds a byte that is neither 0 nor 1");
                }
            }
        }
        return;
    }
    // Char and Decimal elements differ in size: each takes at least one byte.
    if (count > _in.Remaining()) {
        _in.Fail("array of " + std::to_string(count) + " elements is longer than the remaining bytes");
    }
    // They are checked and skipped; nothing in a save file is such an array, so `data` stays empty.
    NrbfValue skipped;
    // Reading each element is the only way to find where the next one starts; the same value is
    // reused and its content dropped.
    for (std::size_t i = 0; i < count; ++i) {
        ReadPrimitive(_in, array.elementType, skipped, _limits.maxStringBytes);
    }
}

}  // namespace engine
