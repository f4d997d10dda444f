#pragma once
// The platform layer: the only code that opens a dialog, touches the clipboard, the cursor,
// the screen, the help viewer or the browser. Everything above calls these small interfaces
// through the accessors at the bottom; tests install doubles in their place.

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// Buttons, icons and answers have fixed numbers, so callers compare answers as numbers (6 Yes, 7 No, 2 Cancel).
enum class Buttons { OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBox {
    QString text;   // lines separated by a carriage return alone
    QString title;
    Buttons buttons = Buttons::OKOnly;
    Icon icon = Icon::None;
    int defaultButton = 1;  // 1-based position of the preselected button
};

struct InputBox {
    QString prompt;  // lines separated by a carriage return alone
    QString title;
    QString preset;
    // The box's top left corner in twips from the screen's top left; none: the platform places it.
    std::optional<QPoint> placeTwips = std::nullopt;
};

// What the font dialog shows and hands back. Sizes are in points.
struct FontChoice {
    QString name;
    double size = 10;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    QColor color = Qt::black;
    bool operator==(const FontChoice&) const = default;
};

// The sizes the font dialog offers.
inline constexpr int FontDialogMinSize = 4;
inline constexpr int FontDialogMaxSize = 30;
// The spelling correction dialog: one misspelt word of a text, shown in its text, with the engine's suggestions.
struct SpellQuestion {
    QString text;    // the whole text in check
    int start = 0;   // the word's first character, counted from 0
    int length = 0;
    QStringList suggestions;
    // The dialog's Help button; the dialog stays up while the help shows.
    std::function<void()> help;
};

enum class SpellAction { Change, Ignore, IgnoreAll, AddToDictionary, AddPair, Cancel };

struct SpellAnswer {
    SpellAction action = SpellAction::Cancel;
    // Change and AddPair: the text that takes the word's place.
    QString replacement;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the answer of the button pressed (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
    // Closing the box counts as Cancel where there is one, else as the only button.
    virtual int message(const MessageBox& box) = 0;
    // OK gives the text typed; Cancel or Esc gives the empty string.
    virtual QString input(const InputBox& box) = 0;
    // The colour dialog opened on `start`; nullopt when cancelled.
    virtual std::optional<QColor> chooseColor(const QColor& start) = 0;
    // The font dialog opened on `start` (scalable fonts, sizes FontDialogMinSize to FontDialogMaxSize,
    // the effects and the colour); nullopt when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& start) = 0;
    // The spelling correction dialog; closing it counts as Cancel.
    virtual SpellAnswer correctSpelling(const SpellQuestion& question) = 0;
};

// The spelling engine: the en_US dictionary and the user's own words. The dictionary is loaded at the
// first question asked of it and kept until the program ends.
class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    // False when no dictionary could be loaded; nothing else may be asked then.
    virtual bool available() = 0;
    virtual bool isCorrect(const QString& word) = 0;
    virtual QStringList suggestions(const QString& word) = 0;
    // Takes the word as correct from now on and keeps it in the user's word file; false when the file
    // could not be written (the word still counts as correct until the program ends).
    [[nodiscard]] virtual bool addWord(const QString& word) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    // Blocks the thread; the test clock advances instead.
    virtual void sleepMs(int ms) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual int twipsPerPixelX() const = 0;
    virtual int twipsPerPixelY() const = 0;
};

enum class PointerKind { Default = 0, Busy = 11 };

class Pointer {
public:
    virtual ~Pointer() = default;
    // Absolute, never stacked: setting Busy twice then Default once shows the default pointer.
    virtual void set(PointerKind kind) = 0;
    virtual PointerKind current() const = 0;
};

class Help {
public:
    virtual ~Help() = default;
    virtual void showTopic(int topic) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QString& address) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QImage image() const = 0;
    virtual void setImage(const QImage& image) = 0;
};

// The system beep.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

Dialogs& dialogs();
Clock& clock();
Screen& screen();
Pointer& pointer();
Help& help();
Browser& browser();
Clipboard& clipboard();
Sound& sound();
SpellEngine& spellEngine();

// Large blocks (pictures, window buffers) go back to the system when they are freed. Otherwise the
// C library, after the first such block is freed, keeps the later ones in its heap, and the first
// closing of a window leaves the program a megabyte bigger for the rest of the run. Called first
// thing at start-up.
void returnLargeBlocksWhenFreed();

// Lets pending window events run once, without taking user input, so a window repaints in the
// middle of a step but no click can start another step inside it.
void letPendingEventsRun();

// Replaces one service for the rest of the run (or until replaced again); the previous one is
// handed back so a test can restore it. Passing null restores the production service.
std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> s);
std::unique_ptr<Clock> install(std::unique_ptr<Clock> s);
std::unique_ptr<Screen> install(std::unique_ptr<Screen> s);
std::unique_ptr<Pointer> install(std::unique_ptr<Pointer> s);
std::unique_ptr<Help> install(std::unique_ptr<Help> s);
std::unique_ptr<Browser> install(std::unique_ptr<Browser> s);
std::unique_ptr<Clipboard> install(std::unique_ptr<Clipboard> s);
std::unique_ptr<Sound> install(std::unique_ptr<Sound> s);
std::unique_ptr<SpellEngine> install(std::unique_ptr<SpellEngine> s);

}  // namespace platform
