/*
 * Turns each call into bytes appended at once to the caller's vector, so the order of calls is the
 * order of the stream and nothing is patched later. Record methods write a type byte and then the
 * fixed fields; the values of a class and the elements of an object array come from the calls that
 * follow. Strings and type details go through shared helpers, so class and array records encode
 * them alike. Apart from the buffer, the one piece of state is the list of layouts already
 * described, which decides between a full and a short class record.
 */
#include "platform/serialization/NrbfWriter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/serialization/Utf8.h"

namespace engine {

void NrbfWriter::Append(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    _out.insert(_out.end(), bytes, bytes + count);
}

// Copies the bytes as they lie in memory, which on a little-endian machine is the order the format
// uses.
void NrbfWriter::WriteInt32(std::int32_t value) {
    Append(&value, 4);
}

void NrbfWriter::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}

// The prefix counts bytes, not characters, in groups of seven bits, lowest first, with the high
// bit set while more follow. A length of 300 gives 0xAC, then 300 >> 7 = 2 gives 0x02.
void NrbfWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(length));
    Append(text.data(), text.size());
}

void NrbfWriter::WriteHeader(std::int32_t rootId) {
    WriteRecordType(RecordType::SerializationHeader);
    WriteInt32(rootId);
    WriteInt32(-1);
    WriteInt32(1);
    WriteInt32(0);
}

void NrbfWriter::WriteLibrary(std::int32_t libraryId, std::string_view name) {
    WriteRecordType(RecordType::BinaryLibrary);
    WriteInt32(libraryId);
    WriteString(name);
}

// Other types, such as String, need no detail, so nothing at all is written for them.
void NrbfWriter::WriteTypeInfo(const NrbfMemberLayout& member) {
    switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            WriteByte(static_cast<std::uint8_t>(member.primitive));
            break;
        case BinaryType::SystemClass:
            WriteString(member.className);
            break;
        case BinaryType::Class:
            WriteString(member.className);
            WriteInt32(member.libraryId);
            break;
        default:
            break;
    }
}

void NrbfWriter::WriteClass(std::int32_t objectId, const NrbfClassLayout& layout, std::int32_t libraryId) {
    // Layouts are matched by address, not by content, so a layout must stay in place as long as
    // the writer is used. An equal copy elsewhere would be described again.
    const auto described = std::find_if(_described.begin(), _described.end(),
                                        [&](const auto& entry) { return entry.first == &layout; });
    if (described != _described.end()) {
        WriteRecordType(RecordType::ClassWithId);
        WriteInt32(objectId);
        WriteInt32(described->second);
        return;
    }
    _described.emplace_back(&layout, objectId);
    WriteRecordType(libraryId == 0 ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::ClassWithMembersAndTypes);
    WriteInt32(objectId);
    WriteString(layout.name);
    WriteInt32(static_cast<std::int32_t>(layout.members.size()));
    // Names, types and type details form three separate runs. Members key (String) and value
    // (Int32) give both names, then both type bytes, then a single detail byte, for value.
    for (const NrbfMemberLayout& member : layout.members) {
        WriteString(member.name);
    }
    for (const NrbfMemberLayout& member : layout.members) {
        WriteByte(static_cast<std::uint8_t>(member.type));
    }
    for (const NrbfMemberLayout& member : layout.members) {
        WriteTypeInfo(member);
    }
    if (libraryId != 0) {
        WriteInt32(libraryId);
    }
}

void NrbfWriter::WriteObjectString(std::int32_t objectId, std::string_view text) {
    WriteRecordType(RecordType::BinaryObjectString);
    WriteInt32(objectId);
    if (IsValidUtf8(text)) {
        WriteString(text);
    } else {
        WriteString(ToValidUtf8(text));
    }
}

void NrbfWriter::WriteMemberReference(std::int32_t objectId) {
    WriteRecordType(RecordType::MemberReference);
    WriteInt32(objectId);
}

void NrbfWriter::WriteNull() {
    WriteRecordType(RecordType::ObjectNull);
}

// One null takes one byte, 2 to 255 take two, and 256 or more take five. Zero or a negative count
// writes nothing.
void NrbfWriter::WriteNulls(std::int32_t count) {
    if (count == 1) {
        WriteNull();
    } else if (count > 1 && count < 256) {
        WriteRecordType(RecordType::ObjectNullMultiple256);
        WriteByte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        WriteRecordType(RecordType::ObjectNullMultiple);
        WriteInt32(count);
    }
}

void NrbfWriter::WriteInt32Array(std::int32_t objectId, std::span<const std::int32_t> values) {
    WriteRecordType(RecordType::ArraySinglePrimitive);
    WriteInt32(objectId);
    WriteInt32(static_cast<std::int32_t>(values.size()));
    WriteByte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    Append(values.data(), values.size_bytes());
}

void NrbfWriter::WriteObjectArray(std::int32_t objectId, std::int32_t length) {
    WriteRecordType(RecordType::ArraySingleObject);
    WriteInt32(objectId);
    WriteInt32(length);
}

// The 1 is the number of dimensions, so exactly one length follows it. The caller must then supply
// records for that many elements.
void NrbfWriter::WriteBinaryArray(std::int32_t objectId, std::int32_t length,
                                  const NrbfMemberLayout& element) {
    WriteRecordType(RecordType::BinaryArray);
    WriteInt32(objectId);
    WriteByte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    WriteInt32(1);
    WriteInt32(length);
    WriteByte(static_cast<std::uint8_t>(element.type));
    WriteTypeInfo(element);
}

void NrbfWriter::WriteMessageEnd() {
    WriteRecordType(RecordType::MessageEnd);
}

}  // namespace engine
