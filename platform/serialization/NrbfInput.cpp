/*
 * Holds the less travelled half of the stream cursor: the error paths and the full decoding of
 * string lengths, while the short reads are inline in the header. The failure helpers end in
 * FailAt, which puts a byte offset before the message. Callers note the offset before they read,
 * so that an error points at the start of the bad item.
 */
#include "platform/serialization/NrbfInput.h"

#include <cstring>

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/Utf8.h"

namespace engine {

void NrbfInput::FailAt(std::size_t offset, const std::string& message) const {
    throw NrbfError("at byte " + std::to_string(offset) + ": " + message);
}

void NrbfInput::Fail(const std::string& message) const {
    FailAt(_offset, message);
}

void NrbfInput::FailShort(const char* what) const {
    Fail(std::string("cut short while reading ") + what);
}

std::string_view NrbfInput::ReadString(const char* what, std::size_t maxBytes) {
    const std::size_t start = _offset;
    const std::string_view text = ReadStringBytes(what, maxBytes);
    RequireUtf8(text, start, what);
    return text;
}

void NrbfInput::RequireUtf8(std::string_view text, std::size_t offset, const char* what) const {
    if (!IsValidUtf8(text)) {
        FailAt(offset, std::string(what) + " is not valid UTF-8");
    }
}

// Takes what the inline fast path leaves: longer prefixes, the last byte of a stream and lengths
// that do not fit. The fast path has not moved the cursor, so decoding starts afresh at the
// prefix. Each byte adds seven bits, lowest first: 0x80 0x80 0x04 gives 4 << 14 = 65536.
std::string_view NrbfInput::ReadStringBytesSlowly(const char* what, std::size_t maxBytes) {
    const std::size_t start = _offset;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = ReadByte(what);
        if (shift == 28) {
            // The fifth byte carries bits 28..30 only: 2^31 - 1 is the largest length.
            if (byte > 0x07) {
                FailAt(start, std::string("length of ") + what + " has too many bytes");
            }
            length |= std::uint32_t{byte} << shift;
            break;
        }
        length |= std::uint32_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    if (length > maxBytes) {
        FailAt(start, std::string(what) + " of " + std::to_string(length) + " bytes is longer than " +
                          std::to_string(maxBytes));
    }
    if (length > Remaining()) {
        FailAt(start, std::string(what) + " claims " + std::to_string(length) + " bytes but only " +
                          std::to_string(Remaining()) + " remain");
    }
    const std::string_view text(_data + _offset, length);
    _offset += length;
    return text;
}

// ReadCount has already moved past the count, so it is read again from `start` for the message.
// The tests follow ReadCount's order; what passes the first two must have failed against the
// remaining bytes.
void NrbfInput::FailCount(std::size_t start, const char* what, std::size_t max) const {
    std::int32_t count;
    std::memcpy(&count, _data + start, 4);
    const std::string claim = std::string(what) + " " + std::to_string(count);
    if (count < 0) {
        FailAt(start, claim + " is negative");
    }
    if (static_cast<std::size_t>(count) > max) {
        FailAt(start, claim + " is more than " + std::to_string(max));
    }
    FailAt(start, claim + " is more than the " + std::to_string(Remaining()) + " remaining bytes can hold");
}

}  // namespace engine
