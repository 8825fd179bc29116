#include "placement/core/Placement.h"
#include "placement/core/PlacementText.h"
#include "platform/Convert.h"

namespace zetmor {

void WritePlacement(const TPlacementInput& input, TRandom& random, ILineSink& sink) {
    const int32_t xFrom = vcl::StrToInt(input.XFrom);
    const int32_t yFrom = vcl::StrToInt(input.YFrom);
    const int32_t xTo = vcl::StrToInt(input.XTo);
    const int32_t yTo = vcl::StrToInt(input.YTo);

    // The count is read for real after the header; a good one is told to the sink first,
    // so a count too large to hold fails before the sink changes.
    const std::string title = HeaderTitleLine();
    const std::string range = HeaderRangeLine(xFrom, xTo, yFrom, yTo, input.Count);
    int32_t expected = 0;
    if (vcl::TryStrToInt(input.Count, expected) && expected > 0) {
        const uint64_t lines = uint64_t(expected);
        sink.Expect(2 + lines, title.size() + range.size() + 2 +
                                   lines * (LongestObjectLine(input.Category, input.Params) + 1));
    }

    sink.Clear();
    sink.Add(title);
    sink.Add(range);

    const int32_t count = vcl::StrToInt(input.Count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = random.Between(xFrom, xTo);
        const int32_t y = random.Between(yFrom, yTo);
        const uint32_t k = random.Below(20);
        sink.Add(ObjectLine(x, y, k, input.Category, input.Params));
    }
}

} // namespace zetmor
