// The spelling check of the day's fourteen entry boxes and the auto-correct pairs it applies.

#include "planner/zcalandar1.h"

#include "platform/widgets/text_input.h"
#include "spell/auto_correct.h"
#include "spell/spell_check.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// What a box accepts while it is in check, so a correction is seen whole before it is cut.
constexpr int RoomDuringCheck = 100;

class EntryBoxes : public spell::SpellTarget {
public:
    explicit EntryBoxes(Zcalandar1& window) : w(window) {}

    QString itemText(int i) const override { return w.Text2[std::size_t(i)]->text(); }
    void setItemText(int i, const QString& text) override { platform::setBoxText(*w.Text2[std::size_t(i)], text); }
    void markChanged() override
    {
        w.EntriesChanged = 1;
        w.EnableEditCommands();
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
        for (QLineEdit* b : w.Text2) {
            b->deselect();
            b->setCursorPosition(1);
        }
        w.Command2->setFocus();
    }

private:
    QLineEdit* box(int i) const { return w.Text2[std::size_t(i)]; }
    Zcalandar1& w;
};

}  // namespace

void Zcalandar1::Command8_Click()
{
    // A day that could not be read shows no entries to check, and none may be written over it.
    if (!dayLoaded) return;
    EntryBoxes boxes(*this);
    spell::spellCheck(VSSpell1, boxes, spell::PlannerRun);
}

void Zcalandar1::mOSpell_Click() { Command8_Click(); }

void Zcalandar1::LoadAutoCorrectTable() { spell::loadAutoCorrectTable(VSSpell1.replacements()); }

void Zcalandar1::AttachSpeller(int i) { VSSpell1.attach(Text2[std::size_t(i)]); }
