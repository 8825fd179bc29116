/*
 * Caches each character's advance so that a line's width is a sum of lookups. Plain UTF-16 units
 * go through a 65,536-entry float table, measured on first use. Surrogate pairs go through a map
 * keyed by code point. Width takes the table path for plain units and At for surrogates.
 */
#include "editor/core/view/MemoAdvances.h"

#include <QChar>
#include <utility>

namespace orvan {

TMemoAdvances::TMemoAdvances(Measure measure)
    : measure_(std::move(measure)), table_(0x10000, -1.0f) {}

double TMemoAdvances::Fill(char16_t c) const {
    const double a = measure_ ? measure_(c) : 1.0;
    table_[c] = static_cast<float>(a);
    return a;
}

double TMemoAdvances::Pair(char32_t c) const {
    const auto found = pairs_.find(c);
    if (found != pairs_.end()) return found->second;
    const double a = measure_ ? measure_(c) : 1.0;
    pairs_.emplace(c, a);
    return a;
}

double TMemoAdvances::At(QStringView s, qsizetype i, qsizetype& units) const {
    const char16_t c = s[i].unicode();
    // An unpaired surrogate is measured alone through the table, as one unit.
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() &&
        QChar::isLowSurrogate(s[i + 1].unicode())) {
        units = 2;
        return Pair(QChar::surrogateToUcs4(c, s[i + 1].unicode()));
    }
    units = 1;
    return Unit(c);
}

double TMemoAdvances::Width(QStringView s) const {
    double w = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = s[i].unicode();
        if (!QChar::isSurrogate(c)) {
            w += Unit(c);
            ++i;
        } else {
            qsizetype units = 1;
            w += At(s, i, units);
            i += units;
        }
    }
    return w;
}

} // namespace orvan
