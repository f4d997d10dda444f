#include "data/month_file.h"

#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace data {

using settings::StoredVariant;

namespace {

const char* const TrueValue = "#TRUE#";
const char* const FalseValue = "#FALSE#";

// One value in the file's form. A single-precision number keeps the seven digits it holds, so a
// size of 10.1 is not written as 10.1000003814697.
QByteArray valueLine(const StoredVariant& value)
{
    switch (value.tag()) {
    case StoredVariant::Empty: return {};
    case StoredVariant::String: return platform::quoteField(value.toString());
    case StoredVariant::Boolean: return value.toBool() ? TrueValue : FalseValue;
    case StoredVariant::Single:
        return rt::toAnsi(rt::plainNumberText(QString::number(value.toNumber(), 'g', 7).toDouble()));
    default: return rt::toAnsi(rt::plainNumberText(value.toNumber()));
    }
}

// A save writes a number with fifteen significant digits: one that needs more (66666666666666662)
// would come back as another, and an infinity or NaN is no number at all.
bool isWrittenBack(double number) { return std::isfinite(number) && rt::plainNumberText(number).toDouble() == number; }

// One value back: quoted text, a flag, a bare number (the smallest whole-number type that holds
// it, else a double), other bare text trimmed, or no value for a blank line. A bare infinity, NaN
// or number of more digits than a save keeps reads as no value: it could not be written back as the
// number it claims to be.
StoredVariant readValue(const QByteArray& line)
{
    const QString text = rt::trim(rt::fromAnsi(line));
    if (text.isEmpty()) return {};
    if (text.startsWith(u'"')) return StoredVariant::fromString(platform::quotedField(line));
    if (text.compare(QLatin1String(TrueValue), Qt::CaseInsensitive) == 0) return StoredVariant::fromBoolean(true);
    if (text.compare(QLatin1String(FalseValue), Qt::CaseInsensitive) == 0) return StoredVariant::fromBoolean(false);
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) {
        if (whole >= std::numeric_limits<qint16>::min() && whole <= std::numeric_limits<qint16>::max())
            return StoredVariant::fromInteger(static_cast<qint16>(whole));
        if (whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max())
            return StoredVariant::fromLong(static_cast<qint32>(whole));
    }
    const double number = text.toDouble(&ok);
    if (ok) return isWrittenBack(number) ? StoredVariant::fromDouble(number) : StoredVariant();
    return StoredVariant::fromString(text);
}

bool isBlank(const StoredVariant& value) { return rt::trim(value.toString()).isEmpty(); }

double numericValue(const StoredVariant& value)
{
    return value.isString() ? rt::leadingNumber(rt::trim(value.toString())) : value.toNumber();
}

// No letter this large fits on the page: a larger size can only come from a damaged file, and
// drawing it would overflow the font's pixel size.
constexpr double LargestFontSize = 1000;

bool isUsableSize(const StoredVariant& value)
{
    const double size = numericValue(value);
    return size >= 1 && size <= LargestFontSize;  // false for NaN too
}

// A colour is a whole number in the signed 32-bit range; a text only when it is such a number as
// a whole. Anything else would be cut down to some other colour when drawn.
bool isColorNumber(const StoredVariant& value)
{
    double number = 0;
    if (value.isNumber()) {
        number = value.toNumber();
    } else {
        bool ok = false;
        number = rt::trim(value.toString()).toDouble(&ok);
        if (!ok) return false;
    }
    return number == std::floor(number) && number >= std::numeric_limits<qint32>::min()
           && number <= std::numeric_limits<qint32>::max();  // false for NaN and the infinities too
}

// What a blank value falls back to. A size or colour that cannot be drawn counts as blank.
void applyBlankTests(MonthFont& font)
{
    const MonthFont fallback = MonthFont::defaults();
    if (isBlank(font.name)) font.name = fallback.name;
    if (!isUsableSize(font.size)) font.size = fallback.size;
    for (StoredVariant* flag : {&font.bold, &font.italic, &font.underline, &font.strikethru})
        if (isBlank(*flag)) *flag = StoredVariant::fromBoolean(false);
    if (isBlank(font.color) || !isColorNumber(font.color)) font.color = fallback.color;
}

}  // namespace

MonthFont MonthFont::defaults()
{
    const StoredVariant no = StoredVariant::fromBoolean(false);
    return {StoredVariant::fromString(QStringLiteral("Times New Roman")), StoredVariant::fromInteger(8), no, no, no, no,
            StoredVariant::fromLong(WindowTextColor)};
}

QString monthKey(const QDate& date) { return QString::asprintf("%04d%02d", date.year(), date.month()); }

QString monthFilePath(const QString& key) { return platform::ProgramFolder::path(key + QLatin1String(".Fil")); }

platform::ReadResult readMonthFile(const QString& key, MonthData& month)
{
    const MonthFont inForce = month.font;
    month = MonthData{};
    QList<QByteArray> lines;
    const platform::ReadResult result = platform::readLines(monthFilePath(key), lines);
    if (result != platform::ReadResult::Ok) return result;
    month.holdsMore = platform::holdsTextPast(lines, MonthFileLineCount);

    // One value a line, so a stray quote or a missing line never moves a later day.
    const auto line = [&lines](int index) { return index < lines.size() ? lines.at(index) : QByteArray(); };
    for (int d = 0; d < MonthDayCount; ++d)
        for (int k = 0; k < DayLineCount; ++k) month.text[d][k] = platform::quotedField(line(d * DayLineCount + k));

    // A font line the file does not reach leaves its value as it was in force.
    MonthFont& font = month.font;
    font = inForce;
    month.fontLinesRead = int(qBound(qsizetype(0), lines.size() - MonthTextLineCount, qsizetype(MonthFontLineCount)));
    int index = MonthTextLineCount;
    for (StoredVariant* value :
         {&font.name, &font.size, &font.bold, &font.italic, &font.underline, &font.strikethru, &font.color}) {
        if (index < lines.size()) *value = readValue(lines.at(index));
        ++index;
    }
    applyBlankTests(font);
    return result;
}

bool writeMonthFile(const QString& key, const MonthData& month)
{
    QList<QByteArray> lines;
    lines.reserve(MonthFileLineCount);
    for (const auto& day : month.text)
        for (const QString& text : day) lines.append(platform::quoteField(text));
    const MonthFont& font = month.font;
    for (const StoredVariant* value :
         {&font.name, &font.size, &font.bold, &font.italic, &font.underline, &font.strikethru, &font.color})
        lines.append(valueLine(*value));
    return platform::writeLines(monthFilePath(key), lines);
}

bool deleteMonthFile(const QString& key)
{
    const QString path = platform::ProgramFolder::path(key + QLatin1String(".fil"));
    if (!QFileInfo::exists(path)) return true;
    return QFile::remove(path);
}

}  // namespace data
