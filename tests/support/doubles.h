#pragma once
// Test doubles of the platform services.

#include "platform/printer.h"
#include "platform/services.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>

namespace testing_support {

// Each box the code under test may show is queued with its answer, in order. Every box shown is
// recorded. A box with nothing queued for it fails the test (and is answered Cancel / empty).
class ScriptedDialogs : public platform::Dialogs {
public:
    struct Shown {
        bool isInput = false;
        platform::MessageBox message;
        platform::InputBox input;
        bool isColor = false;
        QColor colorStart;
        bool isFont = false;
        platform::FontChoice fontStart;
        bool isSpelling = false;
        platform::SpellQuestion spelling;
    };

    void expectMessage(int answer) { messages_.push_back(answer); }
    void expectInput(const QString& answer) { inputs_.push_back(answer); }
    // A colour dialog answered with `answer` (nullopt: cancelled).
    void expectColor(std::optional<QColor> answer) { colors_.push_back(answer); }
    // A font dialog answered with `answer` (nullopt: cancelled).
    void expectFont(std::optional<platform::FontChoice> answer) { fonts_.push_back(answer); }

    int message(const platform::MessageBox& box) override;
    QString input(const platform::InputBox& box) override;
    // A spelling dialog answered with `action` (and the replacement typed or picked); with `pressHelp`
    // the user first presses Help in it.
    void expectSpelling(platform::SpellAction action, const QString& replacement = {}, bool pressHelp = false)
    {
        spellings_.push_back({action, replacement, pressHelp});
    }

    std::optional<QColor> chooseColor(const QColor& start) override;
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& start) override;
    platform::SpellAnswer correctSpelling(const platform::SpellQuestion& question) override;
    // The spelling dialogs shown, in order.
    QList<platform::SpellQuestion> spellingsShown() const;

    // Runs while each spelling dialog is up, before it is answered (to look at the window behind it).
    std::function<void(const platform::SpellQuestion&)> whileSpellingShows;

    const QList<Shown>& shown() const { return shown_; }
    // Runs after each message box has been answered, with the box and its answer: a test plays the
    // user's part there (puts in the next disk, say).
    std::function<void(const platform::MessageBox&, int answer)> afterMessage;
    // The last message box shown (fails the test when none was).
    const platform::MessageBox& lastMessage() const;
    int pendingCount() const
    {
        return int(messages_.size() + inputs_.size() + colors_.size() + fonts_.size() + spellings_.size());
    }
    void clear()
    {
        shown_.clear();
        messages_.clear();
        inputs_.clear();
        colors_.clear();
        fonts_.clear();
        spellings_.clear();
    }

private:
    std::deque<int> messages_;
    std::deque<QString> inputs_;
    std::deque<std::optional<QColor>> colors_;
    std::deque<std::optional<platform::FontChoice>> fonts_;
    struct SpellingScript {
        platform::SpellAction action;
        QString replacement;
        bool pressHelp;
    };
    std::deque<SpellingScript> spellings_;
    QList<Shown> shown_;
};

// A clock that stands still until the test moves it; sleeping moves it forward.
class FixedClock : public platform::Clock {
public:
    explicit FixedClock(QDateTime at) : now_(at) {}
    QDateTime now() const override { return now_; }
    void sleepMs(int ms) override { now_ = now_.addMSecs(ms); sleptMs_ += ms; }
    void set(QDateTime at) { now_ = at; }
    qint64 sleptMs() const { return sleptMs_; }

private:
    QDateTime now_;
    qint64 sleptMs_ = 0;
};

class FixedScreen : public platform::Screen {
public:
    FixedScreen(int widthTwips, int heightTwips, int tpp = 15) : w_(widthTwips), h_(heightTwips), tpp_(tpp) {}
    int widthTwips() const override { return w_; }
    int heightTwips() const override { return h_; }
    int twipsPerPixelX() const override { return tpp_; }
    int twipsPerPixelY() const override { return tpp_; }

private:
    int w_, h_, tpp_;
};

class RecordedPointer : public platform::Pointer {
public:
    void set(platform::PointerKind kind) override { current_ = kind; history.append(kind); }
    platform::PointerKind current() const override { return current_; }
    QList<platform::PointerKind> history;

private:
    platform::PointerKind current_ = platform::PointerKind::Default;
};

class RecordedHelp : public platform::Help {
public:
    void showTopic(int topic) override { topics.append(topic); }
    QList<int> topics;
};

class RecordedBrowser : public platform::Browser {
public:
    void open(const QString& address) override { addresses.append(address); }
    QStringList addresses;
};

class MemoryClipboard : public platform::Clipboard {
public:
    QString text() const override { return text_; }
    void setText(const QString& text) override { text_ = text; }
    QImage image() const override { return image_; }
    void setImage(const QImage& image) override { image_ = image; }

private:
    QString text_;
    QImage image_;
};

// The default printer, scripted: present or not, the family it reports for a requested name, and the
// answers of its print and page-setup dialogs in order. A dialog nobody expected fails the test.
// Widths are measured in the font selected last, at the printer's size, as the real printer does.
class ScriptedPrinter : public platform::Printer {
public:
    struct PrintAnswer {
        platform::PrintOutcome outcome = platform::PrintOutcome::Cancelled;
        QString pdfPath;  // Printed: the job is written here as a PDF file
    };

    bool present = true;
    // The paper the printer is loaded with (reported only while it is present).
    QPageSize::PageSizeId paper = QPageSize::Letter;
    // Requested name -> the family the printer reports (a name not listed is reported as asked).
    QMap<QString, QString> substitutes;

    void expectPrint(PrintAnswer answer) { prints_.push_back(answer); }
    void expectPageSetup(std::optional<platform::PageSetup> answer) { setups_.push_back(answer); }
    int pendingCount() const { return int(prints_.size() + setups_.size()); }

    bool available() const override { return present; }
    bool selectFont(const QString& name) override;
    std::optional<QString> selectedFontName() const override;
    double textWidth(const QString& text) const override;
    platform::PrintOutcome print(const platform::PrintJob& job) override;
    bool pageSetup(platform::PageSetup& setup) override;
    QPageSize::PageSizeId defaultPaper() const override { return present ? paper : QPageSize::Letter; }

    QStringList requestedFonts;
    QList<platform::PrintJob> jobs;             // every job handed to the print dialog
    QList<platform::PageSetup> setupsShown;     // the setup each page-setup dialog opened on

private:
    QString selected_ = "Courier";
    std::deque<PrintAnswer> prints_;
    std::deque<std::optional<platform::PageSetup>> setups_;
};

class RecordedSound : public platform::Sound {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A dictionary of the words a test gives it; a word is correct as written or in lower case.
class WordListEngine : public platform::SpellEngine {
public:
    WordListEngine();  // knows a few common English words
    bool available() override { return isAvailable; }
    bool isCorrect(const QString& word) override { return words.contains(word) || words.contains(word.toLower()); }
    QStringList suggestions(const QString& word) override { return suggest.value(word.toLower()); }
    bool addWord(const QString& word) override
    {
        words.insert(word);
        added.append(word);
        return !failAdd;
    }

    bool isAvailable = true;
    bool failAdd = false;
    QSet<QString> words;
    QHash<QString, QStringList> suggest;
    QStringList added;
};

}  // namespace testing_support
