#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfLimits.h"
#include "platform/serialization/NrbfPendingObjects.h"

namespace engine {

// The document of one read as it grows, record by record, inside the reader's limits; at the end it links
// every reference to its object.
class NrbfDocumentBuilder {
public:
    NrbfDocumentBuilder(NrbfInput& in, const NrbfLimits& limits, NrbfPendingObjects& pending);

    // The id an object record starts with: never 0, and no more objects than the limits allow.
    std::int32_t ReadObjectId(const char* what);
    NrbfObject& AddObject(NrbfObject::Kind kind, std::int32_t id) {
        NrbfObject& object = _document._objects.emplace_back();
        object.kind = kind;
        object.id = id;
        return object;
    }
    // Nulls in place of the member values or elements of the object added last. An object with any waits
    // among the pending objects until the stream has written them.
    void AddNullValues(std::size_t count, bool isArray, std::uint32_t firstMember);
    NrbfValue& Value(std::uint32_t index) { return _document._values[index]; }

    std::span<const NrbfClass> Classes() const { return _document._classes; }
    NrbfClass& AddClass() { return _document._classes.emplace_back(); }
    std::uint32_t MemberCount() const { return static_cast<std::uint32_t>(_document._members.size()); }
    NrbfMember& AddMember() { return _document._members.emplace_back(); }
    NrbfMember& Member(std::uint32_t index) { return _document._members[index]; }

    // Once the stream has ended: every reference and the root get their object. Fails for an id used
    // twice and for an object referred to but never written.
    NrbfDocument Finish(std::int32_t rootId);

private:
    NrbfInput& _in;
    const NrbfLimits& _limits;
    NrbfPendingObjects& _pending;
    NrbfDocument _document;
};

}  // namespace engine
