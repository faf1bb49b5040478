#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/NrbfAcceptedClasses.h"
#include "platform/serialization/NrbfArrayRecords.h"
#include "platform/serialization/NrbfClassRecords.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/NrbfDocumentBuilder.h"
#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfLibraries.h"
#include "platform/serialization/NrbfLimits.h"
#include "platform/serialization/NrbfPendingObjects.h"
#include "platform/serialization/NrbfTypeInfoReader.h"

namespace engine {

// One Read: the walk through the stream record by record, from the header to the message end. Values
// of the innermost pending object are read as they come; a value that opens an object of its own makes
// that one the innermost, so nesting needs no recursion.
class NrbfParser {
public:
    NrbfParser(std::span<const std::uint8_t> bytes, std::span<const DotNetType> accepted,
               const NrbfLimits& limits)
        : _in(bytes),
          _limits(limits),
          _accepted(accepted),
          _builder(_in, limits, _pending),
          _typeInfo(_in, limits.maxStringBytes, _accepted, _libraries),
          _classRecords(_in, limits, _builder, _accepted, _libraries, _typeInfo),
          _arrayRecords(_in, limits, _builder, _typeInfo) {}

    NrbfDocument Run();

private:
    // The root object's id.
    std::int32_t ReadHeader();
    // Reads values of the innermost object until it is complete or one of them opens an object of its own.
    void ReadValues();
    // Reads a value that is a record; true when it opened an object with values of its own.
    bool ReadValueRecord(NrbfPendingObject& object);
    // A record that writes an object, after its record type; the object's id.
    std::int32_t ReadObjectRecord(RecordType type, std::size_t start);
    std::int32_t ReadString();

    NrbfInput _in;
    const NrbfLimits& _limits;
    NrbfAcceptedClasses _accepted;
    NrbfLibraries _libraries;
    NrbfPendingObjects _pending;
    NrbfDocumentBuilder _builder;
    NrbfTypeInfoReader _typeInfo;
    NrbfClassRecords _classRecords;
    NrbfArrayRecords _arrayRecords;
};

}  // namespace engine
