// The to-do list on the clipboard as aligned text.

#include "todo/todo_window.h"

#include "platform/printer.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "todo/todo_clipboard_text.h"

#include <QLabel>

void ToDoWindow::copyToClipboard()
{
    toDoGrid->commitEdit();
    std::vector<todo::GridRowTexts> rows;
    rows.reserve(GridRows - 1);
    for (int r = 1; r < toDoGrid->rows(); ++r)
        rows.push_back({toDoGrid->textAt(r, 1), toDoGrid->textAt(r, 2), toDoGrid->textAt(r, 3)});
    // Built whole first: the clipboard changes in one step, and only then is the copy confirmed.
    // Measured in the printer's current font; without a printer the printer service measures as a PDF page would.
    const auto width = [](const QString& text) { return platform::printer().textWidth(text); };
    platform::clipboard().setText(todo::toDoClipboardText(rows, dateLabel->text(), width));
    platform::dialogs().message({"Data has been copied to the Windows Clipboard.", "Copy Option",
                                 platform::Buttons::OKOnly, platform::Icon::Information});
}

void ToDoWindow::onOptionsCopyTriggered() { copyToClipboard(); }
