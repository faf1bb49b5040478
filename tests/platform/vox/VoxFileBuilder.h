#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine::testing {

// Assembles .vox bytes chunk by chunk, so tests can write files no writer of ours would produce.
class VoxFileBuilder {
public:
    explicit VoxFileBuilder(std::uint32_t version = 150) : _version(version) {}

    VoxFileBuilder& Chunk(const std::string& id, const std::vector<std::uint8_t>& content,
                          const std::vector<std::uint8_t>& children = {});
    VoxFileBuilder& Size(std::uint32_t x, std::uint32_t y, std::uint32_t z);
    // File-axis voxels (x, y, z, colour index).
    VoxFileBuilder& Voxels(std::initializer_list<std::vector<std::uint8_t>> voxels);
    VoxFileBuilder& Palette(std::uint8_t firstRed);

    std::vector<std::uint8_t> Build() const;

    static std::vector<std::uint8_t> U32(std::initializer_list<std::uint32_t> values);
    static std::vector<std::uint8_t> ChunkBytes(const std::string& id,
                                                const std::vector<std::uint8_t>& content,
                                                const std::vector<std::uint8_t>& children = {});

private:
    std::uint32_t _version;
    std::vector<std::uint8_t> _children;
};

}  // namespace engine::testing
