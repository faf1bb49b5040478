/*
 * Checks that an id, made of an index and a generation, stays unique although indexes are reused.
 * Released indexes are handed out again under a fresh generation, so a stale id fails Valid even
 * while its index is in use. Pools can draw generations from one shared source, and the last test
 * runs such a source dry.
 */
#include "platform/engine/IdPool.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TEST(IdPoolTest, AFreedIndexIsReusedUnderAGenerationNoEarlierIdHeld) {
    IdPool pool;
    std::vector<PoolId> held;
    for (int i = 0; i < 4; ++i) held.push_back(pool.Acquire());
    std::set<std::uint32_t> generations;
    for (const PoolId id : held) generations.insert(id.generation);

    // Free the middle two, out of order, and take two again: the pool grows no further.
    pool.Release(held[2]);
    pool.Release(held[1]);
    pool.Release(held[1]);  // a second release of a stale id does nothing
    EXPECT_EQ(pool.liveCount(), 2u);
    // Each round takes two fresh generations, so with the four held at first the set ends at 104
    // entries; a repeat makes insert return false. Indexes stay below 4 because each round gives
    // both back.
    for (int round = 0; round < 50; ++round) {
        const PoolId a = pool.Acquire();
        const PoolId b = pool.Acquire();
        EXPECT_LT(a.index, 4u);
        EXPECT_LT(b.index, 4u);
        EXPECT_NE(a.index, b.index);
        for (const PoolId id : {a, b}) {
            EXPECT_TRUE(generations.insert(id.generation).second) << "generation " << id.generation << " came again";
            EXPECT_TRUE(pool.Valid(id));
            EXPECT_EQ(pool.IdAt(id.index), id);
        }
        pool.Release(a);
        pool.Release(b);
    }
    EXPECT_FALSE(pool.Valid(held[1])) << "an old id never reaches what took its index";
    EXPECT_FALSE(pool.Valid(held[2]));
    EXPECT_TRUE(pool.Valid(held[0]));
    EXPECT_FALSE(pool.Valid({}));
    EXPECT_FALSE(pool.Valid({99, held[0].generation})) << "an index the pool never made";
    EXPECT_EQ(pool.IdAt(held[1].index).generation, 0u) << "a free index holds no id";
}

TEST(IdPoolTest, PoolsOfOneSourceNeverShareAGeneration) {
    GenerationSource source;
    IdPool objects(source);
    IdPool routines(source);
    const PoolId object = objects.Acquire();
    const PoolId routine = routines.Acquire();
    // Equal indexes are the point here: only the generation can tell the two ids apart.
    EXPECT_EQ(object.index, routine.index);
    EXPECT_NE(object.generation, routine.generation);
    EXPECT_FALSE(routines.Valid(object)) << "an id of one pool means nothing to another";
}

// Needs a child process to die in; the web build's test runner has none.
#if GTEST_HAS_DEATH_TEST
TEST(IdPoolDeathTest, TheProgramEndsWhenEveryGenerationIsSpentRatherThanReuseOne) {
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GenerationSource nearlySpent(UINT32_MAX);
    IdPool pool(nearlySpent);
    // This takes the one generation left, so the next Acquire is the one that has to end the
    // program.
    EXPECT_EQ(pool.Acquire().generation, UINT32_MAX) << "the last generation is still handed out";
    EXPECT_DEATH(pool.Acquire(), "Every id generation has been handed out");
}
#endif

}  // namespace
}  // namespace engine
