#pragma once
// A to-do window opened over a plain main window, as the main menu would open it.

#include "platform/widgets/grid.h"
#include "support/window_fixture.h"
#include "todo/todo_window.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTest>

class ToDoTest : public testing_support::WorkingWindowTest<ToDoWindow> {
protected:
    ToDoTest() = default;
    explicit ToDoTest(QRect mainGeometry) : WorkingWindowTest(mainGeometry) {}

    void forgetUnsavedChanges(ToDoWindow& todo) override
    {
        todo.gridChanged_ = 0;
        todo.colorsChanged_ = 0;
    }

    // A user's click on cell (r, c): the row is scrolled into view first.
    static void clickCell(ToDoWindow& w, int r, int c)
    {
        platform::Grid& g = *w.toDoGrid;
        g.showCell(r, c);
        const QRect rect = g.visualRect(g.model()->index(r - 1, c - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // A to-do file of rows (item, to-do date, actual date) from row 1, 500 rows in all.
    QByteArray toDoFile(const QList<QStringList>& rows) const
    {
        QByteArray bytes;
        for (int r = 0; r < 500; ++r) {
            for (int f = 0; f < 3; ++f) {
                const QString value = r < rows.size() ? rows[r].value(f) : QString();
                bytes += '"' + value.toLatin1() + "\"\r\n";
            }
        }
        return bytes;
    }
};
