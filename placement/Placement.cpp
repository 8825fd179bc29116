/*
 * Turns the window's texts into generated lines: it parses the four bounds, writes the two header
 * lines, then adds one object line per draw of x, y and a heading step below 20.
 */
#include "placement/Placement.h"
#include "placement/PlacementText.h"
#include "platform/Convert.h"

namespace zetmor {

void WritePlacement(const TPlacementInput& input, TRandom& random, ILineSink& sink) {
    const int32_t xFrom = vcl::StrToInt(input.XFrom);
    const int32_t yFrom = vcl::StrToInt(input.YFrom);
    const int32_t xTo = vcl::StrToInt(input.XTo);
    const int32_t yTo = vcl::StrToInt(input.YTo);

    sink.Clear();
    sink.Add(HeaderTitleLine());
    sink.Add(HeaderRangeLine(xFrom, xTo, yFrom, yTo, input.Count));

    // A count of zero or below writes no object lines, and the header stays alone in the sink.
    const int32_t count = vcl::StrToInt(input.Count);
    for (int32_t i = 0; i < count; ++i) {
        // Each line draws x, then y, then the heading from the one generator, so a seed yields the
        // same lines only while this order stays.
        const int32_t x = random.Between(xFrom, xTo);
        const int32_t y = random.Between(yFrom, yTo);
        const uint32_t k = random.Below(20);
        sink.Add(ObjectLine(x, y, k, input.Category, input.Params));
    }
}

} // namespace zetmor
