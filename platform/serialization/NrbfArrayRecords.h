#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/serialization/NrbfDocumentBuilder.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfLimits.h"
#include "platform/serialization/NrbfTypeInfoReader.h"

namespace engine {

// The records that write an array. Primitive elements are read with the record; object and string
// elements are left to come as records of their own.
class NrbfArrayRecords {
public:
    NrbfArrayRecords(NrbfInput& in, const NrbfLimits& limits, NrbfDocumentBuilder& builder,
                     NrbfTypeInfoReader& typeInfo)
        : _in(in), _limits(limits), _builder(builder), _typeInfo(typeInfo) {}

    // Each reads its record after the record type and gives the array's id.
    // An array of any kind and rank, with the type of its elements.
    std::int32_t ReadBinaryArray();
    // A single-dimension array of one primitive type.
    std::int32_t ReadSinglePrimitive();
    // A single-dimension array of objects or of strings.
    std::int32_t ReadSingleObject();

private:
    void ReadPrimitiveElements(NrbfObject& array, std::size_t count);

    NrbfInput& _in;
    const NrbfLimits& _limits;
    NrbfDocumentBuilder& _builder;
    NrbfTypeInfoReader& _typeInfo;
};

}  // namespace engine
