#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfMember.h"
#include "platform/serialization/NrbfObject.h"
#include "platform/serialization/NrbfObjectIndex.h"
#include "platform/serialization/ShortText.h"

namespace engine {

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
    friend class NrbfDocumentBuilder;

    const NrbfObject& Referred(const NrbfValue& value, std::string_view what) const;
    const NrbfValue& FindMember(const NrbfObject& object, std::string_view name) const;
    [[noreturn]] static void Refuse(std::string_view what, std::string_view problem);

    std::vector<NrbfObject> _objects;
    std::vector<NrbfClass> _classes;
    std::vector<NrbfMember> _members;
    std::vector<NrbfValue> _values;
    NrbfObjectIndex _index;
    std::uint32_t _root = 0;
};

}  // namespace engine
