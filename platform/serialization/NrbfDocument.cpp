#include "platform/serialization/NrbfDocument.h"

#include <algorithm>
#include <string>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfTypeName.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view problem) {
    std::string message(what);
    message += ' ';
    message += problem;
    throw NrbfError(message);
}

}  // namespace

const NrbfObject* NrbfDocument::Find(std::int32_t id) const {
    const auto at = std::lower_bound(_index.begin(), _index.end(), id,
                                     [](const auto& entry, std::int32_t key) { return entry.first < key; });
    return at != _index.end() && at->first == id ? &_objects[at->second] : nullptr;
}

std::string_view NrbfDocument::ClassName(const NrbfObject& object) const {
    return object.kind == NrbfObject::Kind::Class ? _classes[object.classIndex].name : std::string_view{};
}

std::span<const NrbfMember> NrbfDocument::Members(const NrbfObject& object) const {
    if (object.kind != NrbfObject::Kind::Class) {
        return {};
    }
    const NrbfClass& type = _classes[object.classIndex];
    return std::span(_members).subspan(type.firstMember, type.memberCount);
}

std::span<const NrbfValue> NrbfDocument::Values(const NrbfObject& object) const {
    return std::span(_values).subspan(object.firstValue, object.valueCount);
}

const NrbfValue& NrbfDocument::Member(const NrbfObject& object, std::string_view name,
                                      std::size_t hint) const {
    const auto members = Members(object);
    const auto values = Values(object);
    if (hint < members.size() && members[hint].name == name) {
        return values[hint];
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) {
            return values[i];
        }
    }
    std::string what(ClassName(object));
    Fail(what, "has no member " + std::string(name));
}

const NrbfObject& NrbfDocument::Referred(const NrbfValue& value, std::string_view what) const {
    if (value.kind != NrbfValue::Kind::Reference) {
        Fail(what, value.kind == NrbfValue::Kind::Null ? "is null" : "is a primitive, not an object");
    }
    // The reader has checked that every reference resolves.
    return *Find(value.id);
}

const NrbfObject& NrbfDocument::ClassObject(const NrbfValue& value, std::string_view canonicalClass,
                                            std::string_view what) const {
    const NrbfObject& object = Referred(value, what);
    if (object.kind != NrbfObject::Kind::Class || !TypeNameMatches(ClassName(object), canonicalClass)) {
        Fail(what, "is not a " + std::string(canonicalClass));
    }
    return object;
}

std::int32_t NrbfDocument::Int32(const NrbfValue& value, std::string_view what) const {
    if (value.kind != NrbfValue::Kind::Primitive || value.type != PrimitiveType::Int32) {
        Fail(what, "is not an Int32");
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
}

bool NrbfDocument::Boolean(const NrbfValue& value, std::string_view what) const {
    if (value.kind != NrbfValue::Kind::Primitive || value.type != PrimitiveType::Boolean) {
        Fail(what, "is not a Boolean");
    }
    return value.bits != 0;
}

std::optional<std::string_view> NrbfDocument::String(const NrbfValue& value, std::string_view what) const {
    if (value.kind == NrbfValue::Kind::Null) {
        return std::nullopt;
    }
    const NrbfObject& object = Referred(value, what);
    if (object.kind != NrbfObject::Kind::String) {
        Fail(what, "is not a string");
    }
    return object.data;
}

std::span<const std::uint8_t> NrbfDocument::Int32Array(const NrbfValue& value, std::string_view what) const {
    const NrbfObject& object = Referred(value, what);
    if (object.kind != NrbfObject::Kind::PrimitiveArray || object.elementType != PrimitiveType::Int32) {
        Fail(what, "is not an array of Int32");
    }
    return {reinterpret_cast<const std::uint8_t*>(object.data.data()), object.data.size()};
}

std::span<const NrbfValue> NrbfDocument::ObjectArray(const NrbfValue& value, std::string_view what) const {
    const NrbfObject& object = Referred(value, what);
    if (object.kind != NrbfObject::Kind::ObjectArray) {
        Fail(what, "is not an array of objects");
    }
    return Values(object);
}

}  // namespace engine
