/*
 * Breaks one rule at a time in a valid model and checks that the writer returns no bytes and a
 * message naming that rule. File errors are checked too, for a refused model and for a path that
 * can't be written.
 */
#include <gtest/gtest.h>

#include "platform/vox/VoxWriter.h"

namespace engine {
namespace {

VoxModel ValidModel() {
    VoxModel model;
    model.sizeX = 3;
    model.sizeY = 5;
    model.sizeZ = 2;
    model.voxels = {{0, 0, 0, 1}, {2, 4, 1, 7}, {1, 2, 0, 255}, {2, 0, 1, 3}};
    return model;
}

TEST(VoxWriterTest, RefusesModelsThatBreakTheRules) {
    struct Case {
        const char* name;
        void (*change)(VoxModel&);
        const char* error;
    };
    // With a z size of 2, z 2 is one past the last cell. The copied voxel lands at index 4, behind
    // the four valid ones, and it is the later one that gets reported.
    const Case cases[] = {
        {"no size", [](VoxModel& m) { m.sizeY = 0; }, "model size 3 x 0 x 2 is outside 1 to 256"},
        {"too big", [](VoxModel& m) { m.sizeZ = 257; }, "model size 3 x 5 x 257"},
        {"outside", [](VoxModel& m) { m.voxels[1].z = 2; }, "voxel 1 at (2, 4, 2) lies outside the model"},
        {"empty colour", [](VoxModel& m) { m.voxels[2].colorIndex = 0; },
         "voxel 2 at (1, 2, 0) has colour index 0"},
        {"same cell", [](VoxModel& m) { m.voxels.push_back(m.voxels[0]); },
         "voxel 4 at (0, 0, 0) fills a cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoxModel model = ValidModel();
        c.change(model);
        const VoxWriteResult result = VoxWriter::Serialize(model);
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_NE(VoxWriter::WriteFile("/nonexistent/x.vox", model).find("/nonexistent/x.vox: "),
                  std::string::npos);
    }
    // This model breaks no rule, so the error has to come from writing the file.
    EXPECT_NE(VoxWriter::WriteFile("/nonexistent/dir/x.vox", ValidModel()).find("cannot write"),
              std::string::npos);
}

}  // namespace
}  // namespace engine
