#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/NrbfWriter.h"

namespace engine {

using StringInt32Map = std::map<std::string, std::int32_t, std::less<>>;

// A .NET Dictionary<string, int> as its own serialisation hook writes it: "Version", "Comparer",
// "HashSize" and, once it has a hash table, "KeyValuePairs" (an array of key/value pair objects).
class StringInt32DictionaryRecord {
public:
    // The dictionary, then its comparer and its pairs, with ids taken from `nextId` onwards.
    static void Write(NrbfWriter& writer, std::int32_t dictionaryId, const StringInt32Map& entries,
                      std::int32_t& nextId);
    // The entries of the dictionary that `value` refers to; a null or repeated key is an error.
    static StringInt32Map Read(const NrbfDocument& document, const NrbfValue& value, std::string_view what);
};

}  // namespace engine
