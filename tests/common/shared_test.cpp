/*
 * Tests the program-wide routines in shared: the pointer, the two-second pause, editing the family
 * name, saving window settings and resetAll. The ProgramTest fixture supplies the fake clock,
 * dialogs, pointer and program folder. Each test queues its dialog answers before calling a
 * routine, then checks the shared globals and the bytes of fixed-length record files. Tests that
 * need a special clock install their own, keep the clock that install hands back, and reinstall it
 * afterwards so later tests see the fixture's clock again.
 */
#include "common/shared.h"

#include "platform/file_faults.h"
#include "support/fixture.h"


using testing_support::ProgramTest;

namespace {

// A main window reduced to what saveWindowSettings sees of it.
struct FakeFrame : shared::MainWindowFrame {
    // The fields hold what the overrides report, and the two setters write into them. A test sets
    // the size it wants seen and can read back any size saveWindowSettings writes.
    bool maximised = false;
    int height = 0;
    int width = 0;
    bool isMaximized() const override { return maximised; }
    int heightTwips() const override { return height; }
    int widthTwips() const override { return width; }
    void setHeightTwips(int twips) override { height = twips; }
    void setWidthTwips(int twips) override { width = twips; }
};

class SharedTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Clears every shared global after the base set-up, so values one test leaves (FamilyName,
        // WinHeight and so on) never reach the next; ResetAllPutsEveryProgramWideValueBack checks
        // that each one is covered.
        shared::resetAll();
    }
    // Returns record n, counted from 1, of a file of fixed-length records: n = 1 with length = 40
    // gives bytes 0 to 39. A record past the end comes back short or empty, as QByteArray::mid
    // does.
    QByteArray record(const QString& file, int n, int length) { return fileBytes(file).mid((n - 1) * length, length); }
};

TEST_F(SharedTest, PointerProceduresSetTheApplicationPointerAbsolutely)
{
    // Two busy calls followed by one normal call give the default pointer, so the calls set the
    // pointer outright rather than counting nested requests.
    shared::showBusyPointer();
    shared::showBusyPointer();
    EXPECT_EQ(pointer().current(), platform::PointerKind::Busy);
    shared::showNormalPointer();
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

// Start second -> the second at which the pause ends.
TEST_F(SharedTest, PauseEndsTwoSecondsOnModuloTheMinute)
{
    // Each end is the start plus two, wrapped at sixty: 58 ends at 0 and 59 at 1 of the next
    // minute.
    const struct {
        int start, end;
    } cases[] = {{30, 32}, {58, 0}, {59, 1}, {0, 2}};
    for (const auto& c : cases) {
        // The clock is set afresh for each case, so no case depends on where the previous pause
        // left it.
        clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 5, c.start)));
        shared::pauseTwoSeconds();
        EXPECT_EQ(clock().now().time().second(), c.end) << "started at " << c.start;
    }
}

TEST_F(SharedTest, PauseMidSecondEndsAtTheSecondBoundary)
{
    // Starting at 30.900, the pause ends on the boundary of second 32 after 1100 ms of sleep. The
    // bound of 1200 rejects any wait that runs on to a later pass of second 32.
    clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 30, 900)));
    const qint64 before = clock().sleptMs();
    shared::pauseTwoSeconds();
    EXPECT_EQ(clock().now().time().second(), 32);
    EXPECT_LE(clock().sleptMs() - before, 1200);  // between one and two seconds, not a minute
}

// Counts its readings: the pause must wait for the second to change, not poll the clock (each
// reading converts to local time).
class CountingClock : public platform::Clock {
public:
    // A const reader still has to count, hence the mutable counter.
    QDateTime now() const override
    {
        ++reads;
        return t;
    }
    // Sleeping advances the held time by exactly the milliseconds asked, so the time after the
    // pause shows how long it slept in all.
    void sleepMs(int ms) override { t = t.addMSecs(ms); }
    QDateTime t;
    mutable int reads = 0;
};

// Start time -> the pause ends exactly at the whole second two on, after a few readings.
TEST_F(SharedTest, PauseWaitsForTheSecondWithoutPolling)
{
    // Expected ends: 30.250 and 30.000 end at 32.000, 58.999 at 00.000 of the next minute, and
    // 59.001 at 01.000.
    const QTime cases[] = {QTime(9, 5, 30, 250), QTime(9, 5, 30), QTime(9, 5, 58, 999), QTime(9, 5, 59, 1)};
    for (const QTime& start : cases) {
        SCOPED_TRACE(start.toString("ss.zzz").toStdString());
        auto counting = std::make_unique<CountingClock>();
        // The raw pointer is taken before ownership moves to install, so the test can still read
        // the clock's time and count.
        CountingClock* clock = counting.get();
        clock->t = QDateTime(QDate(2026, 12, 12), start);
        auto previous = platform::install(std::unique_ptr<platform::Clock>(std::move(counting)));
        shared::pauseTwoSeconds();
        const QDateTime end = QDateTime(QDate(2026, 12, 12), start).addSecs(2);
        // The expected end is the start plus two seconds with the milliseconds dropped, which is
        // the whole second the pause waits for.
        EXPECT_EQ(clock->t, QDateTime(end.date(), QTime(end.time().hour(), end.time().minute(), end.time().second())));
        EXPECT_LE(clock->reads, 4);
        // Reinstalled on every pass, even after a failed check, since only EXPECT checks come
        // before it.
        platform::install(std::move(previous));
    }
}

// A clock that jumps past the target second (a stalled thread) must not wait a further minute.
class JumpingClock : public platform::Clock {
public:
    QDateTime now() const override { return t; }
    // Every sleep jumps five seconds whatever length was asked. The first sleep from 30 therefore
    // lands on 35, already past the target second 32.
    void sleepMs(int) override
    {
        t = t.addSecs(5);
        ++sleeps;
    }
    QDateTime t{QDate(2026, 12, 12), QTime(9, 5, 30)};
    int sleeps = 0;
};

TEST_F(SharedTest, PauseThatMissesItsSecondStillEnds)
{
    auto jumping = std::make_unique<JumpingClock>();
    JumpingClock* clock = jumping.get();
    auto previous = platform::install(std::unique_ptr<platform::Clock>(std::move(jumping)));
    shared::pauseTwoSeconds();
    // One sleep only: the pause sees it has passed its second and stops, instead of sleeping until
    // second 32 comes round in the next minute.
    EXPECT_EQ(clock->sleeps, 1);
    platform::install(std::move(previous));
}

TEST_F(SharedTest, FamilyNameIsStoredAndCutToFifteenCharacters)
{
    // Twenty characters are typed; only the first fifteen are kept.
    dialogs().expectInput("Abcdefghijklmnopqrst");
    shared::editFamilyName();
    EXPECT_EQ(shared::FamilyName, "Abcdefghijklmno");
    // The record starts with the length as a two-byte little-endian count, here 15, followed by
    // the text.
    EXPECT_EQ(record("KOLVNAME.FIL", 1, 40).left(17), QByteArray("\x0f\x00", 2) + "Abcdefghijklmno");

    ASSERT_EQ(dialogs().shown().size(), 1);
    const auto& box = dialogs().shown()[0].input;
    EXPECT_EQ(box.title, "Family Name");
    // With nothing stored yet, the box opens empty; the prompt separates its lines with \r.
    EXPECT_EQ(box.preset, "");
    EXPECT_EQ(box.prompt,
              "Please Enter Family Name for use in the Various Program areas.\rTo Accept name,\r"
              "click OK.\rTo Delete name,\rclick Cancel or press <Esc> key.");
}

// What reaches the box (pasted from another program) -> the name kept in FamilyName and stored in
// KOLVNAME.FIL, in Windows-1252.
TEST_F(SharedTest, FamilyNameKeepsTheEntryBoxRuleAndIsCutOnWholeCharacters)
{
    // Tab, CR, LF and the zero character each become a blank, so the first case stays at 15
    // characters. A character outside Windows-1252 becomes '?'. The emoji, two UTF-16 units,
    // becomes a single '?', so the fifteen-character cut never splits it.
    const struct {
        QString typed;
        QString name;
        QByteArray bytes;
    } cases[] = {
        {QStringView(u"Sm\tith\r\nFam\0ily", 15).toString(), "Sm ith  Fam ily", "Sm ith  Fam ily"},
        // Fourteen letters and a character outside the basic plane: one '?', never half of it.
        {QStringLiteral("Abcdefghijklmn\U0001F600z"), "Abcdefghijklmn?", "Abcdefghijklmn?"},
        {QStringLiteral("Caf\u00E9 \u2603 M\u00FCller"), QStringLiteral("Caf\u00E9 ? M\u00FCller"),
         "Caf\xE9 ? M\xFCller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Shown dialogs and queued answers are cleared between cases, so each case's dialog list
        // stands alone.
        dialogs().clear();
        dialogs().expectInput(c.typed);
        shared::editFamilyName();
        EXPECT_EQ(shared::FamilyName, c.name);
        EXPECT_EQ(record("KOLVNAME.FIL", 1, 40).left(2 + c.bytes.size()),
                  QByteArray(1, char(c.bytes.size())) + '\0' + c.bytes);
        QString stored;
        // Reading back through settings gives the name as kept in FamilyName, so the '?'
        // replacements are what is stored, not only what is shown.
        ASSERT_TRUE(settings::readSettingString(settings::FamilyNameRec, stored));
        EXPECT_EQ(stored, c.name);
    }
}

TEST_F(SharedTest, FamilyNameCancelAsksBeforeDeleting)
{
    struct Case {
        int answer;
        QString stored;
    };
    // No keeps the stored name; Yes empties both FamilyName and the stored record.
    for (const Case& c : {Case{platform::No, "Smith"}, Case{platform::Yes, ""}}) {
        // Rewritten before each case because the Yes case deletes it.
        ASSERT_TRUE(settings::writeSettingString(settings::FamilyNameRec, "Smith"));
        dialogs().clear();
        dialogs().expectInput("");  // Cancel gives the empty string
        dialogs().expectMessage(c.answer);
        shared::editFamilyName();

        EXPECT_EQ(shared::FamilyName, c.stored);
        QString stored = "unread";
        ASSERT_TRUE(settings::readSettingString(settings::FamilyNameRec, stored));
        EXPECT_EQ(stored, c.stored);
        ASSERT_EQ(dialogs().shown().size(), 2);
        // The entry box opens preset with the stored name.
        EXPECT_EQ(dialogs().shown()[0].input.preset, "Smith");
        const platform::MessageBox& q = dialogs().lastMessage();
        EXPECT_EQ(q.text, "Delete Family Name - Smith?");
        EXPECT_EQ(q.title, "Family Name");
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.icon, platform::Icon::Question);
        EXPECT_EQ(q.defaultButton, 2);
    }
}

TEST_F(SharedTest, AFamilyNameThatCannotBeSavedIsToldAndTheOldOneStays)
{
    struct Case {
        QString answer;
        int deleteAnswer;
    };
    // A new name, and the old one deleted.
    for (const Case& c : {Case{"Jones", 0}, Case{"", platform::Yes}}) {
        ASSERT_TRUE(settings::writeSettingString(settings::FamilyNameRec, "Smith"));
        const QByteArray stored = fileBytes("KOLVNAME.FIL");
        shared::FamilyName = "Smith";
        dialogs().clear();
        dialogs().expectInput(c.answer);
        // Only the emptying case asks the delete question, so three dialogs are shown for it and
        // two for the new name.
        if (c.deleteAnswer) dialogs().expectMessage(c.deleteAnswer);
        dialogs().expectMessage(platform::OK);
        // Makes the next file write fail, so storing the new or emptied name fails.
        platform::FileFaults::failNext(platform::FileFaults::Write);
        shared::editFamilyName();

        // On failure both the global and the file bytes stay at their earlier values.
        EXPECT_EQ(shared::FamilyName, "Smith");
        EXPECT_EQ(fileBytes("KOLVNAME.FIL"), stored);
        ASSERT_EQ(dialogs().shown().size(), c.deleteAnswer ? 3 : 2);
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text,
                  "The family name could not be saved.\rThe name stays as it was. Check that the program "
                  "folder can be written, then try again.");
        EXPECT_EQ(box.title, "Family Name");
        EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
        EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    }
}

TEST_F(SharedTest, EmptyFamilyNameWithNoOldNameIsStoredWithoutAQuestion)
{
    dialogs().expectInput("");
    shared::editFamilyName();
    EXPECT_EQ(shared::FamilyName, "");
    // With no old name, Cancel stores a zero length straight away, and no message answer is
    // queued.
    EXPECT_EQ(record("KOLVNAME.FIL", 1, 40).left(2), QByteArray("\0\0", 2));
}

TEST_F(SharedTest, SaveWindowSettingsWindowedStoresModeAndSize)
{
    FakeFrame window;
    window.height = 10000;
    window.width = 14000;
    shared::WinHeight = 10000;
    shared::WinWidth = 14000;
    shared::saveWindowSettings(window);

    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
    const QByteArray file = fileBytes("GColor3.Fil");
    // Records are 20 bytes, so index 34 is record 35: the windowed flag stored as a two-byte
    // length of 3 followed by "Yes".
    EXPECT_EQ(file.mid(34 * 20, 5), QByteArray("\x03\x00Yes", 5));
    EXPECT_EQ(file.mid(35 * 20, 2), QByteArray("\x10\x27", 2));  // 10000
    // 14000 is 0x36B0, stored low byte first, as in the height record above.
    EXPECT_EQ(file.mid(36 * 20, 2), QByteArray("\xb0\x36", 2));  // 14000
}

TEST_F(SharedTest, SaveWindowSettingsRaisesASmallWindowToTheMinimum)
{
    FakeFrame window;
    window.height = 3000;
    window.width = 3000;
    // Both sides below the minimum are raised: height 3000 to 9000 and width 3000 to 12000 twips.
    // 9000 is 0x2328, stored as 28 23.
    shared::saveWindowSettings(window);  // WinHeight and WinWidth are still 0

    EXPECT_EQ(shared::WinHeight, 9000);
    EXPECT_EQ(shared::WinWidth, 12000);
    EXPECT_EQ(fileBytes("GColor3.Fil").mid(35 * 20, 2), QByteArray("\x28\x23", 2));
}

TEST_F(SharedTest, SaveWindowSettingsMaximisedLeavesTheStoredSize)
{
    // The stored sizes are set beforehand so the test can show that a maximised save leaves them
    // alone.
    ASSERT_TRUE(settings::writeSettingInteger(settings::WinHeightRec, 9500));
    ASSERT_TRUE(settings::writeSettingInteger(settings::WinWidthRec, 12500));
    FakeFrame window;
    window.maximised = true;
    shared::saveWindowSettings(window);

    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::FullScreen);
    const QByteArray file = fileBytes("GColor3.Fil");
    // Maximised stores "No" with length 2 and sets FullScreen mode.
    EXPECT_EQ(file.mid(34 * 20, 4), QByteArray("\x02\x00No", 4));
    qint16 h = 0, w = 0;
    settings::readSettingInteger(settings::WinHeightRec, h);
    settings::readSettingInteger(settings::WinWidthRec, w);
    EXPECT_EQ(h, 9500);
    EXPECT_EQ(w, 12500);
}

TEST_F(SharedTest, SaveWindowSettingsSaturatesAHugeWindow)
{
    FakeFrame window;
    // 45000 does not fit a signed 16-bit value, so both sizes are clamped to 32767, the largest
    // qint16.
    window.height = window.width = 45000;  // beyond 16 bits
    shared::WinHeight = 9000;
    shared::WinWidth = 12000;
    shared::saveWindowSettings(window);
    EXPECT_EQ(shared::WinHeight, 32767);
    EXPECT_EQ(shared::WinWidth, 32767);
}

}  // namespace

namespace {

// What one run (or one test) left behind is gone after resetAll: the next starts as a fresh program.
TEST_F(SharedTest, ResetAllPutsEveryProgramWideValueBack)
{
    using settings::StoredVariant;
    // Every value is first moved off its fresh state, so each check after resetAll shows that the
    // reset itself put it back.
    shared::DateStyle = "OTHER";
    shared::CurrentDisplay = shared::DisplayMode::Windowed;
    shared::WinHeight = 9500;
    shared::WinWidth = 12500;
    shared::SplashShown = true;
    shared::FamilyName = "Lee";
    shared::BackdropSetting = StoredVariant::fromString("WP5");
    shared::CurrentPanelColor = "32768";
    // The seven print-font values are set, and later checked, through the same list of pointers.
    for (StoredVariant* font : {&shared::PrintFontName, &shared::PrintFontSize, &shared::PrintFontBold,
                                &shared::PrintFontItalic, &shared::PrintFontUnderline, &shared::PrintFontStrikethru,
                                &shared::PrintFontColor})
        *font = StoredVariant::fromString("x");

    shared::resetAll();

    EXPECT_TRUE(shared::DateStyle.isEmpty());
    // A fresh program's display mode is FullScreen, not Windowed.
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::FullScreen);
    EXPECT_EQ(shared::WinHeight, 0);
    EXPECT_EQ(shared::WinWidth, 0);
    EXPECT_FALSE(shared::SplashShown);
    EXPECT_TRUE(shared::FamilyName.isEmpty());
    EXPECT_TRUE(shared::BackdropSetting.isEmpty());
    EXPECT_TRUE(shared::CurrentPanelColor.isEmpty());
    for (const StoredVariant* font : {&shared::PrintFontName, &shared::PrintFontSize, &shared::PrintFontBold,
                                      &shared::PrintFontItalic, &shared::PrintFontUnderline,
                                      &shared::PrintFontStrikethru, &shared::PrintFontColor})
        EXPECT_TRUE(font->isEmpty());
}

}  // namespace
