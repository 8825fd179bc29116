#pragma once
// One press of the generate button, without widgets: reads the texts, writes the lines.
#include <string>
#include "placement/Generator.h"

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
    virtual void Clear() = 0;
    virtual void Add(const std::string& line) = 0;
};

// Bounds are read before the sink is touched and the count after the header, so a bad
// bound leaves the sink as it was and a bad count leaves just the header. Conversion
// errors propagate (EConvertError).
void WritePlacement(const TPlacementInput& input, TRandom& random, ILineSink& sink);

} // namespace zetmor
