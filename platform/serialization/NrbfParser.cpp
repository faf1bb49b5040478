/*
 * Turns a stream of records into a document with one loop in place of nested calls. Run checks the
 * header, then reads top-level records, but turns to the values of the innermost pending object
 * whenever there is one. That object's next and end positions keep its progress, so reading can
 * break off at a nested object and resume later. The class and array record readers work on the
 * same input and builder, so each read continues where the last one stopped.
 */
#include "platform/serialization/NrbfParser.h"

#include <string>
#include <string_view>

#include "platform/serialization/NrbfPrimitives.h"

namespace engine {

NrbfDocument NrbfParser::Run() {
    const std::int32_t rootId = ReadHeader();
    for (;;) {
        // A pending object must be finished before the next byte can be taken as the start of a
        // top-level record.
        if (!_pending.Empty()) {
            ReadValues();
            continue;
        }
        // Taken before the type byte, so that an error points at the record's first byte.
        const std::size_t start = _in.Offset();
        const auto type = static_cast<RecordType>(_in.ReadByte("record type"));
        if (type == RecordType::MessageEnd) {
            break;
        }
        if (type == RecordType::BinaryLibrary) {
            _libraries.ReadDeclaration(_in, _limits.maxStringBytes);
        } else {
            ReadObjectRecord(type, start);
        }
    }
    if (_in.Remaining() != 0) {
        _in.Fail(std::to_string(_in.Remaining()) + " bytes follow the message end");
    }
    // Checked only here, as a declaration may still arrive at any point before the message end.
    _libraries.RequireDeclared(_in);
    return _builder.Finish(rootId);
}

std::int32_t NrbfParser::ReadHeader() {
    if (_in.ReadByte("header") != static_cast<std::uint8_t>(RecordType::SerializationHeader)) {
        _in.FailAt(0, "not an MS-NRBF stream (no serialization header)");
    }
    const std::int32_t rootId = _in.ReadInt32("root id");
    _in.ReadInt32("header id");
    const std::int32_t major = _in.ReadInt32("major version");
    const std::int32_t minor = _in.ReadInt32("minor version");
    if (rootId == 0) {
        _in.FailAt(1, "root id is 0");
    }
    if (major != 1 || minor != 0) {
        // The major version starts at byte 9, after one byte of record type and four each for root
        // id and header id.
        _in.FailAt(9,
                   "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
    return rootId;
}

void NrbfParser::ReadValues() {
    NrbfPendingObject& object = _pending.Innermost();
    while (object.next != object.end) {
        if (!object.isArray) {
            // Values and members run in parallel: with firstValue 20, next 22 and firstMember 5,
            // the value belongs to member 7. A primitive member has no record type byte in front
            // of its value, so it must be told apart before ReadValueRecord reads one.
            const NrbfMember& member =
                _builder.Member(object.firstMember + (object.next - object.firstValue));
            if (member.type == BinaryType::Primitive) {
                ReadPrimitive(_in, member.primitive, _builder.Value(object.next++), _limits.maxStringBytes);
                continue;
            }
        }
        if (ReadValueRecord(object)) {
            // The new object's values come first; the loop of Run comes back to this one.
            return;
        }
    }
    // Reached only with no values left. If the last value opens an object, the return above keeps
    // this from popping that new object; the outer one is closed on a later visit, which finds
    // next equal to end.
    _pending.Close();
}

bool NrbfParser::ReadValueRecord(NrbfPendingObject& object) {
    const std::size_t start = _in.Offset();
    const auto type = static_cast<RecordType>(_in.ReadByte("record type"));
    // The values start out as nulls.
    const std::uint32_t valueIndex = object.next;
    switch (type) {
        case RecordType::BinaryLibrary:
            // A library may be declared right before the class record that names it.
            _libraries.ReadDeclaration(_in, _limits.maxStringBytes);
            // next has not moved, so the same slot still waits for its value.
            return false;
        case RecordType::ObjectNull:
            ++object.next;
            return false;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (!object.isArray) {
                _in.FailAt(start, "a run of nulls stands among class members");
            }
            const std::size_t count = type == RecordType::ObjectNullMultiple256
                                          ? _in.ReadByte("null count")
                                          : _in.ReadCount("null count", _limits.maxArrayLength, 0);
            // With next at 4 and end at 10, a run of 6 completes the array and a run of 7 fails.
            // Comparing with the difference avoids a sum that could wrap, and it makes the
            // narrowing cast below lossless.
            if (count == 0 || count > object.end - object.next) {
                _in.FailAt(start, "a run of " + std::to_string(count) + " nulls does not fit the " +
                                      std::to_string(object.end - object.next) + " elements left");
            }
            object.next += static_cast<std::uint32_t>(count);
            return false;
        }
        case RecordType::MemberReference: {
            const std::int32_t id = _in.ReadInt32("reference");
            if (id == 0) {
                _in.FailAt(start, "reference to object 0");
            }
            NrbfValue& value = _builder.Value(object.next++);
            value.kind = NrbfValue::Kind::Reference;
            value.id = id;
            return false;
        }
        case RecordType::MemberPrimitiveTyped:
            ReadPrimitive(_in, ReadPrimitiveType(_in, "primitive type"), _builder.Value(object.next++),
                          _limits.maxStringBytes);
            return false;
        case RecordType::SerializationHeader:
        case RecordType::MessageEnd:
            _in.FailAt(start, "the message ends inside an object");
        default: {
            // An object written inline: take its value first, as the object may bring values of its own.
            ++object.next;
            // A greater depth afterwards means the record opened an object whose values come next,
            // and ReadValues must then leave this one.
            const std::size_t depth = _pending.Depth();
            const std::int32_t id = ReadObjectRecord(type, start);
            // Uses the saved index because next has already moved past this slot.
            NrbfValue& value = _builder.Value(valueIndex);
            value.kind = NrbfValue::Kind::Reference;
            value.id = id;
            return _pending.Depth() != depth;
        }
    }
}

// Serves both top-level and inline objects, with the type byte already consumed. Records that are
// only values, such as a null or a reference, end in the default case when they stand at top
// level.
std::int32_t NrbfParser::ReadObjectRecord(RecordType type, std::size_t start) {
    switch (type) {
        case RecordType::ClassWithId:
            return _classRecords.ReadWithId();
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return _classRecords.ReadWithMembers(type);
        case RecordType::BinaryObjectString:
            return ReadString();
        case RecordType::BinaryArray:
            return _arrayRecords.ReadBinaryArray();
        case RecordType::ArraySinglePrimitive:
            return _arrayRecords.ReadSinglePrimitive();
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return _arrayRecords.ReadSingleObject();
        default:
            _in.FailAt(start, "record type " + std::to_string(static_cast<int>(type)) + " cannot stand here");
    }
}

std::int32_t NrbfParser::ReadString() {
    const std::int32_t id = _builder.ReadObjectId("object id");
    const std::string_view text = _in.ReadString("string", _limits.maxStringBytes);
    _builder.AddObject(NrbfObject::Kind::String, id).data = text;
    return id;
}

}  // namespace engine
