#pragma once
// The spell-check run: every item of a window, one after the other, through the spelling control and
// its correction dialog. The planner's entry boxes and the to-do list's item cells run the same steps;
// what differs between them is in SpellRunShape and in the window's SpellTarget.

#include "spell/auto_correct.h"

#include <QString>

namespace platform {
class SpellControl;
}

namespace spell {

// The help topic of the correction dialog.
inline constexpr int SpellingHelpTopic = 5050;

inline const QString SpellTitle = QStringLiteral("Spelling Check");
inline const QString SpellChangedMessage =
    QStringLiteral("Spelling Check has been canceled or has reached the end of your entries");
inline const QString SpellUnchangedMessage =
    QStringLiteral("Spelling Check did not change or did not find any misspelled words!");
inline const QString NoDictionaryMessage = QStringLiteral(
    "Spelling Check cannot start: the English (US) dictionary was not found.\r"
    "Your entries have not been changed.\r"
    "Install the package hunspell-en-us, then try again.");

struct SpellRunShape {
    int first;  // the first and last item index
    int last;
    int limit;                 // the item's characters after its check
    bool countsReportedWords;  // else only the corrections copied back count
    bool cutsOnCancel;         // a cancel cuts the item in check at once and clears its selection
};

inline constexpr SpellRunShape PlannerRun{0, 13, 45, false, true};
inline constexpr SpellRunShape ToDoRun{1, 500, 25, true, false};

// The window's side of a run. Its items are also what a pass of the auto-correct pairs works on.
class SpellTarget : public PassItems {
public:
    virtual void beginRun() {}
    // The first item from `item` to `last` whose check could find a word, or last + 1. The items passed
    // over are left as their checks would have left them (each would end at once: no word, no event).
    virtual int skipItemsWithoutText(int item, int /*last*/) { return item; }
    // Before item i is handed to the control.
    virtual void beginItem(int) {}
    // The control reported a misspelt word of item i.
    virtual void wordReported(int, int /*start*/, int /*length*/) {}
    // The user cancelled in the dialog of item i.
    virtual void cancelled(int) {}
    // After item i's check and its cut to the limit; `oldText` is its text before the check.
    virtual void endItem(int, const QString& /*oldText*/, bool /*corrected*/) {}
    // After the last item, before the end message; and after it.
    virtual void beforeMessage() {}
    virtual void afterMessage() {}
};

// Runs the check over every item, then tells the outcome. Returns the outcome counter.
int spellCheck(platform::SpellControl& control, SpellTarget& target, const SpellRunShape& shape);

}  // namespace spell
