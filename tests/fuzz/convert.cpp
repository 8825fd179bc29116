// Number text both ways: whatever the text, parsing either gives a value or refuses;
// what the formatters write parses back to the same value.
#include <bit>
#include <cmath>
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void ParseText(std::string_view text, char sep) {
    double v = 0;
    const bool ok = vcl::TryStrToFloat(text, v, sep);
    if (ok) FUZZ_CHECK(std::isfinite(v), std::string(text));
    bool threw = false;
    try {
        const double w = vcl::StrToFloat(text, sep);
        FUZZ_CHECK(ok && std::bit_cast<uint64_t>(w) == std::bit_cast<uint64_t>(v),
                   std::string(text));
    } catch (const vcl::EConvertError&) {
        threw = true;
    }
    FUZZ_CHECK(threw != ok, std::string(text));

    int32_t i = 0;
    const bool intOk = vcl::TryStrToInt(text, i);
    FUZZ_CHECK(vcl::StrToIntDef(text, 12345) == (intOk ? i : 12345), std::string(text));
    if (intOk) {
        int32_t back = 0;
        FUZZ_CHECK(vcl::TryStrToInt(vcl::IntToStr(i), back) && back == i, std::string(text));
    }
}

// Rounded to fewer digits, doubles from 1E308 up may give texts beyond the double range
// ("2E308"); those cannot read back, as with the class library itself.
bool NearLimit(double d) { return std::fabs(d) >= 1e308; }

void FormatValue(double d, int precision, int digits, char sep) {
    if (!std::isfinite(d)) return;
    double back = 0;
    // 17 significant digits name every double exactly.
    const std::string exact = vcl::FloatToStrGeneral(d, 17, sep);
    FUZZ_CHECK(vcl::TryStrToFloat(exact, back, sep) && back == d, exact);
    // 15 digits survive a trip through a double unchanged.
    const std::string g15 = vcl::FloatToStrGeneral(d, 15, sep);
    if (vcl::TryStrToFloat(g15, back, sep))
        FUZZ_CHECK(vcl::FloatToStrGeneral(back, 15, sep) == g15, g15);
    else
        FUZZ_CHECK(NearLimit(d), g15);

    const std::string g = vcl::FloatToStrGeneral(d, precision, sep);
    FUZZ_CHECK(vcl::TryStrToFloat(g, back, sep) || NearLimit(d), g);
    const std::string f = vcl::FloatToStrFixed(d, precision, digits, sep);
    FUZZ_CHECK(vcl::TryStrToFloat(f, back, sep) || NearLimit(d), f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte();
    const char sep = mode & 1 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseText(text.substr(size ? 1 : 0), sep);
    const int precision = int(in.Byte() % 24) - 2; // a little outside the valid range too
    const int digits = int(in.Byte() % 24) - 2;
    FormatValue(std::bit_cast<double>(in.U64()), precision, digits, sep);
    return 0;
}
