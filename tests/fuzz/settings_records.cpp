// The settings record files: any bytes as any of the seven files, its records read as text, as
// integer and as tagged value; each value read is written back and must read again the same.

#include "fuzz_support.h"

#include "common/settings_store.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr settings::SettingsFile Files[] = {settings::GColor1, settings::GColor2,  settings::GColor3, settings::GColor4,
                                            settings::GKOLV1,  settings::KOLVNAME, settings::SWR2};
// The records the program reads, by file; the others are read the same way.
constexpr settings::SettingKey Mapped[] = {
    settings::ToDoPanelColorRec,
    settings::ToDoGridBackgroundRec,
    settings::ToDoGridTextColorRec,
    settings::MainPanelColorRec,
    settings::PlannerPanelColorRec,
    settings::PlannerTextColorRec,
    settings::PlannerGridBackgroundRec,
    settings::ToDoGuideLinesRec,
    settings::PlannerGuideLinesRec,
    settings::DisplayModeRec,
    settings::WinHeightRec,
    settings::WinWidthRec,
    settings::CalendarSortTimeRec,
    settings::PlannerSortTimeRec,
    settings::CalendarPanelColorRec,
    settings::ToDoPrintFontNameRec,
    settings::ToDoPrintFontSizeRec,
    settings::MonthPrintFontNameRec,
    settings::MonthPrintFontSizeRec,
    settings::DayPrintFontNameRec,
    settings::DayPrintFontSizeRec,
    settings::BackdropRec,
    settings::FamilyNameRec,
    settings::CalMonthsOptRec,
    settings::CalWeekNumOptRec,
    settings::CalStartDayRec,
    settings::CalTodayOptRec,
};
// The first records of the file, each a different stretch of the input; more would only slow each
// input down.
constexpr int LeadingRecords = 16;

// Which records an input is read at: the leading ones it reaches, the first past its end, and every
// record the program reads from that file.
QList<int> recordsToRead(const settings::SettingsFile& file, qsizetype fileSize)
{
    const int reached = int(fileSize / file.recordLength) + 1;
    QList<int> records;
    for (int n = 1; n <= qMin(reached, LeadingRecords); ++n) records.append(n);
    records.append(reached + 1);
    for (const settings::SettingKey& key : Mapped)
        if (QLatin1String(key.file.name) == QLatin1String(file.name)) records.append(key.record);
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

bool sameVariant(const settings::StoredVariant& a, const settings::StoredVariant& b)
{
    if (a.tag() != b.tag()) return false;
    if (a.isString()) return a.toString() == b.toString();
    const double x = a.toNumber(), y = b.toNumber();
    if (std::isnan(x)) return std::isnan(y);
    return std::memcmp(&x, &y, sizeof x) == 0;  // -0.0 stays -0.0
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const settings::SettingsFile& file = Files[data[0] % std::size(Files)];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    fuzz::emptyFolder();
    fuzz::writeFile(QString::fromLatin1(file.name), bytes);

    settings::SettingsAccess access(file);
    for (const int n : recordsToRead(file, bytes.size())) {
        QString text;
        const bool textRead = access.readString(n, text);
        qint16 integer = 0;
        const bool integerRead = access.readInteger(n, integer);
        settings::StoredVariant value;
        const bool valueRead = access.readVariant(n, value);
        std::ignore = value.toString();
        std::ignore = value.toNumber();

        const QString detail = QStringLiteral("%1 record %2").arg(QString::fromLatin1(file.name)).arg(n);
        if (textRead) {
            fuzz::check(access.writeString(n, text), "a text read could not be written back", detail);
            QString again;
            fuzz::check(access.readString(n, again) && again == text, "a text changed through a save", detail);
        }
        if (integerRead) {
            fuzz::check(access.writeInteger(n, integer), "an integer read could not be written back", detail);
            qint16 again = 0;
            fuzz::check(access.readInteger(n, again) && again == integer, "an integer changed through a save", detail);
        }
        if (valueRead) {
            fuzz::check(access.writeVariant(n, value), "a tagged value read could not be written back", detail);
            settings::StoredVariant again;
            fuzz::check(access.readVariant(n, again) && sameVariant(again, value),
                        "a tagged value changed through a save", detail);
        }
    }
    return 0;
}
