// The spelling check of the to-do items, the auto-correct pairs it applies, and the remembered names it keeps in
// step: the window serves the run in spell/ through ToDoSpellItems.

#include "todo/todo1.h"

#include "platform/widgets/grid.h"
#include "spell/auto_correct.h"
#include "spell/todo_spelling.h"

#include <QComboBox>
#include <QLineEdit>

using Highlight = platform::Grid::Highlight;

// The run's view of the window: the item cells of the grid, the names list and the names file.
class ToDoSpellItems : public spell::ToDoSpellWindow {
public:
    explicit ToDoSpellItems(ToDo1& window) : w(window) {}

    QString itemCell(int row) const override { return w.VSGd1->textAt(row, 1); }
    void setItemCell(int row, const QString& text) override { w.VSGd1->setTextAt(row, 1, text); }
    void setCurrentCell(int row, int column) override { std::ignore = w.VSGd1->setCurrentCell(row, column); }
    void setCellMarking(int value) override { w.VSGd1->setHighlight(Highlight(value)); }
    void setGridChanged() override { w.GridChanged = 1; }

    QStringList dropDownItems() const override
    {
        QStringList items;
        for (int i = 0; i < w.Combo1->count(); ++i) items << w.Combo1->itemText(i);
        return items;
    }
    // The run hands over the names it has just put into ItemNameList; the list shows them in its own order.
    void refillDropDown(const QStringList&) override { w.refillNamesList(); }
    void clearEntryBox() override { w.Text1[0]->clear(); }
    data::ItemNames& itemNames() override { return w.ItemNameList; }
    void reportNamesWriteFailure() override { w.reportNamesWriteFailure(); }
    void setStatusText(const QString& text) override { w.setStatusText(text); }
    QString caption() const override { return w.caption(); }

private:
    ToDo1& w;
};

void ToDo1::Command6_Click()
{
    HideDatePicker();
    ToDoSpellItems items(*this);
    spell::spellCheckToDo(VSSpell1, items);
}

void ToDo1::mOSpell_Click() { Command6_Click(); }

void ToDo1::LoadAutoCorrectTable() { spell::loadAutoCorrectTable(VSSpell1.replacements()); }

void ToDo1::AttachSpeller() { VSSpell1.attach(Text1[0]); }

void ToDo1::ReplaceItemName(const QString& before, const QString& after)
{
    ToDoSpellItems items(*this);
    spell::updateNamesAfterCorrection(items, before, after);
}
