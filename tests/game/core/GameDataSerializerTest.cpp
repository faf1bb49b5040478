/*
 * Checks the encoded form of a game record from two sides. The first tests compare a decode of the
 * encoder's output with the original and look at the raw first and last bytes. The WrittenGraph
 * tests instead parse the output with the general NRBF reader and walk the object graph, so an
 * error that encoder and decoder share would still show. Some of them also count byte patterns in
 * the raw output, to prove that something was written once and referred to afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/core/GameDataSerializer.h"
#include "game/core/SampleRecords.h"
#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/NrbfReader.h"

namespace game {
namespace {

using engine::NrbfDocument;
using engine::NrbfObject;
using engine::NrbfValue;
namespace dotnet = engine::dotnet;

// The record's own class and the types nested in its lists and its dictionary; Load gives this set
// to the reader.
constexpr std::array kClasses{
    engine::DotNetType{"GameData", "GameData"},
    dotnet::kInt32List,
    dotnet::kStringInt32Dictionary,
    dotnet::kStringComparer,
    dotnet::kStringInt32Pair,
    dotnet::kStringInt32PairArray,
};

// Counts overlapping matches too, because the search resumes one byte after the start of the last
// match. The return on reaching the end comes before the loop's increment, so the iterator never
// moves past the end.
std::size_t Occurrences(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    std::size_t count = 0;
    for (auto at = bytes.begin();; ++at) {
        at = std::search(at, bytes.end(), text.begin(), text.end());
        if (at == bytes.end()) {
            return count;
        }
        ++count;
    }
}

TEST(GameDataSerializer, ReadsBackEveryFieldItWrote) {
    for (const auto& [name, record] : SampleRecords()) {
        EXPECT_EQ(GameDataSerializer::Decode(GameDataSerializer::Encode(record)), record) << name;
    }
}

TEST(GameDataSerializer, StartsWithTheHeaderAndTheLibrary) {
    const auto bytes = GameDataSerializer::Encode(GameData{});
    const std::vector<std::uint8_t> header{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0,
                                           0, 0, 0, 0, 0, 0,    12,   2,    0,    0, 0};
    // Guards the comparison below, which would read past the end of a shorter output.
    ASSERT_GT(bytes.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    EXPECT_EQ(bytes.back(), 11) << "message end";
}

// The object graph as a reader of the format sees it.
class WrittenGraph : public ::testing::Test {
protected:
    // The returned reference points into _document, so a second Load in the same test would
    // invalidate it. Call this before Dictionary, which reads the document stored here.
    const NrbfObject& Load(const GameData& record) {
        _bytes = GameDataSerializer::Encode(record);
        _document = engine::NrbfReader(kClasses).Read(_bytes);
        return _document.Root();
    }
    const NrbfObject& Dictionary() {
        // The number passed to Member is the zero-based position that goes with the name, so these
        // tests also pin down the member order.
        return _document.ClassObject(_document.Member(_document.Root(), "UpgradeData", 11),
                                     dotnet::kStringInt32Dictionary.canonical, "UpgradeData");
    }
    std::vector<std::string_view> MemberNames(const NrbfObject& object) {
        std::vector<std::string_view> names;
        for (const auto& member : _document.Members(object)) {
            names.push_back(member.name);
        }
        return names;
    }

    std::vector<std::uint8_t> _bytes;
    NrbfDocument _document;
};

TEST_F(WrittenGraph, EmptyDictionaryHasNoHashTableAndNoPairs) {
    Load(GameData{});
    const NrbfObject& dictionary = Dictionary();
    // With no entries the KeyValuePairs member is left out altogether, not written as null or as
    // an empty array.
    EXPECT_EQ(MemberNames(dictionary), (std::vector<std::string_view>{"Version", "Comparer", "HashSize"}));
    EXPECT_EQ(_document.Int32(_document.Member(dictionary, "HashSize", 2), "HashSize"), 0);
    _document.ClassObject(_document.Member(dictionary, "Comparer", 1), dotnet::kStringComparer.canonical,
                          "Comparer");
}

TEST_F(WrittenGraph, DictionaryWithATierZeroEntryHasItsPairs) {
    GameData record;
    // The value is 0 on purpose: an entry counts by its presence, so it must still be written with
    // its pair and not be taken for an empty dictionary.
    record.UpgradeData["Income"] = 0;
    Load(record);
    const NrbfObject& dictionary = Dictionary();
    EXPECT_EQ(MemberNames(dictionary),
              (std::vector<std::string_view>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    EXPECT_GE(_document.Int32(_document.Member(dictionary, "HashSize", 2), "HashSize"), 1);
    const auto pairs =
        _document.ObjectArray(_document.Member(dictionary, "KeyValuePairs", 3), "KeyValuePairs");
    ASSERT_EQ(pairs.size(), 1u);
    const NrbfObject& pair = _document.ClassObject(pairs[0], dotnet::kStringInt32Pair.canonical, "pair");
    EXPECT_EQ(_document.String(_document.Member(pair, "key", 0), "key"), "Income");
    EXPECT_EQ(_document.Int32(_document.Member(pair, "value", 1), "value"), 0);
}

TEST_F(WrittenGraph, MissingVersionIsANullRecord) {
    const NrbfObject& root = Load(GameData{});
    EXPECT_EQ(_document.Member(root, "version", 5).kind, NrbfValue::Kind::Null);
    EXPECT_EQ(_document.String(_document.Member(root, "playerName", 3), "playerName"), "Player 1");
}

TEST_F(WrittenGraph, EmptyListsShareOneBackingArrayWrittenOnce) {
    const NrbfObject& root = Load(GameData{});
    std::vector<std::int32_t> itemIds;
    for (const auto& [name, index] : {std::pair{"levelStartEventLevels", 13},
                                      {"levelEndEventLevels", 14},
                                      {"levelFailEventLevels", 15}}) {
        const NrbfObject& list =
            _document.ClassObject(_document.Member(root, name, index), dotnet::kInt32List.canonical, name);
        // The id of the array that the list refers to; equal ids mean the same array object.
        itemIds.push_back(_document.Member(list, "_items", 0).id);
    }
    EXPECT_EQ(itemIds[0], itemIds[1]);
    EXPECT_EQ(itemIds[1], itemIds[2]);
    // This counts the byte 0x0F anywhere in the output, so it relies on the default record having
    // no id, length or number that contains that byte. A new field or default value could change
    // the count without a second array.
    EXPECT_EQ(Occurrences(_bytes, std::string_view("\x0F", 1)), 1u) << "one single-primitive-array record";
}

TEST_F(WrittenGraph, ClassIsDescribedByItsFirstObjectOnly) {
    GameData record;
    record.levelEndEventLevels = {4};
    record.UpgradeData = {{"Income", 1}, {"Speed", 2}};
    Load(record);
    // Named once per GameData member and once by the first list's own record.
    EXPECT_EQ(Occurrences(_bytes, dotnet::kInt32List.name), 4u);
    // Inside the array type of the dictionary's member, as the element type of that array, and by the first
    // pair.
    EXPECT_EQ(Occurrences(_bytes, dotnet::kStringInt32Pair.name), 3u);
    // The leading byte is the length of the name, 5 for _size and 3 for key, so only a complete
    // member name matches. One match, although three lists and two pairs are written, shows that
    // later objects reuse the first description.
    EXPECT_EQ(Occurrences(_bytes, std::string_view("\x05_size")), 1u);
    EXPECT_EQ(Occurrences(_bytes, std::string_view("\x03key")), 1u);
}

}  // namespace
}  // namespace game
