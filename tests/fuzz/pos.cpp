// The position text of objects: any text parses or raises EConvertError, and what
// FormatPos writes reads back and formats to the same text.
#include <bit>
#include <cmath>
#include "editor/core/model/CTypes.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace orvan;

namespace {

// Skips non-finite coordinates. Otherwise the text FormatPos writes must parse and then format
// again to the same text, which allows rounding in the value.
void RoundTrip(const TWorldPos& pos) {
    if (!std::isfinite(pos.X) || !std::isfinite(pos.Y)) return;
    const std::string text = FormatPos(pos);
    TWorldPos back;
    try {
        back = ParsePos(text);
    } catch (const vcl::EConvertError& e) {
        fuzz::Fail("FormatPos text does not parse", text + " " + e.what());
    }
    FUZZ_CHECK(FormatPos(back) == text, text + " -> " + FormatPos(back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    vcl::FormatSettings().DecimalSeparator = in.Byte() & 1 ? ',' : '.';
    TWorldPos bits;
    // The low 32 bits of each 8-byte read become a float, so any pattern, NaN included, can reach
    // RoundTrip.
    bits.X = std::bit_cast<float>(uint32_t(in.U64()));
    bits.Y = std::bit_cast<float>(uint32_t(in.U64()));
    RoundTrip(bits);

    // The whole input, including the bytes already read above, is also parsed as position text and
    // as a single number.
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const TWorldPos p = ParsePos(text);
        FUZZ_CHECK(std::isfinite(p.X) && std::isfinite(p.Y), text);
        RoundTrip(p);
    } catch (const vcl::EConvertError&) {}
    try {
        const float f = ParseFloat(text);
        FUZZ_CHECK(std::isfinite(f), text);
    } catch (const vcl::EConvertError&) {}
    return 0;
}
