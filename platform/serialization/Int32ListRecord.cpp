/*
 * Writes and reads the .NET List of Int32 as a class record with three members: the backing array,
 * the used size and a change counter. Write emits the record with a reference to the array's id,
 * not the entries themselves. Read resolves the array through the document and returns just the
 * used entries.
 */
#include "platform/serialization/Int32ListRecord.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/NrbfError.h"

namespace engine {
namespace {

// The order matters: Write emits its values in this sequence, and Read passes the positions 0, 1
// and 2 to look them up.
constexpr std::array kMembers{
    NrbfMemberLayout{"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    NrbfMemberLayout{"_size", BinaryType::Primitive, PrimitiveType::Int32},
    NrbfMemberLayout{"_version", BinaryType::Primitive, PrimitiveType::Int32},
};
constexpr NrbfClassLayout kLayout{dotnet::kInt32List.name, kMembers};

}  // namespace

const NrbfClassLayout& Int32ListRecord::Layout() {
    return kLayout;
}

void Int32ListRecord::Write(NrbfWriter& writer, std::int32_t listId, std::int32_t itemsId,
                            std::size_t count) {
    writer.WriteClass(listId, kLayout, 0);
    writer.WriteMemberReference(itemsId);
    writer.WriteInt32(static_cast<std::int32_t>(count));
    // A list that has only been added to has changed once per entry.
    writer.WriteInt32(static_cast<std::int32_t>(count));
}

std::vector<std::int32_t> Int32ListRecord::Read(const NrbfDocument& document, const NrbfValue& value,
                                                std::string_view what) {
    const NrbfObject& list = document.ClassObject(value, dotnet::kInt32List.canonical, what);
    try {
        const NrbfValue& items = document.Member(list, "_items", 0);
        const std::int32_t size = document.Int32(document.Member(list, "_size", 1), "_size");
        document.Int32(document.Member(list, "_version", 2), "_version");
        // A null array is accepted only for an empty list.
        if (items.kind == NrbfValue::Kind::Null && size == 0) {
            return {};
        }
        const auto bytes = document.Int32Array(items, "_items");
        // The array may be longer than the list, as spare capacity: 16 bytes hold 4 items, so a
        // _size of 3 keeps the first 3, while 5 is refused.
        if (size < 0 || static_cast<std::size_t>(size) > bytes.size() / 4) {
            throw NrbfError("_size " + std::to_string(size) + " does not fit its " +
                            std::to_string(bytes.size() / 4) + " items");
        }
        std::vector<std::int32_t> entries(static_cast<std::size_t>(size));
        // An empty vector may have a null data pointer, which memcpy must not be given.
        if (size != 0) {
            std::memcpy(entries.data(), bytes.data(), entries.size() * 4);
        }
        return entries;
    } catch (const NrbfError& error) {
        // The caller's label is put in front, so the message says which list was being read.
        throw NrbfError(std::string(what) + ": " + error.what());
    }
}

}  // namespace engine
