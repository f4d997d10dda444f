#include "common/shared.h"

#include "platform/file_text.h"
#include "platform/runtime.h"
#include "platform/services.h"


#include <tuple>

namespace shared {

void resetAll()
{
    DateStyle.clear();
    CurrentDisplay = DisplayMode::FullScreen;
    WinHeight = WinWidth = 0;
    SplashShown = false;
    FamilyName.clear();
    BackdropSetting = {};
    CurrentPanelColor.clear();
    PrintFontName = PrintFontSize = PrintFontBold = PrintFontItalic = PrintFontUnderline = PrintFontStrikethru =
        PrintFontColor = {};
}

void showBusyPointer() { platform::pointer().set(platform::PointerKind::Busy); }

void showNormalPointer() { platform::pointer().set(platform::PointerKind::Default); }

void pauseTwoSeconds()
{
    platform::Clock& clock = platform::clock();
    const QDateTime started = clock.now();
    const int pauseStart = int(60 - started.time().second());
    for (;;) {
        const QDateTime now = clock.now();
        const int pauseNow = int(60 - now.time().second());
        // The second has advanced by two or more, modulo the minute. Testing "two or more"
        // rather than "exactly two" means a thread that stalled past the target second ends
        // at once instead of waiting for the same second a minute later; the elapsed-time
        // bound covers a clock that was set back.
        const int advanced = ((pauseStart - pauseNow) % 60 + 60) % 60;
        const qint64 elapsed = started.msecsTo(now);
        if (advanced >= 2 || elapsed >= 2000 || elapsed < 0) return;
        // The second can only change at the next whole second: sleep until then instead of
        // polling, so a pause reads the clock three times, not a hundred.
        clock.sleepMs(qBound(1, 1000 - now.time().msec(), int(2000 - elapsed)));
    }
}

void editFamilyName()
{
    settings::readSettingString(settings::FamilyNameRec, FamilyName);
    showNormalPointer();
    // The name goes into a one-line record of Windows-1252 text, under the rule of the entry boxes;
    // that rule makes every character one QChar, so the cut to 15 below never splits one.
    QString answer = platform::fileText(platform::dialogs().input(
        {"Please Enter Family Name for use in the Various Program areas.\rTo Accept name,\rclick OK.\r"
         "To Delete name,\rclick Cancel or press <Esc> key.",
         "Family Name", FamilyName}));
    if (answer.isEmpty() && !FamilyName.isEmpty()) {
        const int deleteIt = platform::dialogs().message({"Delete Family Name - " + FamilyName + "?", "Family Name",
                                                          platform::Buttons::YesNo, platform::Icon::Question, 2});
        if (deleteIt != platform::Yes) answer = FamilyName;
    }
    if (answer.size() >= 16) answer = answer.left(15);
    if (!settings::writeSettingString(settings::FamilyNameRec, answer)) {
        // A name that was not stored would be gone at the next start: keep the one that is.
        platform::dialogs().message(
            {"The family name could not be saved.\rThe name stays as it was. Check that the "
             "program folder can be written, then try again.",
             "Family Name", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return;
    }
    FamilyName = answer;
}

void saveWindowSettings(MainWindowFrame& mainWindow)
{
    const bool maximised = mainWindow.isMaximized();
    CurrentDisplay = maximised ? DisplayMode::FullScreen : DisplayMode::Windowed;
    if (!maximised) {
        if (WinHeight < MinWindowHeight) mainWindow.setHeightTwips(MinWindowHeight);
        if (WinWidth < MinWindowWidth) mainWindow.setWidthTwips(MinWindowWidth);
    }
    QString mode = "No";
    if (CurrentDisplay == DisplayMode::Windowed) {
        mode = "Yes";
        WinHeight = rt::saturate16(qint64(mainWindow.heightTwips()));
        WinWidth = rt::saturate16(qint64(mainWindow.widthTwips()));
    }
    // Silent on purpose: the program is closing; a display not stored only means the next start opens as before.
    settings::SettingsAccess file(settings::GColor3);
    std::ignore = file.writeString(settings::DisplayModeRec.record, mode);
    if (CurrentDisplay != DisplayMode::FullScreen) {
        std::ignore = file.writeInteger(settings::WinHeightRec.record, WinHeight);
        std::ignore = file.writeInteger(settings::WinWidthRec.record, WinWidth);
    }
}

}  // namespace shared
