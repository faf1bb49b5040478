#pragma once

#include <cstdint>

#include "platform/serialization/NrbfAcceptedClasses.h"
#include "platform/serialization/NrbfDocumentBuilder.h"
#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfLibraries.h"
#include "platform/serialization/NrbfLimits.h"
#include "platform/serialization/NrbfTypeInfoReader.h"

namespace engine {

// The records that write a class instance: one that describes its class (name, member names, member
// types, library) and one that reuses a class described before. Each adds the object and leaves its member
// values to come.
class NrbfClassRecords {
public:
    NrbfClassRecords(NrbfInput& in, const NrbfLimits& limits, NrbfDocumentBuilder& builder,
                     const NrbfAcceptedClasses& accepted, NrbfLibraries& libraries,
                     NrbfTypeInfoReader& typeInfo)
        : _in(in),
          _limits(limits),
          _builder(builder),
          _accepted(accepted),
          _libraries(libraries),
          _typeInfo(typeInfo) {}

    // One of the four records with members, after its record type; the object's id.
    std::int32_t ReadWithMembers(RecordType type);
    // A ClassWithId record, after its record type; the object's id.
    std::int32_t ReadWithId();

private:
    NrbfInput& _in;
    const NrbfLimits& _limits;
    NrbfDocumentBuilder& _builder;
    const NrbfAcceptedClasses& _accepted;
    NrbfLibraries& _libraries;
    NrbfTypeInfoReader& _typeInfo;
};

}  // namespace engine
