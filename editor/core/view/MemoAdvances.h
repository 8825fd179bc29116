#pragma once
// Per-character advances of the memo's face, measured once per character and summed for
// a line: measuring 100,000 lines one by one through the font would take far longer.
#include <QStringView>
#include <functional>
#include <unordered_map>
#include <vector>

namespace orvan {

class TMemoAdvances {
public:
    // The advance of one character (a code point) in pixels.
    using Measure = std::function<double(char32_t)>;
    // Without a measure every character is one pixel wide.
    explicit TMemoAdvances(Measure measure = {});

    // The advance of the character at s[i]; units is 2 for a surrogate pair, else 1.
    double At(QStringView s, qsizetype i, qsizetype& units) const;
    double Width(QStringView s) const;

private:
    double Unit(char16_t c) const {
        const float a = table_[c];
        return a >= 0 ? a : Fill(c);
    }
    double Fill(char16_t c) const;
    double Pair(char32_t c) const;

    Measure measure_;
    mutable std::vector<float> table_; // -1 until measured
    mutable std::unordered_map<char32_t, double> pairs_;
};

} // namespace orvan
