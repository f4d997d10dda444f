#pragma once
// shared: the program-wide variables through which the windows hand values to each other, and
// the shared procedures every window calls. All variables start as zero, the empty string or
// Empty; none is saved as such.

#include "common/settings_store.h"

#include <QString>
#include <QTime>

namespace shared {

using settings::StoredVariant;

// ---- Scratch values ----
inline double ScratchNum = 0;  // the year handed to the backup window; LoadingMarker while a window loads
inline constexpr double LoadingMarker = -899;  // option handlers then neither redraw nor store
inline qint16 ScratchInt = 0;                  // a report's vertical print position; a loop counter

// ---- Display and start-up ----
inline QString DateStyle;                       // "USA" month first, "OTHER" day first
inline int SmallScreenMode = 0;              // WindowedDisplay or FullScreenDisplay
inline constexpr int WindowedDisplay = 9;    // windows of the saved size
inline constexpr int FullScreenDisplay = 0;  // every window maximised
inline qint16 WinHeight = 0;                    // twips, windowed display
inline qint16 WinWidth = 0;
// The windowed size is never applied below these (twips).
inline constexpr qint16 MinWindowHeight = 9000;
inline constexpr qint16 MinWindowWidth = 12000;
inline int SplashShown = 0;  // SplashWasShown once shown this run
inline constexpr int SplashWasShown = 99;
inline int ReminderFlag = 0;  // TodayHasEntries when today's planner day holds entries
inline constexpr int TodayHasEntries = 21;
inline QString FamilyName;  // at most 15 characters

// ---- Appearance ----
inline StoredVariant BackdropSetting;  // a Long colour or "WP" and a wallpaper number
inline QString CurrentPanelColor;
inline QString PendingPanelColor;
inline int MainToolbarHidden = 0;
inline int SideToolbarsHidden = 0;
inline int LauncherChoice = 0;

// ---- Printing ----
inline StoredVariant PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic, PrintFontUnderline,
    PrintFontStrikethru, PrintFontColor;
inline QString PrintText, PrintPosX;
inline QString CopyColumnPos;
inline int PreviewNormalWidth = 0, PreviewNormalLeft = 0;
inline int PrintAsOfDateOff = 0;

// ---- Backup hand-over ----
inline int BackupFileCode = 0;  // what the backup window is asked to do; 0 nothing
inline constexpr int BackUpToDoFile = 30;
inline constexpr int RestoreToDoFile = 31;
inline constexpr int BackUpYearFile = 32;
inline constexpr int RestoreYearFile = 33;
inline int BackupMode = 0;  // BackupModeBackup or BackupModeRestore
inline constexpr int BackupModeBackup = 0;
inline constexpr int BackupModeRestore = 99;

// ---- Pause state (PauseTwoSeconds alone) ----
inline int PauseNow = 0, PauseStart = 0, PauseTarget = 0;
inline QTime PauseMinuteEnd;

// Puts every variable back to its starting value (a new run, or a new test).
void ResetAll();

// ---- Shared procedures ----
void ShowBusyPointer();
void ShowNormalPointer();
// Waits until the clock's second has advanced by two (mod 60): between one and two seconds.
// Sleeps rather than spins, takes no window events, and never waits on past a missed second.
void PauseTwoSeconds();
// Asks for the family name and stores it in the family-name record and FamilyName. A name that
// cannot be stored is told in a message and FamilyName keeps the stored one.
void EditFamilyName();
// The main window as SaveWindowSettings sees it: its state and its outer size in twips. The window
// layer gives the real window this shape, so this module needs no window of its own.
class MainWindowFrame {
public:
    virtual ~MainWindowFrame() = default;
    virtual bool isMaximized() const = 0;
    virtual int heightTwips() const = 0;
    virtual int widthTwips() const = 0;
    virtual void setHeightTwips(int twips) = 0;
    virtual void setWidthTwips(int twips) = 0;
};

// Stores the display mode and, in the windowed display, the main window's size.
void SaveWindowSettings(MainWindowFrame& mainWindow);

}  // namespace shared
