/*
 * Converts between text and doubles or dates in fixed US forms, with no locale lookups. Numbers
 * are written through a 15-significant-digit decimal form (Decimal15) built by std::to_chars. That
 * form is rounded digit by digit and then either spelled out directly or turned back into a
 * double. Text is read by copying the accepted characters into a small char buffer and handing it
 * to std::from_chars. Format pictures are parsed into a Picture and kept in a per-thread cache
 * keyed by the picture text. Dates are read by a small cursor type that tries numeric, day-first
 * and month-name-first layouts, each optionally followed by a time of day.
 */
#include "VbNumbers.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Small text buffers on the stack: the amount paths run thousands of times per recalculation.
using CharBuf = QVarLengthArray<char, 96>;
using Char16Buf = QVarLengthArray<char16_t, 96>;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
// Blanks that the number readers skip anywhere inside a number; carriage return and no-break space
// are not among them.
bool IsSkippedBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
// Blanks trimmed around whole fields and dates; adds carriage return and no-break space (0xA0) to
// the skipped set.
bool IsTrimBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xA0;
}

// Decimal digits of a radix-16/8 run, read without sign. nullopt on an empty run.
std::optional<double> ReadRadix(QStringView s, qsizetype& i, int radix, bool skipBlanks) {
    double v = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        // With skipBlanks, as ToNumber passes it, "&H1 F" reads as 0x1F; NumericValue passes
        // false, so a blank ends the run.
        if (skipBlanks && IsSkippedBlank(c)) continue;
        int d;
        if (IsDigit(c))
            d = c - u'0';
        else if (radix == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (radix == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            break;
        // A digit too large for the radix ends the run: "&O78" stops at the 8 and gives 7.
        if (d >= radix) break;
        v = v * radix + d;
        any = true;
    }
    // i is left at the first unread character, so a caller can check that the whole text was used.
    if (!any) return std::nullopt;
    return v;
}

std::optional<double> CharsToDouble(const CharBuf& buf) {
    double v = 0;
    const char* first = buf.constData();
    const char* last = first + buf.size();
    // An empty buffer is no number.
    if (first == last) return std::nullopt;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large is no number. Magnitude = place of the first non-zero
        // digit plus the exponent.
        int lead = 0, place = 0;
        bool seenPoint = false, found = false;
        const char* p = first;
        if (*p == '-') ++p;
        for (; p < last && *p != 'e'; ++p) {
            if (*p == '.') {
                seenPoint = true;
                continue;
            }
            if (!found && *p != '0') {
                found = true;
                // place ends as the decimal position of the first non-zero digit plus one:
                // "123e400" gives place 3, and "0.0012e-400" gives lead 2 and place -3.
                place = seenPoint ? -(lead + 1) : 0;
            }
            if (found && !seenPoint) ++place;
            if (!found && seenPoint) ++lead;
        }
        if (!found) return 0.0;
        int exp = 0;
        // std::from_chars rejects a leading '+', so it is stepped over before the exponent is
        // read.
        if (p < last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exp);
        // A positive sum means the first digit stands at 10^0 or higher, so the value really
        // overflowed; otherwise it underflowed and reads as 0.
        return place + exp > 0 ? std::nullopt : std::optional<double>(0.0);
    }
    // Any other failure, or characters left after the number, means no number.
    if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
    return v;
}

// Fixed 15-significant-digit decimal form of a finite, non-zero |value|: digits[0..14] and the
// power of ten of digits[0].
struct Decimal15 {
    // Room for the 15 digits plus two spare; not zero-terminated, since count marks the end.
    char digits[17];
    int count = 0; // significant digits in use (trailing zeros kept until trimmed)
    // Power of ten of digits[0]: 299.17 has exp10 2, and 0.003 has exp10 -3.
    int exp10 = 0;
    bool negative = false;
    // The default state is the zero value; rounding resets to Decimal15{} when every digit is
    // removed.
    bool zero = true;
};

Decimal15 ToDecimal15(double value) {
    Decimal15 d;
    // Infinity and NaN come out as zero, which is why NumText writes them as "0".
    if (!std::isfinite(value) || value == 0) return d;
    d.negative = value < 0;
    d.zero = false;
    char buf[40];
    // Precision 14 in scientific form gives one digit before the point and 14 after, so 15
    // significant digits; the double nearest 2.675 lies just below it but still prints as
    // 2.67500000000000.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    // "d.ddddddddddddddde[+-]xx"
    const char* p = buf;
    d.digits[d.count++] = *p++;
    if (*p == '.') ++p;
    while (p < r.ptr && *p != 'e')
        d.digits[d.count++] = *p++;
    ++p; // 'e'
    int sign = 1;
    if (*p == '-') sign = -1;
    // Steps over the exponent sign, which scientific to_chars output always carries; the exponent
    // has at least two digits.
    ++p;
    int e = 0;
    while (p < r.ptr)
        e = e * 10 + (*p++ - '0');
    d.exp10 = sign * e;
    return d;
}

// Keeps `decimals` digits after the point. halfEven chooses the banker's rule for an exact half
// of the 15-digit form; otherwise halves go away from zero.
void RoundDecimal(Decimal15& d, int decimals, bool halfEven) {
    if (d.zero) return;
    // For 2.675 (exp10 0) and decimals 2, keep is 3: the digits "267" stay and the next '5'
    // decides.
    const int keep = d.exp10 + 1 + decimals; // significant digits that stay
    // Nothing to cut; trailing zeros stay, and TrimZeros removes them where it matters.
    if (keep >= d.count) return;
    // Even the first digit lies below the last kept place, so the value is less than half a unit:
    // 0.004 at 0 decimals (keep -2) becomes 0.
    if (keep < 0) {
        d = Decimal15{};
        return;
    }
    const char next = d.digits[keep];
    bool up = next >= '5';
    // Exact half judged on the 15 digits only: 2.665 (prev 6, even) stays 2.66, while 2.675 (prev
    // 7, odd) goes to 2.68.
    if (halfEven && next == '5') {
        bool rest = false;
        for (int i = keep + 1; i < d.count; ++i)
            if (d.digits[i] != '0') rest = true;
        if (!rest) {
            // With keep 0 there is no kept digit, and it counts as even, so 0.5 at 0 decimals
            // gives 0.
            const int prev = keep > 0 ? d.digits[keep - 1] - '0' : 0;
            up = (prev % 2) == 1;
        }
    }
    d.count = keep;
    if (up) {
        // Carries leftwards from the last kept digit, turning 9s into 0s.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[i] == '9') {
                d.digits[i] = '0';
            } else {
                ++d.digits[i];
                break;
            }
        }
        // With keep 0 the loop starts at -1, so rounding 0.6 up at 0 decimals also lands here and
        // gives digit "1" with exp10 0.
        if (i < 0) {
            // 9.99 -> 10.0: one digit more in front.
            std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
            d.digits[0] = '1';
            ++d.count;
            ++d.exp10;
        }
    }
    // Zeros left by the carry are dropped; an empty digit run collapses to zero.
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) d = Decimal15{};
}

// Same trimming as the end of RoundDecimal, needed when RoundDecimal returned early because keep
// >= count.
void TrimZeros(Decimal15& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) d = Decimal15{};
}

// Digit at the given power of ten ('0' outside the significant digits).
char DigitAt(const Decimal15& d, int power) {
    // idx counts from digits[0]: for 299.17 (exp10 2), power 0 is idx 2, the units '9', and power
    // -1 is idx 3.
    const int idx = d.exp10 - power;
    if (d.zero || idx < 0 || idx >= d.count) return '0';
    return d.digits[idx];
}

double Decimal15ToDouble(const Decimal15& d) {
    if (d.zero) return 0.0;
    char buf[48];
    int n = 0;
    if (d.negative) buf[n++] = '-';
    for (int i = 0; i < d.count; ++i)
        buf[n++] = d.digits[i];
    buf[n++] = 'e';
    // The digits act as an integer mantissa, so the exponent shifts by count-1: digits "268" with
    // exp10 0 become "268e-2".
    const auto r = std::to_chars(buf + n, buf + sizeof buf, d.exp10 - (d.count - 1));
    double v = 0;
    // from_chars rounds the decimal text to the nearest double.
    std::from_chars(buf, r.ptr, v);
    return v;
}

double RoundOn15(double value, int decimals, bool halfEven) {
    // Infinity and NaN pass through unchanged here, unlike in NumText.
    if (!std::isfinite(value)) return value;
    Decimal15 d = ToDecimal15(value);
    RoundDecimal(d, decimals, halfEven);
    return Decimal15ToDouble(d);
}

// A parsed number picture.
struct Picture {
    // Literal text before the first '0', '#' or '.'.
    Char16Buf prefix;
    // Literal text after it, including any literals between placeholders.
    Char16Buf suffix;
    int minInt = 0;      // '0' before the point
    int minDecimals = 0; // '0' after the point
    int maxDecimals = 0; // '0' and '#' after the point
    bool thousands = false;
    bool percent = false;
    // Set by the first '.', which also counts as a placeholder for the prefix/suffix split.
    bool hasPoint = false;
};

Picture ParsePicture(QStringView pic) {
    Picture p;
    bool seenPlaceholder = false;
    bool afterPoint = false;
    for (qsizetype i = 0; i < pic.size(); ++i) {
        const char16_t c = pic[i].unicode();
        // Text from the first ';' on is ignored.
        if (c == u';') break;
        // Before any placeholder, literals go to the prefix, afterwards to the suffix: "$#,##0.00"
        // has prefix "$", and "0.0%" has suffix "%".
        Char16Buf& lit = seenPlaceholder ? p.suffix : p.prefix;
        switch (c) {
        case u'0':
        case u'#':
            seenPlaceholder = true;
            if (afterPoint) {
                ++p.maxDecimals;
                // minDecimals becomes the position of the last '0' after the point, so "0.0#"
                // gives min 1 and max 2, and "0.#0" gives min 2.
                if (c == u'0') p.minDecimals = p.maxDecimals;
            } else if (c == u'0') {
                // A '#' before the point adds nothing, since integer digits are shown as needed
                // anyway.
                ++p.minInt;
            }
            break;
        case u'.':
            if (!afterPoint) {
                afterPoint = true;
                p.hasPoint = true;
                seenPlaceholder = true;
            } else {
                lit.append(c);
            }
            break;
        case u',':
            // A ',' before any placeholder or after the point stays literal.
            if (seenPlaceholder && !afterPoint)
                p.thousands = true;
            else
                lit.append(c);
            break;
        case u'%':
            // A '%' both scales the value and is printed where it stands.
            p.percent = true;
            lit.append(c);
            break;
        case u'\\':
            // A backslash at the very end is dropped.
            if (i + 1 < pic.size()) lit.append(pic[++i].unicode());
            break;
        case u'"':
            // Copies up to the closing quote, which the outer loop's ++i then steps past; an
            // unclosed quote takes the rest of the picture.
            for (++i; i < pic.size() && pic[i] != u'"'; ++i)
                lit.append(pic[i].unicode());
            break;
        default:
            lit.append(c);
            break;
        }
    }
    return p;
}

QString FormatWithPicture(double value, const Picture& p) {
    Decimal15 d = ToDecimal15(value);
    // Scaling by 100 is a shift of the decimal exponent, so 0.125 with "0.0%" shows "12.5%"
    // without binary error; zero is skipped because its exp10 carries no meaning.
    if (p.percent && !d.zero) d.exp10 += 2;
    RoundDecimal(d, p.maxDecimals, false);
    // RoundDecimal may return early with trailing zeros, and the optional-decimal test below needs
    // them gone.
    TrimZeros(d);

    Char16Buf out;
    // The sign goes before the prefix ("-$1.00") and is left off when rounding gave zero, so
    // -0.004 with "0.00" is "0.00".
    if (d.negative && !d.zero) out.append(u'-');
    out.append(p.prefix.constData(), p.prefix.size());

    // Values below 1 have no integer digits, so minInt decides: 0.5 with "#.0" gives ".5", and
    // with "0.0" it gives "0.5".
    const int intDigits = d.zero || d.exp10 < 0 ? 0 : d.exp10 + 1;
    const int shownInt = std::max(intDigits, p.minInt);
    for (int power = shownInt - 1; power >= 0; --power) {
        out.append(static_cast<char16_t>(DigitAt(d, power)));
        // A comma follows each digit whose power is a positive multiple of 3: 1234567 with "#,##0"
        // gives "1,234,567".
        if (p.thousands && power > 0 && power % 3 == 0) out.append(u',');
    }
    // Decimals shown: the required ones, plus optional ones that carry a non-zero digit.
    int shownDec = p.minDecimals;
    // Scans down from the last optional place so that inner zeros are kept: with "0.0##", 1.5
    // shows "1.5" and 1.205 shows "1.205".
    for (int k = p.maxDecimals; k > p.minDecimals; --k) {
        if (DigitAt(d, -k) != '0') {
            shownDec = k;
            break;
        }
    }
    // "0." keeps its point; optional decimals that are all zero drop it.
    if (p.hasPoint && (shownDec > 0 || p.maxDecimals == 0)) out.append(u'.');
    for (int k = 1; k <= shownDec; ++k)
        out.append(static_cast<char16_t>(DigitAt(d, -k)));
    out.append(p.suffix.constData(), p.suffix.size());
    // Copies the UTF-16 buffer into the returned QString.
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

// Single-picture cache: the program formats with a handful of pictures over and over.
struct PictureCache {
    // Picture text that the parsed picture belongs to; a null string marks an empty cache.
    QString text;
    Picture picture;
};

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};

// --- date reading -------------------------------------------------------------------------------

struct DateScanner {
    // Text being read; the helpers only ever move the cursor i forward.
    QStringView s;
    qsizetype i = 0;

    bool atEnd() const { return i >= s.size(); }
    // Returns 0 at the end, which no separator, digit or letter test accepts.
    char16_t peek() const { return atEnd() ? 0 : s[i].unicode(); }
    void skipBlanks() {
        while (!atEnd() && IsTrimBlank(peek()))
            ++i;
    }
    // Up to maxDigits digits; returns the count read.
    int number(int& value, int maxDigits) {
        // The loop takes up to maxDigits + 1 digits, so a run that is too long shows as a count
        // above maxDigits, which callers reject ("12345/1/1" gives 5).
        value = 0;
        int n = 0;
        while (!atEnd() && IsDigit(peek()) && n < maxDigits + 1) {
            value = value * 10 + (peek() - u'0');
            ++i;
            ++n;
        }
        return n;
    }
    int word(QString& w) {
        const qsizetype start = i;
        // ASCII letters only; the word is empty and 0 is returned when the cursor is not on a
        // letter.
        while (!atEnd() && ((peek() >= u'a' && peek() <= u'z') || (peek() >= u'A' && peek() <= u'Z')))
            ++i;
        w = s.mid(start, i - start).toString();
        return static_cast<int>(i - start);
    }
};

int MonthFromName(const QString& w) {
    // Fewer than three letters never name a month, so "Ju" gives 0.
    if (w.size() < 3) return 0;
    for (int m = 0; m < 12; ++m) {
        const QLatin1StringView full(kMonthNames[m]);
        if (w.compare(full, Qt::CaseInsensitive) == 0) return m + 1;
        // Only full names and exact three-letter forms match: "Janu" gives 0, while "Sept" is
        // accepted below.
        if (w.size() == 3 && w.compare(full.first(3), Qt::CaseInsensitive) == 0) return m + 1;
    }
    if (w.compare(QLatin1StringView("Sept"), Qt::CaseInsensitive) == 0) return 9;
    return 0;
}

int CompleteYear(int year, int digits) {
    // Two-digit years pivot at 30, so 29 is 2029 and 30 is 1930; other digit counts pass through
    // unchanged.
    if (digits == 2) return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

// An optional time of day after the date: h[:mm[:ss]] [AM|PM].
bool RestIsTimeOrEmpty(DateScanner sc) {
    // sc is a copy, so checking the tail never moves the caller's cursor.
    sc.skipBlanks();
    if (sc.atEnd()) return true;
    int h = 0, m = 0, sec = 0;
    const int hd = sc.number(h, 2);
    // number reads up to three digits here, so a three-digit hour fails.
    if (hd < 1 || hd > 2) return false;
    bool hasColon = false;
    if (sc.peek() == u':') {
        hasColon = true;
        ++sc.i;
        // Minutes and seconds need exactly two digits: "7:5" fails.
        if (sc.number(m, 2) != 2 || m > 59) return false;
        if (sc.peek() == u':') {
            ++sc.i;
            if (sc.number(sec, 2) != 2 || sec > 59) return false;
        }
    }
    sc.skipBlanks();
    QString ampm;
    // Blanks before AM/PM are optional, so "7PM" and "7 pm" both read.
    sc.word(ampm);
    if (!ampm.isEmpty()) {
        const bool ok = ampm.compare(QLatin1StringView("AM"), Qt::CaseInsensitive) == 0 ||
                        ampm.compare(QLatin1StringView("PM"), Qt::CaseInsensitive) == 0 ||
                        ampm.compare(QLatin1StringView("A"), Qt::CaseInsensitive) == 0 ||
                        ampm.compare(QLatin1StringView("P"), Qt::CaseInsensitive) == 0;
        // With AM/PM a bare hour is enough, but it must be 1 to 12.
        if (!ok || h < 1 || h > 12) return false;
    } else {
        // Without AM/PM a colon is required, so "1/2/2024 7" is no date, and the hour runs 0 to
        // 23.
        if (!hasColon || h > 23) return false;
    }
    sc.skipBlanks();
    // Anything after the time makes the whole text no date.
    return sc.atEnd();
}

std::optional<QDate> MakeDate(int y, int m, int d) {
    // Years below 100 are rejected, so a four-digit "0050" does not become year 50; QDate::isValid
    // then rejects days such as 2/30.
    if (y < 100 || y > 9999) return std::nullopt;
    if (!QDate::isValid(y, m, d)) return std::nullopt;
    return QDate(y, m, d);
}

} // namespace

// --- numbers ------------------------------------------------------------------------------------

double ToNumber(QStringView s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Only leading blanks come before "&H"/"&O"; i + 1 < n below makes sure a letter follows the
    // '&'.
    while (i < n && IsSkippedBlank(s[i].unicode()))
        ++i;
    if (i + 1 < n && s[i] == u'&') {
        const char16_t k = s[i + 1].unicode();
        if (k == u'H' || k == u'h' || k == u'O' || k == u'o') {
            i += 2;
            // No radix digits gives 0, as in "&Hxyz".
            return ReadRadix(s, i, (k == u'H' || k == u'h') ? 16 : 8, true).value_or(0.0);
        }
    }
    CharBuf buf;
    // A '+' adds nothing to the buffer, since std::from_chars rejects a leading '+'.
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-') buf.append('-');
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = s[i].unicode();
        // Blanks inside the digits are skipped: "1 234.5" reads 1234.5.
        if (IsSkippedBlank(c)) continue;
        if (IsDigit(c)) {
            buf.append(static_cast<char>(c));
            digits = true;
        } else if (c == u'.' && !point) {
            buf.append('.');
            point = true;
        } else {
            break;
        }
    }
    // A sign or point without digits ("-", ".") reads as 0.
    if (!digits) return 0.0;
    if (i < n) {
        const char16_t c = s[i].unicode();
        // 'd'/'D' is an exponent marker like 'e'.
        if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
            qsizetype j = i + 1;
            while (j < n && IsSkippedBlank(s[j].unicode()))
                ++j;
            CharBuf exp;
            exp.append('e');
            if (j < n && (s[j] == u'-' || s[j] == u'+')) {
                exp.append(static_cast<char>(s[j].unicode()));
                ++j;
            }
            bool expDigits = false;
            for (; j < n; ++j) {
                const char16_t e = s[j].unicode();
                if (IsSkippedBlank(e)) continue;
                if (!IsDigit(e)) break;
                exp.append(static_cast<char>(e));
                expDigits = true;
            }
            // An exponent without digits is dropped and the mantissa still counts: "12e" and
            // "12e+" read 12.
            if (expDigits) buf.append(exp.constData(), exp.size());
        }
    }
    // Huge values give nullopt and so 0; tiny ones give 0 too.
    return CharsToDouble(buf).value_or(0.0);
}

std::optional<double> NumericValue(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && IsTrimBlank(s[b].unicode()))
        ++b;
    while (e > b && IsTrimBlank(s[e - 1].unicode()))
        --e;
    if (b == e) return std::nullopt;

    bool negative = false;
    bool paren = false;
    bool sign = false;
    bool currency = false;
    // The parentheses must enclose everything left after trimming: "(12)" is -12, and a sign
    // inside them is not taken.
    if (s[b] == u'(' && s[e - 1] == u')') {
        paren = true;
        negative = true;
        ++b;
        --e;
    }
    auto skip = [&] {
        while (b < e && IsTrimBlank(s[b].unicode()))
            ++b;
    };
    auto skipBack = [&] {
        while (e > b && IsTrimBlank(s[e - 1].unicode()))
            --e;
    };
    skip();
    // Leading sign and currency sign in either order.
    for (int round = 0; round < 2 && b < e; ++round) {
        const char16_t c = s[b].unicode();
        if ((c == u'-' || c == u'+') && !sign && !paren) {
            sign = true;
            negative = c == u'-';
            ++b;
            skip();
        } else if (c == u'$' && !currency) {
            currency = true;
            ++b;
            skip();
        }
    }
    // Trailing sign.
    skipBack();
    // A trailing sign counts only when no leading sign or parentheses gave one: "5-" is -5, and
    // "-5-" fails.
    if (b < e && !sign && !paren && (s[e - 1] == u'-' || s[e - 1] == u'+')) {
        sign = true;
        negative = s[e - 1] == u'-';
        --e;
        skipBack();
    }
    if (b == e) return std::nullopt;

    // e - b > 2 requires a digit after "&H"; the radix digits must fill the rest exactly, with no
    // blanks.
    if (e - b > 2 && s[b] == u'&') {
        const char16_t k = s[b + 1].unicode();
        if (k == u'H' || k == u'h' || k == u'O' || k == u'o') {
            qsizetype i = b + 2;
            const auto v = ReadRadix(s, i, (k == u'H' || k == u'h') ? 16 : 8, false);
            if (!v || i != e) return std::nullopt;
            return negative ? -*v : *v;
        }
    }

    CharBuf buf;
    if (negative) buf.append('-');
    qsizetype i = b;
    bool intDigits = false, fracDigits = false;
    for (; i < e; ++i) {
        const char16_t c = s[i].unicode();
        // A comma counts only after a digit, and any grouping passes: "1,2,3" is 123, while ",5"
        // fails.
        if (IsDigit(c)) {
            buf.append(static_cast<char>(c));
            intDigits = true;
        } else if (c == u',' && intDigits) {
            // thousands separator: the run time does not check the grouping
        } else {
            break;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." fails.
    if (i < e && s[i] == u'.') {
        buf.append('.');
        for (++i; i < e && IsDigit(s[i].unicode()); ++i) {
            buf.append(static_cast<char>(s[i].unicode()));
            fracDigits = true;
        }
    }
    if (!intDigits && !fracDigits) return std::nullopt;
    if (i < e && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        buf.append('e');
        ++i;
        if (i < e && (s[i] == u'-' || s[i] == u'+')) {
            if (s[i] == u'-') buf.append('-');
            ++i;
        }
        bool expDigits = false;
        for (; i < e && IsDigit(s[i].unicode()); ++i) {
            buf.append(static_cast<char>(s[i].unicode()));
            expDigits = true;
        }
        // Unlike ToNumber, an exponent letter without digits makes the text non-numeric.
        if (!expDigits) return std::nullopt;
    }
    // Anything left over, such as letters, a second point or inner blanks, fails the whole text.
    if (i != e) return std::nullopt;
    return CharsToDouble(buf);
}

QString NumText(double value) {
    Decimal15 d = ToDecimal15(value);
    TrimZeros(d);
    if (d.zero) return QStringLiteral("0");
    // A finite double has exp10 between about -324 and 308, so at most a sign, "0.", 323 zeros and
    // 15 digits (or 309 digits) fit in 400.
    char out[400];
    int n = 0;
    if (d.negative) out[n++] = '-';
    // Below 1 the text is "0." and -exp10-1 zeros before the digits: 0.003 (exp10 -3) gives
    // "0.003".
    if (d.exp10 < 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int k = -1; k > d.exp10; --k)
            out[n++] = '0';
        for (int k = 0; k < d.count; ++k)
            out[n++] = d.digits[k];
    } else {
        // DigitAt pads past the significant digits with '0', so 1.5e20 is written in full with no
        // exponent.
        for (int power = d.exp10; power >= 0; --power)
            out[n++] = DigitAt(d, power);
        // Digits beyond the units place become decimals: 299.178 has exp10 2, so digits from index
        // 3 on follow the point.
        if (d.count > d.exp10 + 1) {
            out[n++] = '.';
            for (int k = d.exp10 + 1; k < d.count; ++k)
                out[n++] = d.digits[k];
        }
    }
    return QString::fromLatin1(out, n);
}

QString FormatNumber(double value, QStringView picture) {
    if (picture.isEmpty()) return NumText(value);
    // One cache per thread that holds only the last picture, so alternating pictures reparse on
    // every call.
    thread_local PictureCache cache;
    // The default cache text is null, so the first call always parses.
    if (cache.text.isNull() || QStringView(cache.text) != picture) {
        cache.text = picture.toString();
        cache.picture = ParsePicture(picture);
    }
    return FormatWithPicture(value, cache.picture);
}

double RoundHalfAway(double value, int decimals) {
    return RoundOn15(value, decimals, false);
}
double RoundHalfEven(double value, int decimals) {
    return RoundOn15(value, decimals, true);
}

// --- dates --------------------------------------------------------------------------------------

std::optional<QDate> ParseDateText(QStringView text) {
    DateScanner sc{text};
    sc.skipBlanks();
    if (sc.atEnd()) return std::nullopt;

    // A leading digit selects the numeric and day-first layouts; otherwise the text must begin
    // with a month name.
    if (IsDigit(sc.peek())) {
        int a = 0;
        const int ad = sc.number(a, 4);
        if (ad < 1 || ad > 4) return std::nullopt;
        const char16_t sep = sc.peek();
        if (sep == u'/' || sep == u'-' || sep == u'.') {
            ++sc.i;
            // Four leading digits can only start a year-first date.
            if (ad == 4) {
                // yyyy-m-d
                int m = 0, d = 0;
                if (sc.number(m, 2) < 1 || sc.peek() != sep) return std::nullopt;
                ++sc.i;
                const int dd = sc.number(d, 2);
                if (dd < 1 || dd > 2 || !RestIsTimeOrEmpty(sc)) return std::nullopt;
                return MakeDate(a, m, d);
            }
            // Three digits before a separator fit no layout.
            if (ad > 2) return std::nullopt;
            // After the first '-', a non-digit means a month name, as in "5-Jan-2024".
            if (sep == u'-' && (sc.peek() < u'0' || sc.peek() > u'9')) {
                // d-Mon-yyyy
                QString w;
                sc.word(w);
                const int m = MonthFromName(w);
                if (!m || sc.peek() != u'-') return std::nullopt;
                ++sc.i;
                int y = 0;
                const int yd = sc.number(y, 4);
                if ((yd != 2 && yd != 4) || !RestIsTimeOrEmpty(sc)) return std::nullopt;
                return MakeDate(CompleteYear(y, yd), m, a);
            }
            int d = 0;
            const int dd = sc.number(d, 2);
            // Month and day must use the same separator: "1/2-2024" fails.
            if (dd < 1 || dd > 2 || sc.peek() != sep) return std::nullopt;
            ++sc.i;
            int y = 0;
            const int yd = sc.number(y, 4);
            if ((yd != 2 && yd != 4) || !RestIsTimeOrEmpty(sc)) return std::nullopt;
            // The first number is the month: "1/15/2024" is 15 January 2024.
            return MakeDate(CompleteYear(y, yd), a, d);
        }
        // d Month yyyy
        if (ad > 2) return std::nullopt;
        // Here the first number is a day and must be followed by a month name: "5 January 2024" or
        // "5 Jan. 2024".
        sc.skipBlanks();
        QString w;
        sc.word(w);
        const int m = MonthFromName(w);
        if (!m) return std::nullopt;
        // A period after an abbreviation and a comma before the year are both optional.
        if (sc.peek() == u'.') ++sc.i;
        sc.skipBlanks();
        if (sc.peek() == u',') ++sc.i;
        sc.skipBlanks();
        int y = 0;
        const int yd = sc.number(y, 4);
        if ((yd != 2 && yd != 4) || !RestIsTimeOrEmpty(sc)) return std::nullopt;
        return MakeDate(CompleteYear(y, yd), m, a);
    }

    // Month d, yyyy
    QString w;
    // Month-first form: "January 5, 2024" or "Jan. 5 2024"; text that starts with neither a digit
    // nor a letter gives an empty word and fails here.
    sc.word(w);
    const int m = MonthFromName(w);
    if (!m) return std::nullopt;
    if (sc.peek() == u'.') ++sc.i;
    sc.skipBlanks();
    int d = 0;
    const int dd = sc.number(d, 2);
    if (dd < 1 || dd > 2) return std::nullopt;
    sc.skipBlanks();
    if (sc.peek() == u',') ++sc.i;
    sc.skipBlanks();
    int y = 0;
    const int yd = sc.number(y, 4);
    if ((yd != 2 && yd != 4) || !RestIsTimeOrEmpty(sc)) return std::nullopt;
    return MakeDate(CompleteYear(y, yd), m, d);
}

QString FormatDate(const QDate& date, QStringView picture) {
    // An invalid date gives a null QString.
    if (!date.isValid()) return QString();
    QString out;
    out.reserve(picture.size() + 8);
    for (qsizetype i = 0; i < picture.size();) {
        const char16_t c = picture[i].unicode();
        // ASCII-only lowercasing makes the picture letters case-insensitive.
        const char16_t lower = (c >= u'A' && c <= u'Z') ? c + 32 : c;
        if (lower != u'm' && lower != u'd' && lower != u'y') {
            // A backslash makes the next character literal, so "\d" prints "d".
            if (c == u'\\' && i + 1 < picture.size()) ++i;
            out.append(picture[i]);
            ++i;
            continue;
        }
        // Counts the run of the same letter regardless of case: "MMmm" is a run of 4.
        qsizetype run = 0;
        while (i + run < picture.size()) {
            const char16_t k = picture[i + run].unicode();
            const char16_t kl = (k >= u'A' && k <= u'Z') ? k + 32 : k;
            if (kl != lower) break;
            ++run;
        }
        i += run;
        // 'm' is always the month; there is no minutes code.
        if (lower == u'm') {
            if (run == 1)
                out.append(QString::number(date.month()));
            else if (run == 2)
                out.append(QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
            else if (run == 3)
                out.append(QLatin1StringView(kMonthNames[date.month() - 1]).first(3));
            else
                out.append(QLatin1StringView(kMonthNames[date.month() - 1]));
        } else if (lower == u'd') {
            // Three or more 'd' switch to the weekday name, with dayOfWeek 1 as Monday.
            if (run == 1)
                out.append(QString::number(date.day()));
            else if (run == 2)
                out.append(QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
            else if (run == 3)
                out.append(QLatin1StringView(kDayNames[date.dayOfWeek() - 1]).first(3));
            else
                out.append(QLatin1StringView(kDayNames[date.dayOfWeek() - 1]));
        } else {
            // One 'y' gives the day of the year, two or three the zero-padded year modulo 100, and
            // four or more the year padded to four digits: 2024-01-05 gives "5" and "24".
            if (run == 1)
                out.append(QString::number(date.dayOfYear()));
            else if (run <= 3)
                out.append(QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0')));
            else
                out.append(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
        }
    }
    return out;
}
