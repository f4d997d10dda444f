// Damaged month files (tests/calendar/data): font sizes and colours no page could be drawn with.
// Each is opened in the calendar, drawn and saved again; the sanitizer build runs them too.

#include "calendar_fixture.h"
#include "support/calendar_maker_window_controls.h"

#include "common/shared.h"

#include <QFile>
#include <QLineEdit>

using namespace testing_support::calendar_maker_window;

namespace {

QByteArray dataFile(const QString& name)
{
    QFile file(QStringLiteral(CALENDAR_TEST_DATA "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

}  // namespace

// The file -> the size and colour read (blank: 8 points, the window-text colour), then the seven
// font lines the next save writes.
TEST_F(CalendarTest, DamagedFontSizesAndColoursReadAsBlankAndAreSavedSo)
{
    const QByteArray windowText = "-2147483640";
    const QByteArrayList defaultFlags = {"#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#"};
    const QByteArrayList defaultFont = defaultFontLines();
    const QByteArrayList arial12 = QByteArrayList{"\"Arial\"", "12"} + defaultFlags + QByteArrayList{windowText};
    const struct {
        const char* file;
        double size;
        QByteArrayList saved;
    } cases[] = {
        {"size-inf.Fil", 8, defaultFont},    {"size-minus-inf.Fil", 8, defaultFont},
        {"size-nan.Fil", 8, defaultFont},    {"size-1e9.Fil", 8, defaultFont},
        {"size-1e400.Fil", 8, defaultFont},  {"size-Infinity-text.Fil", 8, defaultFont},
        {"color-1e10.Fil", 12, arial12},     {"color-minus-1e10.Fil", 12, arial12},
        {"color-nan.Fil", 12, arial12},      {"color-99999999999.Fil", 12, arial12},
        {"color-NaN-text.Fil", 12, arial12}, {"every-font-line-nan.Fil", 8, defaultFont},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile("202612.Fil", dataFile(c.file));
        CalendarMakerWindow& calendar = open();
        EXPECT_EQ(shared::PrintFontSize.toNumber(), c.size);
        EXPECT_EQ(shared::PrintFontColor.toNumber(), -2147483640.0);

        // The selected day's line is on the page in the font read, in the window's text colour.
        const std::optional<print::TextRun> line = run(calendar, "9:00 Dentist");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->font.size, c.size);
        const QColor text = lineBoxes(calendar, 0)->palette().color(QPalette::Text);
        EXPECT_EQ(line->color, text);
        EXPECT_EQ(text, boxColorReference(calendar)->palette().color(QPalette::Text));
        EXPECT_EQ(lineBoxes(calendar, 0)->text(), "9:00 Dentist");
        EXPECT_FALSE(pagePreview(calendar)->grab().isNull());  // the page paints

        ASSERT_TRUE(calendar.saveMonthFile());
        QByteArrayList lines = fileBytes("202612.Fil").split('\n');
        ASSERT_EQ(lines.size(), 318);
        lines = lines.mid(310, 7);
        for (QByteArray& l : lines) l.chop(1);  // the CR
        EXPECT_EQ(lines, c.saved);

        calendar.close();
        settle();
    }
}
