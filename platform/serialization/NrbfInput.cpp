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

void NrbfInput::Require(std::size_t count, const char* what) const {
    if (count > Remaining()) {
        Fail(std::string("cut short while reading ") + what);
    }
}

std::uint8_t NrbfInput::ReadByte(const char* what) {
    Require(1, what);
    return static_cast<std::uint8_t>(_data[_offset++]);
}

std::int32_t NrbfInput::ReadInt32(const char* what) {
    Require(4, what);
    std::int32_t value;
    std::memcpy(&value, _data + _offset, 4);
    _offset += 4;
    return value;
}

std::string_view NrbfInput::ReadBytes(std::size_t count, const char* what) {
    Require(count, what);
    const std::string_view bytes(_data + _offset, count);
    _offset += count;
    return bytes;
}

std::string_view NrbfInput::ReadString(const char* what, std::size_t maxBytes) {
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
    if (!IsValidUtf8(text)) {
        FailAt(start, std::string(what) + " is not valid UTF-8");
    }
    _offset += length;
    return text;
}

std::size_t NrbfInput::ReadCount(const char* what, std::size_t max, std::size_t minBytesEach) {
    const std::size_t start = _offset;
    const std::int32_t count = ReadInt32(what);
    if (count < 0) {
        FailAt(start, std::string(what) + " " + std::to_string(count) + " is negative");
    }
    const auto value = static_cast<std::size_t>(count);
    if (value > max) {
        FailAt(start,
               std::string(what) + " " + std::to_string(count) + " is more than " + std::to_string(max));
    }
    if (minBytesEach != 0 && value > Remaining() / minBytesEach) {
        FailAt(start, std::string(what) + " " + std::to_string(count) + " is more than the " +
                          std::to_string(Remaining()) + " remaining bytes can hold");
    }
    return value;
}

}  // namespace engine
