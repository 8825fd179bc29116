/*
 * Checks TRandom against worked values. Below steps the seed recurrence and scales the new seed to
 * n. Between maps two bounds, given in either order, onto a Below draw over their spread. Each
 * case seeds a fresh generator and compares both the draws and the seed left behind, so a change
 * to the recurrence, or to how many steps a call takes, shows up.
 */
#include <gtest/gtest.h>
#include <climits>
#include <vector>
#include "placement/core/Generator.h"

using zetmor::TRandom;

namespace {

struct Vector {
    // Worked example for seed 0 and n 100: seed' = 1 gives 100 >> 32 = 0. The next seed' =
    // 134775814 gives 13477581400 >> 32 = 3.
    uint32_t seed;
    uint32_t n;
    std::vector<uint32_t> draws;
    // For n = 0xFFFFFFFF each draw is seed' - 1, because seed' * (2^32 - 1) >> 32 is one below
    // seed'. That is why the last draw, 673767205, is one below seedAfter.
    uint32_t seedAfter;
};

// Worked from seed' = seed * 134775813 + 1 (mod 2^32), draw = seed' * n >> 32.
const Vector kVectors[] = {
    {0, 100, {0, 3, 86, 20}, 870078620u},
    {1, 700, {21, 602, 141, 191}, 1172187917u},
    {12345, 20, {7, 5, 1, 11}, 2377737157u},
    {0xFFFFFFFFu, 1000, {968, 201, 519, 132}, 567969323u},
    {42, 0xFFFFFFFFu, {1365616850u, 3768653855u, 882243744u, 673767205u}, 673767206u},
    // n = 0 draws 0 yet moves the seed exactly as any other n.
    {42, 0, {0, 0, 0, 0}, 673767206u},
};

} // namespace

TEST(Generator, BelowFollowsTheRecurrence) {
    for (const Vector& v : kVectors) {
        TRandom r{v.seed};
        for (size_t i = 0; i < v.draws.size(); ++i)
            EXPECT_EQ(r.Below(v.n), v.draws[i]) << "seed " << v.seed << " n " << v.n << " #" << i;
        // Checked after all the draws, so a call that steps the recurrence more or less than once
        // per draw fails here.
        EXPECT_EQ(r.Seed, v.seedAfter) << "seed " << v.seed << " n " << v.n;
    }
}

TEST(Generator, BetweenReversedBoundsDrawsFromTheSmaller) {
    // 15 apart: draws below 15 added to -5.
    TRandom r{7};
    // Worked example: seed 7 becomes 943430692, and 943430692 * 15 >> 32 = 3, so the result is -5
    // + 3 = -2.
    EXPECT_EQ(r.Between(10, -5), -2);
    EXPECT_EQ(r.Between(10, -5), 7);
    EXPECT_EQ(r.Between(10, -5), -2);

    TRandom forward{7}, reversed{7};
    for (int i = 0; i < 1000; ++i) {
        // Same seed with the bounds swapped gives an identical sequence, always within -5..9 and
        // never 10.
        const int32_t a = forward.Between(-5, 10), b = reversed.Between(10, -5);
        EXPECT_EQ(a, b);
        EXPECT_GE(a, -5);
        EXPECT_LE(a, 9);
    }
}

TEST(Generator, BetweenEqualBoundsGivesTheBoundAndAdvances) {
    for (int32_t bound : {0, -350, INT_MIN, INT_MAX}) {
        TRandom r{99}, twin{99};
        EXPECT_EQ(r.Between(bound, bound), bound);
        // Between with equal bounds steps the seed exactly as one Below(0) does.
        twin.Below(0);
        EXPECT_EQ(r.Seed, twin.Seed);
    }
}

TEST(Generator, BetweenBoundsAtTheIntegerLimits) {
    const std::vector<int32_t> expected = {-1204052957, 1456250036, -1066114167, 837360050};
    TRandom up{7}, down{7};
    for (int32_t e : expected) {
        // The spread between the limits is 2^32 - 1, which does not fit int32_t; both orders of
        // the bounds still give the same draws.
        EXPECT_EQ(up.Between(INT_MIN, INT_MAX), e);
        EXPECT_EQ(down.Between(INT_MAX, INT_MIN), e);
    }
    // Never the larger bound, whatever the spread; near it from both sides.
    TRandom r{123};
    int32_t lo = INT_MAX, hi = INT_MIN;
    for (int i = 0; i < 20000; ++i) {
        const int32_t v = r.Between(INT_MAX, INT_MIN + 1);
        EXPECT_NE(v, INT_MAX);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, INT_MIN / 2);
    EXPECT_GT(hi, INT_MAX / 2);
    TRandom top{5};
    // With a spread of 1, Below(1) is always 0, so the result is always the smaller bound.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(top.Between(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}
