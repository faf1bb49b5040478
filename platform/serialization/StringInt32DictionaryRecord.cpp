/*
 * Converts a string-to-integer map to and from the object graph of a serialized .NET dictionary:
 * the dictionary, its comparer and an array of key/value pairs. Writing puts the dictionary first
 * and refers forward to the other two, whose ids are therefore taken before their records exist.
 * Reading walks the same graph through the document, checks the class of each object it visits and
 * reports failures as NrbfError. Both directions treat a hash size of 0 as a dictionary without
 * pairs.
 */
#include "platform/serialization/StringInt32DictionaryRecord.h"

#include <array>

#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/NrbfError.h"

namespace engine {
namespace {

// The order is binding: Write emits the values in this sequence, and the positions Read passes to
// Member follow it.
constexpr std::array kEmptyMembers{
    NrbfMemberLayout{"Version", BinaryType::Primitive, PrimitiveType::Int32},
    NrbfMemberLayout{"Comparer", BinaryType::SystemClass, PrimitiveType::None, dotnet::kStringComparer.name},
    NrbfMemberLayout{"HashSize", BinaryType::Primitive, PrimitiveType::Int32},
};
// An empty dictionary has no KeyValuePairs member at all, rather than a null one, hence two
// layouts.
constexpr std::array kFilledMembers{
    kEmptyMembers[0],
    kEmptyMembers[1],
    kEmptyMembers[2],
    NrbfMemberLayout{"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::None,
                     dotnet::kStringInt32PairArray.name},
};
// These layouts live as long as the program, which suits a writer that recognises them by address:
// the first pair carries the description of kPairLayout and later pairs refer to it.
constexpr NrbfClassLayout kEmptyLayout{dotnet::kStringInt32Dictionary.name, kEmptyMembers};
constexpr NrbfClassLayout kFilledLayout{dotnet::kStringInt32Dictionary.name, kFilledMembers};
constexpr NrbfClassLayout kComparerLayout{dotnet::kStringComparer.name, {}};

constexpr std::array kPairMembers{
    NrbfMemberLayout{"key", BinaryType::String},
    NrbfMemberLayout{"value", BinaryType::Primitive, PrimitiveType::Int32},
};
constexpr NrbfClassLayout kPairLayout{dotnet::kStringInt32Pair.name, kPairMembers};
// An array element has no member name, so that field stays empty.
constexpr NrbfMemberLayout kPairElement{
    {}, BinaryType::SystemClass, PrimitiveType::None, dotnet::kStringInt32Pair.name};

// A hash table size as the runtime picks one: a prime no smaller than the entry count (and at least 3).
std::int32_t HashSizeFor(std::size_t count) {
    // Four entries give 5; eight give 11, since 8, 9 and 10 all have divisors. The minimum of 3
    // covers one or two entries.
    std::size_t size = count < 3 ? 3 : count;
    const auto isPrime = [](std::size_t n) {
        for (std::size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    while (!isPrime(size)) {
        ++size;
    }
    return static_cast<std::int32_t>(size);
}

}  // namespace

// On return nextId is the next free id. Starting at 2 with two entries, the comparer gets 2, the
// array 3, the pairs 4 and 6 and their keys 5 and 7, which leaves 8.
void StringInt32DictionaryRecord::Write(NrbfWriter& writer, std::int32_t dictionaryId,
                                        const StringInt32Map& entries, std::int32_t& nextId) {
    const bool filled = !entries.empty();
    const std::int32_t comparerId = nextId++;
    const std::int32_t pairsId = filled ? nextId++ : 0;
    const auto count = static_cast<std::int32_t>(entries.size());

    writer.WriteClass(dictionaryId, filled ? kFilledLayout : kEmptyLayout, 0);
    // A dictionary that has only been added to has changed once per entry.
    writer.WriteInt32(count);
    writer.WriteMemberReference(comparerId);
    writer.WriteInt32(filled ? HashSizeFor(entries.size()) : 0);
    if (filled) {
        writer.WriteMemberReference(pairsId);
    }

    // The comparer has no members, so its record is complete without any values after it.
    writer.WriteClass(comparerId, kComparerLayout, 0);
    if (!filled) {
        return;
    }
    writer.WriteBinaryArray(pairsId, count, kPairElement);
    for (const auto& [key, value] : entries) {
        // The key's string record stands in place of the first member and the bare integer in
        // place of the second, so these three calls must stay together in this order.
        writer.WriteClass(nextId++, kPairLayout, 0);
        writer.WriteObjectString(nextId++, key);
        writer.WriteInt32(value);
    }
}

StringInt32Map StringInt32DictionaryRecord::Read(const NrbfDocument& document, const NrbfValue& value,
                                                 std::string_view what) {
    const NrbfObject& dictionary =
        document.ClassObject(value, dotnet::kStringInt32Dictionary.canonical, what);
    // Errors from here on name only the inner part, so the handler puts the caller's description
    // in front: with "scores", a bad size reads "scores: HashSize -1 is negative". The lookup
    // above is given that description directly and stays outside.
    try {
        // The number itself is dropped, as the map has nowhere to keep it.
        document.Int32(document.Member(dictionary, "Version", 0), "Version");
        // A null comparer is accepted. One that is present must be of the expected class, but
        // nothing in it affects the result.
        const NrbfValue& comparer = document.Member(dictionary, "Comparer", 1);
        if (comparer.kind != NrbfValue::Kind::Null) {
            document.ClassObject(comparer, dotnet::kStringComparer.canonical, "Comparer");
        }
        const std::int32_t hashSize = document.Int32(document.Member(dictionary, "HashSize", 2), "HashSize");
        if (hashSize < 0) {
            throw NrbfError("HashSize " + std::to_string(hashSize) + " is negative");
        }
        StringInt32Map entries;
        // Without a hash table the runtime never looks at the pairs, and neither do we.
        if (hashSize == 0) {
            return entries;
        }
        for (const NrbfValue& element :
             document.ObjectArray(document.Member(dictionary, "KeyValuePairs", 3), "KeyValuePairs")) {
            const NrbfObject& pair =
                document.ClassObject(element, dotnet::kStringInt32Pair.canonical, "a pair");
            const auto key = document.String(document.Member(pair, "key", 0), "a key");
            if (!key) {
                throw NrbfError("a key is null");
            }
            const std::int32_t tier = document.Int32(document.Member(pair, "value", 1), "a value");
            // emplace keeps the existing entry and returns false for a repeated key, so a
            // duplicate ends the read instead of silently losing a value.
            if (!entries.emplace(*key, tier).second) {
                throw NrbfError("key " + QuoteForMessage(*key) + " is there twice");
            }
        }
        return entries;
    } catch (const NrbfError& error) {
        throw NrbfError(std::string(what) + ": " + error.what());
    }
}

}  // namespace engine
