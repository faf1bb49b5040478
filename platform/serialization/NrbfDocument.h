#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfMember.h"
#include "platform/serialization/ShortText.h"

namespace engine {

// A member value or an array element. Objects (strings, class instances, arrays) are always reached
// through a reference, whether the stream wrote them inline or as their own record.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    std::int32_t id = 0;
    // A reference's object, as its index in the document; the reader fills it in once every object is known.
    std::uint32_t object = 0;
    // A fixed-size primitive as its little-endian bytes, a Char as its UTF-8 bytes. A Decimal is checked
    // and not kept: nothing the game reads holds one.
    std::uint64_t bits = 0;
};

struct NrbfClass {
    std::string_view name;
    // The accepted name (see NrbfReader) that `name` matched.
    std::string_view canonical;
    // The object whose record described the class; later records of the class name it.
    std::int32_t objectId = 0;
    // 0 for a class of the runtime's own library.
    std::int32_t libraryId = 0;
    std::uint32_t firstMember = 0;
    std::uint32_t memberCount = 0;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Kind::Class;
    PrimitiveType elementType = PrimitiveType::None;
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;
    // A class object's members are its class's, kept here too so a look-up needs no trip to the class.
    std::uint32_t firstMember = 0;
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
    // A primitive array's element count; its raw elements are in `data`.
    std::uint32_t length = 0;
    // A string's text, or a primitive array's raw elements.
    std::string_view data;
};

// The objects of one stream, with typed look-ups that fail with an NrbfError naming what was expected.
// Text in it points into the bytes it was read from, which must outlive it.
class NrbfDocument {
public:
    const NrbfObject& Root() const { return _objects[_root]; }
    const NrbfObject* Find(std::int32_t id) const;
    std::size_t ObjectCount() const { return _objects.size(); }

    std::string_view ClassName(const NrbfObject& object) const;
    // Whether the object is of `canonicalClass`, one of the classes the reader accepted.
    bool IsA(const NrbfObject& object, std::string_view canonicalClass) const;
    std::span<const NrbfMember> Members(const NrbfObject& object) const;
    std::span<const NrbfValue> Values(const NrbfObject& object) const;

    // The value of a class object's member; `hint` is the position where the member usually stands.
    const NrbfValue& Member(const NrbfObject& object, std::string_view name, std::size_t hint) const {
        if (object.kind == NrbfObject::Kind::Class && hint < object.valueCount &&
            SameShortText(_members[object.firstMember + hint].name, name)) {
            return _values[object.firstValue + hint];
        }
        return FindMember(object, name);
    }
    // The object a value refers to, which must be of `canonicalClass`.
    const NrbfObject& ClassObject(const NrbfValue& value, std::string_view canonicalClass,
                                  std::string_view what) const;
    std::int32_t Int32(const NrbfValue& value, std::string_view what) const {
        if (value.kind != NrbfValue::Kind::Primitive || value.type != PrimitiveType::Int32) {
            Refuse(what, "is not an Int32");
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
    }
    bool Boolean(const NrbfValue& value, std::string_view what) const {
        if (value.kind != NrbfValue::Kind::Primitive || value.type != PrimitiveType::Boolean) {
            Refuse(what, "is not a Boolean");
        }
        return value.bits != 0;
    }
    std::optional<std::string_view> String(const NrbfValue& value, std::string_view what) const;
    // The elements of an Int32 array that a value refers to.
    std::span<const std::uint8_t> Int32Array(const NrbfValue& value, std::string_view what) const;
    // The elements of an object array that a value refers to.
    std::span<const NrbfValue> ObjectArray(const NrbfValue& value, std::string_view what) const;

private:
    friend class NrbfParser;

    const NrbfObject& Referred(const NrbfValue& value, std::string_view what) const;
    const NrbfValue& FindMember(const NrbfObject& object, std::string_view name) const;
    [[noreturn]] static void Refuse(std::string_view what, std::string_view problem);

    std::vector<NrbfObject> _objects;
    std::vector<NrbfClass> _classes;
    std::vector<NrbfMember> _members;
    std::vector<NrbfValue> _values;
    // Ids are usually a small dense range: then object indices by id - _directBase, kNoObject for gaps.
    // Otherwise (object id, index in _objects), sorted by id.
    static constexpr std::uint32_t kNoObject = 0xFFFFFFFF;
    std::vector<std::uint32_t> _direct;
    std::int64_t _directBase = 0;
    std::vector<std::pair<std::int32_t, std::uint32_t>> _sorted;
    std::uint32_t _root = 0;
};

}  // namespace engine
