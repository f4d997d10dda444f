// The planner's day sheet: the fourteen time and entry rows, the time list beside the time box in
// use, and loading, saving and clearing the day shown.

#include "planner/zcalandar1.h"

#include "common/common1.h"
#include "data/day_record.h"
#include "data/time_sort.h"
#include "platform/program_folder.h"
#include "platform/widgets/month_view.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/window_geometry.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Row boxes inside the day page, in twips.
constexpr int TimeLeft = 5000;
constexpr int TimeWidth = 1000;
constexpr int EntryLeft = 6045;
constexpr int EntryWidth = 3400;
constexpr int RowHeight = 306;
constexpr std::array<int, Zcalandar1::Rows> RowTops = {1108, 1438, 1766, 2091, 2419, 2749, 3077,
                                                        3408, 3736, 4066, 4389, 4719, 5048, 5378};
constexpr int TimeMaxLength = 8;
constexpr int EntryMaxLength = 45;

// The time list sits just right of the time box's left edge, with the box raised over it so that
// only its drop-down button shows right of the box. The button reaches a little into the entry box,
// since the gap between the two boxes is too narrow for a button a mouse can hit.
constexpr int ComboOffset = 15;
constexpr int ComboWidth = 1215;
constexpr int ComboHeight = 315;
constexpr int ComboDesignLeft = 4455;
constexpr int ComboDesignTop = 1102;

const QColor FocusColor(255, 255, 0);

// The scan of Save and Clear Entries: does any row hold text?
bool anyRowHoldsText(const Zcalandar1& w)
{
    for (int row = 0; row < Zcalandar1::Rows; ++row)
        if (w.rowHoldsText(row)) return true;
    return false;
}

const QString SavedText = QStringLiteral("Entries Have Been Time Sorted and File Saved.");
const QString SaveTitle = QStringLiteral("Save File Command");
const QString ExitQuestion = QStringLiteral("Save changes/entries before exiting?");
const QString NextActionQuestion = QStringLiteral("Save changes/entries before next action?");
const QString QuestionTitle = QStringLiteral("Quillory");
const QString ClearTitle = QStringLiteral("Clear Entries");

int ask(const QString& text, const QString& title, platform::Buttons buttons, platform::Icon icon,
        int defaultButton = 1)
{
    return platform::dialogs().message({text, title, buttons, icon, defaultButton});
}

void setBackground(QLineEdit* box, const QColor& color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

void setEnabledIf(QWidget* w, bool on)
{
    if (w) w->setEnabled(on);
}
void setEnabledIf(QAction* a, bool on)
{
    if (a) a->setEnabled(on);
}

}  // namespace

// ---- The rows -------------------------------------------------------------------------------

void Zcalandar1::buildRows()
{
    for (int i = 0; i < Rows; ++i) {
        Text1[i] = new QLineEdit(SSPanel1);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setAccessibleName(QStringLiteral("Time %1").arg(i + 1));
        Text1[i]->setMaxLength(TimeMaxLength);
        platform::placeTwips(Text1[i], TimeLeft, RowTops[i], TimeWidth, RowHeight);
        platform::applyFileTextRule(*Text1[i]);

        Text2[i] = new QLineEdit(SSPanel1);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setAccessibleName(QStringLiteral("Entry %1").arg(i + 1));
        Text2[i]->setMaxLength(EntryMaxLength);
        platform::placeTwips(Text2[i], EntryLeft, RowTops[i], EntryWidth, RowHeight);
        platform::applyFileTextRule(*Text2[i]);

        // Only what the user does to a box marks the day changed; text the program puts in does not.
        connect(Text1[i], &QLineEdit::textEdited, this, [this] { rowEdited(); });
        connect(Text2[i], &QLineEdit::textEdited, this, [this] { rowEdited(); });
    }
    QWidget* previous = nullptr;
    for (int i = 0; i < Rows; ++i) {
        if (previous) QWidget::setTabOrder(previous, Text1[i]);
        QWidget::setTabOrder(Text1[i], Text2[i]);
        previous = Text2[i];
    }

    Combo1 = new QComboBox(SSPanel1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Time List"));
    // Picked with the mouse beside the time box; it keeps out of the tab order.
    Combo1->setFocusPolicy(Qt::NoFocus);
    platform::placeTwips(Combo1, ComboDesignLeft, ComboDesignTop, ComboWidth, ComboHeight);
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, &Zcalandar1::Combo1_Click);
}

bool Zcalandar1::rowHoldsText(int row) const
{
    return !Text1[row]->text().isEmpty() || !Text2[row]->text().isEmpty();
}

void Zcalandar1::ClearDayRows()
{
    for (int i = 0; i < Rows; ++i) {
        platform::setBoxText(*Text1[i], QString());
        platform::setBoxText(*Text2[i], QString());
    }
}

data::SortTimeOption Zcalandar1::sortTimeOption() const
{
    return Option7[1] && Option7[1]->isChecked() ? data::SortTimeOption::Last : data::SortTimeOption::First;
}

void Zcalandar1::TimeSortEntries()
{
    std::array<data::TimedEntry, data::DaySlotCount> rows;
    for (int r = 0; r < Rows; ++r) rows[r] = {Text1[r]->text(), Text2[r]->text()};
    CurDay = data::TimeSortEntries(rows, sortTimeOption());
    platform::letPendingEventsRun();
    for (int r = 0; r < Rows; ++r) {
        platform::setBoxText(*Text1[r], rows[r].time);
        platform::setBoxText(*Text2[r], rows[r].entry);
    }
}

// ---- Loading and saving -----------------------------------------------------------------------

void Zcalandar1::LoadDay()
{
    Combo1->hide();

    data::DayReadStatus status = data::DayReadStatus::Error;
    if (MonthView1->day() != 0) {
        SelDate = MonthView1->value();
        SelYear = qint16(SelDate.year());
        SelRecNo = qint16(data::DayRecordNumber(SelDate));
        status = data::ReadDayRecord(SelYear, SelRecNo, CurDay);
    }

    if (status == data::DayReadStatus::Error) {
        // No day is shown now: the rows stay empty and shut, and no save writes them anywhere,
        // so a day that could not be read is never written over.
        dayLoaded = false;
        ClearDayRows();
        DisableEditCommands();
        for (int i = 0; i < Rows; ++i) {
            Text1[i]->setEnabled(false);
            Text2[i]->setEnabled(false);
        }
        if (MonthView1->day() != 0) reportReadFailure(SelYear);
        return;
    }

    // A record past the end of the file is a day nobody has written yet: empty, not a failure.
    const bool full = CurDay.isFull();
    if (full) {
        for (int i = 0; i < Rows; ++i) {
            platform::setBoxText(*Text1[i], rt::rtrim(CurDay.SlotTime[i]));
            platform::setBoxText(*Text2[i], rt::rtrim(CurDay.SlotText[i]));
        }
    } else {
        ClearDayRows();
    }
    LoadedRecNo = SelRecNo;
    LoadedYear = SelYear;
    dayLoaded = true;

    UnlockEntryBoxes();
    setEnabledIf(Command3, full);
    setEnabledIf(SideButtons[4], full);
    setEnabledIf(mOClr, full);

    platform::letPendingEventsRun();
    ShowSelectedDateCaption();
}

void Zcalandar1::reportReadFailure(int year)
{
    ask(QStringLiteral("This day could not be read from the year file ")
            + platform::ProgramFolder::path(data::PlannerYearFile(year))
            + QStringLiteral(".\rThe day is not shown, and nothing will be saved to it."),
        QuestionTitle, platform::Buttons::OKOnly, platform::Icon::Critical);
}

void Zcalandar1::reportSaveFailure(int year)
{
    ask(QStringLiteral("The entries could not be saved to the year file") + data::PlannerYearFile(year)
            + QStringLiteral(".\rThe entries are still on the page; nothing was lost."),
        SaveTitle, platform::Buttons::OKOnly, platform::Icon::Critical);
}

bool Zcalandar1::SaveDay()
{
    if (!dayLoaded) return false;
    TimeSortEntries();
    const QDate date = MonthView1->value();
    SelYear = qint16(date.year());
    SelRecNo = qint16(data::DayRecordNumber(date));
    if (!data::StoreDayRecord(SelYear, SelRecNo, CurDay)) {
        reportSaveFailure(SelYear);
        return false;
    }
    ask(SavedText, SaveTitle, platform::Buttons::OKOnly, platform::Icon::Information);
    EntriesChanged = 0;
    return true;
}

bool Zcalandar1::SaveCurrentDay()
{
    if (!dayLoaded) return false;
    TimeSortEntries();
    if (!data::StoreDayRecord(LoadedYear, LoadedRecNo, CurDay)) {
        reportSaveFailure(LoadedYear);
        return false;
    }
    if (RecurrenceType != RecurrencePending)
        ask(SavedText, SaveTitle, platform::Buttons::OKOnly, platform::Icon::Information);
    EntriesChanged = 0;
    return true;
}

// ---- The save questions ---------------------------------------------------------------------

int Zcalandar1::AskSaveBeforeExit()
{
    const int answer = ask(ExitQuestion, QuestionTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
    // A failed save keeps the unsaved mark, and so the window with the entries on it, as the
    // failure message says. With no day loaded there is nothing the rows could be saved to.
    if (answer == platform::No || (answer == platform::Yes && !SaveDay() && !dayLoaded)) EntriesChanged = 0;
    return answer;
}

int Zcalandar1::AskSaveOnUnload()
{
    const int answer = ask(ExitQuestion, QuestionTitle, platform::Buttons::YesNo, platform::Icon::Question);
    // With no day loaded there is nothing the rows could be saved to; the window may go.
    if (answer == platform::Yes && !SaveDay() && !dayLoaded) EntriesChanged = 0;
    return answer;
}

int Zcalandar1::AskSaveBeforeNextAction()
{
    const int answer = ask(NextActionQuestion, QuestionTitle, platform::Buttons::YesNo, platform::Icon::Question);
    // With no day loaded there is nothing the rows could be saved to; they go as with No.
    const bool saved = answer != platform::Yes || SaveCurrentDay() || !dayLoaded;
    if (!saved) return answer;  // the failure was told; the rows and the unsaved mark stay
    EntriesChanged = 0;
    if (RecurrenceType != RecurrencePending) ClearDayRows();
    platform::letPendingEventsRun();
    return answer;
}

// ---- The window's day writer ------------------------------------------------------------------

bool Zcalandar1::WriteDayRecord() { return WriteDayRecord(*this); }

bool Zcalandar1::WriteDayRecord(data::PlannerDayState& record)
{
    if (!record.StoreSortedDay(MonthView3->value(), sortTimeOption())) return false;
    EntriesChanged = 0;
    AddedEntryCount = AddedEntryCount + 1;
    return true;
}

// ---- Buttons ----------------------------------------------------------------------------------

void Zcalandar1::Command1_Click()
{
    Combo1->hide();
    EntriesFound = anyRowHoldsText(*this) ? 1 : 0;
    int answer = 0;
    if (EntriesFound == 0)
        answer = ask(QStringLiteral("There are currently No Entries to Save!\rSave anyway?"), QStringLiteral("Save"),
                     platform::Buttons::YesNo, platform::Icon::Information, 2);
    EntriesFound = 0;
    if (answer != platform::No && SaveDay()) EntriesChanged = 0;
    Command2->setFocus();
}

void Zcalandar1::Command2_Click()
{
    Combo1->hide();
    if (EntriesChanged == 1) {
        const int answer = AskSaveBeforeExit();
        // Cancel, or a save the user asked for that failed: the window stays with its entries.
        if (answer == platform::Cancel || EntriesChanged == 1) return;
    }
    close();
    ExitFlag = WindowExited;
}

void Zcalandar1::Command3_Click()
{
    setStatusText(ClearTitle);
    Combo1->hide();
    EntriesFound = anyRowHoldsText(*this) ? 1 : 0;
    if (EntriesFound != 0) {
        EntriesFound = 0;
        const int answer = ask(QStringLiteral("Clear all Entries for ") + SSPanel4->text() + QStringLiteral("?"),
                               ClearTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (answer == platform::Yes) {
            ClearDayRows();
            EntriesChanged = 1;
        }
        Command2->setFocus();
        setStatusText(windowTitle());
    } else {
        ask(QStringLiteral("There are currently No Entries to Clear!"), ClearTitle, platform::Buttons::OKOnly,
            platform::Icon::Information);
        Command2->setFocus();
    }
}

void Zcalandar1::Command4_Click()
{
    mOV_Click();
    Command2->setFocus();
}

void Zcalandar1::MonthView1_SelChange(const QDate& /*first*/, const QDate& last)
{
    if (last == SelDate) return;
    if (EntriesChanged == 1) {
        if (AskSaveBeforeNextAction() == platform::Yes && EntriesChanged == 1) {
            // The rows could not be saved: they stay, and so does the date they belong to.
            MonthView1->setValue(SelDate);
            return;
        }
    }
    LoadDay();
    // A day chosen with the mouse sends the keyboard on to View Month; one reached with the arrows
    // keeps it in the calendar, so the next arrow walks on.
    if (Command4->isEnabled() && !MonthView1->changedByKey()) Command4->setFocus();
}

// ---- Editing ----------------------------------------------------------------------------------

void Zcalandar1::rowEdited()
{
    EntriesChanged = 1;
    EnableEditCommands();
}

void Zcalandar1::Text1_GotFocus(int i)
{
    setBackground(Text1[i], FocusColor);
    CurRow = Integer(i);
    platform::placeTwips(Combo1, TimeLeft + ComboOffset, RowTops[i], ComboWidth, ComboHeight);
    Combo1->raise();
    Combo1->show();
    Text1[CurRow]->raise();
}

void Zcalandar1::Text2_GotFocus(int i)
{
    AttachSpeller(i);
    setBackground(Text2[i], FocusColor);
    Combo1->hide();
}

void Zcalandar1::Text1_LostFocus(int /*i*/)
{
    const QColor normal = Text3 ? Text3->palette().color(QPalette::Base) : QPalette().color(QPalette::Base);
    for (QLineEdit* box : Text1) setBackground(box, normal);
}

void Zcalandar1::Text2_LostFocus(int /*i*/)
{
    const QColor normal = Text3 ? Text3->palette().color(QPalette::Base) : QPalette().color(QPalette::Base);
    for (QLineEdit* box : Text2) setBackground(box, normal);
}

void Zcalandar1::Text1_Click(int /*i*/)
{
    if (SSPanel4->text().isEmpty()) LockEntryBoxes();
}

void Zcalandar1::Text2_Click(int /*i*/)
{
    if (SSPanel4->text().isEmpty()) LockEntryBoxes();
}

void Zcalandar1::Combo1_Click(int index)
{
    if (index < 0 || index >= Combo1->count()) return;
    Text1[CurRow]->setText(Combo1->itemText(index));
    Text2[CurRow]->setFocus();
    EntriesChanged = 1;
    EnableEditCommands();
}

bool Zcalandar1::handleRowKey(QLineEdit* box, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    for (int i = 0; i < Rows; ++i) {
        if (box == Text1[i]) {
            Text2[i]->setFocus();
            return true;
        }
        if (box == Text2[i]) {
            Text1[(i + 1) % Rows]->setFocus();
            return true;
        }
    }
    return false;
}
