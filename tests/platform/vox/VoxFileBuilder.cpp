/*
 * Writes .vox files as raw bytes for tests. Chunk calls append finished chunks to one buffer in
 * call order, and Build puts the file header and a MAIN chunk round that buffer. Nothing is
 * checked, so missing, repeated, misordered or malformed chunks come out just as asked for.
 */
#include "platform/vox/VoxFileBuilder.h"

namespace engine::testing {

std::vector<std::uint8_t> VoxFileBuilder::U32(std::initializer_list<std::uint32_t> values) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t value : values) {
        // Low byte first whatever the host's byte order: 150 becomes 150, 0, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    return out;
}

std::vector<std::uint8_t> VoxFileBuilder::ChunkBytes(const std::string& id,
                                                     const std::vector<std::uint8_t>& content,
                                                     const std::vector<std::uint8_t>& children) {
    // The id goes in as it is, so it needs four characters for the sizes to land where a reader
    // looks. The sizes count content and children without this 12-byte header.
    std::vector<std::uint8_t> out(id.begin(), id.end());
    const auto sizes =
        U32({static_cast<std::uint32_t>(content.size()), static_cast<std::uint32_t>(children.size())});
    out.insert(out.end(), sizes.begin(), sizes.end());
    out.insert(out.end(), content.begin(), content.end());
    out.insert(out.end(), children.begin(), children.end());
    return out;
}

VoxFileBuilder& VoxFileBuilder::Chunk(const std::string& id, const std::vector<std::uint8_t>& content,
                                      const std::vector<std::uint8_t>& children) {
    const auto bytes = ChunkBytes(id, content, children);
    _children.insert(_children.end(), bytes.begin(), bytes.end());
    return *this;
}

VoxFileBuilder& VoxFileBuilder::Size(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return Chunk("SIZE", U32({x, y, z}));
}

VoxFileBuilder& VoxFileBuilder::Voxels(std::initializer_list<std::vector<std::uint8_t>> voxels) {
    // The count is in voxels, not bytes, so each voxel must hold four bytes to agree with it.
    std::vector<std::uint8_t> content = U32({static_cast<std::uint32_t>(voxels.size())});
    for (const auto& voxel : voxels) {
        content.insert(content.end(), voxel.begin(), voxel.end());
    }
    return Chunk("XYZI", content);
}

VoxFileBuilder& VoxFileBuilder::Palette(std::uint8_t firstRed) {
    std::vector<std::uint8_t> content;
    for (int k = 0; k < 256; ++k) {
        // Red wraps at 256, so all entries stay distinct: from 100, entry 155 has red 255 and
        // entry 156 has red 0.
        content.insert(content.end(), {static_cast<std::uint8_t>(firstRed + k), 10, 20, 255});
    }
    return Chunk("RGBA", content);
}

std::vector<std::uint8_t> VoxFileBuilder::Build() const {
    std::vector<std::uint8_t> out = {'V', 'O', 'X', ' '};
    const auto version = U32({_version});
    out.insert(out.end(), version.begin(), version.end());
    const auto main = ChunkBytes("MAIN", {}, _children);
    out.insert(out.end(), main.begin(), main.end());
    return out;
}

}  // namespace engine::testing
