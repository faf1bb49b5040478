/*
 * Damages the bytes of one well-formed save and checks that decoding refuses them with an
 * NrbfError that names the fault. BaseRecord is encoded, Patched swaps one byte pattern in the
 * result, and DecodeError turns the outcome into text to compare. The patterns depend on the
 * object ids and values of that record, so a change to BaseRecord or to the order in which the
 * encoder writes can make them miss. Two further tests cut the file at each length and overwrite
 * each byte in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/core/GameDataSerializer.h"
#include "platform/serialization/NrbfError.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Object ids as the writer gives them for this record: root 1, library 2, name 3, version 4,
// dictionary 5, lists 6 to 8, comparer 9, pairs 10, first pair 11 and its key 12, second pair 13 and its
// key 14, the one-entry list's array 15, the shared empty array 16.
GameData BaseRecord() {
    // The player name keeps its default, "Player 1", which many patterns search for. Two upgrades
    // allow a repeated key, and the single list entry gives one array with an item in it while the
    // other lists stay empty.
    GameData record;
    record.money = 120;
    record.version = "1.0.0";
    record.level = 41;
    record.UpgradeData = {{"Speed", 2}, {"Spice", 1}};
    record.levelStartEventLevels = {3};
    return record;
}

Bytes Encoded() {
    return GameDataSerializer::Encode(BaseRecord());
}

// Returns a newly encoded save with the first match of `from` replaced by `to`. The two may differ
// in length, which shifts all later bytes. A pattern that is not found fails the test and gives
// the bytes back unchanged, so a stale pattern cannot pass unnoticed.
Bytes Patched(std::string_view from, std::string_view to) {
    Bytes bytes = Encoded();
    // Only the first match counts, so a pattern carries enough neighbouring bytes to hit the
    // intended place. The comparison casts each char because bytes from 0x80 up would be negative
    // where char is signed.
    const auto at =
        std::search(bytes.begin(), bytes.end(), from.begin(), from.end(),
                    [](std::uint8_t byte, char c) { return byte == static_cast<std::uint8_t>(c); });
    if (at == bytes.end()) {
        ADD_FAILURE() << "pattern not in the file";
        return bytes;
    }
    // Kept as a number because erasing invalidates the iterator that the insertion would need.
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + offset, to.begin(), to.end());
    return bytes;
}

// Catches NrbfError alone, so an exception of another type escapes and fails the test. The text
// for a successful read contains none of the expected reasons, so wrongly accepted bytes fail the
// comparison too.
std::string DecodeError(const Bytes& bytes) {
    try {
        GameDataSerializer::Decode(bytes);
    } catch (const engine::NrbfError& error) {
        return error.what();
    }
    return "read without error";
}

using namespace std::string_view_literals;

TEST(DamagedSaveFile, EachFaultIsRefusedWithItsReason) {
    // The extra byte goes after a complete message, so everything before it still reads correctly.
    Bytes withTrailingByte = Encoded();
    withTrailingByte.push_back(0);
    const std::string json = R"({"money": 120})";
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // Patterns need the sv suffix: many contain zero bytes, at which a plain C string would end.
    // Numbers in the reasons follow from the patched bytes. String lengths hold seven bits per
    // byte, lowest first, so FF FF 03 is 127 + 127 * 128 + 3 * 16384 = 65535. Counts and ids are
    // four bytes, lowest first, so 00 00 10 00 is 1048576 and 63 00 00 00 is 99.
    const Case cases[] = {
        {"empty file", {}, "cut short while reading header"},
        {"another format", Bytes(json.begin(), json.end()), "not an MS-NRBF stream"},
        {"root id 0", Patched("\x00\x01\x00\x00\x00\xFF"sv, "\x00\x00\x00\x00\x00\xFF"sv), "root id is 0"},
        {"format version 1.1",
         Patched("\x01\x00\x00\x00\x00\x00\x00\x00\x0C"sv, "\x01\x00\x00\x00\x01\x00\x00\x00\x0C"sv),
         "format version 1.1"},
        {"string longer than the file", Patched("\x08Player 1"sv, "\xFF\xFF\x03Player 1"sv),
         "claims 65535 bytes but only"},
        {"string longer than any save holds", Patched("\x08Player 1"sv, "\xFF\xFF\xFF\xFF\x07Player 1"sv),
         "is longer than 65536"},
        {"seven-bit length of six bytes", Patched("\x08Player 1"sv, "\x88\x80\x80\x80\x80\x00Player 1"sv),
         "has too many bytes"},
        {"fifth length byte above 7", Patched("\x08Player 1"sv, "\x88\x80\x80\x80\x08Player 1"sv),
         "has too many bytes"},
        {"string not UTF-8", Patched("Player 1"sv, "Player \xC3"sv), "string is not valid UTF-8"},
        {"encoded surrogate", Patched("Player 1"sv, "Playe\xED\xA0\x80"sv), "string is not valid UTF-8"},
        {"overlong encoding", Patched("Player 1"sv, "Player\xC0\xAF"sv), "string is not valid UTF-8"},
        {"root of another class", Patched("\x08GameData"sv, "\x08GameDate"sv),
         "\"GameDate\" does not belong"},
        {"root is a dictionary", Patched("\x00\x01\x00\x00\x00\xFF"sv, "\x00\x05\x00\x00\x00\xFF"sv),
         "root object is \"System.Collections.Generic.Dictionary"},
        {"root is a string", Patched("\x00\x01\x00\x00\x00\xFF"sv, "\x00\x03\x00\x00\x00\xFF"sv),
         "root object is not a class object"},
        {"member type names a foreign class", Patched("Generic.Dictionary`2"sv, "Generic.SortedList`2"sv),
         "does not belong in this file"},
        {"id used twice", Patched("\x06\x04\x00\x00\x00\x05"sv, "\x06\x03\x00\x00\x00\x05"sv),
         "object id 3 is used twice"},
        {"reference never resolves", Patched("\x09\x05\x00\x00\x00"sv, "\x09\x63\x00\x00\x00"sv),
         "object 99 is referred to but never written"},
        {"reference to id 0", Patched("\x09\x05\x00\x00\x00"sv, "\x09\x00\x00\x00\x00"sv),
         "reference to object 0"},
        {"object id 0", Patched("\x06\x04\x00\x00\x00\x05"sv, "\x06\x00\x00\x00\x00\x05"sv), "object id 0"},
        {"class id names no class",
         Patched("\x01\x07\x00\x00\x00\x06\x00\x00\x00"sv, "\x01\x07\x00\x00\x00\x63\x00\x00\x00"sv),
         "object 99 described no class before"},
        {"library never declared", Patched("\x0C\x02\x00\x00\x00"sv, "\x0C\x07\x00\x00\x00"sv),
         "library 2 is never declared"},
        {"member count beyond the bound",
         Patched("\x10\x00\x00\x00\x09highScore"sv, "\xFF\xFF\x00\x00\x09highScore"sv),
         "member count 65535 is more than 256"},
        {"negative member count",
         Patched("\x10\x00\x00\x00\x09highScore"sv, "\xFF\xFF\xFF\xFF\x09highScore"sv),
         "member count -1 is negative"},
        {"array longer than the file",
         Patched("\x0F\x10\x00\x00\x00\x00\x00\x00\x00"sv, "\x0F\x10\x00\x00\x00\x00\x00\x10\x00"sv),
         "array of 1048576 elements is longer than the"},
        {"negative array length",
         Patched("\x0F\x10\x00\x00\x00\x00\x00\x00\x00"sv, "\x0F\x10\x00\x00\x00\xFF\xFF\xFF\xFF"sv),
         "array length -1 is negative"},
        {"array element count overflows",
         Patched("\x07\x0A\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00"sv,
                 "\x07\x0A\x00\x00\x00\x02\x02\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00"sv),
         "array of more than 4194304 elements"},
        {"unknown array kind", Patched("\x07\x0A\x00\x00\x00\x00"sv, "\x07\x0A\x00\x00\x00\x09"sv),
         "array kind 9 is unknown"},
        {"unknown record type", Patched("\x04\x09\x00\x00\x00"sv, "\x42\x09\x00\x00\x00"sv),
         "record type 66 cannot stand here"},
        {"null run among class members", Patched("\x06\x03\x00\x00\x00\x08Player 1"sv, "\x0D\x02"sv),
         "a run of nulls stands among class members"},
        {"message ends inside an object", Patched("\x06\x03\x00\x00\x00\x08Player 1"sv, "\x0B"sv),
         "the message ends inside an object"},
        {"boolean neither 0 nor 1",
         Patched("\x09\x05\x00\x00\x00\x00\x09\x06"sv, "\x09\x05\x00\x00\x00\x02\x09\x06"sv),
         "boolean byte 2 is neither 0 nor 1"},
        {"bytes after the message end", withTrailingByte, "1 bytes follow the message end"},
        {"member renamed", Patched("\x05money\x0AplayerName"sv, "\x05money\x0AplayerNamf"sv),
         "GameData has no member playerName"},
        {"repeated key", Patched("\x05Spice"sv, "\x05Speed"sv), "UpgradeData: key \"Speed\" is there twice"},
        {"null key", Patched("\x06\x0C\x00\x00\x00\x05Speed"sv, "\x0A"sv), "UpgradeData: a key is null"},
        {"negative hash size",
         Patched("\x09\x09\x00\x00\x00\x03\x00\x00\x00"sv, "\x09\x09\x00\x00\x00\xFF\xFF\xFF\xFF"sv),
         "UpgradeData: HashSize -1 is negative"},
        {"list count beyond its items",
         Patched("\x09\x0F\x00\x00\x00\x01\x00\x00\x00"sv, "\x09\x0F\x00\x00\x00\x05\x00\x00\x00"sv),
         "levelStartEventLevels: _size 5 does not fit its 1 items"},
        {"list items of another type",
         Patched("\x0F\x0F\x00\x00\x00\x01\x00\x00\x00\x08"sv, "\x0F\x0F\x00\x00\x00\x01\x00\x00\x00\x0B"sv),
         "levelStartEventLevels: _items is not an array of Int32"},
    };
    for (const Case& c : cases) {
        const std::string error = DecodeError(c.bytes);
        // The reason needs to be only a part of the message, which leaves the rest of its wording
        // free.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(DamagedSaveFile, EveryCutIsRefused) {
    const Bytes bytes = Encoded();
    // Starts with the empty file and stops one byte short of the whole, since the full length is
    // the undamaged save and must decode.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(GameDataSerializer::Decode(cut), engine::NrbfError) << "cut at " << length;
    }
}

// A bad byte anywhere is either refused or read as some record: never a crash, never another exception.
TEST(DamagedSaveFile, AnyByteOverwrittenIsSafe) {
    const Bytes bytes = Encoded();
    // 0x7F and 0x80 lie on either side of the high bit, which in a string length says that another
    // byte follows.
    for (const std::uint8_t bad : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            Bytes damaged = bytes;
            damaged[at] = bad;
            try {
                // The result is dropped and nothing is asserted, since some overwrites leave a
                // readable record, for instance when the byte already had that value. Only an
                // exception of another type or a crash can fail here.
                GameDataSerializer::Decode(damaged);
            } catch (const engine::NrbfError&) {
            }
        }
    }
}

}  // namespace
}  // namespace game
