#pragma once
// The to-do list's spell-check run: the item column of grid rows 1 to 500, and the remembered item
// names kept in step with every corrected item.

#include "spell/spell_check.h"

#include <QStringList>

namespace data {
class ItemNames;
}

namespace spell {

// What the run needs of the to-do window.
class ToDoSpellWindow {
public:
    virtual ~ToDoSpellWindow() = default;
    // The item cell (column 1) of grid row 1..500.
    virtual QString itemCell(int row) const = 0;
    virtual void setItemCell(int row, const QString& text) = 0;
    virtual void setCurrentCell(int row, int column) = 0;
    // The grid's cell marking: 1 while a reported word is in the dialog, 0 after each row, 2 at the end.
    virtual void setCellMarking(int value) = 0;
    virtual void setGridChanged() = 0;
    // The remembered names as the drop-down lists them (alphabetically, without regard to case).
    virtual QStringList dropDownItems() const = 0;
    virtual void refillDropDown(const QStringList& names) = 0;
    virtual void clearEntryBox() = 0;
    virtual data::ItemNames& itemNames() = 0;
    // The names file could not be written; told as the window tells its other failed writes.
    virtual void reportNamesWriteFailure() = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual QString caption() const = 0;
};

// Keeps the remembered names in step after a correction changed an item from `oldText` to `newText`:
// the first name equal to the old text leaves the drop-down (compared upper-case without trailing
// blanks); the names are rebuilt in the drop-down's order; a new text not yet known is added, the file
// rewritten, the drop-down refilled, the entry box emptied and the grid marked changed. True when
// a name was added.
bool updateNamesAfterCorrection(ToDoSpellWindow& window, const QString& oldText, const QString& newText);

// The run over the to-do items, with the window's spelling control.
int spellCheckToDo(platform::SpellControl& control, ToDoSpellWindow& window);

}  // namespace spell
