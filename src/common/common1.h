#pragma once
// Common1: the program-wide variables through which the windows hand values to each other, and
// the shared procedures every window calls. All variables start as zero, the empty string or
// Empty; none is saved as such.

#include "common/settings_store.h"

#include <QString>
#include <QTime>

class QWidget;

namespace Common1 {

using settings::StoredVariant;
using Integer = qint16;

// ---- Scratch values ----
inline double ScratchNum = 0;     // loop counter, last answer (6 Yes, 7 No, 2 Cancel, 1 OK), backup year, -899 loading
inline Integer ScratchInt = 0;    // a report's vertical print position; a loop counter

// ---- Display and start-up ----
inline QString DateStyle;         // "USA" month first, "OTHER" day first
inline Integer SmallScreenMode = 0;  // 9 windowed at the saved size, 0 maximised
inline Integer WinHeight = 0;     // twips, windowed display
inline Integer WinWidth = 0;
inline Integer SplashShown = 0;   // 99 once shown this run
inline Integer ReminderFlag = 0;  // 21 when today's planner day holds entries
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
inline Integer BackupFileCode = 0;  // 30 back up to-do, 31 restore it, 32 back up a year file, 33 restore it
inline Integer BackupMode = 0;      // 0 backup, 99 restore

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
// Stores the display mode and, in the windowed display, the main window's size.
void SaveWindowSettings(QWidget& mainWindow);

}  // namespace Common1
