/*
 * Reads the class name beside a type and checks it against the accepted classes, then notes the
 * library it uses.
 */
#include "platform/serialization/NrbfTypeInfoReader.h"

namespace engine {

void NrbfTypeInfoReader::ReadClassInfo(BinaryType type) {
    const std::size_t offset = _in.Offset();
    _accepted.Match(_in.ReadStringBytes("type name", _maxNameBytes), offset, _in);
    // Only this type is followed by a library id; reading one for a system class would swallow the
    // bytes after it.
    if (type == BinaryType::Class) {
        const std::size_t libraryOffset = _in.Offset();
        _libraries.NoteUse(_in.ReadInt32("library id"), libraryOffset);
    }
}

}  // namespace engine
