/*
 * Runs every mix-row function the build offers against fixed bytes and against the plain loop on
 * random rows. Paths gathers them, adding the AVX2 and AVX-512 rows only when their getters return
 * a function. Each row function takes two grounds of three bytes a pixel, one mask byte a pixel,
 * an output and a pixel count.
 */
#include <gtest/gtest.h>
#include <random>
#include <vector>
#include "transitions/core/Mix.h"
#include "tests/support/MixReference.h"

namespace {

struct MixCase {
    uint8_t a, b, e, want;
};

std::vector<std::pair<const char*, fesk::MixRowFn>> Paths() {
    std::vector<std::pair<const char*, fesk::MixRowFn>> paths = {
        {"plain", &fesk::MixRowPlain},
        {"portable", &fesk::MixRowPortable},
        {"chosen", &fesk::MixRow}};
    if (auto f = fesk::MixRowAvx2()) paths.emplace_back("avx2", f);
    if (auto f = fesk::MixRowAvx512()) paths.emplace_back("avx512", f);
    return paths;
}

} // namespace

TEST(Mix, KnownBytes) {
    // The wanted bytes follow (b*(255-e)+a*e)>>8, so a = 255 with e = 255 gives 65025>>8 = 254 and
    // never 255, and 200, 100, 128 gives (12700+25600)>>8 = 149.
    const MixCase cases[] = {
        {255, 0, 255, 254},   {0, 255, 0, 254},  {200, 100, 128, 149}, {0, 0, 0, 0},
        {0, 0, 77, 0},        {0, 0, 255, 0},    {1, 1, 9, 0},         {128, 128, 200, 127},
        {255, 255, 100, 254}, {10, 250, 255, 9}, {10, 250, 0, 249},
    };
    for (const auto& [name, mix] : Paths()) {
        // 70 pixels so the vector paths see the cases in their main loops and tails.
        for (const MixCase& c : cases) {
            // Two grounds of 210 bytes are 70 pixels of three bytes. The output starts at 1, a
            // value no case wants, so any byte a path leaves unwritten fails.
            std::vector<uint8_t> a(210, c.a), b(210, c.b), m(70, c.e), o(210, 1);
            mix(a.data(), b.data(), m.data(), o.data(), 70);
            for (size_t x = 0; x < o.size(); ++x)
                ASSERT_EQ(o[x], c.want) << name << " a=" << int(c.a) << " b=" << int(c.b)
                                        << " e=" << int(c.e) << " byte " << x;
        }
    }
}

// Random rows of odd lengths at odd offsets: every path equals the plain formula.
TEST(Mix, VectorPathsEqualThePlainLoop) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    const size_t lengths[] = {1, 2, 3, 15, 31, 33, 63, 65, 97, 191, 193, 641, 1001, 21844};
    for (size_t n : lengths) {
        for (size_t offset : {0u, 1u, 7u}) {
            // Each buffer is longer by the offset so the row can start 1 or 7 bytes into it, off
            // any alignment the vector paths might prefer.
            std::vector<uint8_t> a(3 * n + offset), b(3 * n + offset), m(n + offset);
            for (auto* v : {&a, &b, &m})
                for (auto& x : *v) x = uint8_t(byte(rng));
            // Eight spare bytes of 0xAB follow the 3n written ones, so comparing whole vectors
            // also proves no path writes past its row.
            std::vector<uint8_t> want(3 * n + 8, 0xAB);
            fesk::MixRowPlain(a.data() + offset, b.data() + offset, m.data() + offset, want.data(),
                              n);
            for (const auto& [name, mix] : Paths()) {
                std::vector<uint8_t> got(3 * n + 8, 0xAB); // bytes past the row stay untouched
                mix(a.data() + offset, b.data() + offset, m.data() + offset, got.data(), n);
                ASSERT_EQ(got, want) << name << " n=" << n << " offset=" << offset;
            }
        }
    }
}
