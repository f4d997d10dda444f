// The planner's day sheet: the fourteen time and entry rows, the time list beside the time box in
// use, and loading, saving and clearing the day shown.

#include "planner/planner_window.h"

#include "common/shared.h"
#include "data/day_record.h"
#include "data/time_sort.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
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
constexpr std::array<int, PlannerWindow::Rows> RowTops = {1108, 1438, 1766, 2091, 2419, 2749, 3077,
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
bool anyRowHoldsText(const PlannerWindow& w)
{
    for (int row = 0; row < PlannerWindow::Rows; ++row)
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

void PlannerWindow::buildRows()
{
    for (int i = 0; i < Rows; ++i) {
        timeBoxes[i] = new QLineEdit(dayPage);
        timeBoxes[i]->setObjectName(QStringLiteral("timeBoxes_%1").arg(i));
        timeBoxes[i]->setAccessibleName(QStringLiteral("Time %1").arg(i + 1));
        timeBoxes[i]->setMaxLength(TimeMaxLength);
        platform::placeTwips(timeBoxes[i], TimeLeft, RowTops[i], TimeWidth, RowHeight);
        platform::applyFileTextRule(*timeBoxes[i]);

        entryBoxes[i] = new QLineEdit(dayPage);
        entryBoxes[i]->setObjectName(QStringLiteral("entryBoxes_%1").arg(i));
        entryBoxes[i]->setAccessibleName(QStringLiteral("Entry %1").arg(i + 1));
        entryBoxes[i]->setMaxLength(EntryMaxLength);
        platform::placeTwips(entryBoxes[i], EntryLeft, RowTops[i], EntryWidth, RowHeight);
        platform::applyFileTextRule(*entryBoxes[i]);

        // Only what the user does to a box marks the day changed; text the program puts in does not.
        connect(timeBoxes[i], &QLineEdit::textEdited, this, [this] { rowEdited(); });
        connect(entryBoxes[i], &QLineEdit::textEdited, this, [this] { rowEdited(); });
    }
    QWidget* previous = nullptr;
    for (int i = 0; i < Rows; ++i) {
        if (previous) QWidget::setTabOrder(previous, timeBoxes[i]);
        QWidget::setTabOrder(timeBoxes[i], entryBoxes[i]);
        previous = entryBoxes[i];
    }

    timeList = new QComboBox(dayPage);
    timeList->setObjectName(QStringLiteral("timeList"));
    timeList->setAccessibleName(QStringLiteral("Time List"));
    // Picked with the mouse beside the time box; it keeps out of the tab order.
    timeList->setFocusPolicy(Qt::NoFocus);
    platform::placeTwips(timeList, ComboDesignLeft, ComboDesignTop, ComboWidth, ComboHeight);
    timeList->hide();
    connect(timeList, &QComboBox::activated, this, &PlannerWindow::pickTime);
}

bool PlannerWindow::rowHoldsText(int row) const
{
    return !timeBoxes[row]->text().isEmpty() || !entryBoxes[row]->text().isEmpty();
}

void PlannerWindow::clearRows()
{
    for (int i = 0; i < Rows; ++i) {
        platform::setBoxText(*timeBoxes[i], QString());
        platform::setBoxText(*entryBoxes[i], QString());
    }
}

data::SortTimeOption PlannerWindow::sortTimeOption() const
{
    return sortTimeOptions[1] && sortTimeOptions[1]->isChecked() ? data::SortTimeOption::Last
                                                                 : data::SortTimeOption::First;
}

void PlannerWindow::timeSortRows()
{
    std::array<data::TimedEntry, data::DaySlotCount> rows;
    for (int r = 0; r < Rows; ++r) rows[r] = {timeBoxes[r]->text(), entryBoxes[r]->text()};
    CurDay = data::timeSortEntries(rows, sortTimeOption());
    platform::letPendingEventsRun();
    for (int r = 0; r < Rows; ++r) {
        platform::setBoxText(*timeBoxes[r], rows[r].time);
        platform::setBoxText(*entryBoxes[r], rows[r].entry);
    }
}

// ---- Loading and saving -----------------------------------------------------------------------

void PlannerWindow::loadDay()
{
    timeList->hide();

    data::DayReadStatus status = data::DayReadStatus::Error;
    if (datePicker->day() != 0) {
        SelDate = datePicker->value();
        SelYear = qint16(SelDate.year());
        SelRecNo = qint16(data::dayRecordNumber(SelDate));
        status = data::readDayRecord(SelYear, SelRecNo, CurDay);
    }

    if (status == data::DayReadStatus::Error) {
        // No day is shown now: the rows stay empty and shut, and no save writes them anywhere,
        // so a day that could not be read is never written over.
        dayLoaded_ = false;
        clearRows();
        disableEditCommands();
        for (int i = 0; i < Rows; ++i) {
            timeBoxes[i]->setEnabled(false);
            entryBoxes[i]->setEnabled(false);
        }
        if (datePicker->day() != 0) reportReadFailure(SelYear);
        return;
    }

    // A record past the end of the file is a day nobody has written yet: empty, not a failure.
    const bool full = CurDay.isFull();
    if (full) {
        for (int i = 0; i < Rows; ++i) {
            platform::setBoxText(*timeBoxes[i], rt::rtrim(CurDay.SlotTime[i]));
            platform::setBoxText(*entryBoxes[i], rt::rtrim(CurDay.SlotText[i]));
        }
    } else {
        clearRows();
    }
    LoadedRecNo = SelRecNo;
    LoadedYear = SelYear;
    dayLoaded_ = true;

    unlockRowBoxes();
    setEnabledIf(clearButton, full);
    setEnabledIf(sideButtons[4], full);
    setEnabledIf(clearEntriesAction, full);

    // A recurrence run reloads the day at its end and paints the window once when it is done.
    if (!recurrenceLock_) platform::letPendingEventsRun();
    showDateCaption();
}

void PlannerWindow::reportReadFailure(int year)
{
    ask(QStringLiteral("This day could not be read from the year file ")
            + platform::ProgramFolder::path(data::plannerYearFile(year))
            + QStringLiteral(".\rThe day is not shown, and nothing will be saved to it."),
        QuestionTitle, platform::Buttons::OKOnly, platform::Icon::Critical);
}

void PlannerWindow::reportSaveFailure(int year)
{
    ask(QStringLiteral("The entries could not be saved to the year file") + data::plannerYearFile(year)
            + QStringLiteral(".\rThe entries are still on the page; nothing was lost."),
        SaveTitle, platform::Buttons::OKOnly, platform::Icon::Critical);
}

bool PlannerWindow::storeShownDay()
{
    if (!dayLoaded_) return false;
    timeSortRows();
    const QDate date = datePicker->value();
    SelYear = qint16(date.year());
    SelRecNo = qint16(data::dayRecordNumber(date));
    if (!data::storeDayRecord(SelYear, SelRecNo, CurDay)) {
        reportSaveFailure(SelYear);
        return false;
    }
    ask(SavedText, SaveTitle, platform::Buttons::OKOnly, platform::Icon::Information);
    entriesChanged_ = 0;
    return true;
}

bool PlannerWindow::storeLoadedDay()
{
    if (!dayLoaded_) return false;
    timeSortRows();
    if (!data::storeDayRecord(LoadedYear, LoadedRecNo, CurDay)) {
        reportSaveFailure(LoadedYear);
        return false;
    }
    if (recurrenceKind_ != RecurrencePending)
        ask(SavedText, SaveTitle, platform::Buttons::OKOnly, platform::Icon::Information);
    entriesChanged_ = 0;
    return true;
}

// ---- The save questions ---------------------------------------------------------------------

int PlannerWindow::askSaveBeforeExit()
{
    const int answer = ask(ExitQuestion, QuestionTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
    // A failed save keeps the unsaved mark, and so the window with the entries on it, as the
    // failure message says. With no day loaded there is nothing the rows could be saved to.
    if (answer == platform::No || (answer == platform::Yes && !storeShownDay() && !dayLoaded_)) entriesChanged_ = 0;
    return answer;
}

int PlannerWindow::askSaveOnUnload()
{
    const int answer = ask(ExitQuestion, QuestionTitle, platform::Buttons::YesNo, platform::Icon::Question);
    // With no day loaded there is nothing the rows could be saved to; the window may go.
    if (answer == platform::Yes && !storeShownDay() && !dayLoaded_) entriesChanged_ = 0;
    return answer;
}

int PlannerWindow::askSaveBeforeNextAction()
{
    const int answer = ask(NextActionQuestion, QuestionTitle, platform::Buttons::YesNo, platform::Icon::Question);
    // With no day loaded there is nothing the rows could be saved to; they go as with No.
    const bool saved = answer != platform::Yes || storeLoadedDay() || !dayLoaded_;
    if (!saved) return answer;  // the failure was told; the rows and the unsaved mark stay
    entriesChanged_ = 0;
    if (recurrenceKind_ != RecurrencePending) clearRows();
    platform::letPendingEventsRun();
    return answer;
}

// ---- The window's day writer ------------------------------------------------------------------

bool PlannerWindow::writeDayRecord() { return writeDayRecord(*this); }

bool PlannerWindow::writeDayRecord(data::PlannerDayState& record)
{
    if (!record.storeSortedDay(dateCursor->value(), sortTimeOption())) return false;
    countDayWritten();
    return true;
}

void PlannerWindow::countDayWritten()
{
    entriesChanged_ = 0;
    addedEntryCount_ = addedEntryCount_ + 1;
}

// ---- Buttons ----------------------------------------------------------------------------------

void PlannerWindow::saveDay()
{
    timeList->hide();
    entriesFound_ = anyRowHoldsText(*this) ? 1 : 0;
    int answer = 0;
    if (entriesFound_ == 0)
        answer = ask(QStringLiteral("There are currently No Entries to Save!\rSave anyway?"), QStringLiteral("Save"),
                     platform::Buttons::YesNo, platform::Icon::Information, 2);
    entriesFound_ = 0;
    if (answer != platform::No && storeShownDay()) entriesChanged_ = 0;
    exitButton->setFocus();
}

void PlannerWindow::exitWindow()
{
    timeList->hide();
    if (entriesChanged_ == 1) {
        const int answer = askSaveBeforeExit();
        // Cancel, or a save the user asked for that failed: the window stays with its entries.
        if (answer == platform::Cancel || entriesChanged_ == 1) return;
    }
    close();
    exitFlag_ = WindowExited;
}

void PlannerWindow::clearEntries()
{
    setStatusText(ClearTitle);
    timeList->hide();
    entriesFound_ = anyRowHoldsText(*this) ? 1 : 0;
    if (entriesFound_ != 0) {
        entriesFound_ = 0;
        const int answer = ask(QStringLiteral("Clear all Entries for ") + dateCaption->text() + QStringLiteral("?"),
                               ClearTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (answer == platform::Yes) {
            clearRows();
            entriesChanged_ = 1;
        }
        exitButton->setFocus();
        setStatusText(windowTitle());
    } else {
        ask(QStringLiteral("There are currently No Entries to Clear!"), ClearTitle, platform::Buttons::OKOnly,
            platform::Icon::Information);
        exitButton->setFocus();
    }
}

void PlannerWindow::onViewMonthClicked()
{
    toggleMonthList();
    exitButton->setFocus();
}

void PlannerWindow::onDateSelected(const QDate& /*first*/, const QDate& last)
{
    if (last == SelDate) return;
    if (entriesChanged_ == 1) {
        if (askSaveBeforeNextAction() == platform::Yes && entriesChanged_ == 1) {
            // The rows could not be saved: they stay, and so does the date they belong to.
            datePicker->setValue(SelDate);
            return;
        }
    }
    loadDay();
    // A day chosen with the mouse sends the keyboard on to View Month; one reached with the arrows
    // keeps it in the calendar, so the next arrow walks on.
    if (viewMonthButton->isEnabled() && !datePicker->changedByKey()) viewMonthButton->setFocus();
}

// ---- Editing ----------------------------------------------------------------------------------

void PlannerWindow::rowEdited()
{
    entriesChanged_ = 1;
    enableEditCommands();
}

void PlannerWindow::onTimeBoxFocused(int i)
{
    setBackground(timeBoxes[i], FocusColor);
    currentRow_ = int(i);
    platform::placeTwips(timeList, TimeLeft + ComboOffset, RowTops[i], ComboWidth, ComboHeight);
    timeList->raise();
    timeList->show();
    timeBoxes[currentRow_]->raise();
}

void PlannerWindow::onEntryBoxFocused(int i)
{
    attachSpeller(i);
    setBackground(entryBoxes[i], FocusColor);
    timeList->hide();
}

void PlannerWindow::onTimeBoxFocusLost(int /*i*/)
{
    const QColor normal =
        boxColorReference ? boxColorReference->palette().color(QPalette::Base) : QPalette().color(QPalette::Base);
    for (QLineEdit* box : timeBoxes) setBackground(box, normal);
}

void PlannerWindow::onEntryBoxFocusLost(int /*i*/)
{
    const QColor normal =
        boxColorReference ? boxColorReference->palette().color(QPalette::Base) : QPalette().color(QPalette::Base);
    for (QLineEdit* box : entryBoxes) setBackground(box, normal);
}

void PlannerWindow::onTimeBoxClicked(int /*i*/)
{
    if (dateCaption->text().isEmpty()) lockRowBoxes();
}

void PlannerWindow::onEntryBoxClicked(int /*i*/)
{
    if (dateCaption->text().isEmpty()) lockRowBoxes();
}

void PlannerWindow::pickTime(int index)
{
    if (index < 0 || index >= timeList->count()) return;
    timeBoxes[currentRow_]->setText(timeList->itemText(index));
    entryBoxes[currentRow_]->setFocus();
    entriesChanged_ = 1;
    enableEditCommands();
}

bool PlannerWindow::handleRowKey(QLineEdit* box, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    for (int i = 0; i < Rows; ++i) {
        if (box == timeBoxes[i]) {
            entryBoxes[i]->setFocus();
            return true;
        }
        if (box == entryBoxes[i]) {
            timeBoxes[(i + 1) % Rows]->setFocus();
            return true;
        }
    }
    return false;
}
