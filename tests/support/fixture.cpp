/*
 * Sets up and tears down the shared test fixture. SetUp disarms file faults, points the program
 * folder at a fresh temporary folder, sets the locale and installs each test double, keeping a raw
 * pointer to it before handing ownership to the platform layer. TearDown disarms faults again and
 * checks that the scripted dialog and printer answers were all used. The other helpers read and
 * write files inside that folder and build 20-byte setting records.
 */
#include "support/fixture.h"

#include "platform/file_faults.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace testing_support {

void ProgramTest::SetUp()
{
    // Disarmed first, so a fault that a previous test left armed cannot hit this test's setup.
    platform::FileFaults::disarm();
    // A fatal failure here ends SetUp, and gtest then skips the test body.
    ASSERT_TRUE(dir_.isValid());
    platform::ProgramFolder::setRoot(dir_.path());
    setLocale("en_US");

    // Every double follows the same order: the raw pointer is taken with get() before the move,
    // because the unique_ptr is empty afterwards.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    platform::install(std::move(dialogs));
    auto clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 0)));
    clock_ = clock.get();
    platform::install(std::move(clock));
    // That is 1920 x 1080 pixels at the default 15 twips per pixel, which makes 28800 x 16200
    // twips.
    setScreen(1920 * 15, 1080 * 15);
    auto pointer = std::make_unique<RecordedPointer>();
    pointer_ = pointer.get();
    platform::install(std::move(pointer));
    auto help = std::make_unique<RecordedHelp>();
    help_ = help.get();
    platform::install(std::move(help));
    auto browser = std::make_unique<RecordedBrowser>();
    browser_ = browser.get();
    platform::install(std::move(browser));
    auto clipboard = std::make_unique<MemoryClipboard>();
    clipboard_ = clipboard.get();
    platform::install(std::move(clipboard));
    auto printer = std::make_unique<ScriptedPrinter>();
    printer_ = printer.get();
    platform::install(std::move(printer));
    auto sound = std::make_unique<RecordedSound>();
    sound_ = sound.get();
    platform::install(std::move(sound));
    auto speller = std::make_unique<WordListEngine>();
    speller_ = speller.get();
    // The engine is converted to its platform::SpellEngine base before install, as setScreen does
    // with platform::Screen.
    platform::install(std::unique_ptr<platform::SpellEngine>(std::move(speller)));
}

void ProgramTest::TearDown()
{
    // Disarmed again so that an armed fault cannot reach the next test.
    platform::FileFaults::disarm();
    // Every queued answer should have been used; a leftover means a box the test expected never came.
    EXPECT_EQ(dialogs_->pendingCount(), 0) << "queued dialog answers were not used";
    EXPECT_EQ(printer_->pendingCount(), 0) << "queued printer answers were not used";
}

void ProgramTest::setScreen(int widthTwips, int heightTwips, int tpp)
{
    // Installing a new FixedScreen replaces the one SetUp put in; for example, setScreen(1024 *
    // 15, 768 * 15) gives 1024 x 768 pixels at 15 twips per pixel.
    platform::install(std::unique_ptr<platform::Screen>(new FixedScreen(widthTwips, heightTwips, tpp)));
}

void ProgramTest::settle()
{
    // There are five rounds so that events posted by handlers in an earlier round also run. The
    // explicit DeferredDelete send deletes objects queued with deleteLater, which plain
    // processEvents outside a running event loop leaves alone.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString ProgramTest::folder() const { return dir_.path(); }

QString ProgramTest::path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

QByteArray ProgramTest::settingRecord(const QString& file, int number) const
{
    // Record n starts at byte (n - 1) * 20, so record 3 is bytes 40 to 59. A short file gives a
    // short or empty record. A missing file gives an empty one, without the failure that fileBytes
    // would add.
    return fileExists(file) ? fileBytes(file).mid((number - 1) * 20, 20) : QByteArray();
}

QByteArray ProgramTest::storedSetting(const QByteArray& text)
{
    // The first byte is the length, the second a zero, then the text, padded with zero bytes to
    // 20: "abc" gives 03 00 61 62 63 followed by 15 zeros.
    return (QByteArray(1, char(text.size())) + '\0' + text).leftJustified(20, '\0');
}

QByteArray ProgramTest::fileBytes(const QString& name) const
{
    QFile f(path(name));
    // A file that cannot be opened adds a nonfatal failure and gives an empty array, so the test
    // goes on.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name.toStdString();
        return {};
    }
    return f.readAll();
}

void ProgramTest::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // These assertions return only from this helper; the calling test continues unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

bool ProgramTest::fileExists(const QString& name) const { return QFile::exists(path(name)); }

// The name is read as Latin-1, for example "de_DE", and becomes the default for every QLocale made
// afterwards.
void ProgramTest::setLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }

}  // namespace testing_support
