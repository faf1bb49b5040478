#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A bounds-checked little-endian cursor over a stream; every failure is an NrbfError naming the byte offset.
class NrbfInput {
public:
    explicit NrbfInput(std::span<const std::uint8_t> bytes)
        : _data(reinterpret_cast<const char*>(bytes.data())), _size(bytes.size()) {}

    std::size_t Offset() const { return _offset; }
    std::size_t Remaining() const { return _size - _offset; }

    std::uint8_t ReadByte(const char* what) {
        Require(1, what);
        return static_cast<std::uint8_t>(_data[_offset++]);
    }
    std::int32_t ReadInt32(const char* what) {
        Require(4, what);
        std::int32_t value;
        std::memcpy(&value, _data + _offset, 4);
        _offset += 4;
        return value;
    }
    std::string_view ReadBytes(std::size_t count, const char* what) {
        Require(count, what);
        const std::string_view bytes(_data + _offset, count);
        _offset += count;
        return bytes;
    }
    // A length-prefixed string: 7-bit length of one to five bytes, then well-formed UTF-8.
    std::string_view ReadString(const char* what, std::size_t maxBytes);
    // The same without the UTF-8 check, for text the caller checks itself (see RequireUtf8).
    std::string_view ReadStringBytes(const char* what, std::size_t maxBytes) {
        // Names take one length byte and type names two: those lengths are settled here when they fit.
        if (_size - _offset >= 2) {
            const auto first = static_cast<std::uint8_t>(_data[_offset]);
            const auto second = static_cast<std::uint8_t>(_data[_offset + 1]);
            const bool oneByte = first < 0x80;
            if (oneByte || second < 0x80) {
                const std::size_t prefix = oneByte ? 1 : 2;
                const std::size_t length = oneByte ? first : (first & 0x7Fu) | (std::size_t{second} << 7);
                if (length <= maxBytes && length <= _size - _offset - prefix) {
                    const std::string_view text(_data + _offset + prefix, length);
                    _offset += prefix + length;
                    return text;
                }
            }
        }
        return ReadStringBytesSlowly(what, maxBytes);
    }
    // Fails unless `text`, read at `offset`, is well-formed UTF-8.
    void RequireUtf8(std::string_view text, std::size_t offset, const char* what) const;
    // The bytes from `offset` up to the cursor.
    std::string_view Since(std::size_t offset) const { return {_data + offset, _offset - offset}; }
    // A length the stream claims for something of at least minBytes bytes per element.
    std::size_t ReadCount(const char* what, std::size_t max, std::size_t minBytesEach) {
        const std::size_t start = _offset;
        const std::int32_t count = ReadInt32(what);
        const auto value = static_cast<std::size_t>(count);
        if (count < 0 || value > max || (minBytesEach != 0 && value > Remaining() / minBytesEach)) {
            FailCount(start, what, max);
        }
        return value;
    }

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) const;

private:
    void Require(std::size_t count, const char* what) const {
        if (count > Remaining()) {
            FailShort(what);
        }
    }
    [[noreturn]] void FailShort(const char* what) const;
    // The count at `start` broke one of ReadCount's bounds.
    [[noreturn]] void FailCount(std::size_t start, const char* what, std::size_t max) const;
    std::string_view ReadStringBytesSlowly(const char* what, std::size_t maxBytes);

    const char* _data;
    std::size_t _size;
    std::size_t _offset = 0;
};

}  // namespace engine
