/*
 * Feeds the reader with files from VoxWriter for round trips and corruption, and from
 * VoxFileBuilder for exact layouts and damaged files. The file has z up and y going back, the
 * model has y up with z toward the front, and the tests pin this turn in both directions. A parse
 * must end with either a model or an error text, not both. The byte offsets used here follow from
 * an 8-byte file header and 12-byte chunk headers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/vox/VoxDefaultPalette.h"
#include "platform/vox/VoxFileBuilder.h"
#include "platform/vox/VoxReader.h"
#include "platform/vox/VoxWriter.h"

namespace engine {
namespace {

using testing::VoxFileBuilder;
using Bytes = std::vector<std::uint8_t>;

VoxModel SampleModel() {
    VoxModel model;
    model.sizeX = 3;
    model.sizeY = 5;
    model.sizeZ = 2;
    // Not in any sorted order, so a reader or writer that sorts voxels fails the round trip. 255
    // is the highest colour index there is.
    model.voxels = {{0, 0, 0, 1}, {2, 4, 1, 7}, {1, 2, 0, 255}, {2, 0, 1, 3}};
    // Red equals the index, so all 256 entries differ and a palette shifted by one place shows up.
    for (int i = 0; i < 256; ++i) {
        model.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 40,
                            static_cast<std::uint8_t>(i | 1)};
    }
    return model;
}

// A failed parse is recorded but does not stop the test; the caller then gets a default model
// instead of reading an optional that holds nothing.
VoxModel Read(const Bytes& bytes) {
    VoxReadResult result = VoxReader::Parse(bytes);
    EXPECT_EQ(result.error, "");
    return result.model.value_or(VoxModel{});
}

TEST(VoxReaderTest, RoundTripKeepsEveryFieldAndTheVoxelOrder) {
    VoxModel single;
    single.sizeX = single.sizeY = single.sizeZ = 1;
    single.voxels = {{0, 0, 0, 9}};
    VoxModel widest;
    // A voxel's coordinates take one byte each in the file, so 256 is the largest size whose last
    // cell, 255, still fits.
    widest.sizeX = 256;
    widest.sizeY = 1;
    widest.sizeZ = 256;
    widest.voxels = {{255, 0, 255, 2}, {0, 0, 0, 2}, {255, 0, 0, 1}};
    VoxModel empty;
    empty.sizeX = 4;
    empty.sizeY = 4;
    empty.sizeZ = 4;
    for (const VoxModel& model : {SampleModel(), single, widest, empty}) {
        const VoxWriteResult written = VoxWriter::Serialize(model);
        ASSERT_EQ(written.error, "");
        EXPECT_EQ(Read(written.bytes), model);
    }
}

TEST(VoxReaderTest, FileAxesAreTurnedToYUpWithTheFrontFacingPlusZ) {
    // File model 2 wide, 3 deep, 4 high; a voxel at the front (file y 0) near the top.
    const Bytes file = VoxFileBuilder().Size(2, 3, 4).Voxels({{1, 0, 3, 5}, {0, 2, 0, 6}}).Build();
    // With a file depth of 3, model z is 2 minus file y, and model y is file z: (1, 0, 3) becomes
    // (1, 3, 2) and (0, 2, 0) becomes (0, 0, 0).
    const VoxModel model = Read(file);
    EXPECT_EQ(model.sizeX, 2);
    EXPECT_EQ(model.sizeY, 4);
    EXPECT_EQ(model.sizeZ, 3);
    ASSERT_EQ(model.voxels.size(), 2u);
    EXPECT_EQ(model.voxels[0], (Voxel{1, 3, 2, 5}));
    EXPECT_EQ(model.voxels[1], (Voxel{0, 0, 0, 6}));
    // The writer turns them back, so the editor sees the model as it was.
    const Bytes rewritten = VoxWriter::Serialize(model).bytes;
    const Bytes expectedVoxels = {1, 0, 3, 5, 0, 2, 0, 6};
    // The content of SIZE starts at 32, after 8 bytes of file header, 12 of MAIN's and 12 of its
    // own. It ends at 44, where the 12-byte header of XYZI and its 4-byte count put the first
    // voxel at 60.
    const Bytes sizes = VoxFileBuilder::U32({2, 3, 4});
    EXPECT_EQ(Bytes(rewritten.begin() + 32, rewritten.begin() + 44), sizes);
    EXPECT_EQ(Bytes(rewritten.begin() + 60, rewritten.begin() + 68), expectedVoxels);
}

TEST(VoxReaderTest, PaletteEntryKColoursIndexKPlusOne) {
    // Red is a single byte, so from 100 entry 254 wraps from 354 to 98 and entry 255 from 355 to
    // 99.
    const VoxModel model = Read(VoxFileBuilder().Size(1, 1, 1).Voxels({{0, 0, 0, 1}}).Palette(100).Build());
    EXPECT_EQ(model.palette[1], (VoxColor{100, 10, 20, 255}));
    EXPECT_EQ(model.palette[255], (VoxColor{98, 10, 20, 255}));  // entry 254
    EXPECT_EQ(model.palette[0], (VoxColor{99, 10, 20, 255}));    // entry 255 has no index of its own
}

TEST(VoxReaderTest, FileWithoutPaletteGetsTheFormatsDefault) {
    const VoxModel model = Read(VoxFileBuilder().Size(1, 1, 1).Voxels({{0, 0, 0, 1}}).Build());
    EXPECT_EQ(model.palette, VoxDefaultPalette());
    // Spot checks against the published table.
    const std::array<VoxColor, 256> palette = VoxDefaultPalette();
    // The comparison above would still pass if the reader and VoxDefaultPalette shared a wrong
    // entry, so literal values pin the table itself.
    EXPECT_EQ(palette[0], (VoxColor{0, 0, 0, 0}));
    EXPECT_EQ(palette[1], (VoxColor{255, 255, 255, 255}));
    EXPECT_EQ(palette[2], (VoxColor{255, 255, 204, 255}));
    EXPECT_EQ(palette[36], (VoxColor{255, 0, 0, 255}));
    EXPECT_EQ(palette[215], (VoxColor{0, 0, 51, 255}));
    EXPECT_EQ(palette[216], (VoxColor{238, 0, 0, 255}));
    EXPECT_EQ(palette[226], (VoxColor{0, 238, 0, 255}));
    EXPECT_EQ(palette[236], (VoxColor{0, 0, 238, 255}));
    EXPECT_EQ(palette[255], (VoxColor{17, 17, 17, 255}));
}

TEST(VoxReaderTest, SkipsChunksItDoesNotUseWhereverTheyStand) {
    // This becomes a child of an unused chunk: its bytes must be stepped over along with the
    // parent's content, or the next header would be read from the wrong place.
    const Bytes transform = VoxFileBuilder::ChunkBytes("nTRN", {1, 2, 3, 4, 5});
    // Version 200 has to be accepted as well as the builder's default of 150.
    const Bytes file = VoxFileBuilder(200)
                           .Chunk("PACK", VoxFileBuilder::U32({1}))
                           .Chunk("nTRN", {0, 0, 0, 0, 9, 9, 9}, transform)
                           .Size(2, 2, 2)
                           .Chunk("nGRP", {})
                           .Voxels({{1, 1, 1, 4}})
                           .Chunk("MATL", Bytes(40, 7))
                           .Palette(0)
                           .Chunk("NOTE", {1})
                           .Build();
    const VoxModel model = Read(file);
    // File y 1 in a depth of 2 turns into model z 0.
    EXPECT_EQ(model.voxels, (std::vector<Voxel>{{1, 1, 0, 4}}));
    EXPECT_EQ(model.palette[4], (VoxColor{3, 10, 20, 255}));
}

// The error is a fragment looked for inside the message, so a case can give just the part that
// tells it apart.
struct DamagedFile {
    const char* name;
    Bytes bytes;
    const char* error;
};

// Works on its own copy, so the same good file can serve the next case. The patch overwrites in
// place and does not lengthen the file, so offset plus patch must fit inside the bytes.
Bytes Patched(Bytes bytes, std::size_t offset, std::initializer_list<std::uint8_t> patch) {
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

TEST(VoxReaderTest, DamagedFilesGiveAClearErrorAndNoModel) {
    // The patches below rely on this layout: MAIN at 8 with its children size at 16, SIZE at 20
    // with its content size at 24, XYZI at 44 with its voxel count at 56, and the end of the file
    // at 64.
    const Bytes good = VoxFileBuilder().Size(2, 2, 2).Voxels({{0, 0, 0, 1}}).Build();
    const Bytes mainOnly = {'V', 'O', 'X', ' ', 150, 0, 0, 0};
    // MAIN's children take 44 bytes, 24 for SIZE and 20 for XYZI. Counting the five extra bytes in
    // keeps MAIN's size true to the file, so the error comes from byte 64, where five bytes are
    // too few for a chunk header.
    Bytes trailing = Patched(good, 16, {44 + 5});
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5});
    // Messages about sizes and voxels outside the model use file axes, while the one about a
    // filled cell uses model axes: file (1, 0, 1) in a 2 x 2 x 2 model is reported as (1, 1, 1).
    // Sizes are shown as signed numbers, hence the -1 for 0xffffffff.
    const std::vector<DamagedFile> cases = {
        {"empty", {}, "too short for a .vox header"},
        {"not vox", Patched(good, 0, {'R', 'I', 'F', 'F'}), "does not start with 'VOX '"},
        {"version", Patched(good, 4, {151}), "unsupported .vox version 151"},
        {"no MAIN", mainOnly, "truncated chunk header at byte 8"},
        {"wrong root", Patched(good, 8, {'P', 'A', 'C', 'K'}),
         "expected chunk 'MAIN' at byte 8, found 'PACK'"},
        {"MAIN longer than file", Patched(good, 16, {0xff, 0xff}), "chunk 'MAIN' at byte 8 claims 0 + 65535"},
        {"negative content", Patched(good, 24, {0xff, 0xff, 0xff, 0xff}),
         "chunk 'SIZE' at byte 20 claims 4294967295"},
        {"trailing bytes in MAIN", trailing, "truncated chunk header at byte 64"},
        {"no model", VoxFileBuilder().Palette(0).Build(), "no model in the file"},
        {"size without voxels", VoxFileBuilder().Size(1, 1, 1).Build(), "no model in the file"},
        {"voxels first", VoxFileBuilder().Voxels({{0, 0, 0, 1}}).Size(1, 1, 1).Build(),
         "has no 'SIZE' chunk"},
        {"short SIZE", VoxFileBuilder().Chunk("SIZE", VoxFileBuilder::U32({1, 1})).Build(),
         "holds 8 bytes, needs 12"},
        {"zero size", VoxFileBuilder().Size(0, 1, 1).Voxels({}).Build(),
         "model size 0 x 1 x 1 is outside 1 to 256"},
        {"huge size", VoxFileBuilder().Size(1, 257, 1).Voxels({}).Build(), "model size 1 x 257 x 1"},
        {"negative size", VoxFileBuilder().Size(1, 1, 0xffffffffu).Voxels({}).Build(),
         "model size 1 x 1 x -1"},
        {"voxel outside", VoxFileBuilder().Size(2, 2, 2).Voxels({{0, 2, 0, 1}}).Build(),
         "voxel 0 at (0, 2, 0) lies outside the model size 2 x 2 x 2"},
        {"count beyond chunk", Patched(good, 56, {5}), "claims 5 voxels but holds room for 1"},
        {"colour zero", VoxFileBuilder().Size(2, 2, 2).Voxels({{1, 1, 1, 0}}).Build(), "has colour index 0"},
        {"cell twice", VoxFileBuilder().Size(2, 2, 2).Voxels({{1, 0, 1, 1}, {1, 0, 1, 2}}).Build(),
         "voxel 1 at (1, 1, 1) fills a cell that is already filled"},
        {"two models", VoxFileBuilder().Size(1, 1, 1).Voxels({}).Size(1, 1, 1).Voxels({}).Build(),
         "holds more than one model"},
        {"short palette", VoxFileBuilder().Size(1, 1, 1).Voxels({}).Chunk("RGBA", Bytes(1020, 1)).Build(),
         "chunk 'RGBA' at byte 60 holds 1020 bytes, needs 1024"},
    };
    for (const DamagedFile& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const VoxReadResult result = VoxReader::Parse(damaged.bytes);
        EXPECT_FALSE(result.model.has_value());
        EXPECT_NE(result.error.find(damaged.error), std::string::npos) << result.error;
    }
}

TEST(VoxReaderTest, NoPrefixOrSingleByteCorruptionOfAFileCanCrashTheReader) {
    const Bytes good = VoxWriter::Serialize(SampleModel()).bytes;
    for (std::size_t length = 0; length < good.size(); ++length) {
        // MAIN's size covers the rest of the file, so even a cut that falls exactly between two
        // chunks must be refused.
        const VoxReadResult result = VoxReader::Parse(std::span(good).first(length));
        EXPECT_FALSE(result.model.has_value()) << "prefix of " << length << " bytes";
        EXPECT_FALSE(result.error.empty());
    }
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x80}, std::uint8_t{0xff}}) {
            Bytes corrupted = good;
            corrupted[offset] = value;
            const VoxReadResult result = VoxReader::Parse(corrupted);
            // Exactly one of the two must be there: a model with an empty error, or an error
            // without a model.
            EXPECT_NE(result.model.has_value(), !result.error.empty());
            // A changed colour or coordinate can still make a valid file, so success is allowed
            // here, but the model must then keep every rule FindFault checks.
            if (result.model) {
                EXPECT_EQ(result.model->FindFault(), std::nullopt);
            }
        }
    }
}

TEST(VoxReaderTest, FilesAreReadAndWrittenWithTheirNameInEveryError) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "voxelsort-vox-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "sample.vox";
    ASSERT_EQ(VoxWriter::WriteFile(path, SampleModel()), "");
    EXPECT_EQ(VoxReader::ReadFile(path).model, SampleModel());

    const VoxReadResult missing = VoxReader::ReadFile(dir / "missing.vox");
    EXPECT_FALSE(missing.model.has_value());
    EXPECT_NE(missing.error.find("missing.vox: cannot open"), std::string::npos) << missing.error;

    // The first four characters are the right file mark, so the reader gets as far as taking
    // "junk" for the version. The temporary stream closes at the end of this statement, which puts
    // the text on disk before it is read.
    std::ofstream(dir / "junk.vox") << "VOX junk";
    EXPECT_NE(VoxReader::ReadFile(dir / "junk.vox").error.find("junk.vox: unsupported .vox version"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
