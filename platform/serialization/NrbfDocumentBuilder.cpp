/*
 * Grows the document's tables while records are read, then resolves ids to table indexes in one
 * pass at the end. Object and value counts are checked against the limits before the tables grow.
 */
#include "platform/serialization/NrbfDocumentBuilder.h"

#include <string>
#include <utility>

#include "platform/serialization/NrbfError.h"

namespace engine {

NrbfDocumentBuilder::NrbfDocumentBuilder(NrbfInput& in, const NrbfLimits& limits, NrbfPendingObjects& pending)
    : _in(in), _limits(limits), _pending(pending) {
    // Room for a save file's tables, each kept under a kilobyte, where the allocator is quickest.
    _document._objects.reserve(16);
    _document._values.reserve(40);
    _document._members.reserve(40);
    _document._classes.reserve(8);
}

// The limit is tested here, before the caller adds the object, so a failure points at the id.
std::int32_t NrbfDocumentBuilder::ReadObjectId(const char* what) {
    const std::size_t offset = _in.Offset();
    const std::int32_t id = _in.ReadInt32(what);
    if (id == 0) {
        _in.FailAt(offset, "object id 0");
    }
    if (_document._objects.size() == _limits.maxObjects) {
        _in.FailAt(offset, "more than " + std::to_string(_limits.maxObjects) + " objects");
    }
    return id;
}

void NrbfDocumentBuilder::AddNullValues(std::size_t count, bool isArray, std::uint32_t firstMember) {
    auto& values = _document._values;
    // Subtracting cannot wrap, since values never exceed the limit. With a limit of 100 and 98 in
    // use, a count of 2 passes and 3 fails.
    if (count > _limits.maxValues - values.size()) {
        _in.Fail("more than " + std::to_string(_limits.maxValues) + " member values and elements");
    }
    NrbfObject& object = _document._objects.back();
    object.firstMember = firstMember;
    object.firstValue = static_cast<std::uint32_t>(values.size());
    object.valueCount = static_cast<std::uint32_t>(count);
    values.resize(values.size() + count);
    // An object without values has nothing to wait for and is never opened. With 10 values present
    // and a count of 3, the range opened runs from 10 up to 13.
    if (count != 0) {
        _pending.Open({object.firstValue, object.firstValue + object.valueCount, object.firstValue,
                       firstMember, isArray},
                      _in);
    }
}

// References may point forward to objects written later, so linking waits until all objects are
// indexed. The document is moved out, which leaves the builder spent.
NrbfDocument NrbfDocumentBuilder::Finish(std::int32_t rootId) {
    auto& doc = _document;
    doc._index.Build(doc._objects);
    for (NrbfValue& value : doc._values) {
        if (value.kind != NrbfValue::Kind::Reference) {
            continue;
        }
        const std::uint32_t object = doc._index.Find(value.id);
        if (object == NrbfObjectIndex::kNone) {
            throw NrbfError("object " + std::to_string(value.id) + " is referred to but never written");
        }
        value.object = object;
    }
    const std::uint32_t root = doc._index.Find(rootId);
    if (root == NrbfObjectIndex::kNone) {
        throw NrbfError("root object " + std::to_string(rootId) + " is never written");
    }
    doc._root = root;
    return std::move(doc);
}

}  // namespace engine
