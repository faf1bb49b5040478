#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Hand-made MS-NRBF bytes, for streams our writer never produces.
class StreamBuilder {
public:
    StreamBuilder& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBuilder& Int32(std::int32_t value) {
        const std::size_t at = bytes.size();
        bytes.resize(at + 4);
        std::memcpy(bytes.data() + at, &value, 4);
        return *this;
    }
    // A length-prefixed string (lengths below 128 only: one length byte).
    StreamBuilder& String(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Header(std::int32_t rootId) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }

    std::vector<std::uint8_t> bytes;
};
