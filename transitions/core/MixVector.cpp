// Vector mix paths, compiled for their instruction sets by function attributes and
// picked at run time, so the program runs on any x86-64.
//
// Each byte: e*(a-128) + (255-e)*(b-128) lies in [-32640, 32385], so one signed
// multiply-add of unsigned weights (e, 255-e) by signed pixels (a-128, b-128) is exact;
// adding 128*255 gives B*(255-e) + A*e in 16 bits unsigned.
#include "transitions/core/Mix.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace fesk {
namespace {

// Expanded-mask shuffles for 32 pixels (96 bytes = 3 vectors). vpshufb works inside
// 128-bit lanes; vector k takes its lanes from mask bytes 0-15 or 16-31.
struct Avx2Tables {
    // index[k][j] is the mask byte that feeds output byte j of vector k, counted within that
    // byte's 128-bit lane.
    alignas(32) uint8_t index[3][32];
    Avx2Tables() {
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 32; ++j) {
                // Each pixel has three bytes, so byte 32k + j belongs to pixel (32k + j) / 3. For
                // example, k = 1, j = 16 is byte 48, pixel 16, taken as byte 0 of the upper lane.
                const int pixel = (32 * k + j) / 3;
                // Vector 0 (pixels 0-10) reads only m0, and vector 2 (pixels 21-31) reads only m1.
                // Vector 1's low lane covers pixels 10-15, from m0, and its high lane covers
                // pixels 16-21, from m1, so 16 is subtracted there.
                const int base = (k == 0 || (k == 1 && j < 16)) ? 0 : 16;
                index[k][j] = uint8_t(pixel - base);
            }
    }
};
// Built during static initialisation, before any mix call loads it with an aligned load.
const Avx2Tables kAvx2;

// The unpacks pair each weight with its complement (e, 255-e) and each pixel with its partner
// (a-128, b-128), so maddubs yields one exact 16-bit sum per byte. Unpack and packus both work
// inside 128-bit lanes, so the bytes come back in their original order. Example: a = 200, b = 100,
// e = 128 gives 128*72 + 127*(-28) = 5660, then 5660 + 32640 = 38300, and the logical shift gives
// 149, the same as the portable loop.
__attribute__((target("avx2"))) inline __m256i Blend256(__m256i a, __m256i b, __m256i e) {
    const __m256i flip = _mm256_set1_epi8(char(0x80));
    const __m256i bias = _mm256_set1_epi16(128 * 255);
    // XOR with 0xFF of a byte equals 255 minus that byte.
    const __m256i ne = _mm256_xor_si256(e, _mm256_set1_epi8(char(0xFF)));
    const __m256i as = _mm256_xor_si256(a, flip), bs = _mm256_xor_si256(b, flip);
    __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(e, ne), _mm256_unpacklo_epi8(as, bs));
    __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(e, ne), _mm256_unpackhi_epi8(as, bs));
    // The biased sum lies in [0, 65025]; it wraps past the signed range but stays correct as
    // unsigned, which the logical shift treats it as. The shifted value is at most 254, so packus
    // never saturates.
    lo = _mm256_srli_epi16(_mm256_add_epi16(lo, bias), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(hi, bias), 8);
    return _mm256_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) void MixAvx2(const uint8_t* a, const uint8_t* b, const uint8_t* m,
                                             uint8_t* o, size_t pixels) {
    const __m256i i0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kAvx2.index[0]));
    const __m256i i1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kAvx2.index[1]));
    const __m256i i2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(kAvx2.index[2]));
    size_t p = 0;
    // 32 pixels are 96 bytes: three 256-bit vectors of A, B and output for 32 mask bytes. The
    // pointers advance by bytes, while the mask is indexed by p.
    for (; p + 32 <= pixels; p += 32, a += 96, b += 96, o += 96) {
        const __m128i m0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + p));
        const __m128i m1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + p + 16));
        const __m256i e0 = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(m0), i0);
        // set_m128i puts m1 in the high lane and m0 in the low lane, matching the two halves of
        // table row 1.
        const __m256i e1 = _mm256_shuffle_epi8(_mm256_set_m128i(m1, m0), i1);
        const __m256i e2 = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(m1), i2);
        const __m256i* av = reinterpret_cast<const __m256i*>(a);
        const __m256i* bv = reinterpret_cast<const __m256i*>(b);
        __m256i* ov = reinterpret_cast<__m256i*>(o);
        _mm256_storeu_si256(ov, Blend256(_mm256_loadu_si256(av), _mm256_loadu_si256(bv), e0));
        _mm256_storeu_si256(ov + 1,
                            Blend256(_mm256_loadu_si256(av + 1), _mm256_loadu_si256(bv + 1), e1));
        _mm256_storeu_si256(ov + 2,
                            Blend256(_mm256_loadu_si256(av + 2), _mm256_loadu_si256(bv + 2), e2));
    }
    // Fewer than 32 pixels remain; a, b and o have already been advanced, so only the mask needs
    // the offset p.
    MixRowPortable(a, b, m + p, o, pixels - p);
}

// 64 pixels (192 bytes) a step; vpermb spreads each mask byte over its three bytes.
struct Avx512Tables {
    alignas(64) uint8_t index[3][64];
    Avx512Tables() {
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 64; ++j) index[k][j] = uint8_t((64 * k + j) / 3);
    }
};
const Avx512Tables kAvx512;

// The same exact arithmetic as Blend256 on 512 bits, again with the unpacks and the pack kept
// within 128-bit lanes so that byte order is preserved.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i Blend512(__m512i a, __m512i b,
                                                                               __m512i e) {
    const __m512i flip = _mm512_set1_epi8(char(0x80));
    const __m512i bias = _mm512_set1_epi16(128 * 255);
    const __m512i ne = _mm512_xor_si512(e, _mm512_set1_epi8(char(0xFF)));
    const __m512i as = _mm512_xor_si512(a, flip), bs = _mm512_xor_si512(b, flip);
    __m512i lo = _mm512_maddubs_epi16(_mm512_unpacklo_epi8(e, ne), _mm512_unpacklo_epi8(as, bs));
    __m512i hi = _mm512_maddubs_epi16(_mm512_unpackhi_epi8(e, ne), _mm512_unpackhi_epi8(as, bs));
    lo = _mm512_srli_epi16(_mm512_add_epi16(lo, bias), 8);
    hi = _mm512_srli_epi16(_mm512_add_epi16(hi, bias), 8);
    return _mm512_packus_epi16(lo, hi);
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void MixAvx512(const uint8_t* a,
                                                                      const uint8_t* b,
                                                                      const uint8_t* m, uint8_t* o,
                                                                      size_t pixels) {
    const __m512i i0 = _mm512_load_si512(kAvx512.index[0]);
    const __m512i i1 = _mm512_load_si512(kAvx512.index[1]);
    const __m512i i2 = _mm512_load_si512(kAvx512.index[2]);
    // The zero-masked shuffle with every lane kept: GCC 12 warns about the undefined
    // source vector inside the unmasked one.
    const __mmask64 all = ~__mmask64(0);
    size_t p = 0;
    for (; p + 64 <= pixels; p += 64, a += 192, b += 192, o += 192) {
        // One load holds all 64 mask bytes that the three permutes spread over 192 pixel bytes.
        const __m512i mv = _mm512_loadu_si512(m + p);
        _mm512_storeu_si512(o, Blend512(_mm512_loadu_si512(a), _mm512_loadu_si512(b),
                                        _mm512_maskz_permutexvar_epi8(all, i0, mv)));
        _mm512_storeu_si512(o + 64, Blend512(_mm512_loadu_si512(a + 64), _mm512_loadu_si512(b + 64),
                                             _mm512_maskz_permutexvar_epi8(all, i1, mv)));
        _mm512_storeu_si512(o + 128,
                            Blend512(_mm512_loadu_si512(a + 128), _mm512_loadu_si512(b + 128),
                                     _mm512_maskz_permutexvar_epi8(all, i2, mv)));
    }
    // The tail of fewer than 64 pixels goes to the AVX2 routine, which mixes any full 32 and
    // passes the rest on to the portable loop.
    MixAvx2(a, b, m + p, o, pixels - p);
}

} // namespace

MixRowFn MixRowAvx2() { return __builtin_cpu_supports("avx2") ? &MixAvx2 : nullptr; }

// AVX2 is required as well, because the tail of this path runs MixAvx2.
MixRowFn MixRowAvx512() {
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
                   __builtin_cpu_supports("avx2")
               ? &MixAvx512
               : nullptr;
}

} // namespace fesk
#else
namespace fesk {
// Outside x86 both vector paths report null, so Choose always returns the portable loop.
MixRowFn MixRowAvx2() { return nullptr; }
MixRowFn MixRowAvx512() { return nullptr; }
} // namespace fesk
#endif
