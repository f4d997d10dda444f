#pragma once
// shared: the few values that are the program's own rather than one window's, and the shared
// procedures every window calls. Each variable below says why it is program-wide: every window
// reads it, or it outlives the window that sets it. A value one window or one panel needs lives
// there; a window asked to do something gets the request as an argument. All variables start as
// zero, false, the empty string or Empty; none is saved as such.

#include "common/settings_store.h"

#include <QString>

namespace shared {

using settings::StoredVariant;

// ---- Display and start-up ----
// Every window that shows or asks for a date formats it by this style, set at start-up.
inline QString DateStyle;  // "USA" month first, "OTHER" day first

enum class DisplayMode {
    FullScreen,  // every window maximised
    Windowed,    // windows of the saved size
};
// The main window chooses it; every working window places itself by it when it opens.
inline DisplayMode CurrentDisplay = DisplayMode::FullScreen;
// The main window's windowed size (twips): the working windows open at it, and it is stored at Exit.
inline qint16 WinHeight = 0;
inline qint16 WinWidth = 0;
// The windowed size is never applied below these (twips).
inline constexpr qint16 MinWindowHeight = 9000;
inline constexpr qint16 MinWindowWidth = 12000;
// Once a run, not once a main window: a display change loads the main window again without it.
inline bool SplashShown = false;
// Every window's caption and reports carry it; the main window reads it and any window may edit it.
inline QString FamilyName;  // at most 15 characters

// ---- Appearance ----
// The backdrop every window shows: a Long colour or "WP" and a wallpaper number.
inline StoredVariant BackdropSetting;
// The panel colour in force for all windows: a window that saves another offers it to all of them.
inline QString CurrentPanelColor;

// ---- Printing ----
// The print font in force: whichever window prints last chose it, and every report and the
// calendar page set their text in it.
inline StoredVariant PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic, PrintFontUnderline,
    PrintFontStrikethru, PrintFontColor;

// Puts every variable back to its starting value (a new run, or a new test).
void resetAll();

// ---- Shared procedures ----
void showBusyPointer();
void showNormalPointer();
// Waits until the clock's second has advanced by two (mod 60): between one and two seconds.
// Sleeps rather than spins, takes no window events, and never waits on past a missed second.
void pauseTwoSeconds();
// Asks for the family name and stores it in the family-name record and FamilyName. A name that
// cannot be stored is told in a message and FamilyName keeps the stored one.
void editFamilyName();
// The main window as saveWindowSettings sees it: its state and its outer size in twips. The window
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
void saveWindowSettings(MainWindowFrame& mainWindow);

}  // namespace shared
