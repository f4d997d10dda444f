/*
 * Checks a held text word by word against the spelling engine and asks the correction dialog about
 * each word the engine rejects. It skips words that hold a digit and words marked Ignore All. The
 * user's answer can splice a replacement into the text and move the scan past it. The window is
 * told what happens through its function-object events, and BoxDone fires once at the end.
 */
#include "platform/widgets/spell_control.h"

#include "platform/services.h"
#include "platform/widgets/text_input.h"

#include <QLineEdit>

namespace platform {

namespace {

// Accepts both the ASCII apostrophe and the right single quotation mark.
bool isApostrophe(QChar c) { return c == u'\'' || c == QChar(0x2019); }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark() || isApostrophe(c); }

// The next word at or after `from`: a run of letters, digits and apostrophes, without the apostrophes
// that open or close it. False when none is left.
bool nextWord(const QString& text, int from, int& start, int& end)
{
    // A run made only of apostrophes trims down to nothing, so the scan moves on past it and looks
    // for the next run.
    int i = from;
    while (i < text.size()) {
        while (i < text.size() && !isWordChar(text[i])) ++i;
        int j = i;
        while (j < text.size() && isWordChar(text[j])) ++j;
        start = i;
        end = j;
        while (start < end && isApostrophe(text[start])) ++start;
        while (end > start && isApostrophe(text[end - 1])) --end;
        if (start < end) return true;
        i = j;
    }
    return false;
}

// Used by check() to skip tokens such as "9:30" or "2nd".
bool holdsDigit(QStringView word)
{
    for (QChar c : word)
        if (c.isDigit()) return true;
    return false;
}

}  // namespace

void SpellControl::setText(const QString& text) { text_ = text; }

bool SpellControl::dictionaryReady() const { return spellEngine().available(); }

void SpellControl::attach(QLineEdit* box) { attached_ = box; }

QLineEdit* SpellControl::attached() const { return attached_.data(); }

// An event left unset is skipped, so a window need only set the events it uses.
void SpellControl::fire(const std::function<void()>& event) const
{
    if (event) event();
}

void SpellControl::addPair(const QString& misspelling, const QString& replacement)
{
    replacements_.add(fileText(misspelling), fileText(replacement));
}

int SpellControl::check()
{
    // The count is per check, not over the control's life.
    changeCount_ = 0;
    int code = Finished;
    if (spellEngine().available()) {
        int start = 0;
        int end = 0;
        int from = 0;
        while (nextWord(text_, from, start, end)) {
            // The scan goes on from the word's end, unless askAbout moves `from` because the text
            // changed.
            from = end;
            const QString word = text_.mid(start, end - start);
            // Most windows never ignore a word: no upper-case copy of every word to look it up.
            if (holdsDigit(word) || (!ignored_.isEmpty() && ignored_.contains(word.toUpper()))
                || spellEngine().isCorrect(word))
                continue;
            if (!askAbout(start, end - start, from)) {
                code = Cancelled;
                break;
            }
        }
    } else {
        // A missing dictionary reports Cancelled through BoxDone without asking anything.
        code = Cancelled;
    }
    if (BoxDone) BoxDone(code);
    return code;
}

bool SpellControl::askAbout(int start, int length, int& next)
{
    // These are set before WordFound fires, so its handler can read the word's position.
    wordStart_ = start;
    wordLength_ = length;
    fire(WordFound);
    const QString word = text_.mid(start, length);
    SpellQuestion question;
    question.text = text_;
    question.start = start;
    question.length = length;
    question.suggestions = spellEngine().suggestions(word);
    question.help = [this] { fire(Help); };
    const SpellAnswer answer = dialogs().correctSpelling(question);
    switch (answer.action) {
    case SpellAction::Cancel: return false;
    case SpellAction::Ignore: break;
    case SpellAction::IgnoreAll: ignored_.insert(word.toUpper()); break;
    case SpellAction::AddToDictionary:
        if (!spellEngine().addWord(word)) {
            dialogs().message({"The word \"" + word
                                   + "\" could not be saved in your word list CustomDict1.dct."
                                     "\rIt counts as correct until Quillory is closed.",
                               "Spelling Check", Buttons::OKOnly, Icon::Exclamation});
        }
        break;
    case SpellAction::AddPair:
    case SpellAction::Change: {
        const QString replacement = fileText(answer.replacement);
        // PairAdded fires only when replacements_.add returns true. The pair then goes on to
        // change the text the same way as Change.
        if (answer.action == SpellAction::AddPair && replacements_.add(word, replacement) && PairAdded)
            PairAdded(PairAddedByUser);
        // The scan resumes after the inserted text, so the replacement itself is not rechecked.
        // For example, with "teh cat", "teh" at 0 with length 3 changed to "the" sets next to 3.
        if (replacement != word) {
            text_ = text_.left(start) + replacement + text_.mid(start + length);
            ++changeCount_;
            next = start + int(replacement.size());
            fire(TextChanged);
        }
        break;
    }
    }
    return true;
}

}  // namespace platform
