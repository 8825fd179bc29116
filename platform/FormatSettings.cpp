/*
 * Keeps the process-wide number and time settings, fills them from the system locale, and writes a
 * time of day in the class-library time format. LoadFormatSettingsFromSystem takes the locale's
 * decimal point and passes its long Qt time format through TimeFormatFromQt, which turns Qt's
 * single-quoted text into double-quoted text. FormatLongTime then walks that format: it copies
 * quoted text, and it chooses 12-hour hours when HasAmPm finds a marker outside quotes. It
 * replaces the hour, minute, second and marker tokens with the time's values.
 */
#include "platform/FormatSettings.h"
#include <QLocale>
#include <QString>
#include <cctype>
#include <string_view>

namespace vcl {
namespace {

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Only s is folded, so word must be given in lower case; i must not exceed s.size().
bool StartsWithNoCase(std::string_view s, size_t i, std::string_view word) {
    if (s.size() - i < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(s[i + k])) != word[k]) return false;
    return true;
}

// Text inside either kind of quote is skipped, and an unclosed quote hides the rest of the format.
bool HasAmPm(std::string_view f) {
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        if (quote) {
            if (f[i] == quote) quote = 0;
            continue;
        }
        if (f[i] == '"' || f[i] == '\'') {
            quote = f[i];
            continue;
        }
        if (StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") ||
            StartsWithNoCase(f, i, "ampm"))
            return true;
    }
    return false;
}

// The marker in the case the format writes it: "AM/PM" gives AM, "am/pm" gives am.
std::string Marker(std::string_view token, bool pm, bool full) {
    // Only the first letter of the token sets the case: "Am/pm" gives "AM".
    std::string s = full ? (pm ? "pm" : "am") : (pm ? "p" : "a");
    if (std::isupper(static_cast<unsigned char>(token[0])))
        for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string TimeFormatFromQt(const std::string& f) {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '\'') {
            size_t j = i + 1;
            std::string lit;
            while (j < f.size()) {
                if (f[j] == '\'') {
                    if (j + 1 < f.size() && f[j + 1] == '\'') {
                        lit += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                lit += f[j++];
            }
            // A quote closed at once, as in "h''mm", is an escaped quote outside quoted text and
            // becomes a literal single quote.
            if (j == i + 1 && j < f.size()) lit.assign(1, '\''); // '' is a quote character
            out += '"' + lit + '"';
            // Steps past the closing quote; an unclosed quote leaves i past the end, which ends
            // the loop.
            i = j + 1;
        } else if (c == 't' || c == 'z') {
            while (i < f.size() && f[i] == c) ++i;
            // Milliseconds are dropped together with their separator, so "ss.zzz" becomes "ss".
            if (c == 'z')
                while (!out.empty() && (out.back() == '.' || out.back() == ',')) out.pop_back();
        } else if (c == 'A' || c == 'a') {
            out += c == 'A' ? "AM/PM" : "am/pm";
            ++i;
            // Qt's "AP" or "ap" is a single marker, so the P is consumed with it.
            if (i < f.size() && (f[i] == 'P' || f[i] == 'p')) ++i;
        } else {
            out += c;
            ++i;
        }
    }
    // Blanks (also non-breaking ones) left before a dropped time zone.
    for (;;) {
        if (!out.empty() && out.back() == ' ')
            out.pop_back();
        else if (out.ends_with("\xE2\x80\xAF"))
            out.resize(out.size() - 3);
        else if (out.ends_with("\xC2\xA0"))
            out.resize(out.size() - 2);
        else
            break;
    }
    return out;
}

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

void LoadFormatSettingsFromSystem() {
    const QLocale locale = QLocale::system();
    const QString point = locale.decimalPoint();
    auto& fs = FormatSettings();
    // Only a single ASCII character fits the char field; anything else falls back to '.'.
    fs.DecimalSeparator =
        point.size() == 1 && point[0].unicode() < 0x80 ? char(point[0].unicode()) : '.';
    const std::string time = TimeFormatFromQt(locale.timeFormat(QLocale::LongFormat).toStdString());
    fs.LongTimeFormat = time.empty() ? "hh:nn:ss" : time;
}

std::string FormatLongTime(int hour, int minute, int second, const TFormatSettings& fs) {
    const std::string_view f = fs.LongTimeFormat;
    const bool twelve = HasAmPm(f);
    const bool pm = hour >= 12;
    int h = hour;
    if (twelve) {
        // On the 12-hour clock, hour 0 shows as 12 and hour 13 as 1.
        h = hour % 12;
        if (h == 0) h = 12;
    }
    std::string out;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        const char lc = char(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"' || c == '\'') {
            // Either quote kind opens literal text up to the next quote of the same kind; an
            // unclosed one runs to the end.
            const size_t end = f.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? f.size() : end;
            out.append(f.substr(i + 1, stop - i - 1));
            i = stop + 1;
        } else if (lc == 'a') {
            if (StartsWithNoCase(f, i, "am/pm")) {
                out += Marker(f.substr(i), pm, true);
                i += 5;
            } else if (StartsWithNoCase(f, i, "a/p")) {
                out += Marker(f.substr(i), pm, false);
                i += 3;
            } else if (StartsWithNoCase(f, i, "ampm")) {
                // ampm is always written in upper case, whatever case the format uses.
                out += pm ? "PM" : "AM";
                i += 4;
            } else {
                out += c;
                ++i;
            }
        } else if (lc == 'h' || lc == 'n' || lc == 'm' || lc == 's') {
            // A doubled letter pads to two digits, so hour 7 with "hh" gives "07". A tripled
            // letter is read as a pair followed by a single letter, and m and n both give minutes.
            const bool two =
                i + 1 < f.size() && std::tolower(static_cast<unsigned char>(f[i + 1])) == lc;
            const int v = lc == 'h' ? h : lc == 's' ? second : minute;
            out += two ? TwoDigits(v) : std::to_string(v);
            i += two ? 2 : 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace vcl
