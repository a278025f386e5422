#include <gtest/gtest.h>

#include <cstdlib>

#include "game/play/AdditiveFeedbackRandom.h"

// The GNU C library's rand() is the sequence every recording so far was made with; where it is the C library
// in use, ours must follow it value for value, whatever the seed (zero, the top bit set, the largest).
TEST(AdditiveFeedbackRandom, FollowsTheGnuCLibrarysRandForAnySeed) {
#if defined(__GLIBC__) && !defined(__UCLIBC__)
    static_assert(RAND_MAX == AdditiveFeedbackRandom::maxValue);
    for (const unsigned seed : {0u, 1u, 2u, 31u, 1700000000u, 2147483647u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        AdditiveFeedbackRandom ours(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(ours.next(), std::rand()) << "value " << i;
        }
    }
#else
    GTEST_SKIP() << "the C library here is not the GNU one, whose rand() this generator reproduces";
#endif
}

TEST(AdditiveFeedbackRandom, SeedOneGivesItsKnownValuesAndReseedingStartsAgain) {
    AdditiveFeedbackRandom random(1700000000u);
    const std::int32_t first = random.next();
    random.next();
    random.reseed(1700000000u);
    EXPECT_EQ(random.next(), first);
    // The values glibc's rand() gives after srand(1), written down so that any C library checks them.
    AdditiveFeedbackRandom one(1);
    EXPECT_EQ(one.next(), 1804289383);
    EXPECT_EQ(one.next(), 846930886);
    EXPECT_EQ(one.next(), 1681692777);
}
