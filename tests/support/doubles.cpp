/*
 * Implements the scripted dialogs, the word-list engine's seed words and the scripted printer.
 * Each dialog method first records what was shown, then takes the front answer of that kind's own
 * queue. The queues are separate, so order is checked within one kind of dialog but not across
 * kinds. An empty queue raises a non-fatal ADD_FAILURE and returns a cancel-like fallback, so the
 * test goes on running.
 */
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace testing_support {

int ScriptedDialogs::message(const platform::MessageBox& box)
{
    // A default Shown has every kind flag false, and lastMessage treats exactly that as a message
    // box.
    Shown shown;
    shown.message = box;
    shown_.append(shown);
    if (messages_.empty()) {
        ADD_FAILURE() << "Unexpected message box \"" << box.title.toStdString() << "\": "
                      << box.text.toStdString();
        // With nothing queued, an OK-only box answers OK and every other box answers Cancel.
        return box.buttons == platform::Buttons::OKOnly ? platform::OK : platform::Cancel;
    }
    int answer = messages_.front();
    messages_.pop_front();
    // The answer is already popped here, so afterMessage may queue further answers for later
    // boxes.
    if (afterMessage) afterMessage(box, answer);
    return answer;
}

QString ScriptedDialogs::input(const platform::InputBox& box)
{
    Shown shown;
    shown.isInput = true;
    shown.input = box;
    shown_.append(shown);
    if (inputs_.empty()) {
        ADD_FAILURE() << "Unexpected input box \"" << box.title.toStdString() << "\": "
                      << box.prompt.toStdString();
        return {};
    }
    QString answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& start)
{
    Shown shown;
    shown.isColor = true;
    shown.colorStart = start;
    shown_.append(shown);
    if (colors_.empty()) {
        ADD_FAILURE() << "Unexpected colour dialog";
        return std::nullopt;
    }
    std::optional<QColor> answer = colors_.front();
    colors_.pop_front();
    return answer;
}

std::optional<platform::FontChoice> ScriptedDialogs::chooseFont(const platform::FontChoice& start)
{
    Shown shown;
    shown.isFont = true;
    shown.fontStart = start;
    shown_.append(shown);
    if (fonts_.empty()) {
        ADD_FAILURE() << "Unexpected font dialog";
        return std::nullopt;
    }
    // A queued nullopt means the user cancelled; it is still consumed.
    if (!fonts_.front()) {
        fonts_.pop_front();
        return std::nullopt;
    }
    // Copied out before pop_front, which destroys the queued element.
    const platform::FontChoice answer = *fonts_.front();
    fonts_.pop_front();
    return answer;
}

platform::SpellAnswer ScriptedDialogs::correctSpelling(const platform::SpellQuestion& question)
{
    Shown shown;
    shown.isSpelling = true;
    shown.spelling = question;
    shown_.append(shown);
    if (spellings_.empty()) {
        ADD_FAILURE() << "Unexpected spelling dialog for \""
                      << question.text.mid(question.start, question.length).toStdString() << "\" in \""
                      << question.text.toStdString() << "\"";
        return {};
    }
    // This runs before the script is popped, so pendingCount still includes this dialog.
    if (whileSpellingShows) whileSpellingShows(question);
    const SpellingScript script = spellings_.front();
    spellings_.pop_front();
    // Help is pressed only when the script asks for it and the question carries a help callback.
    if (script.pressHelp && question.help) question.help();
    return {script.action, script.replacement};
}

QList<platform::SpellQuestion> ScriptedDialogs::spellingsShown() const
{
    QList<platform::SpellQuestion> all;
    for (const Shown& s : shown_)
        if (s.isSpelling) all.append(s.spelling);
    return all;
}

WordListEngine::WordListEngine()
{
    // All seed words are lower case; isCorrect also tries the lower-cased word, so "The" passes.
    const char* common[] = {"a",      "about", "and",  "are",    "at",    "call",   "client", "dentist", "do",
                            "for",    "i",     "in",   "is",     "lot",   "lunch",  "meet",   "memo",    "of",
                            "office", "pay",   "plan", "rent",   "report", "visit", "team",   "the",     "there",
                            "their",  "to",    "two",  "we",     "will",  "with",   "work"};
    for (const char* w : common) words.insert(QString::fromLatin1(w));
}

const platform::MessageBox& ScriptedDialogs::lastMessage() const
{
    // A static empty box keeps the returned reference valid when no message was shown.
    static const platform::MessageBox none;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (!it->isInput && !it->isColor && !it->isFont && !it->isSpelling) return it->message;
    ADD_FAILURE() << "No message box was shown";
    return none;
}

bool ScriptedPrinter::selectFont(const QString& name)
{
    requestedFonts.append(name);
    if (!present) return false;
    // A name listed in substitutes reports its mapped family, and any other name is kept as asked.
    // With no printer present, the earlier selection stays and false is returned.
    selected_ = substitutes.value(name, name);
    return true;
}

std::optional<QString> ScriptedPrinter::selectedFontName() const
{
    if (!present) return std::nullopt;
    return selected_;
}

double ScriptedPrinter::textWidth(const QString& text) const
{
    // Measures in the last selected family, which is "Courier" until selectFont succeeds. It does
    // not check whether the printer is present.
    return platform::textWidthTwips(platform::twipsFont(selected_, platform::PrinterFontPoints), text);
}

platform::PrintOutcome ScriptedPrinter::print(const platform::PrintJob& job)
{
    // The job is recorded before the queue is checked, so even unexpected jobs appear in jobs.
    jobs.append(job);
    if (prints_.empty()) {
        ADD_FAILURE() << "Unexpected print dialog";
        return platform::PrintOutcome::Cancelled;
    }
    const PrintAnswer answer = prints_.front();
    prints_.pop_front();
    // Cancelled or Failed answers are returned as queued without writing anything. A Printed
    // answer becomes Failed if the PDF cannot be written to pdfPath.
    if (answer.outcome != platform::PrintOutcome::Printed) return answer.outcome;
    return platform::printJobToPdf(job, answer.pdfPath) ? platform::PrintOutcome::Printed
                                                        : platform::PrintOutcome::Failed;
}

bool ScriptedPrinter::pageSetup(platform::PageSetup& setup)
{
    // Records the setup as the dialog received it, before any answer overwrites it.
    setupsShown.append(setup);
    if (setups_.empty()) {
        ADD_FAILURE() << "Unexpected page setup dialog";
        return false;
    }
    const std::optional<platform::PageSetup> answer = setups_.front();
    setups_.pop_front();
    // A cancelled dialog leaves the caller's setup untouched.
    if (!answer) return false;
    setup = *answer;
    return true;
}

}  // namespace testing_support
