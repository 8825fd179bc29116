#pragma once
// One press of the generate button, without widgets: reads the texts, writes the lines.
#include <cstdint>
#include <string>
#include "placement/core/Generator.h"

namespace zetmor {

struct TPlacementInput {
    std::string Category;
    std::string XFrom, XTo, YFrom, YTo;
    std::string Count;
    std::string Params;
};

// Where the lines go (the form's memo); each line is added as soon as it is built.
class ILineSink {
public:
    virtual ~ILineSink() = default;
    // Before anything else, when the count is known to write object lines: at most this
    // many lines of at most this many bytes in all (a line break after each) will be
    // added. A sink that cannot hold them raises EOutOfMemory here, still as it was.
    virtual void Expect(uint64_t lines, uint64_t bytes) { (void)lines, (void)bytes; }
    virtual void Clear() = 0;
    virtual void Add(const std::string& line) = 0;
};

// Bounds are read before the sink is touched and the count after the header, so a bad
// bound leaves the sink as it was and a bad count leaves just the header. Conversion
// errors propagate (EConvertError), and so does the sink's EOutOfMemory from Expect.
void WritePlacement(const TPlacementInput& input, TRandom& random, ILineSink& sink);

} // namespace zetmor
