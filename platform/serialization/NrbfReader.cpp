/*
 * Parses a whole stream in one pass into a document. After the header, the loop in Run alternates
 * between top-level records and the values of the innermost open object, which a fixed stack of
 * frames tracks in place of recursion. Record readers add an object, reserve its value slots and
 * push a frame, and ReadValues then fills those slots in stream order. References and library ids
 * may name things that come later, so Finish resolves them after the message end. Anything
 * malformed, over a limit or of a class not accepted throws an NrbfError.
 */
#include "platform/serialization/NrbfReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfTypeName.h"
#include "platform/serialization/Utf8.h"

namespace engine {

// The state of one Read; a friend of NrbfDocument, which it fills.
class NrbfParser {
public:
    // Keeps views of the bytes and the accepted classes and a reference to the limits, so all
    // three must outlive the parser.
    NrbfParser(std::span<const std::uint8_t> bytes, std::span<const DotNetType> accepted,
               const NrbfLimits& limits)
        : _in(bytes), _accepted(accepted), _limits(limits) {}

    NrbfDocument Run();

private:
    // An object whose member values or elements are still to come.
    struct Frame {
        // The slot in _values to fill next; the object is complete once this reaches `end`.
        std::uint32_t next;
        std::uint32_t end;
        // Its distance from `next` is the position of the current member, counted from
        // `firstMember`.
        std::uint32_t firstValue;
        std::uint32_t firstMember;
        // Array elements are always records: primitive elements are read with their array.
        bool isArray;
    };

    std::int32_t ReadHeader();
    void ReadTopLevelRecord(RecordType type, std::size_t start);
    // Reads values of the innermost object until it is complete or one of them opens an object of its own.
    void ReadValues();
    // Reads a value that is a record; true when it opened an object with values of its own.
    bool ReadValueRecord(Frame& frame);
    std::int32_t ReadObjectRecord(RecordType type, std::size_t start);
    void ReadLibrary();
    std::int32_t ReadClass(RecordType type);
    std::int32_t ReadClassWithId();
    std::int32_t ReadString();
    std::int32_t ReadBinaryArray();
    std::int32_t ReadSinglePrimitiveArray();
    std::int32_t ReadSingleObjectArray();
    // These fill in their result in place: building it aside and copying it costs more than the parse.
    void ReadTypeInfo(BinaryType type, NrbfMember& member);
    void ReadPrimitive(PrimitiveType type, NrbfValue& value);
    PrimitiveType ReadPrimitiveType(const char* what);
    [[noreturn, gnu::noinline]] void FailPrimitiveType(PrimitiveType type, const char* what) const;
    std::string_view ReadChar();
    void ReadPrimitiveElements(NrbfObject& array, std::size_t count);

    std::int32_t ReadObjectId(const char* what);
    NrbfObject& AddObject(NrbfObject::Kind kind, std::int32_t id);
    void AddValueSlots(std::size_t count, bool isArray, std::uint32_t firstMember);
    // The accepted canonical name that `name` matches; anything else is an error.
    std::string_view CheckAccepted(std::string_view name, std::size_t offset);
    void NoteLibraryUse(std::int32_t libraryId, std::size_t offset);
    // Entries past _libraryCount are not set, so the search must stop there.
    bool IsLibrary(std::int32_t libraryId) const {
        return std::find(_libraries.begin(), _libraries.begin() + static_cast<std::ptrdiff_t>(_libraryCount),
                         libraryId) != _libraries.begin() + static_cast<std::ptrdiff_t>(_libraryCount);
    }
    void Finish(std::int32_t rootId);
    void IndexObjects();

    NrbfInput _in;
    std::span<const DotNetType> _accepted;
    const NrbfLimits& _limits;
    // Real streams nest objects a few deep and name a library or two; these fixed bounds keep the parse
    // free of allocations of its own.
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kMaxLibraries = 16;

    // Its vectors grow during the parse, which can move their elements; positions that must last
    // are therefore kept as indices, not as pointers or references.
    NrbfDocument _document;
    // The open objects, the innermost at _depth - 1. The array does not move when a frame is
    // pushed, so a Frame reference stays good while a nested object opens.
    std::array<Frame, kMaxDepth> _frames;
    std::size_t _depth = 0;
    std::array<std::int32_t, kMaxLibraries> _libraries;
    std::size_t _libraryCount = 0;
    // Library ids named before their declaration, with where; checked at the end.
    std::vector<std::pair<std::int32_t, std::size_t>> _libraryUses;
};

// Single use: the document is moved out at the end, which leaves the parser with nothing to read
// into.
NrbfDocument NrbfParser::Run() {
    auto& doc = _document;
    // Room for a save file's tables, each kept under a kilobyte, where the allocator is quickest.
    doc._objects.reserve(16);
    doc._values.reserve(40);
    doc._members.reserve(40);
    doc._classes.reserve(8);

    const std::int32_t rootId = ReadHeader();
    for (;;) {
        // While an object is open, the next bytes belong to its values and cannot be taken for a
        // top-level record. This also means that a message end is accepted only when nothing is
        // left open.
        if (_depth != 0) {
            ReadValues();
            continue;
        }
        const std::size_t start = _in.Offset();
        const auto type = static_cast<RecordType>(_in.ReadByte("record type"));
        if (type == RecordType::MessageEnd) {
            break;
        }
        ReadTopLevelRecord(type, start);
    }
    if (_in.Remaining() != 0) {
        _in.Fail(std::to_string(_in.Remaining()) + " bytes follow the message end");
    }
    Finish(rootId);
    // A data member is not moved implicitly on return, so without std::move the whole document
    // would be copied.
    return std::move(_document);
}

// The header is 17 bytes: the record type at 0, then four Int32 fields at 1, 5, 9 and 13. The
// fixed offsets in the errors below follow from that, 1 for the root id and 9 for the major
// version.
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
        _in.FailAt(9,
                   "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
    return rootId;
}

void NrbfParser::ReadTopLevelRecord(RecordType type, std::size_t start) {
    if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        return;
    }
    // The id is not needed here: an object at this level is reached through references or as the
    // root, both resolved in Finish.
    ReadObjectRecord(type, start);
}

// Works on the top frame only. A frame whose last value opened a nested object stays on the stack
// with nothing left to read, and is popped when control comes back to it.
void NrbfParser::ReadValues() {
    Frame& frame = _frames[_depth - 1];
    while (frame.next != frame.end) {
        if (!frame.isArray) {
            // Slots and members run in step: if the object's values start at 40 and its members at
            // 12, slot 42 belongs to member 14.
            const NrbfMember& member =
                _document._members[frame.firstMember + (frame.next - frame.firstValue)];
            // A primitive member's value stands bare, with no record type byte before it, because
            // the class record already gave its type.
            if (member.type == BinaryType::Primitive) {
                ReadPrimitive(member.primitive, _document._values[frame.next++]);
                continue;
            }
        }
        if (ReadValueRecord(frame)) {
            // The new object's values come first; the loop of Run comes back to this one.
            return;
        }
    }
    --_depth;
}

bool NrbfParser::ReadValueRecord(Frame& frame) {
    const std::size_t start = _in.Offset();
    const auto type = static_cast<RecordType>(_in.ReadByte("record type"));
    // The slots start out as nulls.
    const std::uint32_t slot = frame.next;
    switch (type) {
        case RecordType::BinaryLibrary:
            // A library may be declared right before the class record that names it.
            ReadLibrary();
            // The slot is not advanced, so the loop in ReadValues reads the next record for the
            // same slot.
            return false;
        case RecordType::ObjectNull:
            ++frame.next;
            return false;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (!frame.isArray) {
                _in.FailAt(start, "a run of nulls stands among class members");
            }
            const std::size_t count = type == RecordType::ObjectNullMultiple256
                                          ? _in.ReadByte("null count")
                                          : _in.ReadCount("null count", _limits.maxArrayLength, 0);
            // Checked before `next` moves, since ReadValues stops only when `next` equals `end`
            // and would run past an overshoot. With 5 elements of which 2 are filled, a run of 3
            // is the longest that fits; a run of 0 is refused too.
            if (count == 0 || count > frame.end - frame.next) {
                _in.FailAt(start, "a run of " + std::to_string(count) + " nulls does not fit the " +
                                      std::to_string(frame.end - frame.next) + " elements left");
            }
            // Skipping the slots is enough, as they already hold nulls.
            frame.next += static_cast<std::uint32_t>(count);
            return false;
        }
        case RecordType::MemberReference: {
            const std::int32_t id = _in.ReadInt32("reference");
            if (id == 0) {
                _in.FailAt(start, "reference to object 0");
            }
            // Only the id is recorded, because the object may come later in the stream; Finish
            // turns it into an index.
            NrbfValue& value = _document._values[frame.next++];
            value.kind = NrbfValue::Kind::Reference;
            value.id = id;
            return false;
        }
        case RecordType::MemberPrimitiveTyped:
            ReadPrimitive(ReadPrimitiveType("primitive type"), _document._values[frame.next++]);
            return false;
        case RecordType::SerializationHeader:
        case RecordType::MessageEnd:
            _in.FailAt(start, "the message ends inside an object");
        default: {
            // An object written inline: take the slot first, as the object may bring slots of its own.
            ++frame.next;
            // The depth tells whether the record opened an object with values to read. Strings,
            // primitive arrays and empty objects leave it as it was.
            const std::size_t depth = _depth;
            const std::int32_t id = ReadObjectRecord(type, start);
            // Looked up by index only now: the nested record may have grown _values and moved its
            // elements.
            NrbfValue& value = _document._values[slot];
            value.kind = NrbfValue::Kind::Reference;
            value.id = id;
            return _depth != depth;
        }
    }
}

// Reads one record that defines an object and returns that object's id. Null runs, references and
// typed primitives are values rather than objects, so at the top level they end in the default
// case.
std::int32_t NrbfParser::ReadObjectRecord(RecordType type, std::size_t start) {
    switch (type) {
        case RecordType::ClassWithId:
            return ReadClassWithId();
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(type);
        case RecordType::BinaryObjectString:
            return ReadString();
        case RecordType::BinaryArray:
            return ReadBinaryArray();
        case RecordType::ArraySinglePrimitive:
            return ReadSinglePrimitiveArray();
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadSingleObjectArray();
        default:
            _in.FailAt(start, "record type " + std::to_string(static_cast<int>(type)) + " cannot stand here");
    }
}

// The name is checked and dropped; only the id is kept, for matching against the class records
// that use it.
void NrbfParser::ReadLibrary() {
    const std::size_t start = _in.Offset();
    const std::int32_t id = _in.ReadInt32("library id");
    _in.ReadString("library name", _limits.maxStringBytes);
    if (IsLibrary(id)) {
        _in.FailAt(start, "library " + std::to_string(id) + " is declared twice");
    }
    if (_libraryCount == kMaxLibraries) {
        _in.FailAt(start, "more than " + std::to_string(kMaxLibraries) + " libraries");
    }
    _libraries[_libraryCount++] = id;
}

// Reads a record that describes a class and is at the same time its first object. The order of
// steps is the order of the stream: names, then types if the record has them, then the library id.
// The object's own values come after all of that, so its slots are added last.
std::int32_t NrbfParser::ReadClass(RecordType type) {
    auto& doc = _document;
    const std::int32_t id = ReadObjectId("object id");
    const std::size_t nameOffset = _in.Offset();
    const std::string_view name = _in.ReadStringBytes("class name", _limits.maxStringBytes);
    const std::string_view canonical = CheckAccepted(name, nameOffset);
    // Every member name takes at least its length byte, so a count above the bytes left is refused
    // before the tables grow.
    const std::size_t memberCount = _in.ReadCount("member count", _limits.maxMembers, 1);
    if (doc._classes.size() == _limits.maxClasses) {
        _in.FailAt(nameOffset, "more than " + std::to_string(_limits.maxClasses) + " class records");
    }

    NrbfClass& added = doc._classes.emplace_back();
    added.name = name;
    added.canonical = canonical;
    added.objectId = id;
    added.firstMember = static_cast<std::uint32_t>(doc._members.size());
    added.memberCount = static_cast<std::uint32_t>(memberCount);
    // Kept as an index for the object, which refers to its class by position in _classes.
    const std::uint32_t classIndex = static_cast<std::uint32_t>(doc._classes.size() - 1);
    const std::uint32_t firstMember = added.firstMember;
    const std::size_t namesOffset = _in.Offset();
    for (std::size_t i = 0; i < memberCount; ++i) {
        doc._members.emplace_back().name = _in.ReadStringBytes("member name", _limits.maxStringBytes);
    }
    // Plain ASCII names and their one-byte lengths pass in one go; anything else is checked name by name.
    if (!IsAscii(_in.Since(namesOffset))) {
        for (std::size_t i = 0; i < memberCount; ++i) {
            _in.RequireUtf8(doc._members[firstMember + i].name, namesOffset, "member name");
        }
    }

    const bool typed =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    // Without type information the members keep the default type Object, so ReadValues expects a
    // full record for each of their values.
    if (typed) {
        if (memberCount > _in.Remaining()) {
            _in.Fail("member types cut short");
        }
        // All the type bytes come first and the extra details follow in member order. For
        // Primitive, String, Primitive that is the bytes 0, 1, 0 and then two primitive type
        // bytes, as String has no details.
        const std::string_view binaryTypes = _in.ReadBytes(memberCount, "member types");
        for (std::size_t i = 0; i < memberCount; ++i) {
            const auto memberType = static_cast<std::uint8_t>(binaryTypes[i]);
            if (memberType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                _in.Fail("member type " + std::to_string(memberType) + " is unknown");
            }
            ReadTypeInfo(static_cast<BinaryType>(memberType), doc._members[firstMember + i]);
        }
    }
    // The two system class records carry no library id, so their classes keep 0.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        const std::size_t libraryOffset = _in.Offset();
        const std::int32_t libraryId = _in.ReadInt32("library id");
        doc._classes[classIndex].libraryId = libraryId;
        NoteLibraryUse(libraryId, libraryOffset);
    }

    NrbfObject& object = AddObject(NrbfObject::Kind::Class, id);
    object.classIndex = classIndex;
    AddValueSlots(memberCount, false, firstMember);
    return id;
}

// Reads an object of a class described earlier. The record holds only its own id and the id of the
// object that came with the description; members and types are taken from that class entry, and
// the values follow at once.
std::int32_t NrbfParser::ReadClassWithId() {
    auto& doc = _document;
    const std::int32_t id = ReadObjectId("object id");
    const std::size_t metadataOffset = _in.Offset();
    const std::int32_t metadataId = _in.ReadInt32("class id");
    // The description has to stand before its use, since the member types are needed to read the
    // values that follow. The search is linear, over at most maxClasses entries.
    const auto found = std::find_if(doc._classes.begin(), doc._classes.end(),
                                    [&](const NrbfClass& type) { return type.objectId == metadataId; });
    if (found == doc._classes.end()) {
        _in.FailAt(metadataOffset, "object " + std::to_string(metadataId) + " described no class before");
    }
    const NrbfClass& type = *found;
    NrbfObject& object = AddObject(NrbfObject::Kind::Class, id);
    object.classIndex = static_cast<std::uint32_t>(found - doc._classes.begin());
    AddValueSlots(type.memberCount, false, type.firstMember);
    return id;
}

std::int32_t NrbfParser::ReadString() {
    const std::int32_t id = ReadObjectId("object id");
    const std::string_view text = _in.ReadString("string", _limits.maxStringBytes);
    // The text is a view into the stream's bytes, so they must stay alive as long as the document.
    AddObject(NrbfObject::Kind::String, id).data = text;
    return id;
}

// Reads the general array record, which can have several dimensions, lower bounds and any element
// type. The document keeps the elements as one flat run: a 2 by 3 array becomes 6 elements, and
// its separate lengths are not stored.
std::int32_t NrbfParser::ReadBinaryArray() {
    const std::int32_t id = ReadObjectId("object id");
    const std::size_t kindOffset = _in.Offset();
    const std::uint8_t kind = _in.ReadByte("array kind");
    if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
        _in.FailAt(kindOffset, "array kind " + std::to_string(kind) + " is unknown");
    }
    const auto arrayKind = static_cast<BinaryArrayType>(kind);
    const std::size_t rankOffset = _in.Offset();
    // Each dimension brings a four-byte length, which bounds the rank by the bytes left.
    const std::size_t rank = _in.ReadCount("array rank", _limits.maxRank, 4);
    // Jagged arrays count as single here: their elements are arrays themselves, but they have one
    // dimension of their own.
    const bool single = arrayKind == BinaryArrayType::Single || arrayKind == BinaryArrayType::SingleOffset ||
                        arrayKind == BinaryArrayType::Jagged || arrayKind == BinaryArrayType::JaggedOffset;
    if (rank == 0 || (single && rank != 1)) {
        _in.FailAt(rankOffset, "array rank " + std::to_string(rank) + " does not suit its kind");
    }
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < rank; ++i) {
        const std::size_t lengthOffset = _in.Offset();
        // The length is not weighed against the bytes left, because a short null run can stand for
        // many elements. The limits on array length and on total values bound it instead.
        const std::size_t length = _in.ReadCount("array length", _limits.maxArrayLength, 0);
        // Both factors are below 2^31, so the 64-bit product cannot overflow before the check.
        count *= length;
        // Tested after each factor, so the product going into the next round is within the limit.
        // With the default of 1 << 22, 2048 by 2048 is exactly 4194304 and passes, while 2048 by
        // 2049 fails.
        if (count > _limits.maxArrayLength) {
            _in.FailAt(lengthOffset,
                       "array of more than " + std::to_string(_limits.maxArrayLength) + " elements");
        }
    }
    if (arrayKind == BinaryArrayType::SingleOffset || arrayKind == BinaryArrayType::JaggedOffset ||
        arrayKind == BinaryArrayType::RectangularOffset) {
        // The lower bounds must be read to reach the element type, but they are not kept.
        for (std::size_t i = 0; i < rank; ++i) {
            _in.ReadInt32("array lower bound");
        }
    }
    const std::size_t typeOffset = _in.Offset();
    const std::uint8_t elementType = _in.ReadByte("element type");
    if (elementType > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        _in.FailAt(typeOffset, "element type " + std::to_string(elementType) + " is unknown");
    }
    // A temporary: of the element description only a primitive type is stored, and a class name is
    // merely checked against the accepted ones.
    NrbfMember element;
    ReadTypeInfo(static_cast<BinaryType>(elementType), element);
    if (element.type == BinaryType::Primitive) {
        NrbfObject& array = AddObject(NrbfObject::Kind::PrimitiveArray, id);
        array.elementType = element.primitive;
        ReadPrimitiveElements(array, static_cast<std::size_t>(count));
        return id;
    }
    AddObject(NrbfObject::Kind::ObjectArray, id);
    // Elements that are not primitive each come as a record, so ReadValues fills them through the
    // new frame. The 0 stands in for a first member, which arrays do not have.
    AddValueSlots(static_cast<std::size_t>(count), true, 0);
    return id;
}

// The elements follow the element type directly and are read here in full, so no slots or frame
// are needed.
std::int32_t NrbfParser::ReadSinglePrimitiveArray() {
    const std::int32_t id = ReadObjectId("object id");
    const std::size_t count = _in.ReadCount("array length", _limits.maxArrayLength, 0);
    const PrimitiveType elementType = ReadPrimitiveType("element type");
    NrbfObject& array = AddObject(NrbfObject::Kind::PrimitiveArray, id);
    array.elementType = elementType;
    ReadPrimitiveElements(array, count);
    return id;
}

// Serves both object and string arrays. The element kind is not recorded, so a caller learns what
// an element is from the object it refers to.
std::int32_t NrbfParser::ReadSingleObjectArray() {
    const std::int32_t id = ReadObjectId("object id");
    const std::size_t count = _in.ReadCount("array length", _limits.maxArrayLength, 0);
    AddObject(NrbfObject::Kind::ObjectArray, id);
    AddValueSlots(count, true, 0);
    return id;
}

// Reads the details that belong to one type byte. Each kind has its own number of bytes, so
// reading too few or too many here would shift everything that follows in the stream.
void NrbfParser::ReadTypeInfo(BinaryType type, NrbfMember& member) {
    member.type = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            member.primitive = ReadPrimitiveType("primitive type");
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class: {
            // The class a member holds is checked here; its objects carry their own class records.
            const std::size_t offset = _in.Offset();
            CheckAccepted(_in.ReadStringBytes("type name", _limits.maxStringBytes), offset);
            if (type == BinaryType::Class) {
                const std::size_t libraryOffset = _in.Offset();
                NoteLibraryUse(_in.ReadInt32("library id"), libraryOffset);
            }
            break;
        }
        default:
            break;
    }
}

// Refuses None, Null, String and undefined values, so the code after it can rely on a size from
// FixedPrimitiveSize or on one of Char and Decimal.
PrimitiveType NrbfParser::ReadPrimitiveType(const char* what) {
    const std::size_t offset = _in.Offset();
    const auto type = static_cast<PrimitiveType>(_in.ReadByte(what));
    if (!IsValuePrimitive(type)) {
        _in.FailAt(offset,
                   std::string(what) + " " + std::to_string(static_cast<int>(type)) + " is not valid here");
    }
    return type;
}

void NrbfParser::ReadPrimitive(PrimitiveType type, NrbfValue& value) {
    value.kind = NrbfValue::Kind::Primitive;
    value.type = type;
    if (type == PrimitiveType::Int32) {
        // Converted to unsigned before widening, so -1 is stored as 0x00000000FFFFFFFF and the
        // upper half stays clear, as it does for the other four-byte types.
        value.bits = static_cast<std::uint32_t>(_in.ReadInt32("value"));
    } else if (type == PrimitiveType::Char) {
        const std::string_view utf8 = ReadChar();
        value.bits = 0;
        // At most four bytes, so they fit in `bits`. The first byte ends up lowest: the two bytes
        // C3 A9 give 0xA9C3.
        std::memcpy(&value.bits, utf8.data(), utf8.size());
    } else if (type == PrimitiveType::Decimal) {
        _in.ReadString("decimal", _limits.maxStringBytes);
    } else {
        const std::size_t offset = _in.Offset();
        const std::string_view bytes =
            _in.ReadBytes(static_cast<std::size_t>(FixedPrimitiveSize(type)), "value");
        // Cleared first, as narrower types overwrite only the low bytes and the caller's value may
        // have been used before.
        value.bits = 0;
        std::memcpy(&value.bits, bytes.data(), bytes.size());
        if (type == PrimitiveType::Boolean && value.bits > 1) {
            _in.FailAt(offset, "boolean byte " + std::to_string(value.bits) + " is neither 0 nor 1");
        }
    }
}

// A char has no length prefix; its size follows from the lead byte.
std::string_view NrbfParser::ReadChar() {
    const std::size_t offset = _in.Offset();
    const std::uint8_t lead = _in.ReadByte("char");
    // A lead of 0x41 means one byte, 0xC3 two, 0xE2 three and 0xF0 four. A stray continuation byte
    // such as 0x80 is also given two bytes here, and the UTF-8 check then refuses it.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::string_view rest = _in.ReadBytes(length - 1, "char");
    // The rest lies directly behind the lead byte in the stream, so stepping back one byte spans
    // the whole character. This holds for a one-byte char too, where the rest is empty but still
    // points at the cursor.
    const std::string_view whole(rest.data() - 1, length);
    if (!IsValidUtf8(whole)) {
        _in.FailAt(offset, "char is not valid UTF-8");
    }
    return whole;
}

// Expects the array's elementType to be set already, since the element size comes from it.
void NrbfParser::ReadPrimitiveElements(NrbfObject& array, std::size_t count) {
    array.length = static_cast<std::uint32_t>(count);
    const std::size_t start = _in.Offset();
    const int size = FixedPrimitiveSize(array.elementType);
    if (size != 0) {
        // Dividing the bytes left avoids a product that might overflow. With 11 bytes left, 11 / 4
        // = 2, so three Int32 elements are refused.
        if (count > _in.Remaining() / static_cast<std::size_t>(size)) {
            _in.Fail("array of " + std::to_string(count) + " elements is longer than the " +
                     std::to_string(_in.Remaining()) + " remaining bytes");
        }
        array.data = _in.ReadBytes(count * static_cast<std::size_t>(size), "array");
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
    for (std::size_t i = 0; i < count; ++i) {
        ReadPrimitive(array.elementType, skipped);
    }
}

// Reads the id of a new object and checks the object limit before the rest of the record is
// parsed. Whether an id is used twice shows only in IndexObjects.
std::int32_t NrbfParser::ReadObjectId(const char* what) {
    const std::size_t offset = _in.Offset();
    const std::int32_t id = _in.ReadInt32(what);
    if (id == 0) {
        _in.FailAt(offset, "object id 0");
    }
    if (_document._objects.size() == _limits.maxObjects) {
        _in.FailAt(offset, "more than " + std::to_string(_limits.maxObjects) + " objects");
    }
    return id;
}

// The reference is good until the next object is added, which may move the vector's elements.
NrbfObject& NrbfParser::AddObject(NrbfObject::Kind kind, std::int32_t id) {
    NrbfObject& object = _document._objects.emplace_back();
    object.kind = kind;
    object.id = id;
    return object;
}

// Gives the newest object its slots and makes it the innermost open one. It works on the last
// entry of _objects, so it has to follow AddObject before another object is added.
void NrbfParser::AddValueSlots(std::size_t count, bool isArray, std::uint32_t firstMember) {
    auto& values = _document._values;
    // Written as a subtraction that cannot wrap, since this same test keeps the size of _values
    // within the limit.
    if (count > _limits.maxValues - values.size()) {
        _in.Fail("more than " + std::to_string(_limits.maxValues) + " member values and elements");
    }
    NrbfObject& object = _document._objects.back();
    object.firstMember = firstMember;
    object.firstValue = static_cast<std::uint32_t>(values.size());
    object.valueCount = static_cast<std::uint32_t>(count);
    // New slots are nulls by default, which null records and null runs rely on. Growing may move
    // the values, so no reference into them may be held across this call.
    values.resize(values.size() + count);
    // An object without values pushes no frame, so it uses up no depth and its parent carries on
    // at once.
    if (count != 0) {
        if (_depth == kMaxDepth) {
            _in.Fail("objects nest deeper than " + std::to_string(kMaxDepth));
        }
        _frames[_depth++] = {object.firstValue, object.firstValue + object.valueCount, object.firstValue,
                             firstMember, isArray};
    }
}

// Returns the view held in the accepted list rather than the text from the stream. IsA can then
// often settle a match by comparing pointers.
std::string_view NrbfParser::CheckAccepted(std::string_view name, std::size_t offset) {
    // Most writers use the usual names, and those differ in length: usually one comparison settles it. The
    // usual names are ASCII, so a name equal to one needs no UTF-8 check.
    for (const DotNetType& accepted : _accepted) {
        if (name == accepted.name) {
            return accepted.canonical;
        }
    }
    _in.RequireUtf8(name, offset, "class name");
    // Only a name that differs from all the usual spellings gets here, where it is compared by the
    // looser rules of TypeNameMatches.
    for (const DotNetType& accepted : _accepted) {
        if (TypeNameMatches(name, accepted.canonical)) {
            return accepted.canonical;
        }
    }
    _in.FailAt(offset, "class " + QuoteForMessage(name) + " does not belong in this file");
}

// A library declared already needs no further check. Other ids are kept with their offset, so that
// Finish can report where the library was named.
void NrbfParser::NoteLibraryUse(std::int32_t libraryId, std::size_t offset) {
    if (!IsLibrary(libraryId)) {
        _libraryUses.emplace_back(libraryId, offset);
    }
}

// Runs once the last record is read, when every id the stream defines is known. The index has to
// be built first, because resolving the references and the root goes through Find.
void NrbfParser::Finish(std::int32_t rootId) {
    auto& doc = _document;
    for (const auto& [libraryId, offset] : _libraryUses) {
        if (!IsLibrary(libraryId)) {
            _in.FailAt(offset, "library " + std::to_string(libraryId) + " is never declared");
        }
    }
    IndexObjects();
    for (NrbfValue& value : doc._values) {
        if (value.kind != NrbfValue::Kind::Reference) {
            continue;
        }
        const NrbfObject* object = doc.Find(value.id);
        if (object == nullptr) {
            throw NrbfError("object " + std::to_string(value.id) + " is referred to but never written");
        }
        // Find points into _objects, which no longer grows, so the difference from its start is
        // the object's index.
        value.object = static_cast<std::uint32_t>(object - doc._objects.data());
    }
    const NrbfObject* root = doc.Find(rootId);
    if (root == nullptr) {
        throw NrbfError("root object " + std::to_string(rootId) + " is never written");
    }
    doc._root = static_cast<std::uint32_t>(root - doc._objects.data());
}

// Builds one of the two indices that Find uses and refuses repeated ids on the way. With no
// objects both stay empty, and Finish then reports the missing root.
void NrbfParser::IndexObjects() {
    auto& doc = _document;
    const auto repeated = [](std::int32_t id) {
        return NrbfError("object id " + std::to_string(id) + " is used twice");
    };
    if (doc._objects.empty()) {
        return;
    }
    // 64-bit values, because ids can be negative and the distance between two of them may not fit
    // in 32 bits.
    std::int64_t low = doc._objects.front().id;
    std::int64_t high = low;
    for (const NrbfObject& object : doc._objects) {
        low = std::min<std::int64_t>(low, object.id);
        high = std::max<std::int64_t>(high, object.id);
    }
    // A table by id when it is small next to the object count, as it is for every real writer.
    const auto count = static_cast<std::int64_t>(doc._objects.size());
    // Three objects set the bound at 70: ids 1 to 3 span 2 and get a table of 3 entries, while ids
    // 1, 2 and 1000 span 999 and go to the sorted list. The table therefore has at most 2 * count
    // + 64 entries, however far apart the ids lie.
    if (high - low < 2 * count + 64) {
        doc._directBase = low;
        doc._direct.assign(static_cast<std::size_t>(high - low + 1), NrbfDocument::kNoObject);
        for (std::uint32_t i = 0; i < doc._objects.size(); ++i) {
            std::uint32_t& slot = doc._direct[static_cast<std::size_t>(doc._objects[i].id - low)];
            // A slot already taken means that an earlier object has the same id.
            if (slot != NrbfDocument::kNoObject) {
                throw repeated(doc._objects[i].id);
            }
            slot = i;
        }
        return;
    }
    doc._sorted.reserve(doc._objects.size());
    for (std::uint32_t i = 0; i < doc._objects.size(); ++i) {
        doc._sorted.emplace_back(doc._objects[i].id, i);
    }
    // Pairs sort by id first, which puts equal ids side by side for the test below and gives Find
    // the order its binary search needs.
    std::sort(doc._sorted.begin(), doc._sorted.end());
    const auto twice = std::adjacent_find(doc._sorted.begin(), doc._sorted.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != doc._sorted.end()) {
        throw repeated(twice->first);
    }
}

// Each call uses a parser of its own, so no state passes from one stream to the next. The document
// returned still points into `bytes`.
NrbfDocument NrbfReader::Read(std::span<const std::uint8_t> bytes) const {
    return NrbfParser(bytes, _acceptedClasses, _limits).Run();
}

}  // namespace engine
