/*
 * Answers look-ups on a finished document, whose objects, classes, members and values lie in flat
 * tables and name each other by index. Typed getters first follow a value's reference to its
 * object, then check the object's kind, and throw an NrbfError when either step does not fit. The
 * spans and references returned point into the document's tables or the stream's bytes, so they
 * copy nothing.
 */
#include "platform/serialization/NrbfDocument.h"

#include <cstring>
#include <string>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/ShortText.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view problem) {
    std::string message(what);
    message += ' ';
    message += problem;
    throw NrbfError(message);
}

}  // namespace

// An unknown id gives null here instead of an error.
const NrbfObject* NrbfDocument::Find(std::int32_t id) const {
    const std::uint32_t index = _index.Find(id);
    return index == NrbfObjectIndex::kNone ? nullptr : &_objects[index];
}

std::string_view NrbfDocument::ClassName(const NrbfObject& object) const {
    return object.kind == NrbfObject::Kind::Class ? _classes[object.classIndex].name : std::string_view{};
}

bool NrbfDocument::IsA(const NrbfObject& object, std::string_view canonicalClass) const {
    if (object.kind != NrbfObject::Kind::Class) {
        return false;
    }
    // Callers usually pass the very name the reader was given, which settles it without comparing text.
    const std::string_view canonical = _classes[object.classIndex].canonical;
    return (canonical.data() == canonicalClass.data() && canonical.size() == canonicalClass.size()) ||
           canonical == canonicalClass;
}

// A class object has one value per member, so valueCount also bounds its members, and position i
// in this span matches position i in Values. Other kinds get an empty span.
std::span<const NrbfMember> NrbfDocument::Members(const NrbfObject& object) const {
    if (object.kind != NrbfObject::Kind::Class) {
        return {};
    }
    return std::span(_members).subspan(object.firstMember, object.valueCount);
}

std::span<const NrbfValue> NrbfDocument::Values(const NrbfObject& object) const {
    return std::span(_values).subspan(object.firstValue, object.valueCount);
}

// The slow path of Member, for a hint that missed: a scan in stream order. An object that is not a
// class instance has no members and so ends in the failure below.
const NrbfValue& NrbfDocument::FindMember(const NrbfObject& object, std::string_view name) const {
    const auto members = Members(object);
    const auto values = Values(object);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (SameShortText(members[i].name, name)) {
            return values[i];
        }
    }
    std::string what(ClassName(object));
    Fail(what, "has no member " + std::string(name));
}

// Relies on Finish having filled in the object index, which makes this a plain table access
// without a search by id.
const NrbfObject& NrbfDocument::Referred(const NrbfValue& value, std::string_view what) const {
    if (value.kind != NrbfValue::Kind::Reference) {
        Fail(what, value.kind == NrbfValue::Kind::Null ? "is null" : "is a primitive, not an object");
    }
    return _objects[value.object];
}

const NrbfObject& NrbfDocument::ClassObject(const NrbfValue& value, std::string_view canonicalClass,
                                            std::string_view what) const {
    const NrbfObject& object = Referred(value, what);
    if (!IsA(object, canonicalClass)) {
        Fail(what, "is not a " + std::string(canonicalClass));
    }
    return object;
}

// Gives the getters defined in the header a way to the file-local Fail.
void NrbfDocument::Refuse(std::string_view what, std::string_view problem) {
    Fail(what, problem);
}

// Null is a legal string value and gives nullopt, distinct from an empty string. The other getters
// pass null on to Referred, which fails.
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

// The span counts bytes, not elements: an array of 3 gives 12. They are handed out raw because the
// stream does not align them for Int32 access.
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
