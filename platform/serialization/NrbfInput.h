#pragma once

#include <cstddef>
#include <cstdint>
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

    std::uint8_t ReadByte(const char* what);
    std::int32_t ReadInt32(const char* what);
    std::string_view ReadBytes(std::size_t count, const char* what);
    // A length-prefixed string: 7-bit length of one to five bytes, then well-formed UTF-8.
    std::string_view ReadString(const char* what, std::size_t maxBytes);
    // A length the stream claims for something of at least minBytes bytes per element.
    std::size_t ReadCount(const char* what, std::size_t max, std::size_t minBytesEach);

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(std::size_t offset, const std::string& message) const;

private:
    void Require(std::size_t count, const char* what) const;

    const char* _data;
    std::size_t _size;
    std::size_t _offset = 0;
};

}  // namespace engine
