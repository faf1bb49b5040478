#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfClassLayout.h"

namespace engine {

// Appends MS-NRBF records to a byte buffer. The caller chooses object ids and writes the member values of
// a class record, in member order, right after it. Class, member and library names are the program's own
// and written as they are; string objects carry outside text and are made well-formed UTF-8 first.
class NrbfWriter {
public:
    // A stream describes a handful of classes.
    explicit NrbfWriter(std::vector<std::uint8_t>& out) : _out(out) { _described.reserve(8); }

    void WriteHeader(std::int32_t rootId);
    void WriteLibrary(std::int32_t libraryId, std::string_view name);
    // The first object of a layout carries its full description, later ones refer to that first object.
    // libraryId 0 writes a class of the runtime's own library.
    void WriteClass(std::int32_t objectId, const NrbfClassLayout& layout, std::int32_t libraryId);
    void WriteObjectString(std::int32_t objectId, std::string_view text);
    void WriteMemberReference(std::int32_t objectId);
    void WriteNull();
    // A run of nulls in an array, in the shortest records that hold it.
    void WriteNulls(std::int32_t count);
    void WriteInt32Array(std::int32_t objectId, std::span<const std::int32_t> values);
    // A one-dimensional array of `length` elements, which follow as records.
    void WriteObjectArray(std::int32_t objectId, std::int32_t length);
    // A one-dimensional array whose elements, which follow as records, have the type of `element`.
    void WriteBinaryArray(std::int32_t objectId, std::int32_t length, const NrbfMemberLayout& element);
    void WriteMessageEnd();

    void WriteInt32(std::int32_t value);
    void WriteBoolean(bool value);

private:
    void WriteByte(std::uint8_t value) { _out.push_back(value); }
    void WriteRecordType(RecordType type) { WriteByte(static_cast<std::uint8_t>(type)); }
    void Append(const void* data, std::size_t count);
    // Length-prefixed.
    void WriteString(std::string_view text);
    void WriteTypeInfo(const NrbfMemberLayout& member);

    std::vector<std::uint8_t>& _out;
    // Layouts written so far, with the object that carried the description.
    std::vector<std::pair<const NrbfClassLayout*, std::int32_t>> _described;
};

}  // namespace engine
