#pragma once
// Common1: the program-wide variables through which the windows hand values to each other, and
// the shared procedures every window calls. All variables start as zero, the empty string or
// Empty; none is saved as such.

#include "common/settings_store.h"

#include <QString>
#include <QTime>

namespace Common1 {

using settings::StoredVariant;
using Integer = qint16;

// ---- Scratch values ----
inline double ScratchNum = 0;     // the year handed to the backup window; LoadingMarker while a window loads
inline constexpr double LoadingMarker = -899;  // option handlers then neither redraw nor store
inline Integer ScratchInt = 0;    // a report's vertical print position; a loop counter

// ---- Display and start-up ----
inline QString DateStyle;         // "USA" month first, "OTHER" day first
inline Integer SmallScreenMode = 0;  // WindowedDisplay or FullScreenDisplay
inline constexpr Integer WindowedDisplay = 9;    // windows of the saved size
inline constexpr Integer FullScreenDisplay = 0;  // every window maximised
inline Integer WinHeight = 0;     // twips, windowed display
inline Integer WinWidth = 0;
// The windowed size is never applied below these (twips).
inline constexpr Integer MinWindowHeight = 9000;
inline constexpr Integer MinWindowWidth = 12000;
inline Integer SplashShown = 0;   // SplashWasShown once shown this run
inline constexpr Integer SplashWasShown = 99;
inline Integer ReminderFlag = 0;  // TodayHasEntries when today's planner day holds entries
inline constexpr Integer TodayHasEntries = 21;
inline QString FamilyName;        // at most 15 characters

// ---- Appearance ----
inline StoredVariant BackdropSetting;  // a Long colour or "WP" and a wallpaper number
inline QString CurrentPanelColor;
inline QString PendingPanelColor;
inline Integer MainToolbarHidden = 0;
inline Integer SideToolbarsHidden = 0;
inline Integer LauncherChoice = 0;

// ---- Printing ----
inline StoredVariant PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic, PrintFontUnderline,
    PrintFontStrikethru, PrintFontColor;
inline QString PrintText, PrintPosX;
inline QString CopyColumnPos;
inline Integer PreviewNormalWidth = 0, PreviewNormalLeft = 0;
inline Integer PrintAsOfDateOff = 0;

// ---- Backup hand-over ----
inline Integer BackupFileCode = 0;  // what the backup window is asked to do; 0 nothing
inline constexpr Integer BackUpToDoFile = 30;
inline constexpr Integer RestoreToDoFile = 31;
inline constexpr Integer BackUpYearFile = 32;
inline constexpr Integer RestoreYearFile = 33;
inline Integer BackupMode = 0;      // BackupModeBackup or BackupModeRestore
inline constexpr Integer BackupModeBackup = 0;
inline constexpr Integer BackupModeRestore = 99;

// ---- Pause state (PauseTwoSeconds alone) ----
inline Integer PauseNow = 0, PauseStart = 0, PauseTarget = 0;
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

}  // namespace Common1
