#include "platform/services.h"

#include "platform/help_window.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QUrl>

namespace platform {

namespace {

// The model keeps the original line separator (a carriage return alone); only what is shown
// turns it into a line break.
QString displayText(QString text)
{
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

class QtDialogs : public Dialogs {
public:
    int message(const MessageBox& box) override
    {
        QMessageBox mb(QApplication::activeWindow());
        mb.setWindowTitle(box.title);
        mb.setText(displayText(box.text));
        switch (box.icon) {
        case Icon::Critical: mb.setIcon(QMessageBox::Critical); break;
        case Icon::Question: mb.setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
        case Icon::Information: mb.setIcon(QMessageBox::Information); break;
        case Icon::None: break;
        }
        struct Choice { QMessageBox::StandardButton button; int answer; };
        QList<Choice> choices;
        switch (box.buttons) {
        case Buttons::OKOnly: choices = {{QMessageBox::Ok, OK}}; break;
        case Buttons::OKCancel: choices = {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}}; break;
        case Buttons::AbortRetryIgnore:
            choices = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
            break;
        case Buttons::YesNoCancel:
            choices = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
            break;
        case Buttons::YesNo: choices = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
        case Buttons::RetryCancel: choices = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
        }
        QMessageBox::StandardButtons all;
        for (const Choice& c : choices) all |= c.button;
        mb.setStandardButtons(all);
        const int def = qBound(1, box.defaultButton, int(choices.size())) - 1;
        mb.setDefaultButton(choices[def].button);
        // Closing the box answers Cancel where there is one, else the only button.
        bool hasCancel = false;
        for (const Choice& c : choices) hasCancel |= c.answer == Cancel;
        mb.setEscapeButton(hasCancel             ? QMessageBox::Cancel
                           : choices.size() == 1 ? choices[0].button
                                                 : QMessageBox::NoButton);
        mb.exec();
        QAbstractButton* clicked = mb.clickedButton();
        for (const Choice& c : choices)
            if (clicked && mb.button(c.button) == clicked) return c.answer;
        return hasCancel ? Cancel : choices.back().answer;
    }

    QString input(const InputBox& box) override
    {
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(), box.title, displayText(box.prompt),
                                             QLineEdit::Normal, box.preset, &ok);
        return ok ? text : QString();
    }

    std::optional<QColor> chooseColor(const QColor& start) override
    {
        const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void sleepMs(int ms) override { QThread::msleep(ms); }
};

constexpr int kTwipsPerInch = 1440;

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
        return dpi > 0 ? qMax(1, qRound(kTwipsPerInch / dpi)) : 15;
    }
};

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
    void open(const QString& address) override { QDesktopServices::openUrl(QUrl::fromUserInput(address)); }
};

class QtClipboard : public Clipboard {
public:
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QImage image() const override { return QGuiApplication::clipboard()->image(); }
    void setImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
};

template <typename T> struct Slot {
    std::unique_ptr<T> current;
};

template <typename T, typename Production> T& get(Slot<T>& slot)
{
    if (!slot.current) slot.current = std::make_unique<Production>();
    return *slot.current;
}

template <typename T> std::unique_ptr<T> swap(Slot<T>& slot, std::unique_ptr<T> s)
{
    std::unique_ptr<T> old = std::move(slot.current);
    slot.current = std::move(s);
    return old;
}

Slot<Dialogs> dialogsSlot;
Slot<Clock> clockSlot;
Slot<Screen> screenSlot;
Slot<Pointer> pointerSlot;
Slot<Help> helpSlot;
Slot<Browser> browserSlot;
Slot<Clipboard> clipboardSlot;

}  // namespace

void letPendingEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

Dialogs& dialogs() { return get<Dialogs, QtDialogs>(dialogsSlot); }
Clock& clock() { return get<Clock, SystemClock>(clockSlot); }
Screen& screen() { return get<Screen, QtScreen>(screenSlot); }
Pointer& pointer() { return get<Pointer, QtPointer>(pointerSlot); }
Help& help() { return get<Help, WindowHelp>(helpSlot); }
Browser& browser() { return get<Browser, SystemBrowser>(browserSlot); }
Clipboard& clipboard() { return get<Clipboard, QtClipboard>(clipboardSlot); }

std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> s) { return swap(dialogsSlot, std::move(s)); }
std::unique_ptr<Clock> install(std::unique_ptr<Clock> s) { return swap(clockSlot, std::move(s)); }
std::unique_ptr<Screen> install(std::unique_ptr<Screen> s) { return swap(screenSlot, std::move(s)); }
std::unique_ptr<Pointer> install(std::unique_ptr<Pointer> s) { return swap(pointerSlot, std::move(s)); }
std::unique_ptr<Help> install(std::unique_ptr<Help> s) { return swap(helpSlot, std::move(s)); }
std::unique_ptr<Browser> install(std::unique_ptr<Browser> s) { return swap(browserSlot, std::move(s)); }
std::unique_ptr<Clipboard> install(std::unique_ptr<Clipboard> s) { return swap(clipboardSlot, std::move(s)); }

}  // namespace platform
