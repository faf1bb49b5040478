/*
 * Turns class records into entries of the builder's class, member, object and value tables. A
 * record with members adds a class entry and then its first object, while a ClassWithId record
 * looks the class up by the object id that described it and adds only an object. Both end by
 * reserving null values, one per member, for later records to fill. The order of reads is the
 * order of the stream's bytes, so no step can move.
 */
#include "platform/serialization/NrbfClassRecords.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/serialization/Utf8.h"

namespace engine {
namespace {

void ReadMemberNames(NrbfInput& in, NrbfDocumentBuilder& builder, std::size_t maxNameBytes,
                     std::uint32_t firstMember, std::size_t count) {
    // A length byte below 0x80 is ASCII itself, so the whole block can be tested at once. A name
    // of 128 bytes or more has a prefix byte with its high bit set, which merely sends the block
    // to the slower check.
    const std::size_t namesOffset = in.Offset();
    for (std::size_t i = 0; i < count; ++i) {
        builder.AddMember().name = in.ReadStringBytes("member name", maxNameBytes);
    }
    // Plain ASCII names and their one-byte lengths pass in one go; anything else is checked name by name.
    if (!IsAscii(in.Since(namesOffset))) {
        for (std::size_t i = 0; i < count; ++i) {
            in.RequireUtf8(builder.Member(firstMember + static_cast<std::uint32_t>(i)).name, namesOffset,
                           "member name");
        }
    }
}

void ReadMemberTypes(NrbfInput& in, NrbfDocumentBuilder& builder, NrbfTypeInfoReader& typeInfo,
                     std::uint32_t firstMember, std::size_t count) {
    if (count > in.Remaining()) {
        in.Fail("member types cut short");
    }
    // The type bytes of all members stand together, ahead of any further type information. They
    // are taken in one read so that the cursor is already past them when the loop reads what each
    // type adds.
    const std::string_view binaryTypes = in.ReadBytes(count, "member types");
    for (std::size_t i = 0; i < count; ++i) {
        const auto memberType = static_cast<std::uint8_t>(binaryTypes[i]);
        if (memberType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in.Fail("member type " + std::to_string(memberType) + " is unknown");
        }
        typeInfo.Read(static_cast<BinaryType>(memberType),
                      builder.Member(firstMember + static_cast<std::uint32_t>(i)));
    }
}

}  // namespace

std::int32_t NrbfClassRecords::ReadWithMembers(RecordType type) {
    const std::int32_t id = _builder.ReadObjectId("object id");
    const std::size_t nameOffset = _in.Offset();
    const std::string_view name = _in.ReadStringBytes("class name", _limits.maxStringBytes);
    const std::string_view canonical = _accepted.Match(name, nameOffset, _in);
    // Each name takes at least its length byte, hence the minimum of 1: a count of 200 with 150
    // bytes left fails before anything is added.
    const std::size_t memberCount = _in.ReadCount("member count", _limits.maxMembers, 1);
    if (_builder.Classes().size() == _limits.maxClasses) {
        _in.FailAt(nameOffset, "more than " + std::to_string(_limits.maxClasses) + " class records");
    }

    // Both positions are taken before the tables grow, so they name the entries about to be added.
    const auto classIndex = static_cast<std::uint32_t>(_builder.Classes().size());
    const std::uint32_t firstMember = _builder.MemberCount();
    NrbfClass& added = _builder.AddClass();
    added.name = name;
    added.canonical = canonical;
    added.objectId = id;
    added.firstMember = firstMember;
    added.memberCount = static_cast<std::uint32_t>(memberCount);
    ReadMemberNames(_in, _builder, _limits.maxStringBytes, firstMember, memberCount);
    // The record types without type information leave their members at the defaults, type Object
    // and no primitive.
    if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
        ReadMemberTypes(_in, _builder, _typeInfo, firstMember, memberCount);
    }
    // System classes carry no library id and keep 0.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        const std::size_t libraryOffset = _in.Offset();
        const std::int32_t libraryId = _in.ReadInt32("library id");
        added.libraryId = libraryId;
        _libraries.NoteUse(libraryId, libraryOffset);
    }

    // The object must be added first, because AddNullValues works on the object added last.
    _builder.AddObject(NrbfObject::Kind::Class, id).classIndex = classIndex;
    _builder.AddNullValues(memberCount, false, firstMember);
    return id;
}

std::int32_t NrbfClassRecords::ReadWithId() {
    const std::int32_t id = _builder.ReadObjectId("object id");
    const std::size_t metadataOffset = _in.Offset();
    const std::int32_t metadataId = _in.ReadInt32("class id");
    const auto classes = _builder.Classes();
    // Only records with members add a class entry. If object 5 described the class and object 6
    // reused it, a later record may name 5 but not 6.
    const auto found = std::find_if(classes.begin(), classes.end(),
                                    [&](const NrbfClass& type) { return type.objectId == metadataId; });
    if (found == classes.end()) {
        _in.FailAt(metadataOffset, "object " + std::to_string(metadataId) + " described no class before");
    }
    const NrbfClass& type = *found;
    _builder.AddObject(NrbfObject::Kind::Class, id).classIndex =
        static_cast<std::uint32_t>(found - classes.begin());
    _builder.AddNullValues(type.memberCount, false, type.firstMember);
    return id;
}

}  // namespace engine
