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

using Common1::ScratchNum;

// Answers as ScratchNum holds them.
constexpr int kYes = platform::Yes;
constexpr int kNo = platform::No;
constexpr int kCancel = platform::Cancel;

// Row boxes inside the day page, in twips.
constexpr int kTimeLeft = 5000;
constexpr int kTimeWidth = 1000;
constexpr int kEntryLeft = 6045;
constexpr int kEntryWidth = 3400;
constexpr int kRowHeight = 306;
constexpr std::array<int, Zcalandar1::Rows> kRowTops = {1108, 1438, 1766, 2091, 2419, 2749, 3077,
                                                        3408, 3736, 4066, 4389, 4719, 5048, 5378};
constexpr int kTimeMaxLength = 8;
constexpr int kEntryMaxLength = 45;

// The time list sits just right of the time box's left edge and is wider than the box, so that
// with the box raised over it only its drop-down button shows.
constexpr int kComboOffset = 15;
constexpr int kComboWidth = 1215;
constexpr int kComboHeight = 315;
constexpr int kComboDesignLeft = 4455;
constexpr int kComboDesignTop = 1102;

const QColor kFocusColor(255, 255, 0);

// The scan of Save and Clear Entries: does any row hold text?
bool anyRowHoldsText(const Zcalandar1& w)
{
    for (int row = 0; row < Zcalandar1::Rows; ++row)
        if (w.rowHoldsText(row)) return true;
    return false;
}

const QString kSavedText = QStringLiteral("Entries Have Been Time Sorted and File Saved.");
const QString kSaveTitle = QStringLiteral("Save File Command");
const QString kExitQuestion = QStringLiteral("Save changes/entries before exiting?");
const QString kNextActionQuestion = QStringLiteral("Save changes/entries before next action?");
const QString kQuestionTitle = QStringLiteral("Quillory");
const QString kClearTitle = QStringLiteral("Clear Entries");

// Recurrence panel open with no recurrence chosen: its save is silent and keeps the rows.
constexpr Zcalandar1::Integer kRecurrencePending = 99;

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
        Text1[i]->setMaxLength(kTimeMaxLength);
        platform::placeTwips(Text1[i], kTimeLeft, kRowTops[i], kTimeWidth, kRowHeight);
        platform::applyFileTextRule(*Text1[i]);

        Text2[i] = new QLineEdit(SSPanel1);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setMaxLength(kEntryMaxLength);
        platform::placeTwips(Text2[i], kEntryLeft, kRowTops[i], kEntryWidth, kRowHeight);
        platform::applyFileTextRule(*Text2[i]);

        // Only what the user does to a box marks the day changed; text the program puts in does not.
        connect(Text1[i], &QLineEdit::textEdited, this, [this] { RowEdited(); });
        connect(Text2[i], &QLineEdit::textEdited, this, [this] { RowEdited(); });
    }
    QWidget* previous = nullptr;
    for (int i = 0; i < Rows; ++i) {
        if (previous) QWidget::setTabOrder(previous, Text1[i]);
        QWidget::setTabOrder(Text1[i], Text2[i]);
        previous = Text2[i];
    }

    Combo1 = new QComboBox(SSPanel1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Picked with the mouse beside the time box; it keeps out of the tab order.
    Combo1->setFocusPolicy(Qt::NoFocus);
    platform::placeTwips(Combo1, kComboDesignLeft, kComboDesignTop, kComboWidth, kComboHeight);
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
        DayLoaded = false;
        ClearDayRows();
        DisableEditCommands();
        for (int i = 0; i < Rows; ++i) {
            Text1[i]->setEnabled(false);
            Text2[i]->setEnabled(false);
        }
        if (MonthView1->day() != 0) ReportReadFailure(SelYear);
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
    DayLoaded = true;

    UnlockEntryBoxes();
    setEnabledIf(Command3, full);
    setEnabledIf(SideButtons[4], full);
    setEnabledIf(mOClr, full);

    platform::letPendingEventsRun();
    ShowSelectedDateCaption();
}

void Zcalandar1::ReportReadFailure(int year)
{
    ask(QStringLiteral("This day could not be read from the year file ")
            + platform::ProgramFolder::path(data::PlannerYearFile(year))
            + QStringLiteral(".\rThe day is not shown, and nothing will be saved to it."),
        kQuestionTitle, platform::Buttons::OKOnly, platform::Icon::Critical);
}

void Zcalandar1::ReportSaveFailure(int year)
{
    ask(QStringLiteral("The entries could not be saved to the year file") + data::PlannerYearFile(year)
            + QStringLiteral(".\rThe entries are still on the page; nothing was lost."),
        kSaveTitle, platform::Buttons::OKOnly, platform::Icon::Critical);
}

bool Zcalandar1::SaveDay()
{
    if (!DayLoaded) return false;
    TimeSortEntries();
    const QDate date = MonthView1->value();
    SelYear = qint16(date.year());
    SelRecNo = qint16(data::DayRecordNumber(date));
    if (!data::StoreDayRecord(SelYear, SelRecNo, CurDay)) {
        ReportSaveFailure(SelYear);
        return false;
    }
    ask(kSavedText, kSaveTitle, platform::Buttons::OKOnly, platform::Icon::Information);
    EntriesChanged = 0;
    return true;
}

bool Zcalandar1::SaveCurrentDay()
{
    if (!DayLoaded) return false;
    TimeSortEntries();
    if (!data::StoreDayRecord(LoadedYear, LoadedRecNo, CurDay)) {
        ReportSaveFailure(LoadedYear);
        return false;
    }
    if (RecurrenceType != kRecurrencePending)
        ask(kSavedText, kSaveTitle, platform::Buttons::OKOnly, platform::Icon::Information);
    EntriesChanged = 0;
    return true;
}

// ---- The save questions ---------------------------------------------------------------------

void Zcalandar1::AskSaveBeforeExit()
{
    ScratchNum = ask(kExitQuestion, kQuestionTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (ScratchNum == kNo) {
        EntriesChanged = 0;
    } else if (ScratchNum == kYes && !SaveDay()) {
        // A failed save keeps the window open with the entries on it, as the failure message says.
        // With no day loaded there is nothing the rows could be saved to.
        if (DayLoaded)
            ScratchNum = kCancel;
        else
            EntriesChanged = 0;
    }
}

void Zcalandar1::AskSaveOnUnload()
{
    ScratchNum = ask(kExitQuestion, kQuestionTitle, platform::Buttons::YesNo, platform::Icon::Question);
    // With no day loaded there is nothing the rows could be saved to; the window may go.
    if (ScratchNum == kYes && !SaveDay() && !DayLoaded) EntriesChanged = 0;
}

void Zcalandar1::AskSaveBeforeNextAction()
{
    ScratchNum = ask(kNextActionQuestion, kQuestionTitle, platform::Buttons::YesNo, platform::Icon::Question);
    // With no day loaded there is nothing the rows could be saved to; they go as with No.
    const bool saved = ScratchNum != kYes || SaveCurrentDay() || !DayLoaded;
    ScratchNum = 0;
    if (!saved) return;  // the failure was told; the rows and the unsaved mark stay
    EntriesChanged = 0;
    if (RecurrenceType != kRecurrencePending) ClearDayRows();
    platform::letPendingEventsRun();
}

// ---- Buttons ----------------------------------------------------------------------------------

void Zcalandar1::Command1_Click()
{
    Combo1->hide();
    EntriesFound = anyRowHoldsText(*this) ? 1 : 0;
    ScratchNum = 0;
    if (EntriesFound == 0)
        ScratchNum = ask(QStringLiteral("There are currently No Entries to Save!\rSave anyway?"),
                         QStringLiteral("Save"), platform::Buttons::YesNo, platform::Icon::Information, 2);
    EntriesFound = 0;
    if (ScratchNum != kNo && SaveDay()) EntriesChanged = 0;
    ScratchNum = 0;
    Command2->setFocus();
}

void Zcalandar1::Command2_Click()
{
    Combo1->hide();
    ScratchNum = 0;
    if (EntriesChanged == 1) AskSaveBeforeExit();
    if (ScratchNum == kCancel) return;
    ScratchNum = 0;
    close();
    ExitFlag = 9;
}

void Zcalandar1::Command3_Click()
{
    SetStatusText(kClearTitle);
    Combo1->hide();
    EntriesFound = anyRowHoldsText(*this) ? 1 : 0;
    if (EntriesFound != 0) {
        EntriesFound = 0;
        ScratchNum = ask(QStringLiteral("Clear all Entries for ") + SSPanel4->text() + QStringLiteral("?"), kClearTitle,
                         platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (ScratchNum == kYes) {
            ClearDayRows();
            EntriesChanged = 1;
        }
        Command2->setFocus();
        SetStatusText(windowTitle());
    } else {
        ask(QStringLiteral("There are currently No Entries to Clear!"), kClearTitle, platform::Buttons::OKOnly,
            platform::Icon::Information);
        Command2->setFocus();
    }
}

void Zcalandar1::Command4_Click()
{
    // The month list opens here once it exists.
    Command2->setFocus();
}

void Zcalandar1::MonthView1_SelChange(const QDate& /*first*/, const QDate& last)
{
    if (last == SelDate) return;
    if (EntriesChanged == 1) {
        AskSaveBeforeNextAction();
        if (EntriesChanged == 1) {
            // The rows could not be saved: they stay, and so does the date they belong to.
            MonthView1->setValue(SelDate);
            return;
        }
    }
    LoadDay();
    if (Command4->isEnabled()) Command4->setFocus();
}

// ---- Editing ----------------------------------------------------------------------------------

void Zcalandar1::RowEdited()
{
    EntriesChanged = 1;
    EnableEditCommands();
}

void Zcalandar1::Text1_GotFocus(int i)
{
    setBackground(Text1[i], kFocusColor);
    CurRow = Integer(i);
    platform::placeTwips(Combo1, kTimeLeft + kComboOffset, kRowTops[i], kComboWidth, kComboHeight);
    Combo1->raise();
    Combo1->show();
    Text1[CurRow]->raise();
}

void Zcalandar1::Text2_GotFocus(int i)
{
    setBackground(Text2[i], kFocusColor);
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
