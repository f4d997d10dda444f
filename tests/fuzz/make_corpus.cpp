// Writes the seed inputs of every fuzz target with the program's own writers: settings, a planner
// year, a to-do list and its names, a calendar month, real backups of both families, a word list and
// colour records. Run by hand to renew tests/fuzz/corpus: make_corpus <corpus folder>.
// Inputs that once failed are added beside these seeds and never renewed.

#include "fuzz_support.h"

#include "backup/disk_descriptor.h"
#include "backup/runs.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "data/item_names.h"
#include "data/month_file.h"
#include "data/todo_file.h"
#include "platform/quoted_file.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

// The corpus root from the command line; main sets it before any seed function runs, and seed
// builds every path from it.
QString out;

// Writes one seed as out/target/name, creating the target's folder first. A failed open or a short
// write stops the whole run.
void seed(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString dir = out + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzz::fail("cannot write a seed", file.fileName());
}

// Takes a full path rather than a name, so it can read the backup medium's files.
QByteArray readAny(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fuzz::fail("cannot read back", path);
    return file.readAll();
}

// A single byte, used as the leading selector or count byte that a fuzz target reads before the
// file's bytes.
QByteArray byte(int b) { return QByteArray(1, char(b)); }


// Ends the run through fuzz::fail when one of the program's writers reports failure; what names
// the step.
void must(bool ok, const char* what)
{
    if (!ok) fuzz::fail(what);
}

void settingsSeeds()
{
    using namespace settings;
    // Every group starts from an empty folder, so each file read back holds only the records
    // written just before it.
    fuzz::emptyFolder();
    must(writeSettingString(MainPanelColorRec, "12632256"), "setting");
    must(writeSettingString(ToDoPanelColorRec, "Default"), "setting");
    must(writeSettingString(ToDoGridTextColorRec, "-2147483640"), "setting");
    must(writeSettingVariant(ToDoPrintFontNameRec, StoredVariant::fromString("Times New Roman")), "setting");
    must(writeSettingVariant(ToDoPrintFontSizeRec, StoredVariant::fromInteger(14)), "setting");
    must(writeSettingVariant(MonthPrintFontSizeRec, StoredVariant::fromSingle(10.5f)), "setting");
    must(writeSettingVariant(DayPrintFontSizeRec, StoredVariant::fromDouble(12.25)), "setting");
    must(writeSettingVariant(BackdropRec, StoredVariant::fromString("WP3")), "setting");
    must(writeSettingString(FamilyNameRec, QString::fromUtf8("Müller-Family")), "setting");
    must(writeSettingInteger(CalMonthsOptRec, 1), "setting");
    must(writeSettingInteger(CalStartDayRec, -1), "setting");
    must(writeSettingString(DisplayModeRec, "Small"), "setting");
    must(writeSettingInteger(WinHeightRec, 7200), "setting");
    // The order matches the file table in settings_records.cpp, so byte(i) selects the same file
    // there (data[0] % 7 gives i).
    const SettingsFile files[] = {GColor1, GColor2, GColor3, GColor4, GKOLV1, KOLVNAME, SWR2};
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::fromLatin1(files[i].name);
        // A file that no write above created is skipped rather than seeded empty.
        if (QFileInfo::exists(fuzz::path(name))) seed("settings_records", name, byte(i) + fuzz::readFile(name));
    }
    // The tagged kinds side by side in one file of 40-byte records.
    fuzz::emptyFolder();
    {
        // The access object is destroyed at the end of this block, before the file is read back
        // below.
        SettingsAccess file(GColor4);
        must(file.writeVariant(1, StoredVariant()), "setting");
        must(file.writeVariant(2, StoredVariant::fromLong(-2147483640)), "setting");
        must(file.writeVariant(3, StoredVariant::fromBoolean(true)), "setting");
        must(file.writeVariant(4, StoredVariant::fromString("Arial")), "setting");
        must(file.writeVariant(5, StoredVariant::fromDouble(-0.0)), "setting");
    }
    // Selector 3 is GColor4's index in the target's table.
    seed("settings_records", "GColor4-kinds", byte(3) + fuzz::readFile("GColor4.Fil"));

    // The colour files and the backdrop, with the selector byte of the colour target.
    fuzz::emptyFolder();
    must(writeSettingString(ToDoPanelColorRec, "8421376"), "setting");
    must(writeSettingString(ToDoGridBackgroundRec, "  16777215"), "setting");
    must(writeSettingString(MainPanelColorRec, "-2147483633"), "setting");
    // The three GKOLV1 seeds share selector 0 and differ only in the backdrop record written just
    // before each.
    seed("colours_wallpaper", "GColor1", byte(1) + fuzz::readFile("GColor1.Fil"));
    must(writeSettingVariant(BackdropRec, StoredVariant::fromString("WP3")), "setting");
    seed("colours_wallpaper", "GKOLV1-wallpaper", byte(0) + fuzz::readFile("GKOLV1.Fil"));
    must(writeSettingVariant(BackdropRec, StoredVariant::fromLong(16711680)), "setting");
    seed("colours_wallpaper", "GKOLV1-colour", byte(0) + fuzz::readFile("GKOLV1.Fil"));
    must(writeSettingVariant(BackdropRec, StoredVariant::fromString("Def")), "setting");
    seed("colours_wallpaper", "GKOLV1-def", byte(0) + fuzz::readFile("GKOLV1.Fil"));
    // Names that climb out of the program folder.
    seed("colours_wallpaper", "name-up", byte(2) + "WP/../x");
    seed("colours_wallpaper", "name-up-twice", byte(2) + "WP/../../x");
    seed("colours_wallpaper", "name-backslash", byte(2) + "WP\\..\\..\\x");
    // The length is given explicitly because a plain C string would stop at the NUL. The 12 bytes
    // keep the NUL and the path after it.
    seed("colours_wallpaper", "name-nul", byte(2) + QByteArray("WP1\0/../../x", 12));
    seed("colours_wallpaper", "name-builtin", byte(2) + "WP1");
}

// Fills slot 0 with the given time and text, fills every other slot with an empty field at its
// fixed width, and marks the day full. The result is a complete fixed-width day record.
data::DayRecord day(const QString& time, const QString& text)
{
    data::DayRecord r;
    r.SlotTime[0] = data::DayRecord::fitField(time, data::SlotTimeWidth);
    r.SlotText[0] = data::DayRecord::fitField(text, data::SlotTextWidth);
    for (int k = 1; k < data::DaySlotCount; ++k) {
        r.SlotTime[size_t(k)] = data::DayRecord::fitField({}, data::SlotTimeWidth);
        r.SlotText[size_t(k)] = data::DayRecord::fitField({}, data::SlotTextWidth);
    }
    r.DayFlag = data::DayRecord::fitField(QString::fromLatin1(data::DayFullFlag), data::DayFlagWidth);
    return r;
}

void plannerSeeds()
{
    fuzz::emptyFolder();
    must(data::storeDayRecord(2026, data::dayRecordNumber(1, 1), day("9:00 AM", "New year's walk")), "day");
    must(data::storeDayRecord(2026, data::dayRecordNumber(2, 1), day("", QString::fromUtf8("Café, 5 € tip"))), "day");
    const QByteArray year = fuzz::readFile(data::plannerYearFile(2026));
    // Two little-endian bytes in front, read back by planner_year as a signed record number.
    QByteArray record(2, '\0');
    qToLittleEndian<qint16>(qint16(data::dayRecordNumber(1, 1)), record.data());
    seed("planner_year", "january", record + year);
    qToLittleEndian<qint16>(qint16(0), record.data());
    // Record 0 lies below the first record number, so the read of that one record must fail. The
    // input also carries only part of the year file.
    seed("planner_year", "record-0", record + year.left(900));
    qToLittleEndian<qint16>(qint16(432), record.data());
    // Only the first 1800 bytes of the year are kept; the record number is written as 432.
    seed("planner_year", "record-432", record + year.left(1800));
}

void toDoSeeds()
{
    fuzz::emptyFolder();
    data::ToDoRows rows;
    // Rows 2 and 3 stay default, so the list has empty lines between filled ones. The rows mix
    // quotes, a non-ASCII dash, leading blanks and missing dates.
    rows[0] = {"Pay the rent", data::toDoDateText(QDate(2026, 12, 1)), {}};
    rows[1] = {QString::fromUtf8("Buy \"good\" bread — fresh"), data::toDoDateText(QDate(2026, 12, 14)),
               data::toDoDateText(QDate(2026, 12, 13))};
    rows[4] = {"  indented", {}, data::toDoDateText(QDate(2027, 2, 28))};
    must(data::writeToDoFile(rows), "to-do");
    const QByteArray list = fuzz::readFile("TODOActv.FIL");
    seed("todo_file", "list", list);
    // The copy is needed because replace changes its array and list is const.
    seed("todo_file", "list-lf", QByteArray(list).replace("\r\n", "\n"));
    // A list cut off at 200 bytes, partway through the file.
    seed("todo_file", "list-cut", list.left(200));

    data::ItemNames names;
    // The result is ignored; only the adds that follow must succeed.
    std::ignore = names.load();
    for (const char* name : {"Pay the rent", "Buy bread", "  indented", "Call \"Mum\""})
        must(names.add(name).saved, "name");
    const QByteArray file = fuzz::readFile("TODONAME.FIL");
    seed("item_names", "names", file);
    // The && stops at the first failed remove, and must then ends the run. The seed after it is
    // the file left once all four names are gone.
    must(names.remove("Pay the rent").saved && names.remove("Buy bread").saved && names.remove("  indented").saved
             && names.remove("Call \"Mum\"").saved,
         "name");
    seed("item_names", "blank-marker", fuzz::readFile("TODONAME.FIL"));
    // Written by hand rather than by the program: unquoted lines, padding, and a quote left open
    // at a bare LF.
    seed("item_names", "unquoted", "Milk\r\n  spaced  \r\n\"half\n");

    // A real backup of the list, as a restore input: the family byte, the disk answers, the
    // descriptor in its six records, then the data file.
    const QString medium = fuzz::outside() + QStringLiteral("/seed-medium/");
    // The medium is emptied and created again, so the backup writes onto a clean folder.
    QDir(medium).removeRecursively();
    QDir().mkpath(medium);
    fuzz::QuietView view;
    must(backup::backupToDoFile(medium, view) == backup::BackupResult::Complete, "to-do backup");
    QByteArray descriptor = readAny(medium + backup::ToDoDescriptorName);
    // Forces exactly 180 bytes: longer files are cut, and shorter ones are padded with zeros. For
    // example, 150 bytes gain 30 zeros. This keeps the data file at a fixed offset after the
    // descriptor in the restore seed.
    descriptor = descriptor.left(180) + QByteArray(qMax(0, 180 - int(descriptor.size())), '\0');
    // The descriptor target gets the file as written, without the padding.
    seed("backup_descriptor", "todo", readAny(medium + backup::ToDoDescriptorName));
    // restore.cpp reads data[0] & 1 as the family and data[1] % 4 as the number of OK answers.
    // Here that means the to-do family and no answers.
    seed("restore", "todo", byte(0) + byte(0) + descriptor + readAny(medium + backup::ToDoBackupName));
}

void plannerBackupSeeds()
{
    fuzz::emptyFolder();
    must(data::storeDayRecord(2026, data::dayRecordNumber(1, 1), day("9:00 AM", "New year's walk")), "day");
    const QString medium = fuzz::outside() + QStringLiteral("/seed-medium/");
    QDir(medium).removeRecursively();
    QDir().mkpath(medium);
    fuzz::QuietView view;
    must(backup::backupPlannerYear(2026, medium, view) == backup::BackupResult::Complete, "planner backup");
    QByteArray descriptor = readAny(medium + backup::plannerDescriptorName(2026));
    seed("backup_descriptor", "planner", descriptor);
    descriptor = descriptor.left(180) + QByteArray(qMax(0, 180 - int(descriptor.size())), '\0');
    // The first twelve days of the data file: the restore fills the rest of the year with empty days.
    const QByteArray records = readAny(medium + backup::plannerBackupName(2026)).left(12 * 900);
    // Family byte 1 means a planner year; answer byte 0 means no OK answers.
    seed("restore", "planner", byte(1) + byte(0) + descriptor + records);
    // A set of two disks where the same disk stays in the drive: the user answers OK twice, then cancels.
    QByteArray twoDisks = descriptor;
    // Bytes 60 to 119 are two 30-byte records. Each record gets encoded text padded with zeros to
    // its full width.
    twoDisks.replace(60, 30, backup::encodeDescriptorText("2").leftJustified(30, '\0'));
    twoDisks.replace(90, 30, backup::encodeDescriptorText("5").leftJustified(30, '\0'));
    // The answer byte 2 gives two OK answers, as the comment above describes.
    seed("restore", "planner-two-disks", byte(1) + byte(2) + twoDisks + records);
}

void monthSeeds()
{
    fuzz::emptyFolder();
    data::MonthData month;
    month.text[0][0] = "9:00 New year's walk";
    month.text[11][9] = QString::fromUtf8("Café \"Anna\"");
    month.text[30][0] = "Last day";
    must(data::writeMonthFile("202612", month), "month");
    const QByteArray file = fuzz::readFile("202612.Fil");
    seed("calendar_month", "month", file);
    // Drops everything from the first quoted font name onward. If that text were missing, indexOf
    // would give -1, and left(-1) would keep the whole file.
    seed("calendar_month", "text-lines-only", file.left(file.indexOf("\"Times New Roman\"")));
    // The second month file stores its font fields as four different tagged kinds: string, double,
    // boolean and long.
    month.font.name = settings::StoredVariant::fromString("Arial");
    month.font.size = settings::StoredVariant::fromDouble(12.5);
    month.font.bold = settings::StoredVariant::fromBoolean(true);
    month.font.color = settings::StoredVariant::fromLong(255);
    must(data::writeMonthFile("202612", month), "month");
    seed("calendar_month", "month-arial", fuzz::readFile("202612.Fil"));
}

void wordSeeds()
{
    // Written directly, not by the program: CRLF lines, the UTF-8 bytes of ü, a blank line and a
    // padded word.
    seed("word_list", "words", "Quillory\r\nplanner\r\nMüller\r\n\r\n  spaced  \r\n");
    // A single word with no line end.
    seed("word_list", "one", "Zanzibar");
}

}  // namespace


int main(int argc, char** argv)
{
    // Exactly one argument is accepted; anything else exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus <corpus folder>\n");
        return 2;
    }
    // Called before any of the fuzz:: helpers that the seed functions use.
    fuzz::start();
    out = QString::fromLocal8Bit(argv[1]);
    settingsSeeds();
    plannerSeeds();
    toDoSeeds();
    plannerBackupSeeds();
    monthSeeds();
    wordSeeds();
    std::printf("seeds written to %s\n", argv[1]);
    return 0;
}
