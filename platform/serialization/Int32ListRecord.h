#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfClassLayout.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/NrbfWriter.h"

namespace engine {

// A .NET List<int> as the binary formatters lay it out: its backing array `_items`, whose length is the
// capacity, the count `_size` and the change counter `_version`.
class Int32ListRecord {
public:
    static const NrbfClassLayout& Layout();

    // The list object only: the caller writes its backing array `itemsId`, which lists may share.
    static void Write(NrbfWriter& writer, std::int32_t listId, std::int32_t itemsId, std::size_t count);
    // The entries in use of the list that `value` refers to.
    static std::vector<std::int32_t> Read(const NrbfDocument& document, const NrbfValue& value,
                                          std::string_view what);
};

}  // namespace engine
