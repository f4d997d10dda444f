// The spelling check of the to-do items, the auto-correct pairs it applies, and the remembered names it keeps in
// step: the window serves the run in spell/ through ToDoSpellItems.

#include "todo/todo_window.h"

#include "platform/widgets/grid.h"
#include "spell/auto_correct.h"
#include "spell/todo_spelling.h"

#include <QComboBox>
#include <QLineEdit>

using Highlight = platform::Grid::Highlight;

// The run's view of the window: the item cells of the grid, the names list and the names file.
class ToDoSpellItems : public spell::ToDoSpellWindow {
public:
    explicit ToDoSpellItems(ToDoWindow& window) : w(window) {}

    QString itemCell(int row) const override { return w.toDoGrid->textAt(row, 1); }
    void setItemCell(int row, const QString& text) override { w.toDoGrid->setTextAt(row, 1, text); }
    void setCurrentCell(int row, int column) override { std::ignore = w.toDoGrid->setCurrentCell(row, column); }
    void setCellMarking(int value) override { w.toDoGrid->setHighlight(Highlight(value)); }
    void setGridChanged() override { w.gridChanged_ = 1; }

    QStringList dropDownItems() const override
    {
        QStringList items;
        for (int i = 0; i < w.namesList->count(); ++i) items << w.namesList->itemText(i);
        return items;
    }
    // The run hands over the names it has just put into itemNames_; the list shows them in its own order.
    void refillDropDown(const QStringList&) override { w.refillNamesList(); }
    void clearEntryBox() override { w.itemBox->clear(); }
    data::ItemNames& itemNames() override { return w.itemNames_; }
    void reportNamesWriteFailure() override { w.reportNamesWriteFailure(); }
    void setStatusText(const QString& text) override { w.setStatusText(text); }
    QString caption() const override { return w.caption(); }

private:
    ToDoWindow& w;
};

void ToDoWindow::checkSpelling()
{
    hideDatePicker();
    ToDoSpellItems items(*this);
    spell::spellCheckToDo(spellControl_, items);
}

void ToDoWindow::onSpellingTriggered() { checkSpelling(); }

void ToDoWindow::loadAutoCorrectTable() { spell::loadAutoCorrectTable(spellControl_.replacements()); }

void ToDoWindow::attachSpeller() { spellControl_.attach(itemBox); }

void ToDoWindow::replaceItemName(const QString& before, const QString& after)
{
    ToDoSpellItems items(*this);
    spell::updateNamesAfterCorrection(items, before, after);
}
