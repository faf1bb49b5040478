/*
 * Turns the bytes of a .vox file into a VoxModel in one forward pass. ReadFile checks the size and
 * loads the bytes, then Parse runs a one-shot parser that checks the file header, opens MAIN and
 * passes its children in turn to a handler chosen by chunk id. The handlers fill one shared model
 * and set flags, which make SIZE come before XYZI while the palette may stand anywhere. A failing
 * step returns false with its message left in a shared error string, and the model is handed out
 * only after the entire parse has succeeded.
 */
#include "platform/vox/VoxReader.h"

#include <fstream>
#include <vector>

#include "platform/vox/VoxDefaultPalette.h"

namespace engine {

namespace {

// Four bytes of magic and a four-byte version.
constexpr std::size_t kHeaderBytes = 8;
// A four-byte id, then the content size and the children's size, four bytes each.
constexpr std::size_t kChunkHeaderBytes = 12;

// Offsets count from the start of the file. Children follow the content directly: a chunk with
// content at byte 32, 12 bytes long and without children, ends at 44, where its next sibling
// begins.
struct ChunkHeader {
    std::string id;
    std::size_t contentStart = 0;
    std::size_t contentBytes = 0;
    std::size_t end = 0;  // one past its children
};

// Builds the little-endian value by shifts, so neither the host's byte order nor alignment
// matters; 2C 01 00 00 gives 300. The caller must already know that four bytes remain.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// Unprintable bytes become '?', so an id can go into an error message as it is. Bytes from 0x80 up
// fail the test whether char is signed or not.
std::string PrintableId(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::string id;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = static_cast<char>(bytes[offset + i]);
        id += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return id;
}

// Parses the chunk header at offset; the chunk must end by limit. Sizes are unsigned 32-bit and summed
// in size_t, so a huge or "negative" size can only fail the bound check.
std::optional<ChunkHeader> ReadChunkHeader(std::span<const std::uint8_t> bytes, std::size_t offset,
                                           std::size_t limit, std::string& error) {
    // Callers pass an offset no greater than limit, otherwise this unsigned subtraction would
    // wrap.
    if (limit - offset < kChunkHeaderBytes) {
        error = "truncated chunk header at byte " + std::to_string(offset);
        return std::nullopt;
    }
    ChunkHeader header;
    header.id = PrintableId(bytes, offset);
    header.contentStart = offset + kChunkHeaderBytes;
    header.contentBytes = ReadU32(bytes, offset + 4);
    const std::size_t childBytes = ReadU32(bytes, offset + 8);
    const std::size_t room = limit - header.contentStart;
    // The children are held against what the content leaves over: with 100 bytes of room, a
    // content of 60 and children of 50 fail because 50 exceeds 40.
    if (header.contentBytes > room || childBytes > room - header.contentBytes) {
        error = "chunk '" + header.id + "' at byte " + std::to_string(offset) + " claims " +
                std::to_string(header.contentBytes) + " + " + std::to_string(childBytes) +
                " bytes but only " + std::to_string(room) + " remain";
        return std::nullopt;
    }
    header.end = header.contentStart + header.contentBytes + childBytes;
    return header;
}

// Holds the state of a single parse. The span does not own the bytes, so the caller's buffer must
// outlive Run, and Run moves the model out, so it serves one call.
class ModelParser {
public:
    explicit ModelParser(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    VoxReadResult Run() {
        VoxReadResult result;
        if (!ParseFile()) {
            result.error = _error;
            return result;
        }
        result.model = std::move(_model);
        return result;
    }

private:
    // Returns false so that a check can record its message and leave in one statement.
    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    bool ParseFile() {
        // Has to come first, since the reads of the magic and the version below check no bounds
        // themselves.
        if (_bytes.size() < kHeaderBytes) {
            return Fail("file is too short for a .vox header (" + std::to_string(_bytes.size()) + " bytes)");
        }
        if (PrintableId(_bytes, 0) != "VOX ") {
            return Fail("not a .vox file: it does not start with 'VOX '");
        }
        const std::uint32_t version = ReadU32(_bytes, 4);
        if (version != 150 && version != 200) {
            return Fail("unsupported .vox version " + std::to_string(version) + " (150 and 200 are read)");
        }
        const auto main = ReadChunkHeader(_bytes, kHeaderBytes, _bytes.size(), _error);
        if (!main) {
            return false;
        }
        if (main->id != "MAIN") {
            return Fail("expected chunk 'MAIN' at byte 8, found '" + main->id + "'");
        }
        // MAIN's own content is skipped, and its children are bounded by MAIN's end rather than
        // the file's, so bytes after MAIN are ignored. A chunk ends at least 12 bytes past its
        // offset, so even empty chunks move the loop forward.
        for (std::size_t offset = main->contentStart + main->contentBytes; offset < main->end;) {
            const auto chunk = ReadChunkHeader(_bytes, offset, main->end, _error);
            if (!chunk || !ParseChunk(*chunk)) {
                return false;
            }
            offset = chunk->end;
        }
        // This flag alone covers both chunks, because XYZI is refused until SIZE has been read.
        if (!_hasVoxels) {
            return Fail("no model in the file (it needs a 'SIZE' chunk followed by an 'XYZI' chunk)");
        }
        // Decided only after the loop, as an RGBA chunk may follow the voxels.
        if (!_hasPalette) {
            _model.palette = VoxDefaultPalette();
        }
        // Catches what the chunk handlers let through, such as colour index 0 or a cell filled
        // twice.
        if (auto fault = _model.FindFault()) {
            return Fail(*fault);
        }
        return true;
    }

    bool ParseChunk(const ChunkHeader& chunk) {
        if (chunk.id == "SIZE") {
            return ParseSize(chunk);
        }
        if (chunk.id == "XYZI") {
            return ParseVoxels(chunk);
        }
        if (chunk.id == "RGBA") {
            return ParsePalette(chunk);
        }
        return true;  // scene graph, materials, layers, notes, cameras: nothing a single model needs
    }

    // Content longer than needed is accepted and the surplus ignored. The position in the message
    // is that of the chunk's header, 12 bytes before its content.
    bool NeedBytes(const ChunkHeader& chunk, std::size_t needed) {
        if (chunk.contentBytes < needed) {
            return Fail("chunk '" + chunk.id + "' at byte " +
                        std::to_string(chunk.contentStart - kChunkHeaderBytes) + " holds " +
                        std::to_string(chunk.contentBytes) + " bytes, needs " + std::to_string(needed));
        }
        return true;
    }

    bool ParseSize(const ChunkHeader& chunk) {
        if (_hasSize) {
            return Fail("the file holds more than one model; merge them into one before exporting");
        }
        if (!NeedBytes(chunk, 12)) {
            return false;
        }
        // A size of 2^31 or more turns negative in this cast and then fails the lower bound below.
        _fileSize[0] = static_cast<std::int32_t>(ReadU32(_bytes, chunk.contentStart));
        _fileSize[1] = static_cast<std::int32_t>(ReadU32(_bytes, chunk.contentStart + 4));
        _fileSize[2] = static_cast<std::int32_t>(ReadU32(_bytes, chunk.contentStart + 8));
        for (std::int32_t size : _fileSize) {
            if (size < 1 || size > VoxModel::kMaxSize) {
                return Fail("model size " + std::to_string(_fileSize[0]) + " x " +
                            std::to_string(_fileSize[1]) + " x " + std::to_string(_fileSize[2]) +
                            " is outside 1 to " + std::to_string(VoxModel::kMaxSize));
            }
        }
        // Height is the file's third size: a file model of 10 x 20 x 30 becomes 10 wide, 30 high
        // and 20 deep. _fileSize keeps the file's order, which the voxel checks need.
        _model.sizeX = _fileSize[0];
        _model.sizeY = _fileSize[2];
        _model.sizeZ = _fileSize[1];
        _hasSize = true;
        return true;
    }

    bool ParseVoxels(const ChunkHeader& chunk) {
        // The bounds of the voxels come from SIZE, and a second XYZI would append to the same
        // model.
        if (!_hasSize || _hasVoxels) {
            return Fail("chunk 'XYZI' at byte " + std::to_string(chunk.contentStart - kChunkHeaderBytes) +
                        " has no 'SIZE' chunk of its own before it");
        }
        if (!NeedBytes(chunk, 4)) {
            return false;
        }
        const std::size_t count = ReadU32(_bytes, chunk.contentStart);
        // Checked before the reserve, so a false count cannot demand memory. NeedBytes has ensured
        // the 4 bytes subtracted here. A content of 22 bytes leaves 18, room for 4 voxels.
        if (count > (chunk.contentBytes - 4) / 4) {
            return Fail("chunk 'XYZI' claims " + std::to_string(count) + " voxels but holds room for " +
                        std::to_string((chunk.contentBytes - 4) / 4));
        }
        _model.voxels.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = chunk.contentStart + 4 + 4 * i;
            const std::uint8_t fx = _bytes[at];
            const std::uint8_t fy = _bytes[at + 1];
            const std::uint8_t fz = _bytes[at + 2];
            if (fx >= _fileSize[0] || fy >= _fileSize[1] || fz >= _fileSize[2]) {
                return Fail("voxel " + std::to_string(i) + " at (" + std::to_string(fx) + ", " +
                            std::to_string(fy) + ", " + std::to_string(fz) +
                            ") lies outside the model size " + std::to_string(_fileSize[0]) + " x " +
                            std::to_string(_fileSize[1]) + " x " + std::to_string(_fileSize[2]));
            }
            // With a file depth of 20, fy 0 becomes z 19 and fy 19 becomes z 0. The check above
            // keeps the result within 0 to 255, so the cast loses nothing.
            _model.voxels.push_back(
                {fx, fz, static_cast<std::uint8_t>(_fileSize[1] - 1 - fy), _bytes[at + 3]});
        }
        _hasVoxels = true;
        return true;
    }

    // A repeated palette chunk overwrites all 256 colours of the one before.
    bool ParsePalette(const ChunkHeader& chunk) {
        if (!NeedBytes(chunk, std::size_t{4} * 256)) {
            return false;
        }
        // File entry k colours index k + 1; the last entry has no index and is kept at index 0.
        for (std::size_t k = 0; k < 256; ++k) {
            const std::size_t at = chunk.contentStart + 4 * k;
            _model.palette[(k + 1) % 256] = {_bytes[at], _bytes[at + 1], _bytes[at + 2], _bytes[at + 3]};
        }
        _hasPalette = true;
        return true;
    }

    std::span<const std::uint8_t> _bytes;
    VoxModel _model;
    // In the file's axis order, z up; meaningful once _hasSize is set.
    std::int32_t _fileSize[3] = {0, 0, 0};
    bool _hasSize = false;
    bool _hasVoxels = false;
    bool _hasPalette = false;
    std::string _error;
};

}  // namespace

VoxReadResult VoxReader::Parse(std::span<const std::uint8_t> bytes) {
    return ModelParser(bytes).Run();
}

VoxReadResult VoxReader::ReadFile(const std::filesystem::path& path) {
    VoxReadResult result;
    std::error_code code;
    // The error_code overload reports a missing file as an ordinary result instead of throwing.
    const auto fileBytes = std::filesystem::file_size(path, code);
    if (code) {
        result.error = path.string() + ": cannot open (" + code.message() + ")";
        return result;
    }
    // Refused before the buffer is allocated; a file of exactly the limit still passes.
    if (fileBytes > kMaxFileBytes) {
        result.error = path.string() + ": file of " + std::to_string(fileBytes) + " bytes is larger than " +
                       std::to_string(kMaxFileBytes) + " bytes";
        return result;
    }
    std::ifstream stream(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(fileBytes));
    // Also fails if the file has shrunk since it was measured. An empty file gets past this and is
    // refused by Parse as too short.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        result.error = path.string() + ": cannot read the file";
        return result;
    }
    result = Parse(bytes);
    // Parse knows no file name, so the path is put in front of its message here.
    if (!result.model) {
        result.error = path.string() + ": " + result.error;
    }
    return result;
}

}  // namespace engine
