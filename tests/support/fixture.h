#pragma once
// The fixture every test of the program uses: a fresh program folder, a fixed clock (Saturday,
// December 12, 2026, 9:05:00), a fixed 1920 x 1080 pixel screen at 15 twips per pixel, scripted
// dialogs and recorded pointer, help, browser, clipboard and beep, a scripted printer and a word-list
// spelling engine. Locale en_US unless a test sets another.
// The file layer's fault seam (platform::FileFaults) is disarmed before and after every test.

#include "support/doubles.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

class ProgramTest : public ::testing::Test {
protected:
    // Lets queued window events run, as the event loop would between two user actions, and
    // deletes the windows that closed meanwhile.
    static void settle();

    void SetUp() override;
    void TearDown() override;

    // Services installed for this test (owned by the platform layer while installed).
    ScriptedDialogs& dialogs() { return *dialogs_; }
    FixedClock& clock() { return *clock_; }
    RecordedPointer& pointer() { return *pointer_; }
    RecordedHelp& help() { return *help_; }
    RecordedBrowser& browser() { return *browser_; }
    MemoryClipboard& clipboard() { return *clipboard_; }
    ScriptedPrinter& printer() { return *printer_; }
    RecordedSound& sound() { return *sound_; }
    // The spelling engine: a small word list, which a test may extend.
    WordListEngine& speller() { return *speller_; }
    // Replaces the screen for the rest of the test.
    void setScreen(int widthTwips, int heightTwips, int tpp = 15);

    // The program folder of this test and files in it.
    QString folder() const;
    QString path(const QString& name) const;
    QByteArray fileBytes(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    bool fileExists(const QString& name) const;
    // Record `number` (from 1) of a settings file of 20-byte records; empty when the file or the
    // record is not there.
    QByteArray settingRecord(const QString& file, int number) const;
    // A text setting as its 20-byte record holds it: the length in two bytes, the text, zeros.
    static QByteArray storedSetting(const QByteArray& text);

    // Makes the locale used for names and date order for the rest of the test.
    static void setLocale(const char* name);

private:
    QTemporaryDir dir_;
    ScriptedDialogs* dialogs_ = nullptr;
    FixedClock* clock_ = nullptr;
    RecordedPointer* pointer_ = nullptr;
    RecordedHelp* help_ = nullptr;
    RecordedBrowser* browser_ = nullptr;
    MemoryClipboard* clipboard_ = nullptr;
    ScriptedPrinter* printer_ = nullptr;
    RecordedSound* sound_ = nullptr;
    WordListEngine* speller_ = nullptr;
};

}  // namespace testing_support
