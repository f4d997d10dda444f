// The calendar's month Save on a real tmpfs filled to its last block (root only): the failure is
// told and the month file stays byte-identical. (The month file's writer under a real size limit is
// tried in tests/data/full_disk_test.cpp.)

#include "calendar_fixture.h"

#include "platform/program_folder.h"

#include "support/calendar_maker_window_controls.h"
#include "support/full_tmpfs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support::calendar_maker_window;

using testing_support::FullTmpfs;

class CalendarFullDiskTest : public CalendarTest {
protected:
    void TearDown() override
    {
        CalendarTest::TearDown();
        platform::ProgramFolder::setRoot(folder());
    }
    FullTmpfs fs;
};

TEST_F(CalendarFullDiskTest, MonthSaveOnAFullDiskIsToldAndTheFileIsByteIdentical)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    platform::ProgramFolder::setRoot(fs.path());
    const QByteArray old = monthFile({{12, 1, "9:30 AM Dentist"}, {24, 2, "Party"}}, defaultFontLines());
    {
        QFile file(fs.filePath("202612.Fil"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    CalendarMakerWindow& c = open();
    ASSERT_TRUE(fs.fill());
    lineBoxes(c, 0)->setText("new");
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(saveButton(c), Qt::LeftButton);  // Save
    EXPECT_EQ(dialogs().lastMessage().title, "Save Option");
    EXPECT_EQ(dialogs().lastMessage().text,
              "The calendar for December 2026 could not be saved.\rThe file 202612.Fil "
              "is unchanged and your lines are kept; try Save again.");
    EXPECT_EQ(c.testState().entriesChanged, 1);
    QFile file(fs.filePath("202612.Fil"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}
