#include "spell/spell_check.h"

#include "platform/services.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/spell_control.h"


namespace spell {

namespace {

// The control's events point into one run; none may outlive it.
struct EventsOfRun {
    platform::SpellControl& control;
    ~EventsOfRun()
    {
        control.WordFound = nullptr;
        control.TextChanged = nullptr;
        control.BoxDone = nullptr;
        control.PairAdded = nullptr;
        control.Help = nullptr;
    }
};

void cutToLimit(SpellTarget& target, int item, int limit)
{
    const QString text = target.itemText(item);
    if (text.size() > limit) target.setItemText(item, text.left(limit));
}

}  // namespace

int spellCheck(platform::SpellControl& control, SpellTarget& target, const SpellRunShape& shape)
{
    if (!control.dictionaryReady()) {
        platform::dialogs().message(
            {NoDictionaryMessage, SpellTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return 0;
    }

    int counter = 0;
    int position = shape.first;
    int inCheck = shape.first;
    bool corrected = false;
    bool pairRequested = false;
    target.beginRun();
    {
        const EventsOfRun events{control};
        control.WordFound = [&] {
            target.wordReported(inCheck, control.wordStart(), control.wordLength());
            if (shape.countsReportedWords) ++counter;
        };
        control.TextChanged = [&] {
            if (control.changeCount() < 1) return;
            target.setItemText(inCheck, control.text());
            ++counter;
            target.markChanged();
            corrected = true;
        };
        control.PairAdded = [&](int code) {
            if (code == platform::SpellControl::PairAddedByUser) pairRequested = true;
        };
        control.Help = [] { platform::help().showTopic(SpellingHelpTopic); };
        control.BoxDone = [&](int code) {
            if (code == platform::SpellControl::Cancelled) {
                if (shape.cutsOnCancel) {
                    cutToLimit(target, position, shape.limit);
                    target.cancelled(position);
                    position = shape.last + 1;
                }
                if (!pairRequested) position = shape.last + 1;
            }
            // A pair the user has just added is applied to the items still to come at once, and the
            // run starts over, so the items before offer their words to the dialog again.
            if (pairRequested) {
                applyAutoCorrectList(control.replacements(), target, position, shape.last, shape.limit);
                pairRequested = false;
                position = 0;
            }
        };

        // The correction dialog and the end message are the only input the run takes.
        platform::RunLock lock;
        while (position <= shape.last) {
            const int next = target.skipItemsWithoutText(position, shape.last);
            if (next != position) {
                // As the last of the checks passed over would have left the control.
                control.setText(QString());
                position = next;
                if (position > shape.last) break;
            }
            inCheck = position;
            corrected = false;
            target.beginItem(inCheck);
            const QString oldText = target.itemText(inCheck);
            control.setText(QString());
            control.setText(oldText);
            control.check();
            cutToLimit(target, inCheck, shape.limit);
            target.endItem(inCheck, oldText, corrected);
            position = position + 1;
            lock.letEventsRunIfDue();
        }
    }

    target.beforeMessage();
    platform::dialogs().message({counter != 0 ? SpellChangedMessage : SpellUnchangedMessage, SpellTitle,
                                 platform::Buttons::OKOnly, platform::Icon::Information});
    target.afterMessage();
    return counter;
}

}  // namespace spell
