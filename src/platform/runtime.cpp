#include "platform/runtime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace rt {

// ---- Windows-1252 -------------------------------------------------------------------------

namespace {

// The characters of bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the C1 control of the same value, so that every byte survives a read and a write.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char ansiByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

namespace {

// Writes at most `maxBytes` bytes of `text` to `to`; returns how many it wrote.
qsizetype encodeAnsi(QStringView text, char* to, qsizetype maxBytes)
{
    const QChar* from = text.data();
    const qsizetype n = text.size();
    // The leading run of plain ASCII, one byte per character, in a loop with nothing else to test.
    const qsizetype plain = std::min(n, maxBytes);
    qsizetype start = 0;
    while (start < plain && from[start].unicode() < 0x80) {
        to[start] = char(from[start].unicode());
        ++start;
    }
    qsizetype written = start;
    for (qsizetype i = start; i < n && written < maxBytes; ++i) {
        const QChar c = from[i];
        if (c.unicode() < 0x80) {
            to[written++] = char(c.unicode());  // the common case first: plain ASCII
        } else if (c.isHighSurrogate() && i + 1 < n && from[i + 1].isLowSurrogate()) {
            to[written++] = '?';  // one character outside the basic plane, one byte
            ++i;
        } else if (c.isSurrogate()) {
            to[written++] = '?';
        } else {
            to[written++] = ansiByte(c.unicode());
        }
    }
    return written;
}

}  // namespace

QByteArray toAnsi(const QString& text)
{
    // Written in place: the day records run this for every field of every date a run touches.
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encodeAnsi(text, out.data(), out.size()));
    return out;
}

void appendAnsiField(QByteArray& out, QStringView text, qsizetype width)
{
    const qsizetype start = out.size();
    out.resize(start + width);
    writeAnsiField(out.data() + start, text, width);
}

void writeAnsiField(char* to, QStringView text, qsizetype width)
{
    const qsizetype used = encodeAnsi(text, to, width);
    std::fill(to + used, to + width, ' ');
}

QString fromAnsi(QByteArrayView bytes)
{
    // Outside 0x80 to 0x9F Windows-1252 is Latin-1, which Qt decodes in bulk.
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(),
                                     [](char b) { return (static_cast<unsigned char>(b) & 0xE0) == 0x80; });
    if (latin1 && !bytes.isEmpty()) return QString::fromLatin1(bytes);
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *to++ = u >= 0x80 && u <= 0x9F ? QChar(kHighControls[u - 0x80]) : QChar(u);
    }
    return out;
}

// ---- Trims -------------------------------------------------------------------------------

QString ltrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    return text.mid(i);
}

QString rtrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ') --n;
    return text.left(n);
}

QString trim(const QString& text)
{
    return ltrim(rtrim(text));
}

// ---- Numbers -----------------------------------------------------------------------------

QString plainNumberText(double value)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return QStringLiteral("0");  // negative zero included
    // Fifteen significant digits; fixed notation for exponents from -5 to 14, otherwise
    // "1.5E+15" / "1E-05", and no zero before the decimal point (".5", "-.25").
    QString s = QString::number(value, 'g', 15);
    s.replace(u'e', u'E');
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return s;
}

QString numberText(double value)
{
    const QString s = plainNumberText(value);
    return s.startsWith(u'-') ? s : u' ' + s;
}

namespace {

// Decimal magnitude of a digit string with an exponent: the power of ten of its first
// non-zero digit. Used only to tell overflow from underflow.
long long decimalMagnitude(const std::string& intDigits, const std::string& fracDigits, long long exponent)
{
    const auto firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos) return static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent;
    const auto firstFrac = fracDigits.find_first_not_of('0');
    if (firstFrac != std::string::npos) return -static_cast<long long>(firstFrac) - 1 + exponent;
    return std::numeric_limits<long long>::min();
}

}  // namespace

double leadingNumber(const QString& text)
{
    // Blanks, tabs and line feeds are dropped wherever they stand.
    std::string s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        // Only ASCII matters to the reader; anything else ends the number.
        s.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') intDigits.push_back(s[i++]);
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') fracDigits.push_back(s[i++]);
    }
    if (intDigits.empty() && fracDigits.empty()) return 0;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        // Capped well beyond the range of a double, so that the sum never overflows.
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        if (expNegative) exponent = -exponent;
    }

    std::string normal = (intDigits.empty() ? std::string("0") : intDigits);
    if (!fracDigits.empty()) normal += '.' + fracDigits;
    normal += 'e' + std::to_string(exponent);

    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = decimalMagnitude(intDigits, fracDigits, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

qint16 saturate16(double value)
{
    if (std::isnan(value)) return 0;
    // Bring far values near the bounds first so that rounding and the cast stay defined.
    if (value > 40000) value = 40000;
    if (value < -40000) value = -40000;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    if (whole > 32767) return 32767;
    if (whole < -32768) return -32768;
    return static_cast<qint16>(whole);
}

qint16 saturate16(qint64 value)
{
    if (value > 32767) return 32767;
    if (value < -32768) return -32768;
    return static_cast<qint16>(value);
}

// ---- Date formatting ---------------------------------------------------------------------

namespace {

enum class Tok {
    Literal,
    Day, Day2, DayShort, DayLong,
    Month, Month2, MonthShort, MonthLong,
    Year2, Year4,
    Hour, Hour2, Minute, Minute2, Second, Second2,
    AmPm,  // AM/PM or am/pm
    AP,    // A/P or a/p
};

struct Token {
    Tok kind;
    QString text;        // literal text
    bool upper = true;   // case of AM/PM and A/P
};

int runLength(const QString& p, qsizetype i, char16_t lower)
{
    int n = 0;
    while (i + n < p.size() && p.at(i + n).toLower() == QChar(lower)) ++n;
    return n;
}

bool matchesAt(const QString& p, qsizetype i, QLatin1String word)
{
    return p.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

std::vector<Token> tokenize(const QString& p)
{
    std::vector<Token> out;
    bool afterHour = false;  // "m" right after an hour (separators between) means minutes
    auto literal = [&](const QString& s) {
        if (!out.empty() && out.back().kind == Tok::Literal) out.back().text += s;
        else out.push_back({Tok::Literal, s});
    };
    auto push = [&](Tok kind, bool upper = true) {
        out.push_back({kind, QString(), upper});
        afterHour = kind == Tok::Hour || kind == Tok::Hour2;
    };

    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p.at(i);
        const char16_t lc = c.toLower().unicode();
        if (c == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            literal(p.mid(i + 1, stop - i - 1));
            i = end < 0 ? p.size() : end + 1;
        } else if (c == u'\\') {
            if (i + 1 < p.size()) literal(p.mid(i + 1, 1));
            i += 2;
        } else if (lc == u'd') {
            const int n = std::min(runLength(p, i, u'd'), 4);
            push(n == 1 ? Tok::Day : n == 2 ? Tok::Day2 : n == 3 ? Tok::DayShort : Tok::DayLong);
            i += n;
        } else if (lc == u'm') {
            const int n = std::min(runLength(p, i, u'm'), 4);
            if (n <= 2 && afterHour) push(n == 1 ? Tok::Minute : Tok::Minute2);
            else push(n == 1 ? Tok::Month : n == 2 ? Tok::Month2 : n == 3 ? Tok::MonthShort : Tok::MonthLong);
            i += n;
        } else if (lc == u'y') {
            const int n = runLength(p, i, u'y');
            if (n >= 4) {
                push(Tok::Year4);
                i += 4;
            } else if (n >= 2) {
                push(Tok::Year2);
                i += 2;
            } else {
                literal(QString(c));
                ++i;
            }
        } else if (lc == u'h') {
            const int n = std::min(runLength(p, i, u'h'), 2);
            push(n == 1 ? Tok::Hour : Tok::Hour2);
            i += n;
        } else if (lc == u'n') {
            const int n = std::min(runLength(p, i, u'n'), 2);
            push(n == 1 ? Tok::Minute : Tok::Minute2);
            i += n;
        } else if (lc == u's') {
            const int n = std::min(runLength(p, i, u's'), 2);
            push(n == 1 ? Tok::Second : Tok::Second2);
            i += n;
        } else if (lc == u'a' && matchesAt(p, i, QLatin1String("am/pm"))) {
            push(Tok::AmPm, c.isUpper());
            i += 5;
        } else if (lc == u'a' && matchesAt(p, i, QLatin1String("a/p"))) {
            push(Tok::AP, c.isUpper());
            i += 3;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return out;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QString render(const QDate& date, const QTime& time, const QString& pattern, const QLocale& locale)
{
    const std::vector<Token> tokens = tokenize(pattern);
    bool twelveHour = false;
    for (const Token& t : tokens) twelveHour = twelveHour || t.kind == Tok::AmPm || t.kind == Tok::AP;

    int hour = time.hour();
    if (twelveHour) {
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    const bool pm = time.hour() >= 12;
    const int year = date.year();

    QString out;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Tok::Literal: out += t.text; break;
        case Tok::Day: out += QString::number(date.day()); break;
        case Tok::Day2: out += twoDigits(date.day()); break;
        case Tok::DayShort: out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
        case Tok::DayLong: out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
        case Tok::Month: out += QString::number(date.month()); break;
        case Tok::Month2: out += twoDigits(date.month()); break;
        case Tok::MonthShort: out += locale.monthName(date.month(), QLocale::ShortFormat); break;
        case Tok::MonthLong: out += locale.monthName(date.month(), QLocale::LongFormat); break;
        case Tok::Year2: out += twoDigits(((year % 100) + 100) % 100); break;
        case Tok::Year4: out += QString::number(year).rightJustified(4, u'0'); break;
        case Tok::Hour: out += QString::number(hour); break;
        case Tok::Hour2: out += twoDigits(hour); break;
        case Tok::Minute: out += QString::number(time.minute()); break;
        case Tok::Minute2: out += twoDigits(time.minute()); break;
        case Tok::Second: out += QString::number(time.second()); break;
        case Tok::Second2: out += twoDigits(time.second()); break;
        case Tok::AmPm: out += t.upper ? (pm ? "PM" : "AM") : (pm ? "pm" : "am"); break;
        case Tok::AP: out += t.upper ? (pm ? "P" : "A") : (pm ? "p" : "a"); break;
        }
    }
    return out;
}

// The locale's short-date format with its year widened to four digits.
QString shortDateFourDigitYear(const QLocale& locale)
{
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < f.size();) {
        if (f.at(i) == u'\'') {
            quoted = !quoted;
            out += f.at(i++);
            continue;
        }
        if (!quoted && f.at(i) == u'y') {
            qsizetype n = 0;
            while (i + n < f.size() && f.at(i + n) == u'y') ++n;
            out += n == 2 ? QStringLiteral("yyyy") : f.mid(i, n);
            i += n;
            continue;
        }
        out += f.at(i++);
    }
    return out;
}

// The locale's long time written in our own pattern, so that the 12-hour marker comes out as
// "AM"/"PM" whatever the locale calls it; the time zone part is left out.
QString longTimePattern(const QLocale& locale)
{
    const QString f = locale.timeFormat(QLocale::LongFormat);
    QString out;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f.at(i);
        if (c == u'\'') {
            const qsizetype end = f.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? f.size() : end;
            const QString text = f.mid(i + 1, stop - i - 1);
            out += text.isEmpty() ? QStringLiteral("'") : u'"' + text + u'"';  // '' is a quote
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        qsizetype n = 1;
        while (i + n < f.size() && f.at(i + n) == c) ++n;
        const QString run = f.mid(i, n);
        i += n;
        if (c == u'h' || c == u'H') out += n == 1 ? "h" : "hh";
        else if (c == u'm') out += n == 1 ? "n" : "nn";
        else if (c == u's') out += n == 1 ? "s" : "ss";
        else if (c == u'A' || c == u'a') {
            if (i < f.size() && f.at(i).toLower() == u'p') ++i;
            out += c == u'A' ? "AM/PM" : "am/pm";
        } else if (c == u'z' || c == u't') {
            // fractions of a second and the time zone are not shown
        } else if (c.isLetter() || c == u'"' || c == u'\\') {
            for (const QChar r : run) out += u'\\' + QString(r);
        } else {
            out += run;
        }
    }
    return trim(out);
}

QString namedFormat(const QDate& date, const QTime& time, bool hasTime, const QString& name,
                    const QLocale& locale, bool* matched)
{
    *matched = true;
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("Long Date")) return locale.toString(date, QLocale::LongFormat);
    if (is("Short Date")) return locale.toString(date, shortDateFourDigitYear(locale));
    if (is("Long Time")) return render(date, time, longTimePattern(locale), locale);
    if (is("Short Time")) return render(date, time, QStringLiteral("hh:nn"), locale);
    if (is("General Date") || name.isEmpty()) {
        QString text = locale.toString(date, shortDateFourDigitYear(locale));
        if (hasTime && time != QTime(0, 0)) text += u' ' + render(date, time, longTimePattern(locale), locale);
        return text;
    }
    *matched = false;
    return {};
}

}  // namespace

QString formatDate(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    if (!value.isValid()) return {};
    bool named = false;
    const QString text = namedFormat(value.date(), value.time(), true, pattern, locale, &named);
    return named ? text : render(value.date(), value.time(), pattern, locale);
}

QString formatDate(const QDate& value, const QString& pattern, const QLocale& locale)
{
    if (!value.isValid()) return {};
    bool named = false;
    const QString text = namedFormat(value, QTime(0, 0), false, pattern, locale, &named);
    return named ? text : render(value, QTime(0, 0), pattern, locale);
}

// ---- Date reading ------------------------------------------------------------------------

int expandTwoDigitYear(int twoDigitYear, int thisYear)
{
    const int yy = ((twoDigitYear % 100) + 100) % 100;
    const int first = thisYear - 50;
    const int offset = (((yy - first) % 100) + 100) % 100;
    return first + offset;
}

namespace {

enum class Order { MDY, DMY, YMD };

// The order of day, month and year in the locale's short date, from its format.
Order shortDateOrder(const QLocale& locale)
{
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    qsizetype d = -1, m = -1, y = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == u'\'') quoted = !quoted;
        if (quoted) continue;
        if (c == u'd' && d < 0) d = i;
        if (c == u'M' && m < 0) m = i;
        if (c == u'y' && y < 0) y = i;
    }
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d)) return Order::YMD;
    if (m >= 0 && d >= 0 && m < d) return Order::MDY;
    return Order::DMY;
}

struct Number {
    int value;
    int digits;
};

// Words compared without letter case and without a closing period ("Sa." reads as "Sa").
QString nameKey(const QString& word)
{
    QString k = word.toCaseFolded();
    while (k.endsWith(u'.')) k.chop(1);
    return k;
}

int monthOfName(const QString& word, const QLocale& locale)
{
    const QString key = nameKey(word);
    for (int m = 1; m <= 12; ++m) {
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (nameKey(locale.monthName(m, format)) == key) return m;
            if (nameKey(locale.standaloneMonthName(m, format)) == key) return m;
        }
    }
    return 0;
}

bool isDayName(const QString& word, const QLocale& locale)
{
    const QString key = nameKey(word);
    for (int d = 1; d <= 7; ++d) {
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (nameKey(locale.dayName(d, format)) == key) return true;
            if (nameKey(locale.standaloneDayName(d, format)) == key) return true;
        }
    }
    return false;
}

std::optional<int> fullYear(const Number& n, int thisYear)
{
    const int year = n.digits <= 2 ? expandTwoDigitYear(n.value, thisYear) : n.value;
    if (year < 100 || year > 9999) return std::nullopt;
    return year;
}

std::optional<QDate> makeDate(const Number& y, int month, const Number& day, int thisYear)
{
    if (day.digits > 2) return std::nullopt;
    const auto year = fullYear(y, thisYear);
    if (!year) return std::nullopt;
    const QDate date(*year, month, day.value);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDate> numericDate(const Number& a, const Number& b, const Number& c, Order order, int thisYear)
{
    switch (order) {
    case Order::MDY:
        if (a.digits > 2) return std::nullopt;
        return makeDate(c, a.value, b, thisYear);
    case Order::DMY:
        if (b.digits > 2) return std::nullopt;
        return makeDate(c, b.value, a, thisYear);
    case Order::YMD:
        if (b.digits > 2) return std::nullopt;
        return makeDate(a, b.value, c, thisYear);
    }
    return std::nullopt;
}

bool isWordCharacter(QChar c) { return c.isLetter() || c.isMark(); }

// A month or day name of the locale standing whole at `at`: its month (0 for a day name) and its
// length, or length 0. Names are matched whole, longest first, so that names holding digits,
// blanks, hyphens or combining marks ("12月", "thg 12", "Thứ Ba") read as the names they are.
struct NameAt {
    int month = 0;
    qsizetype length = 0;
};

NameAt nameAt(const QString& text, qsizetype at, const QLocale& locale)
{
    NameAt best;
    const auto consider = [&](const QString& name, int month) {
        const qsizetype length = name.size();
        if (length <= best.length || at + length > text.size()) return;
        if (QStringView(text).mid(at, length).compare(name, Qt::CaseInsensitive) != 0) return;
        // A name ending in a letter is no name when the word goes on ("Mar" in "Marsh").
        if (at + length < text.size() && isWordCharacter(name.back()) && isWordCharacter(text.at(at + length))) return;
        best = {month, length};
    };
    for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int m = 1; m <= 12; ++m) {
            consider(locale.monthName(m, format), m);
            consider(locale.standaloneMonthName(m, format), m);
        }
        for (int d = 1; d <= 7; ++d) {
            consider(locale.dayName(d, format), 0);
            consider(locale.standaloneDayName(d, format), 0);
        }
    }
    return best;
}

// The shared reader. With `fallback` false only `order` is tried for numeric dates.
std::optional<QDate> readDate(const QString& text, int thisYear, const QLocale& locale, Order order, bool fallback)
{
    std::vector<Number> numbers;
    int month = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        const bool separator = c == u' ' || c == u'\t' || c == u',' || c == u'.' || c == u'/' || c == u'-';
        if (const NameAt name = separator ? NameAt() : nameAt(text, i, locale); name.length > 0) {
            if (name.month) {
                if (month) return std::nullopt;
                month = name.month;
            }
            i += name.length;
            if (i < n && text.at(i) == u'.') ++i;  // abbreviations such as "Sa."
        } else if (c >= u'0' && c <= u'9') {
            qsizetype j = i;
            while (j < n && text.at(j) >= u'0' && text.at(j) <= u'9') ++j;
            // More than four digits is no part of a date; this also keeps the value small.
            if (j - i > 4 || numbers.size() >= 3) return std::nullopt;
            numbers.push_back({text.mid(i, j - i).toInt(), static_cast<int>(j - i)});
            i = j;
        } else if (isWordCharacter(c)) {
            qsizetype j = i;
            while (j < n && isWordCharacter(text.at(j))) ++j;
            if (j < n && text.at(j) == u'.') ++j;  // abbreviations such as "Sa."
            const QString word = text.mid(i, j - i);
            if (const int m = monthOfName(word, locale)) {
                if (month) return std::nullopt;
                month = m;
            } else if (!isDayName(word, locale)) {
                return std::nullopt;
            }
            i = j;
        } else if (separator) {
            ++i;
        } else {
            return std::nullopt;
        }
    }

    if (month) {
        // A month name with the day and the year in either order; a number of three or four
        // digits is the year. A month name with only a year is the first of that month; with
        // only a day, that day of this year.
        if (numbers.size() == 1) {
            const Number& only = numbers[0];
            if (only.digits > 2) return makeDate(only, month, {1, 1}, thisYear);
            return makeDate({thisYear, 4}, month, only, thisYear);
        }
        if (numbers.size() != 2) return std::nullopt;
        const bool yearFirst = numbers[0].digits > 2;
        return yearFirst ? makeDate(numbers[0], month, numbers[1], thisYear)
                         : makeDate(numbers[1], month, numbers[0], thisYear);
    }

    if (numbers.size() != 3) return std::nullopt;
    const Number& a = numbers[0];
    const Number& b = numbers[1];
    const Number& c = numbers[2];
    if (a.digits > 2) return numericDate(a, b, c, Order::YMD, thisYear);
    if (const auto date = numericDate(a, b, c, order, thisYear)) return date;
    if (!fallback) return std::nullopt;
    for (const Order other : {Order::MDY, Order::DMY}) {
        if (other == order) continue;
        if (const auto date = numericDate(a, b, c, other, thisYear)) return date;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QDate> parseDate(const QString& text, int thisYear, const QLocale& locale)
{
    return readDate(text, thisYear, locale, shortDateOrder(locale), true);
}

std::optional<QDate> parseMonthFirstDate(const QString& text, int thisYear)
{
    return readDate(text, thisYear, QLocale(QLocale::English, QLocale::UnitedStates), Order::MDY, false);
}

bool shortDateMonthFirst(const QLocale& locale)
{
    return shortDateOrder(locale) == Order::MDY;
}

}  // namespace rt
