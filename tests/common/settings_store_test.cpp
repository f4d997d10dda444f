// The settings store: byte layouts of the settings files, never-written records, values too
// long for their record and files damaged in any way.

#include "common/settings_store.h"

#include "platform/file_faults.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>

#include <random>
#include <vector>

using namespace settings;

namespace {

// n zero bytes, which is how records that were never written lie in a file.
QByteArray zeros(int n) { return QByteArray(n, '\0'); }
// Bytes from hex text, for comparing exact record layouts.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Every settings file, so the random-bytes test covers each record length.
const SettingsFile kAllFiles[] = {GColor1, GColor2, GColor3, GColor4, GKOLV1, KOLVNAME, SWR2};

}  // namespace

class SettingsStoreTest : public testing_support::ProgramTest {
protected:
    // A file written byte for byte, as another program or a damaged disk may have left it.
    void plant(const SettingsFile& file, int record, const QByteArray& bytes)
    {
        // (record - 1) * recordLength zeros come first, so the bytes begin at the first byte of
        // that record.
        writeFile(file.name, zeros((record - 1) * file.recordLength) + bytes);
    }
};

TEST_F(SettingsStoreTest, ValuesAreStoredInTheirRecordLayouts)
{
    // WinHeightRec is record 36 of GColor3, whose records are 20 bytes (see
    // SeveralRecordsWithinOneOpening), so it starts at byte (36 - 1) * 20 = 700. 9000 is 0x2328,
    // stored low byte first as 28 23.
    ASSERT_TRUE(writeSettingInteger(WinHeightRec, 9000));
    QByteArray gcolor3 = fileBytes("GColor3.Fil");
    ASSERT_GE(gcolor3.size(), 702);
    EXPECT_EQ(gcolor3.mid(700, 2), hex("2823"));
    EXPECT_EQ(gcolor3.left(700), zeros(700));

    // A string record is a two-byte length (7), the text, then zeros to the record's end: 2 + 7 +
    // 11 = 20 bytes, after the 380 bytes of records 1 to 19.
    ASSERT_TRUE(writeSettingString(PlannerPanelColorRec, "Default"));
    EXPECT_EQ(fileBytes("GColor2.Fil"), zeros(380) + hex("0700") + "Default" + zeros(11));

    // A variant record is a two-byte tag (8 for text), a two-byte length (4), the text and two
    // zeros: 10 bytes, so this is record 3 after 20 zero bytes.
    ASSERT_TRUE(writeSettingVariant(BackdropRec, StoredVariant::fromString("WP12")));
    EXPECT_EQ(fileBytes("GKOLV1.Fil"), zeros(20) + hex("08000400") + "WP12" + zeros(2));
    // Rewritten as a Long: tag 3, then 16711680 = 0x00FF0000 low byte first, then zeros that cover
    // the old text in full.
    ASSERT_TRUE(writeSettingVariant(BackdropRec, StoredVariant::fromLong(16711680)));
    EXPECT_EQ(fileBytes("GKOLV1.Fil"), zeros(20) + hex("03000000FF00") + zeros(4));

    // KOLVNAME records are 2 + 5 + 33 = 40 bytes, and this is record 1.
    ASSERT_TRUE(writeSettingString(FamilyNameRec, "Smith"));
    EXPECT_EQ(fileBytes("KOLVNAME.FIL"), hex("0500") + "Smith" + zeros(33));
}

TEST_F(SettingsStoreTest, NeverWrittenRecordsReadAsTheEmptyValueOfTheirKind)
{
    // The first access creates the file, empty.
    QString mode = "Yes";
    // The value the read starts with is replaced by the empty text, not kept.
    EXPECT_TRUE(readSettingString(DisplayModeRec, mode));
    EXPECT_EQ(mode, "");
    EXPECT_TRUE(fileExists("GColor3.Fil"));
    EXPECT_EQ(fileBytes("GColor3.Fil"), QByteArray());

    qint16 height = 77;
    EXPECT_TRUE(readSettingInteger(WinHeightRec, height));
    EXPECT_EQ(height, 0);
    StoredVariant backdrop = StoredVariant::fromLong(5);
    EXPECT_TRUE(readSettingVariant(BackdropRec, backdrop));
    EXPECT_TRUE(backdrop.isEmpty());

    // A record passed over by a later write lies in zeros inside the file.
    ASSERT_TRUE(writeSettingInteger(WinHeightRec, 9000));
    mode = "Yes";
    EXPECT_TRUE(readSettingString(DisplayModeRec, mode));
    EXPECT_EQ(mode, "");
    // Record 9 of GKOLV1 lies past BackdropRec, so the backdrop record becomes zeros inside the
    // file, and it still reads as an empty variant.
    ASSERT_TRUE(writeSettingVariant(GKOLV1, 9, StoredVariant::fromInteger(1)));
    backdrop = StoredVariant::fromLong(5);
    EXPECT_TRUE(readSettingVariant(BackdropRec, backdrop));
    EXPECT_TRUE(backdrop.isEmpty());

    QDir dir(folder());
    // Only the two files touched by these calls exist; no other settings file is created.
    EXPECT_EQ(dir.entryList(QDir::Files), (QStringList{"GColor3.Fil", "GKOLV1.Fil"}));
}

TEST_F(SettingsStoreTest, EachKindReadsBackWhatWasWritten)
{
    QString text;
    ASSERT_TRUE(writeSettingString(GColor1, 49, "12632256"));
    ASSERT_TRUE(readSettingString(GColor1, 49, text));
    EXPECT_EQ(text, "12632256");
    // The shorter text reads back alone, so the tail of the longer one does not show through.
    ASSERT_TRUE(writeSettingString(GColor1, 49, "Def"));  // shorter over longer
    ASSERT_TRUE(readSettingString(GColor1, 49, text));
    EXPECT_EQ(text, "Def");

    qint16 number = 0;
    // Both ends of the Integer range round-trip, along with -1 and a middle value.
    for (qint16 v : {qint16(-32768), qint16(-1), qint16(12000), qint16(32767)}) {
        ASSERT_TRUE(writeSettingInteger(SWR2, 16, v));
        ASSERT_TRUE(readSettingInteger(SWR2, 16, number));
        EXPECT_EQ(number, v);
    }

    // One of each kind: empty, Integer, Long, Single, Double, both Booleans, and text with a
    // non-ASCII character, plus the 36 characters that just fit.
    const std::vector<StoredVariant> variants = {
        StoredVariant(),
        StoredVariant::fromInteger(-7),
        StoredVariant::fromLong(16711680),
        StoredVariant::fromSingle(12.5f),
        StoredVariant::fromDouble(-1.0e300),
        StoredVariant::fromBoolean(true),
        StoredVariant::fromBoolean(false),
        StoredVariant::fromString(QString::fromUtf8("Caf\u00e9 Sans")),
        StoredVariant::fromString(QString(36, QLatin1Char('m'))),
    };
    for (const StoredVariant& v : variants) {
        // Each read starts from a value unlike the one written, so a read that changed nothing
        // would fail.
        StoredVariant back = StoredVariant::fromString("stale");
        ASSERT_TRUE(writeSettingVariant(ToDoPrintFontNameRec, v)) << v.toString().toStdString();
        ASSERT_TRUE(readSettingVariant(ToDoPrintFontNameRec, back)) << v.toString().toStdString();
        EXPECT_EQ(back, v) << v.toString().toStdString();
    }
}

TEST_F(SettingsStoreTest, SeveralRecordsWithinOneOpening)
{
    {
        // The first access ends at the closing brace, so the reads below come from a fresh
        // opening.
        SettingsAccess access(GColor3);
        EXPECT_TRUE(access.writeString(35, "Yes"));
        EXPECT_TRUE(access.writeInteger(36, 9000));
        EXPECT_TRUE(access.writeInteger(37, 12000));
    }
    SettingsAccess access(GColor3);
    QString mode;
    qint16 height = 0, width = 0;
    EXPECT_TRUE(access.readString(35, mode));
    EXPECT_TRUE(access.readInteger(36, height));
    EXPECT_TRUE(access.readInteger(37, width));
    EXPECT_EQ(mode, "Yes");
    EXPECT_EQ(height, 9000);
    EXPECT_EQ(width, 12000);
    // Three records of 20 bytes make 740 bytes, so the file grows only as far as the last record
    // written.
    EXPECT_EQ(fileBytes("GColor3.Fil").size(), 37 * 20);
}

TEST_F(SettingsStoreTest, AFontSizeOfAnyNumericKindReadsAsThatNumber)
{
    struct Case {
        const char* bytes;
        double number;
    };
    // Each case plants record 17 as a tag followed by the value in its width: 2 bytes for Integer
    // and Boolean (true is -1), 4 for Long and Single, and 8 for Double.
    const Case cases[] = {
        {"02000c00", 12},                  // Integer
        {"03000c000000", 12},              // Long
        {"04000000c841", 25},              // Single 25.0
        {"05000000000000002a40", 13},      // Double 13.0
        {"0b00ffff", -1},                  // Boolean true
        {"0b000000", 0},                   // Boolean false
    };
    for (const Case& c : cases) {
        plant(GColor4, 17, hex(c.bytes));
        StoredVariant size;
        ASSERT_TRUE(readSettingVariant(ToDoPrintFontSizeRec, size)) << c.bytes;
        EXPECT_TRUE(size.isNumber()) << c.bytes;
        EXPECT_EQ(size.toNumber(), c.number) << c.bytes;
    }

    // The text "14" also converts to the number 14, while the variant stays a string.
    plant(GColor4, 17, hex("08000200") + "14");
    StoredVariant text;
    ASSERT_TRUE(readSettingVariant(ToDoPrintFontSizeRec, text));
    EXPECT_TRUE(text.isString());
    EXPECT_EQ(text.toNumber(), 14);
}

TEST_F(SettingsStoreTest, AValueTooLongForItsRecordIsNotWritten)
{
    ASSERT_TRUE(writeSettingVariant(ToDoPrintFontNameRec, StoredVariant::fromString("Arial")));
    ASSERT_TRUE(writeSettingString(ToDoPanelColorRec, "Default"));
    ASSERT_TRUE(writeSettingVariant(BackdropRec, StoredVariant::fromString("Def")));
    const QByteArray gcolor4 = fileBytes("GColor4.Fil");
    const QByteArray gcolor1 = fileBytes("GColor1.Fil");
    const QByteArray gkolv1 = fileBytes("GKOLV1.Fil");

    struct Case {
        SettingKey key;
        int fitting;  // the longest text that fits
        bool tagged;
    };
    // Each fitting length is the record length less the two length bytes, or less four when a tag
    // comes first.
    const Case cases[] = {
        {ToDoPrintFontNameRec, 36, true},
        {ToDoPanelColorRec, 18, false},
        {BackdropRec, 6, true},
    };
    for (const Case& c : cases) {
        const QString tooLong(c.fitting + 1, QLatin1Char('n'));
        if (c.tagged)
            EXPECT_FALSE(writeSettingVariant(c.key, StoredVariant::fromString(tooLong))) << c.key.file.name;
        else
            EXPECT_FALSE(writeSettingString(c.key, tooLong)) << c.key.file.name;
    }
    // A refused write leaves each file byte for byte as it was.
    EXPECT_EQ(fileBytes("GColor4.Fil"), gcolor4);
    EXPECT_EQ(fileBytes("GColor1.Fil"), gcolor1);
    EXPECT_EQ(fileBytes("GKOLV1.Fil"), gkolv1);

    // A character outside Windows-1252 is one byte too, so it does not make a fitting text too long.
    const QString wide = QString(35, QLatin1Char('n')) + QString::fromUtf8("日");
    for (const Case& c : cases) {
        // right() keeps the last c.fitting characters, so each text ends with the wide character
        // and is exactly as long as fits.
        const QString fits = wide.right(c.fitting);
        StoredVariant v;
        QString s;
        if (c.tagged) {
            ASSERT_TRUE(writeSettingVariant(c.key, StoredVariant::fromString(fits))) << c.key.file.name;
            ASSERT_TRUE(readSettingVariant(c.key, v));
            // It reads back at its full length, so the wide character took a single byte.
            EXPECT_EQ(v.toString().size(), c.fitting);
        } else {
            ASSERT_TRUE(writeSettingString(c.key, fits)) << c.key.file.name;
            ASSERT_TRUE(readSettingString(c.key, s));
            EXPECT_EQ(s.size(), c.fitting);
        }
    }
}

TEST_F(SettingsStoreTest, AValueThatDoesNotFitItsRecordFailsToReadAndKeepsTheDefault)
{
    struct Case {
        const char* what;
        SettingsFile file;
        QByteArray bytes;  // record 1 onwards
        bool variant;
    };
    // Each case breaks record 1 with a length longer than the bytes that follow it, a record cut
    // by the file's end, or a tag the reader refuses. In "length L - 1", 0x13 = 19 in a 20-byte
    // record is one more than its 18 text bytes, although a valid record follows.
    const Case cases[] = {
        {"length 0xFFFF", GColor3, hex("ffff") + "Yes", false},
        {"length L - 1", GColor3, hex("1300") + QByteArray(18, 'a') + hex("0300") + "Yes", false},
        {"length past a cut end", KOLVNAME, hex("0700") + "Smi", false},
        {"one byte of a record", GColor3, hex("05"), false},
        {"tagged length L - 3", GKOLV1, hex("08000700") + "WP12" + hex("0000") + hex("08000300") + "Def", true},
        {"tagged length 0xFFFF", GColor4, hex("0800ffff") + "Arial", true},
        {"tagged length cut off", GKOLV1, hex("0800"), true},
        {"Long cut off", GKOLV1, hex("030000ff"), true},
        {"Double cut off", GColor4, hex("0500000000000000"), true},
        {"unknown tag", GKOLV1, hex("0900") + "abcd", true},
        {"tag with flags", GKOLV1, hex("0220") + "ab", true},
    };
    for (const Case& c : cases) {
        writeFile(c.file.name, c.bytes);
        if (c.variant) {
            StoredVariant value = StoredVariant::fromString("kept");
            EXPECT_FALSE(readSettingVariant(c.file, 1, value)) << c.what;
            EXPECT_EQ(value, StoredVariant::fromString("kept")) << c.what;
        } else {
            QString value = "kept";
            EXPECT_FALSE(readSettingString(c.file, 1, value)) << c.what;
            EXPECT_EQ(value, "kept") << c.what;
        }
        // A failed read leaves the file as it was.
        EXPECT_EQ(fileBytes(c.file.name), c.bytes) << c.what << ": a read changed the file";
    }

    // An Integer cut to one byte by the end of the file is no Integer either.
    writeFile("SWR2.fil", zeros(20 * 13) + hex("01"));
    // 13 records of 20 bytes come first; CalMonthsOptRec's record starts after them, and the file
    // ends one byte into it.
    qint16 option = 5;
    EXPECT_FALSE(readSettingInteger(CalMonthsOptRec, option));
    EXPECT_EQ(option, 5);
}

TEST_F(SettingsStoreTest, RandomBytesNeverCrashAReadOrChangeTheFile)
{
    // A fixed seed, so a failure repeats with the same bytes.
    std::mt19937 random(20261212);
    for (int round = 0; round < 40; ++round) {
        for (const SettingsFile& file : kAllFiles) {
            QByteArray bytes(int(random() % 1500), '\0');
            for (char& b : bytes) b = char(random() & 0xFF);
            // Small lengths and known tags now and then, so decoding gets past its first check.
            for (int at = 0; at + 4 < bytes.size(); at += file.recordLength) {
                // Zeroing byte 1 and byte 3 of a record makes the high bytes of a tag and a length
                // zero, so small values come up often.
                if (random() % 3 == 0) bytes[at + 1] = 0;
                if (random() % 4 == 0) bytes[at + 3] = 0;
            }
            writeFile(file.name, bytes);

            SettingsAccess access(file);
            // The records run two past the most a 1,500-byte file can hold, so reads past the
            // file's end are tried too.
            for (int record = 1; record <= 1500 / file.recordLength + 2; ++record) {
                QString text = "kept";
                if (!access.readString(record, text)) {
                    EXPECT_EQ(text, "kept");
                }
                // Whether the read succeeds or not, a text never exceeds its record less the two
                // length bytes.
                EXPECT_LE(text.size(), file.recordLength - 2);
                qint16 number = 5;
                if (!access.readInteger(record, number)) {
                    EXPECT_EQ(number, 5);
                }
                StoredVariant value = StoredVariant::fromString("kept");
                if (!access.readVariant(record, value)) {
                    EXPECT_EQ(value, StoredVariant::fromString("kept"));
                }
                if (value.isString()) {
                    EXPECT_LE(value.toString().size(), file.recordLength - 4);
                }
            }
            // Reads, failing or not, leave the bytes as planted.
            EXPECT_EQ(fileBytes(file.name), bytes);
        }
    }
}

TEST_F(SettingsStoreTest, ASettingsFileThatCannotBeWrittenIsReadButNotWritten)
{
    ASSERT_TRUE(writeSettingString(DisplayModeRec, "Yes"));
    const QByteArray before = fileBytes("GColor3.Fil");
    // Every opening of the file finds it read-only.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 100);
    QString mode;
    EXPECT_TRUE(readSettingString(DisplayModeRec, mode));
    EXPECT_EQ(mode, "Yes");
    // Each write fails. GKOLV1 does not exist, so the Backdrop write would have had to create it.
    EXPECT_FALSE(writeSettingString(DisplayModeRec, "No"));
    EXPECT_FALSE(writeSettingInteger(WinHeightRec, 9000));
    EXPECT_FALSE(writeSettingVariant(BackdropRec, StoredVariant::fromLong(5)));
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    EXPECT_FALSE(fileExists("GKOLV1.Fil")) << "a missing file is not created";

    // A write that fails once the file is open leaves the other records of the same opening alone.
    platform::FileFaults::disarm();
    // As the expectations show, only the second of this opening's three writes fails.
    platform::FileFaults::failNext(platform::FileFaults::Write, 1, 1);
    {
        SettingsAccess file(GColor3);
        EXPECT_TRUE(file.writeInteger(WinHeightRec.record, 9100));
        EXPECT_FALSE(file.writeInteger(WinWidthRec.record, 12100));
        EXPECT_TRUE(file.writeString(DisplayModeRec.record, "No"));
    }
    qint16 height = 0, width = 0;
    EXPECT_TRUE(readSettingInteger(WinHeightRec, height));
    EXPECT_TRUE(readSettingInteger(WinWidthRec, width));
    EXPECT_TRUE(readSettingString(DisplayModeRec, mode));
    EXPECT_EQ(height, 9100);
    // The failed write leaves WinWidthRec reading as zero, while the writes on either side of it
    // land.
    EXPECT_EQ(width, 0);
    EXPECT_EQ(mode, "No");
}

TEST_F(SettingsStoreTest, BadRecordNumbersAndAnUnopenableFileFailQuietly)
{
    QString text = "kept";
    // Record numbers start at 1, so 0 and -1 fail and leave the value alone.
    EXPECT_FALSE(readSettingString(GColor1, 0, text));
    EXPECT_FALSE(writeSettingString(GColor1, -1, "x"));
    EXPECT_EQ(text, "kept");

    // A folder where the file should be: it can be neither opened nor created.
    ASSERT_TRUE(QDir(folder()).mkdir("GColor3.Fil"));
    // Both fail, and no value read in changes.
    EXPECT_FALSE(readSettingString(DisplayModeRec, text));
    EXPECT_FALSE(writeSettingString(DisplayModeRec, "No"));
    StoredVariant value = StoredVariant::fromLong(1);
    EXPECT_FALSE(readSettingVariant(GColor3, 1, value));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(value, StoredVariant::fromLong(1));
}

// No file is involved: toNumber and toString for each kind of value.
TEST(SettingsVariantTest, NumbersAndTextsOfEachKind)
{
    struct Case {
        StoredVariant value;
        double number;
        const char* text;
    };
    // Boolean true is -1 as a number and as text. A text starting with a number, after spaces,
    // gives that number, and a text without one gives 0.
    const Case cases[] = {
        {StoredVariant(), 0, ""},
        {StoredVariant::fromInteger(-14), -14, "-14"},
        {StoredVariant::fromLong(16711680), 16711680, "16711680"},
        {StoredVariant::fromSingle(1.1f), double(1.1f), "1.1"},
        {StoredVariant::fromDouble(10.5), 10.5, "10.5"},
        {StoredVariant::fromBoolean(true), -1, "-1"},
        {StoredVariant::fromString(" 12 pt"), 12, " 12 pt"},
        {StoredVariant::fromString("Arial"), 0, "Arial"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toNumber(), c.number) << c.text;
        EXPECT_EQ(c.value.toString(), c.text);
    }
}
