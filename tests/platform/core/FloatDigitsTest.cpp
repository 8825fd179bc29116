// The short way to a double's exact digits against long multiplication, over the
// values the programs write and over every kind of double.
#include <gtest/gtest.h>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>
#include "platform/FloatDigits.h"

namespace {

using vcl::floatdigits::Exact;
using vcl::floatdigits::ExactLong;

// Exact and ExactLong must agree on the digit string, the decimal point position and the sign. The
// value goes into each message so that a failure names it.
void ExpectSame(double v) {
    const auto a = Exact(v);
    const auto b = ExactLong(v);
    EXPECT_EQ(a.digits, b.digits) << v;
    EXPECT_EQ(a.point, b.point) << v;
    EXPECT_EQ(a.negative, b.negative) << v;
}

TEST(FloatDigits, EdgesOfTheShortWay) {
    std::vector<double> edges = {0.0,
                                 -0.0,
                                 1.0,
                                 -1.0,
                                 0.5,
                                 0.1,
                                 double(0.1f),
                                 1e15,
                                 1e-5,
                                 DBL_MAX,
                                 -DBL_MAX,
                                 DBL_MIN,
                                 DBL_TRUE_MIN,
                                 double(FLT_MAX),
                                 double(FLT_MIN),
                                 double(FLT_TRUE_MIN),
                                 99999.5,
                                 1e38,
                                 1.7e38};
    // Powers of two and their neighbours where the 128-bit product runs out.
    for (int e = -160; e <= 140; ++e) {
        // Each power of two from 2^-160 to 2^140, with its double neighbours on either side and
        // the float just below it.
        const double p = std::ldexp(1.0, e);
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p),
                               double(std::nextafter(float(p), 0.0f))})
            edges.push_back(v);
    }
    for (const double v : edges) {
        ExpectSame(v);
        // Negated too, so the sign handling is checked at every edge.
        ExpectSame(-v);
    }
    EXPECT_EQ(Exact(0.5).digits, "5");
    EXPECT_EQ(Exact(0.5).point, 0);
    EXPECT_EQ(Exact(double(0.1f)).digits, "100000001490116119384765625");
    EXPECT_EQ(Exact(1280.0).digits, "128");
    // 1280 becomes digits 128 with point 4: four digits come before the decimal point and trailing
    // zeros are dropped. Likewise 0.5 becomes 5 with point 0.
    EXPECT_EQ(Exact(1280.0).point, 4);
}

TEST(FloatDigits, RandomTable) {
    // The fixed seed makes a failing value come back in every run.
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<float> coord(-200000.0f, 200000.0f);
    std::uniform_real_distribution<float> heading(0.0f, 2.0f);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t bits = rng();
        // Any double: most need long multiplication, which takes its time.
        const double any = std::bit_cast<double>(bits);
        if (i % 16 == 0 && std::isfinite(any)) ExpectSame(any);
        const float f = std::bit_cast<float>(uint32_t(bits >> 32));
        if (std::isfinite(f)) ExpectSame(double(f));
        ExpectSame(double(coord(rng)));
        ExpectSame(double(heading(rng)));
        // bits >> 20 leaves 44 bits, subtracting 2^43 centres them on zero, and dividing by 100
        // gives values with two decimals.
        ExpectSame(double(int64_t(bits >> 20) - (int64_t(1) << 43)) / 100.0);
        // Stops at the first failing round instead of repeating failures for all 200000 rounds.
        if (HasFailure()) return;
    }
}

} // namespace
