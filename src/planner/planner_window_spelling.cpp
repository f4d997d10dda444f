// The spelling check of the day's fourteen entry boxes and the auto-correct pairs it applies.

#include "planner/planner_window.h"

#include "platform/widgets/text_input.h"
#include "spell/auto_correct.h"
#include "spell/spell_check.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// What a box accepts while it is in check, so a correction is seen whole before it is cut.
constexpr int RoomDuringCheck = 100;

}  // namespace

// The spelling run's view of the fourteen entry boxes.
class PlannerSpellBoxes : public spell::SpellTarget {
public:
    explicit PlannerSpellBoxes(PlannerWindow& window) : w(window) {}

    QString itemText(int i) const override { return w.entryBoxes[std::size_t(i)]->text(); }
    void setItemText(int i, const QString& text) override { platform::setBoxText(*w.entryBoxes[std::size_t(i)], text); }
    void markChanged() override
    {
        w.entriesChanged_ = 1;
        w.enableEditCommands();
    }

    void beginRun() override { w.setStatusText(spell::SpellTitle); }
    void beginItem(int i) override
    {
        if (i > 0) box(i - 1)->setSelection(0, 0);
        box(i)->setMaxLength(RoomDuringCheck);
    }
    void wordReported(int i, int start, int length) override { box(i)->setSelection(start, length); }
    void cancelled(int i) override
    {
        box(i)->deselect();
        box(i)->setCursorPosition(0);
    }
    void endItem(int i, const QString&, bool) override { box(i)->setMaxLength(spell::PlannerRun.limit); }
    void beforeMessage() override { box(0)->setFocus(); }
    void afterMessage() override
    {
        w.setStatusText(w.windowTitle());
        for (QLineEdit* b : w.entryBoxes) {
            b->deselect();
            b->setCursorPosition(1);
        }
        w.exitButton->setFocus();
    }

private:
    QLineEdit* box(int i) const { return w.entryBoxes[std::size_t(i)]; }
    PlannerWindow& w;
};


void PlannerWindow::checkSpelling()
{
    // A day that could not be read shows no entries to check, and none may be written over it.
    if (!dayLoaded_) return;
    PlannerSpellBoxes boxes(*this);
    spell::spellCheck(spellControl_, boxes, spell::PlannerRun);
}

void PlannerWindow::onSpellingTriggered() { checkSpelling(); }

void PlannerWindow::loadAutoCorrectTable() { spell::loadAutoCorrectTable(spellControl_.replacements()); }

void PlannerWindow::attachSpeller(int i) { spellControl_.attach(entryBoxes[std::size_t(i)]); }
