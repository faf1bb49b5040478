/*
 * Feeds hand-built and written byte streams of the .NET binary format to the reader and checks
 * what it finds, what it refuses and how compactly the writer packs. StreamBuilder puts down raw
 * records, Read parses them into a document, and typed look-ups walk from the root to the values.
 * Errors arrive as NrbfError, whose text several tests compare. EveryRecordKind is the stream
 * shared by the reading, look-up and limit tests, so a change to it shifts the counts and ids they
 * expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "StreamBuilder.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

namespace engine {
namespace {

// The reader accepts class names from this list alone; any other class name in a stream is an
// error.
constexpr std::array kAccepted{DotNetType{"Root", "Root"}, DotNetType{"Point", "Point"}};

// The callers keep the bytes in a named variable for as long as they use the document.
NrbfDocument Read(const std::vector<std::uint8_t>& bytes, NrbfLimits limits = {}) {
    return NrbfReader(kAccepted, limits).Read(bytes);
}

double AsDouble(const NrbfValue& value) {
    double result;
    // The value holds the raw 64 bits of the double; copying them reinterprets the pattern without
    // converting the number.
    std::memcpy(&result, &value.bits, 8);
    return result;
}

// One stream with every kind of record, objects written inline and later, referred to forward and back,
// a library declared inside the member list and the root written last.
std::vector<std::uint8_t> EveryRecordKind() {
    StreamBuilder s;
    s.Header(1);
    // A class without member types: each value is a record of its own.
    s.Byte(3).Int32(20).String("Point").Int32(2).String("x").String("y").Int32(2);
    // Record 8 holds a single primitive with its type code in front, and 6 is the code for Double.
    s.Byte(8).Byte(6);
    const double half = 0.5;
    // Copied as they lie in memory. The format is little-endian, so the machine running the test
    // must be too.
    s.bytes.insert(s.bytes.end(), reinterpret_cast<const std::uint8_t*>(&half),
                   reinterpret_cast<const std::uint8_t*>(&half) + 8);
    // The class above already names library 2, which is declared only here, between its two
    // values. The declaration takes no member's place: the null after it is y.
    s.Byte(12).Int32(2).String("Game, Version=1.0.0.0");
    s.Byte(10);
    // The root: Int32, String, Object, Class, ObjectArray, PrimitiveArray, StringArray members.
    s.Byte(5).Int32(1).String("Root").Int32(7);
    // Seven names, to match the member count just written.
    for (const char* name : {"count", "name", "any", "point", "things", "numbers", "words"}) {
        s.String(name);
    }
    // The type codes of all seven members come first. The details follow on the next line, just
    // for the members that need them.
    s.Byte(0).Byte(1).Byte(2).Byte(4).Byte(5).Byte(7).Byte(6);
    // In member order: Int32 for count, class name and library for point, Int32 for the elements
    // of numbers. The last 2 is the library of the root class itself.
    s.Byte(8).String("Point").Int32(2).Byte(8).Int32(2);
    // The type is known from the class, so the value has no record header.
    s.Int32(-7);                               // count
    s.Byte(6).Int32(3).String("caf\xC3\xA9");  // name, inline
    s.Byte(9).Int32(30);                       // any: forward to the rectangular array
    s.Byte(1).Int32(21).Int32(20);             // point: a second Point, inline, by class id
    // The first Point declared no member types, so x = 5 comes as a typed record and y as a null
    // record.
    s.Byte(8).Byte(8).Int32(5).Byte(10);
    s.Byte(9).Int32(40);  // things
    s.Byte(9).Int32(50);  // numbers
    s.Byte(9).Int32(60);  // words
    // things: 300 nulls, then the string of the root, then a 3rd Point inline.
    s.Byte(16).Int32(40).Int32(304).Byte(14).Int32(299).Byte(10).Byte(9).Int32(3);
    // x = 6 and y = 7, again by the class description of object 20.
    s.Byte(1).Int32(22).Int32(20).Byte(8).Byte(8).Int32(6).Byte(8).Byte(8).Int32(7);
    // A short run of two nulls fills the array: 299 + 1 nulls, a string, a Point and 2 nulls make
    // 304.
    s.Byte(13).Byte(2);
    s.Byte(15).Int32(50).Int32(3).Byte(8).Int32(10).Int32(20).Int32(30);
    s.Byte(17).Int32(60).Int32(2).Byte(6).Int32(61).String("a").Byte(10);
    // A 2 x 3 rectangular array of Int16 written after the object that refers to it.
    s.Byte(7).Int32(30).Byte(2).Int32(2).Int32(2).Int32(3).Byte(0).Byte(7);
    // Six values for 2 x 3 elements, each with its low byte first.
    for (std::int16_t v = 1; v <= 6; ++v) {
        s.Byte(static_cast<std::uint8_t>(v)).Byte(0);
    }
    s.Byte(11);
    return s.bytes;
}

TEST(NrbfReader, ReadsEveryRecordKindInAnyOrder) {
    const auto bytes = EveryRecordKind();
    const NrbfDocument doc = Read(bytes);
    const NrbfObject& root = doc.Root();
    EXPECT_EQ(doc.ClassName(root), "Root");
    // The last argument of Member is the position of the field in the class, counted from 0.
    EXPECT_EQ(doc.Int32(doc.Member(root, "count", 0), "count"), -7);
    EXPECT_EQ(doc.String(doc.Member(root, "name", 1), "name"), "caf\xC3\xA9");

    const NrbfObject* grid = doc.Find(30);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->kind, NrbfObject::Kind::PrimitiveArray);
    EXPECT_EQ(grid->elementType, PrimitiveType::Int16);
    // The two dimensions are flattened into one length, 2 * 3.
    EXPECT_EQ(grid->length, 6u);

    const NrbfObject& second = doc.ClassObject(doc.Member(root, "point", 3), "Point", "point");
    EXPECT_EQ(second.id, 21);
    EXPECT_EQ(doc.Int32(doc.Member(second, "x", 0), "x"), 5);
    EXPECT_EQ(doc.Member(second, "y", 1).kind, NrbfValue::Kind::Null);
    // No member refers to the first Point, so it can be reached by its id only.
    const NrbfObject* first = doc.Find(20);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(AsDouble(doc.Member(*first, "x", 0)), 0.5);

    const auto things = doc.ObjectArray(doc.Member(root, "things", 4), "things");
    ASSERT_EQ(things.size(), 304u);
    for (std::size_t i = 0; i < 300; ++i) {
        ASSERT_EQ(things[i].kind, NrbfValue::Kind::Null) << i;
    }
    EXPECT_EQ(doc.String(things[300], "things[300]"), "caf\xC3\xA9");
    const NrbfObject& third = doc.ClassObject(things[301], "Point", "things[301]");
    EXPECT_EQ(doc.Int32(doc.Member(third, "y", 1), "y"), 7);
    EXPECT_EQ(things[302].kind, NrbfValue::Kind::Null);
    EXPECT_EQ(things[303].kind, NrbfValue::Kind::Null);

    const auto numbers = doc.Int32Array(doc.Member(root, "numbers", 5), "numbers");
    // The elements come as raw bytes, three times four. The third one starts at byte 8 and is
    // copied out, since the address may not be aligned for an integer.
    ASSERT_EQ(numbers.size(), 12u);
    std::int32_t last;
    std::memcpy(&last, numbers.data() + 8, 4);
    EXPECT_EQ(last, 30);
    const auto words = doc.ObjectArray(doc.Member(root, "words", 6), "words");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(doc.String(words[0], "words[0]"), "a");
    // A null string is reported as nullopt and not as an empty string.
    EXPECT_EQ(doc.String(words[1], "words[1]"), std::nullopt);
}

TEST(NrbfReader, TypedLookUpsNameWhatTheyExpected) {
    const auto bytes = EveryRecordKind();
    const NrbfDocument doc = Read(bytes);
    const NrbfObject& root = doc.Root();
    // Runs a look-up and returns the error text, or "no error", so that a look-up that wrongly
    // succeeds shows up as a readable difference.
    const auto message = [&](auto&& lookUp) {
        try {
            lookUp();
        } catch (const NrbfError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { doc.Boolean(doc.Member(root, "count", 0), "count"); }), "count is not a Boolean");
    EXPECT_EQ(message([&] { doc.Member(root, "missing", 0); }), "Root has no member missing");
    EXPECT_EQ(message([&] { doc.String(doc.Member(root, "point", 3), "point"); }), "point is not a string");
    EXPECT_EQ(message([&] { doc.ClassObject(doc.Member(root, "name", 1), "Point", "name"); }),
              "name is not a Point");
    // The member does hold an array of primitives, but of Int16: a different element type is
    // refused and not converted.
    EXPECT_EQ(message([&] { doc.Int32Array(doc.Member(root, "any", 2), "any"); }),
              "any is not an array of Int32");
}

TEST(NrbfReader, EnforcesEveryLimit) {
    const auto bytes = EveryRecordKind();
    struct Case {
        const char* name;
        NrbfLimits limits;
        const char* message;
    };
    // Changes one limit and leaves the others at their defaults, so the expected message can come
    // from that limit alone.
    const auto with = [](auto change) {
        NrbfLimits limits;
        change(limits);
        return limits;
    };
    // Each value is just below or well under what the stream needs: "Point" has 5 bytes against 4,
    // the root 7 members against 6, and two classes are described against 1.
    const Case cases[] = {
        {"strings", with([](NrbfLimits& l) { l.maxStringBytes = 4; }), "is longer than 4"},
        {"members", with([](NrbfLimits& l) { l.maxMembers = 6; }), "member count 7 is more than 6"},
        {"classes", with([](NrbfLimits& l) { l.maxClasses = 1; }), "more than 1 class records"},
        {"objects", with([](NrbfLimits& l) { l.maxObjects = 5; }), "more than 5 objects"},
        {"array length", with([](NrbfLimits& l) { l.maxArrayLength = 100; }),
         "array length 304 is more than 100"},
        {"values", with([](NrbfLimits& l) { l.maxValues = 200; }), "more than 200 member values"},
        {"rank", with([](NrbfLimits& l) { l.maxRank = 1; }), "array rank 2 is more than 1"},
    };
    for (const Case& c : cases) {
        try {
            Read(bytes, c.limits);
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const NrbfError& error) {
            // Looks for a part of the text, so the message may also say where in the stream the
            // error occurred.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(NrbfReader, RefusesDeepNestingAndManyLibraries) {
    StreamBuilder deep;
    deep.Header(1);
    // Each array has one element, and that element is the next array, so 33 of them lie inside
    // each other. The null after the loop fills the innermost one.
    for (int id = 1; id <= 33; ++id) {
        deep.Byte(16).Int32(id).Int32(1);
    }
    deep.Byte(10).Byte(11);
    EXPECT_THROW(Read(deep.bytes), NrbfError);

    StreamBuilder libraries;
    libraries.Header(1);
    // One library more than the limit of 16. The stream is otherwise complete, with a string as
    // its root, so nothing else should stop it.
    for (int id = 1; id <= 17; ++id) {
        libraries.Byte(12).Int32(100 + id).String("Lib");
    }
    libraries.Byte(6).Int32(1).String("root").Byte(11);
    try {
        Read(libraries.bytes);
        ADD_FAILURE() << "read without error";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("more than 16 libraries"), std::string::npos)
            << error.what();
    }
}

TEST(NrbfReader, RefusesClassesItWasNotToldAbout) {
    // In a class record, in member type information and as the element type of an array.
    StreamBuilder classRecord;
    classRecord.Header(1).Byte(4).Int32(1).String("System.Object").Int32(0).Byte(11);
    StreamBuilder memberType;
    // The member's value is null, so no object of the unknown class exists. Its name in the type
    // information is already enough for a refusal.
    memberType.Header(1)
        .Byte(4)
        .Int32(1)
        .String("Root")
        .Int32(1)
        .String("m")
        .Byte(3)
        .String("Evil")
        .Byte(10)
        .Byte(11);
    StreamBuilder elementType;
    // The array has length 0: the element type is checked even when there are no elements.
    elementType.Header(1).Byte(7).Int32(1).Byte(0).Int32(1).Int32(0).Byte(3).String("Evil").Byte(11);
    for (const auto* stream : {&classRecord, &memberType, &elementType}) {
        EXPECT_THROW(Read(stream->bytes), NrbfError);
    }
}

// Ids close together are looked up in a table, ids far apart in a sorted list: both find every object and
// refuse an id used twice.
TEST(NrbfReader, FindsObjectsWhateverTheirIds) {
    // The first two sets lie close together, the second unsorted and partly negative. The last one
    // reaches both ends of the 32-bit range, so the distance between its ids does not fit in 32
    // bits.
    const std::vector<std::vector<std::int32_t>> idSets{
        {1, 2, 3}, {-13, 1, -15, 7}, {1, 1000000, -2000000000}, {5, 2147483647, -2147483647 - 1}};
    for (const auto& ids : idSets) {
        StreamBuilder s;
        // The first id is the root array, and the others are the strings in it, so its length is
        // one less than the number of ids.
        s.Header(ids[0]).Byte(16).Int32(ids[0]).Int32(static_cast<std::int32_t>(ids.size() - 1));
        for (std::size_t i = 1; i < ids.size(); ++i) {
            s.Byte(6).Int32(ids[i]).String("s");
        }
        s.Byte(11);
        const NrbfDocument doc = Read(s.bytes);
        for (const std::int32_t id : ids) {
            ASSERT_NE(doc.Find(id), nullptr) << id;
            EXPECT_EQ(doc.Find(id)->id, id);
        }
        // Picks an id that is not in the stream. For 1, 2, 3 the next number is taken, so 999 is
        // used; for 5 it is 6.
        EXPECT_EQ(doc.Find(ids[0] + 1 == ids[1] ? 999 : ids[0] + 1), nullptr);

        StreamBuilder twice;
        // One element longer than before to make room for the extra string, so the repeated id is
        // the stream's only error.
        twice.Header(ids[0]).Byte(16).Int32(ids[0]).Int32(static_cast<std::int32_t>(ids.size()));
        for (std::size_t i = 1; i < ids.size(); ++i) {
            twice.Byte(6).Int32(ids[i]).String("s");
        }
        twice.Byte(6).Int32(ids.back()).String("again").Byte(11);
        EXPECT_THROW(Read(twice.bytes), NrbfError) << ids.back();
    }
}

TEST(NrbfWriter, DescribesAClassOnceAndPacksNullRuns) {
    static constexpr std::array kMembers{NrbfMemberLayout{"v", BinaryType::Primitive, PrimitiveType::Int32}};
    static constexpr NrbfClassLayout kPoint{"Point", kMembers};
    std::vector<std::uint8_t> bytes;
    NrbfWriter writer(bytes);
    writer.WriteHeader(1);
    // The nulls and the two objects make 503 elements, and exactly that many must follow.
    writer.WriteObjectArray(1, 1 + 200 + 300 + 2);
    writer.WriteNulls(1);
    writer.WriteNulls(200);
    writer.WriteNulls(300);
    writer.WriteClass(2, kPoint, 0);
    writer.WriteInt32(5);
    // Remembers where the second object begins, to look at its record type below.
    const std::size_t second = bytes.size();
    writer.WriteClass(3, kPoint, 0);
    writer.WriteInt32(6);
    writer.WriteMessageEnd();

    // The layout was described with object 2, so object 3 refers back to it by id.
    EXPECT_EQ(bytes[second], static_cast<std::uint8_t>(RecordType::ClassWithId));
    const NrbfDocument doc = Read(bytes);
    const auto elements = doc.Values(doc.Root());
    ASSERT_EQ(elements.size(), 503u);
    EXPECT_EQ(std::count_if(elements.begin(), elements.end(),
                            [](const NrbfValue& v) { return v.kind == NrbfValue::Kind::Null; }),
              501);
    // The two objects come after 501 nulls, at 501 and 502.
    EXPECT_EQ(doc.Int32(doc.Member(doc.ClassObject(elements[502], "Point", "last"), "v", 0), "v"), 6);
    // After the header (17 bytes) and the array record (9): one null, a short run, a long run.
    EXPECT_EQ(bytes[26], static_cast<std::uint8_t>(RecordType::ObjectNull));
    // A single null takes one byte, so this run starts at 27 with its count in the one byte at 28.
    // A run of 300 does not fit in a byte and needs the longer record at 29.
    EXPECT_EQ(bytes[27], static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
    EXPECT_EQ(bytes[28], 200);
    EXPECT_EQ(bytes[29], static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
}

}  // namespace
}  // namespace engine
