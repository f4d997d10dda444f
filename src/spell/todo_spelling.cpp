#include "spell/todo_spelling.h"

#include "data/item_names.h"
#include "platform/runtime.h"

namespace spell {

namespace {

QString nameKey(const QString& text) { return rt::rtrim(text).toUpper(); }

class ToDoTarget : public SpellTarget {
public:
    explicit ToDoTarget(ToDoSpellWindow& window) : window_(window) {}

    QString itemText(int row) const override { return window_.itemCell(row); }
    void setItemText(int row, const QString& text) override
    {
        window_.setCurrentCell(row, 1);
        window_.setItemCell(row, text);
    }
    void markChanged() override { window_.setGridChanged(); }

    void beginRun() override
    {
        window_.setStatusText(SpellTitle);
        window_.setCurrentCell(ToDoRun.first, 1);
    }
    // Most of the 500 rows of a list are empty: the run passes over them without moving the grid's
    // current cell through each one, and leaves it where those rows' checks would. The marking is
    // still set after each row, as their checks set it: the grid takes a marking it already shows for
    // nothing.
    int skipItemsWithoutText(int row, int last) override
    {
        int next = row;
        for (; next <= last && window_.itemCell(next).isEmpty(); ++next) window_.setCellMarking(0);
        if (next != row) window_.setCurrentCell(next - 1, 1);
        return next;
    }
    void beginItem(int row) override { window_.setCurrentCell(row, 1); }
    void wordReported(int, int, int) override { window_.setCellMarking(1); }
    void endItem(int row, const QString& oldText, bool corrected) override
    {
        window_.setCurrentCell(row, 1);
        if (corrected) updateNamesAfterCorrection(window_, oldText, window_.itemCell(row));
        window_.setCellMarking(0);
    }
    void beforeMessage() override { window_.setCellMarking(2); }
    void afterMessage() override { window_.setStatusText(window_.caption()); }

private:
    ToDoSpellWindow& window_;
};

}  // namespace

bool updateNamesAfterCorrection(ToDoSpellWindow& window, const QString& oldText, const QString& newText)
{
    QStringList items = window.dropDownItems();
    const QString oldKey = nameKey(oldText);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (nameKey(items.at(i)) == oldKey) {
            items.removeAt(i);
            break;
        }
    }
    data::ItemNames& names = window.itemNames();
    names.assign(items);
    if (names.isKnown(newText)) {
        // The drop-down loses the old name; the file keeps it until its next rewrite.
        window.refillDropDown(items);
        return false;
    }
    const data::NameChange change = names.add(newText);
    window.refillDropDown(names.names());
    window.clearEntryBox();
    window.setGridChanged();
    if (!change.saved) window.reportNamesWriteFailure();
    return change.outcome == data::NameOutcome::Added;
}

int spellCheckToDo(platform::SpellControl& control, ToDoSpellWindow& window)
{
    ToDoTarget target(window);
    return spellCheck(control, target, ToDoRun);
}

}  // namespace spell
