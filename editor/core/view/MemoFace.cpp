/*
 * Prepares the memo's font and the advance function measured in it.
 */
#include "editor/core/view/MemoFace.h"

#include <QFontMetricsF>
#include <QString>

namespace orvan {

QFont MemoFace(const QFont& font) {
    QFont face = font;
    face.setKerning(false);
    face.setStyleStrategy(QFont::StyleStrategy(face.styleStrategy() | QFont::PreferNoShaping));
    return face;
}

TMemoAdvances MemoFaceAdvances(const QFont& face) {
    const QFontMetricsF metrics(face);
    const double blank = metrics.horizontalAdvance(u' ');
    // The lambda captures the metrics by value, so the measure outlives the face passed in.
    return TMemoAdvances([metrics, blank](char32_t c) {
        // Control characters and DEL measure as a space.
        if (c < 0x20 || c == 0x7f) return blank;
        if (c < 0x10000) return metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        return metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
    });
}

} // namespace orvan
