/*
 * Keeps the program's platform services, one object per service held in a file-level slot, and
 * supplies the production forms of some of them. The clock, screen, pointer, browser and clipboard
 * accessors build their Qt form on first use. Dialogs, help, sound and the spelling engine come
 * only from install, and asking for one before it is installed stops the program. Each install
 * swaps a new object into the slot and hands back the old one. Installing null empties the slot,
 * so the next call to a lazily built accessor makes a fresh production object.
 */
#include "platform/services.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QUrl>

#include <malloc.h>

namespace platform {

namespace {

// Local wall-clock time; sleepMs blocks the calling thread for the given number of milliseconds.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void sleepMs(int ms) override { QThread::msleep(ms); }
};

// A twip is a twentieth of a point, so an inch holds 1440 of them.
constexpr int kTwipsPerInch = 1440;

// Primary-screen sizes are its pixels times the twips per pixel; with no primary screen the sizes
// are 0.
class QtScreen : public Screen {
public:
    int widthTwips() const override
    {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry().width() * twipsPerPixelX() : 0;
    }
    int heightTwips() const override
    {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry().height() * twipsPerPixelY() : 0;
    }
    int twipsPerPixelX() const override { return tpp(true); }
    int twipsPerPixelY() const override { return tpp(false); }

private:
    static int tpp(bool horizontal)
    {
        QScreen* s = QGuiApplication::primaryScreen();
        const double dpi = s ? (horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY()) : 96.0;
        // At 96 dpi this gives 1440 / 96 = 15 twips per pixel, and at 144 dpi it gives 10. The
        // result is at least 1. A missing screen counts as 96 dpi, and a dpi that is not positive
        // gives 15.
        return dpi > 0 ? qMax(1, qRound(kTwipsPerInch / dpi)) : 15;
    }
};

// Only Busy puts an override cursor on; any other kind leaves Qt's override stack empty, and
// current_ records the kind last set.
class QtPointer : public Pointer {
public:
    void set(PointerKind kind) override
    {
        // Absolute: at most one override cursor is ever on the stack.
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        if (kind == PointerKind::Busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        current_ = kind;
    }
    PointerKind current() const override { return current_; }

private:
    PointerKind current_ = PointerKind::Default;
};

class SystemBrowser : public Browser {
public:
    // fromUserInput turns a typed address without a scheme into a URL before the desktop opens it.
    void open(const QString& address) override { QDesktopServices::openUrl(QUrl::fromUserInput(address)); }
};

class QtClipboard : public Clipboard {
public:
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QImage image() const override { return QGuiApplication::clipboard()->image(); }
    void setImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
};

// Owns at most one service object; an empty slot means none is installed or built yet.
template <typename T> struct Slot {
    std::unique_ptr<T> current;
};

// Builds the Production form on the first call, so the caller never sees an empty slot.
template <typename T, typename Production> T& get(Slot<T>& slot)
{
    if (!slot.current) slot.current = std::make_unique<Production>();
    return *slot.current;
}

// Services whose production form is a window come from the widget layer, which the program installs
// at start-up (installWidgetServices); asking before that is a programming error.
template <typename T> T& required(Slot<T>& slot, const char* what)
{
    if (!slot.current) qFatal("platform: the %s service was used before it was installed", what);
    return *slot.current;
}

// Takes ownership of s and returns the previous object, which may be null.
template <typename T> std::unique_ptr<T> swap(Slot<T>& slot, std::unique_ptr<T> s)
{
    std::unique_ptr<T> old = std::move(slot.current);
    slot.current = std::move(s);
    return old;
}

// Slots at namespace scope: their objects live until the program ends unless install replaces
// them.
Slot<Dialogs> dialogsSlot;
Slot<Clock> clockSlot;
Slot<Screen> screenSlot;
Slot<Pointer> pointerSlot;
Slot<Help> helpSlot;
Slot<Browser> browserSlot;
Slot<Clipboard> clipboardSlot;
Slot<Sound> soundSlot;
Slot<SpellEngine> spellEngineSlot;

}  // namespace

void returnLargeBlocksWhenFreed()
{
    // A fixed threshold (glibc's default value) also turns off its raising.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

// User input stays queued and is handled at the next ordinary turn of the event loop.
void letPendingEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

Dialogs& dialogs() { return required(dialogsSlot, "dialogs"); }
Clock& clock() { return get<Clock, SystemClock>(clockSlot); }
Screen& screen() { return get<Screen, QtScreen>(screenSlot); }
Pointer& pointer() { return get<Pointer, QtPointer>(pointerSlot); }
Help& help() { return required(helpSlot, "help"); }
Browser& browser() { return get<Browser, SystemBrowser>(browserSlot); }
Clipboard& clipboard() { return get<Clipboard, QtClipboard>(clipboardSlot); }
Sound& sound() { return required(soundSlot, "sound"); }
SpellEngine& spellEngine() { return required(spellEngineSlot, "spelling engine"); }

// Each overload returns what the slot held before, so a test can install it back afterwards.
std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> s) { return swap(dialogsSlot, std::move(s)); }
std::unique_ptr<Clock> install(std::unique_ptr<Clock> s) { return swap(clockSlot, std::move(s)); }
std::unique_ptr<Screen> install(std::unique_ptr<Screen> s) { return swap(screenSlot, std::move(s)); }
std::unique_ptr<Pointer> install(std::unique_ptr<Pointer> s) { return swap(pointerSlot, std::move(s)); }
std::unique_ptr<Help> install(std::unique_ptr<Help> s) { return swap(helpSlot, std::move(s)); }
std::unique_ptr<Browser> install(std::unique_ptr<Browser> s) { return swap(browserSlot, std::move(s)); }
std::unique_ptr<Clipboard> install(std::unique_ptr<Clipboard> s) { return swap(clipboardSlot, std::move(s)); }
std::unique_ptr<Sound> install(std::unique_ptr<Sound> s) { return swap(soundSlot, std::move(s)); }
std::unique_ptr<SpellEngine> install(std::unique_ptr<SpellEngine> s) { return swap(spellEngineSlot, std::move(s)); }

}  // namespace platform
