#pragma once
// The spelling control a window keeps (its `spellControl`): it checks one text at a time through the correction
// dialog, word by word, and tells its window what happens through its events, which run inside check().
// The engine and the dialog are platform services (spellEngine(), dialogs()), so tests script both.

#include "platform/replacement_list.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QLineEdit;

namespace platform {

class SpellControl {
public:
    // The codes of BoxDone.
    static constexpr int Finished = 0;
    static constexpr int Cancelled = -1;
    // The code of PairAdded when the user added a pair in the dialog.
    static constexpr int PairAddedByUser = 1;

    // Events, in the order they can fire during one check: WordFound for each misspelt word, then,
    // after each change the user made, TextChanged; BoxDone once at the end.
    std::function<void()> WordFound;
    std::function<void()> TextChanged;
    std::function<void(int code)> BoxDone;
    std::function<void(int code)> PairAdded;
    std::function<void()> Help;

    QString text() const { return text_; }
    void setText(const QString& text);

    // Whether the dictionary could be loaded (it is loaded at the first question).
    bool dictionaryReady() const;

    // Checks the text it holds. A text with nothing to report ends at once with Finished and no dialog;
    // tokens that hold a digit ("9:30", "2nd") are never reported. Returns the code BoxDone carried.
    int check();

    // The word reported last: its first character counted from 0, and its length.
    int wordStart() const { return wordStart_; }
    int wordLength() const { return wordLength_; }
    // The changes made to the text during the current check.
    int changeCount() const { return changeCount_; }

    void addPair(const QString& misspelling, const QString& replacement);
    ReplacementList& replacements() { return replacements_; }
    const ReplacementList& replacements() const { return replacements_; }

    // The entry box the user works in now.
    void attach(QLineEdit* box);
    QLineEdit* attached() const;

private:
    // Asks the dialog about the word at [start, start + length); false when the user cancelled. `next`
    // is where the search goes on.
    bool askAbout(int start, int length, int& next);
    void fire(const std::function<void()>& event) const;

    QString text_;
    int wordStart_ = 0;
    int wordLength_ = 0;
    int changeCount_ = 0;
    ReplacementList replacements_;
    // Ignore All: words passed over for as long as the window lives, upper-case.
    QSet<QString> ignored_;
    QPointer<QLineEdit> attached_;
};

}  // namespace platform
