#pragma once
// A to-do window opened over a plain main window, as the main menu would open it.

#include "common/common1.h"
#include "platform/widgets/grid.h"
#include "support/fixture.h"
#include "support/recording_opener.h"
#include "todo/todo1.h"
#include "windows/form_instance.h"
#include "windows/working_window.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTest>

class ToDoTest : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Common1::ResetAll();
        Common1::DateStyle = "USA";
        Common1::SmallScreenMode = Common1::WindowedDisplay;
        windows::installOpener(std::make_unique<testing_support::RecordingOpener>());
        main = std::make_unique<QMainWindow>();
        main->setGeometry(100, 80, 1000, 760);
        placement::setMainWindow(main.get());
        main->show();
    }
    void TearDown() override
    {
        if (ToDo1* todo = forms.existing()) {
            todo->GridChanged = 0;  // closing must not ask about edits a test left unsaved
            todo->ColorsChanged = 0;  // nor about colours
            todo->close();
        }
        settle();
        main.reset();
        ProgramTest::TearDown();
    }
    ToDo1& open()
    {
        ToDo1& todo = forms.get();
        todo.Show();
        settle();
        return todo;
    }

    // A user's click on cell (r, c): the row is scrolled into view first.
    static void clickCell(ToDo1& w, int r, int c)
    {
        platform::Grid& g = *w.VSGd1;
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

    std::unique_ptr<QMainWindow> main;
    windows::FormInstance<ToDo1> forms;
};
