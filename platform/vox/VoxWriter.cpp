/*
 * Builds the whole .vox file in memory, and WriteFile then stores it in a single write. Chunk
 * headers state their sizes ahead of the content, so the sizes are worked out first and must match
 * the bytes appended afterwards.
 */
#include "platform/vox/VoxWriter.h"

#include <fstream>
#include <string_view>

namespace engine {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The id must have exactly four characters; nothing here pads or cuts it.
void PutChunkHeader(std::vector<std::uint8_t>& out, std::string_view id, std::size_t contentBytes,
                    std::size_t childBytes) {
    for (char c : id) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    PutU32(out, static_cast<std::uint32_t>(contentBytes));
    PutU32(out, static_cast<std::uint32_t>(childBytes));
}

}  // namespace

VoxWriteResult VoxWriter::Serialize(const VoxModel& model) {
    VoxWriteResult result;
    if (auto fault = model.FindFault()) {
        result.error = *fault;
        return result;
    }
    const std::size_t voxelBytes = 4 + 4 * model.voxels.size();
    // Each term is a 12-byte header plus content. One voxel gives 24 + 20 + 1036 = 1080, and a
    // file of 1100 bytes.
    const std::size_t childBytes = (12 + 12) + (12 + voxelBytes) + (12 + 4 * 256);
    std::vector<std::uint8_t>& out = result.bytes;
    out.reserve(8 + 12 + childBytes);
    out.insert(out.end(), {'V', 'O', 'X', ' '});
    PutU32(out, 150);
    PutChunkHeader(out, "MAIN", 0, childBytes);

    PutChunkHeader(out, "SIZE", 12, 0);
    PutU32(out, static_cast<std::uint32_t>(model.sizeX));
    PutU32(out, static_cast<std::uint32_t>(model.sizeZ));
    PutU32(out, static_cast<std::uint32_t>(model.sizeY));

    PutChunkHeader(out, "XYZI", voxelBytes, 0);
    PutU32(out, static_cast<std::uint32_t>(model.voxels.size()));
    for (const Voxel& voxel : model.voxels) {
        // Undoes the reader's flip: with sizeZ = 20, z = 19 goes back to 0. FindFault has proved z
        // < sizeZ, so the result fits a byte.
        out.insert(out.end(), {voxel.x, static_cast<std::uint8_t>(model.sizeZ - 1 - voxel.z), voxel.y,
                               voxel.colorIndex});
    }

    PutChunkHeader(out, "RGBA", std::size_t{4} * 256, 0);
    for (std::size_t k = 0; k < 256; ++k) {
        // Entry 0 comes from slot 1 and entry 255 from slot 0, as the reader expects.
        const VoxColor& color = model.palette[(k + 1) % 256];
        out.insert(out.end(), {color.r, color.g, color.b, color.a});
    }
    return result;
}

std::string VoxWriter::WriteFile(const std::filesystem::path& path, const VoxModel& model) {
    const VoxWriteResult result = Serialize(model);
    if (!result.error.empty()) {
        return path.string() + ": " + result.error;
    }
    // Opening empties an existing file, so Serialize runs first and a faulty model leaves the old
    // file untouched.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(result.bytes.data()),
                 static_cast<std::streamsize>(result.bytes.size()));
    // Closing flushes the buffer, so the check below also sees errors that appear only then,
    // besides a failed open.
    stream.close();
    if (!stream) {
        return path.string() + ": cannot write the file";
    }
    return {};
}

}  // namespace engine
