// The recurrence panel: a row's appointment repeated over a range of dates, or removed again. The
// panel prepares the values, the run walks the dates (recurrence_walk.h) and writes each matching
// day through writeDayRecord with its own record variables, and OK reports and shows the day again.

#include "planner/planner_window.h"

#include "common/shared.h"
#include "planner/recurrence_walk.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/window_geometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <chrono>

using namespace shared;

namespace {

// A row's recurrence button: it reports the pointer moving over it, so the pointer can say whether
// the row has an appointment to repeat.
// A row's recurrence button: drawn as a round option button, but a command that opens the panel. It never
// holds a tick, so it works, and a screen reader announces it, as a push button.
class RowRecurrenceButton : public QRadioButton {
public:
    // Builds the recurrence panel, then adds a row's appointment to, or removes it from, each
    // matching date of a range. A row's button calls openRecurrenceForRow, which records the row's
    // time and text and fills the panel's dates. The kind options and number boxes then run
    // chooseRecurrenceKind and the change handlers, which keep count times interval within each
    // kind's cap. OK, or Remove after its confirmation, goes to acceptRecurrence, which locks the
    // window and calls runRecurrence. runRecurrence builds a RecurrencePlan from the boxes and
    // walks the dates, calling applyRecurrenceToDate on each match. recurrenceKind_ stays
    // RecurrencePending until a kind is chosen, and the run's counters and stopRequest_ are reset
    // before each run.
    RowRecurrenceButton(QWidget* parent, std::function<void()> onMove)
        : QRadioButton(parent), onMove_(std::move(onMove))
    {
        // Mouse tracking delivers mouseMoveEvent for plain moves, not only while a button is held,
        // so the cursor follows the row's state as soon as the pointer moves.
        setMouseTracking(true);
        // Auto-exclusivity is off so the row buttons, all children of dayPage, are not treated as
        // one radio set.
        setAutoExclusive(false);
        setCheckable(false);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The callback runs before the base handling, on entering as well as on each move, so the
        // cursor is set before the pointer rests on the button.
        onMove_();
        QRadioButton::mouseMoveEvent(event);
    }
    void enterEvent(QEnterEvent* event) override
    {
        onMove_();
        QRadioButton::enterEvent(event);
    }

private:
    std::function<void()> onMove_;
};

// The month list, which tells the window before it drops down.
class MonthList : public QComboBox {
public:
    MonthList(QWidget* parent, std::function<void()> onDropDown) : QComboBox(parent), onDropDown_(std::move(onDropDown))
    {}
    void showPopup() override
    {
        // The callback runs before the list opens, so opening the list selects the yearly
        // on-this-date kind first.
        onDropDown_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> onDropDown_;
};

// Weekday abbreviations of the panel's and the run's date texts, in English whatever the locale;
// Qt's Monday 1 .. Sunday 7.
const char* const WeekdayAbbreviations[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// dayOfWeek runs from 1 to 7, so Sunday (7) gives index 6, "Sun".
QString weekdayText(const QDate& date) { return QLatin1String(WeekdayAbbreviations[date.dayOfWeek() - 1]); }

// Pads to two digits with zeros: 5 gives "05", and 12 stays "12".
QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// "mm/dd/yyyy - ddd", month first whatever the locale.
QString panelDateText(const QDate& date)
{
    // For March 5 falling on a Tuesday the text is "03/05/", then the four-digit year, then " -
    // Tue". The weekday always sits in the last three characters, which openRecurrenceForRow
    // reads.
    return QString("%1/%2/%3 - %4")
        .arg(twoDigits(date.month()), twoDigits(date.day()))
        .arg(date.year(), 4, 10, QChar('0'))
        .arg(weekdayText(date));
}

// The date in the first ten characters of a panel date text.
QDate panelDate(const QString& text) { return QDate::fromString(text.left(10), QStringLiteral("MM/dd/yyyy")); }

// "ddd - mm/dd/yyyy", as the stop message names the date last examined.
QString stopDateText(const QDate& date)
{
    // Holds the same parts in the other order, weekday first, as in "Tue - 03/05/yyyy".
    return QString("%1 - %2/%3/%4")
        .arg(weekdayText(date), twoDigits(date.month()), twoDigits(date.day()))
        .arg(date.year(), 4, 10, QChar('0'));
}

// Converts twips to pixels with rounding: at 15 twips per pixel, 300 twips give 20 pixels.
int pixelsX(int twips) { return qRound(double(twips) / platform::screen().twipsPerPixelX()); }
int pixelsY(int twips) { return qRound(double(twips) / platform::screen().twipsPerPixelY()); }

// A shown progress bar paints itself at once whenever its value changes. The run's window paints at
// the run's turns and once at its end instead, so the bar takes its value and waits for those.
template <typename Change>
void changeUnpainted(QProgressBar* bar, Change change)
{
    bar->setUpdatesEnabled(false);
    change();
    bar->setUpdatesEnabled(true);  // marks the bar for the next painting
}

qint64 steadyMs()
{
    using namespace std::chrono;
    // The steady clock keeps the turn intervals unaffected by changes to the wall clock.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Values read from the number boxes for the caps and for the plan go through this.
double lead(const QLineEdit* box) { return rt::leadingNumber(box->text()); }

QString wholeText(double n) { return rt::plainNumberText(n); }

void info(const QString& text, const QString& title)
{
    // Shows an OK-only information message, used for the run's reports and for the limit message.
    platform::dialogs().message({text, title, platform::Buttons::OKOnly, platform::Icon::Information, 1});
}

const QString RecurrenceTitle = QStringLiteral("Recurrence Option");
const QString AppointmentNote = QStringLiteral("[Note: If Appointment already exists it was not entered again!]");

// Caps of count x interval, by kind.
constexpr double DaysCap = 3652;
// Each cap bounds interval × count in its kind's unit, about ten years each, as
// showTenYearLimitMessage says. With WeeksCap 520, an interval of 4 weeks allows at most 130
// occurrences.
constexpr double WeeksCap = 520;
constexpr double MonthsCap = 120;
constexpr double YearsCap = 10;

// Panel layout, in twips.
constexpr int PanelLeft = 60;
constexpr int PanelTop = 60;
constexpr int PanelWidth = 9820;
constexpr int PanelHeight = 6780;
constexpr int BoxHeight = 315;
// This is the vertical gap between the stacked begin box, calendar and end row.
constexpr int DateStackGap = 60;

}  // namespace

// Defaulted here, where run_lock.h is included, so recurrenceLock_'s std::unique_ptr is destroyed
// while platform::RunLock is a complete type.
PlannerWindow::~PlannerWindow() = default;

// ---- The panel ----------------------------------------------------------------------------------

void PlannerWindow::buildRecurrencePanel()
{
    // Creates one button per row, square at the row's height and 4 pixels right of its entry box.
    // Each button captures its row index for both the hover and the click.
    for (int i = 0; i < Rows; ++i) {
        auto* button = new RowRecurrenceButton(dayPage, [this, i] { onRowRecurrenceHovered(i); });
        button->setObjectName(QStringLiteral("rowRecurrenceButtons_%1").arg(i));
        button->setToolTip(QStringLiteral(" Recurrence Option "));
        button->setAccessibleName(QStringLiteral("Recurrence for row %1").arg(i + 1));
        // Reached by Tab after the last row (Space opens the row's panel); a click leaves the focus
        // where it was.
        button->setFocusPolicy(Qt::TabFocus);
        const QRect row = entryBoxes[i]->geometry();
        button->setGeometry(row.right() + 4, row.top(), row.height(), row.height());
        // A click, Space or a screen reader's press opens the row's panel.
        connect(button, &QAbstractButton::clicked, this, [this, i] { openRecurrenceForRow(i); });
        rowRecurrenceButtons[i] = button;
    }
    // The rows keep their own order; the buttons follow entry box 13.
    QWidget* previous = entryBoxes[Rows - 1];
    for (QRadioButton* button : rowRecurrenceButtons) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }

    platform::placeTwips(recurrencePanel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    recurrencePanel->setAccessibleName(RecurrenceTitle);
    appointmentLabel = new QLabel(recurrencePanel);
    QFont bold = appointmentLabel->font();
    bold.setBold(true);
    appointmentLabel->setFont(bold);
    platform::placeTwips(appointmentLabel, 120, 120, 4000, 300);

    // A caption sits 30 twips below the given top with a height of 285, so it ends at top + 315,
    // level with the bottom of a BoxHeight box beside it.
    auto label = [](const QString& caption, QWidget* parent, int left, int top, int width) {
        auto* l = new QLabel(caption, parent);
        platform::placeTwips(l, left, top + 30, width, 285);
        return l;
    };
    // Number boxes start at "1", so each interval and count reads 1 until it is changed.
    auto numberBox = [](QWidget* parent, int left, int top, const char* name) {
        auto* box = new QLineEdit(QStringLiteral("1"), parent);
        box->setObjectName(name);
        platform::placeTwips(box, left, top, 500, BoxHeight);
        return box;
    };
    auto option = [](const QString& caption, QWidget* parent, int left, int top, int width) {
        auto* o = new QRadioButton(caption, parent);
        o->setCursor(Qt::PointingHandCursor);
        platform::placeTwips(o, left, top, width, BoxHeight);
        return o;
    };

    // The range.
    recurrenceFrames[4] = new QGroupBox(QStringLiteral("Beginning and End Date For Recurrence"), recurrencePanel);
    platform::placeTwips(recurrenceFrames[4], 120, 500, 4380, 5400);
    beginDateLabel = label(QStringLiteral("  Beginning Date:"), recurrenceFrames[4], 120, 300, 1700);
    beginDateBox = new QLineEdit(recurrenceFrames[4]);
    beginDateBox->setReadOnly(true);
    platform::placeTwips(beginDateBox, 1850, 300, 2300, BoxHeight);
    rangePicker = new platform::MonthView(recurrenceFrames[4]);
    rangePicker->setObjectName(QStringLiteral("rangePicker"));
    rangePicker->resize(rangePicker->sizeHint());
    rangePicker->move(pixelsX(120), pixelsY(300 + BoxHeight + DateStackGap));
    connect(rangePicker, &platform::MonthView::dateClicked, this,
            [this](const QDate& date) { setRangeDateFromPicker(date); });
    // The end date row and the rows under it are placed at top 0 here;
    // fillRecurrenceMonthsAndStackDates moves them under the calendar.
    rangeEndOptions[1] = option(QStringLiteral("End Date:"), recurrenceFrames[4], 120, 0, 1700);
    endDateBox = new QLineEdit(recurrenceFrames[4]);
    endDateBox->setReadOnly(true);
    platform::placeTwips(endDateBox, 1850, 0, 2300, BoxHeight);
    rangeEndOptions[0] = option(QStringLiteral("End Date after:"), recurrenceFrames[4], 120, 0, 1850);
    occurrencesBox = numberBox(recurrenceFrames[4], 2000, 0, "occurrencesBox");
    unitLabels[5] = label(QStringLiteral("occurance(s)"), recurrenceFrames[4], 2580, 0, 1500);
    dateTargetFrame = new QGroupBox(recurrenceFrames[4]);
    dateTargetLabel = label(QStringLiteral("Use Calendar to change either date:"), dateTargetFrame, 120, 60, 3900);
    dateTargetOptions[0] = option(QStringLiteral("Beginning Date"), dateTargetFrame, 120, 400, 1900);
    dateTargetOptions[1] = option(QStringLiteral("End Date"), dateTargetFrame, 2100, 400, 1700);
    // This hidden box is the working copy of the count used by lowerCountThroughScratch.
    countScratchBox = new QLineEdit(recurrencePanel);
    countScratchBox->hide();
    rangeNoteLabel = new QLabel(
        QStringLiteral(
            "[Note: Recommend - To Keep Files Manageable -    Ending Dates should be between 5 to 10 years.]"),
        recurrencePanel);
    rangeNoteLabel->setWordWrap(true);
    platform::placeTwips(rangeNoteLabel, 120, 6000, 9500, 600);

    // The kinds.
    recurrenceFrames[0] = new QGroupBox(QStringLiteral("Daily Recurrence"), recurrencePanel);
    platform::placeTwips(recurrenceFrames[0], 4600, 500, 5100, 4560);
    // The kind indices used across the file are 0 every n days, 1 weekdays only, 2 weekly, 3
    // monthly, 4 hidden and 5 yearly on a date. The caps cover kinds 0, 2, 3 and 5.
    QWidget* kinds = recurrenceFrames[0];
    kindOptions[0] = option(QStringLiteral("Show every:"), kinds, 120, 300, 1650);
    dailyIntervalBox = numberBox(kinds, 1780, 300, "dailyIntervalBox");
    unitLabels[0] = label(QStringLiteral("day(s)"), kinds, 2340, 300, 1200);
    kindOptions[1] = option(QStringLiteral("Weekdays Only (Monday - Friday)"), kinds, 120, 650, 4200);
    auto line = [kinds](int top) {
        auto* l = new QFrame(kinds);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        platform::placeTwips(l, 60, top, 4980, 30);
        return l;
    };
    kindSeparators[0] = line(1010);
    kindHeadings[0] = label(QStringLiteral("Weekly Recurrence"), kinds, 120, 1030, 3000);
    kindOptions[2] = option(QStringLiteral("Show every: "), kinds, 120, 1360, 1650);
    weeklyIntervalBox = numberBox(kinds, 1780, 1360, "weeklyIntervalBox");
    unitLabels[1] = label(QStringLiteral("week(s) on the following day:"), kinds, 2340, 1360, 2700);
    weekdayFrame = new QGroupBox(kinds);
    platform::placeTwips(weekdayFrame, 120, 1700, 4880, 700);
    const char* weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const int columnLefts[] = {60, 1240, 2380, 3520};
    const int columnWidths[] = {1170, 1130, 1130, 1350};
    // The weekdays fill four columns and two rows, Sunday first. i % 4 picks the column and i / 4
    // the row, so Friday (5) lands in column 1 at top 350.
    for (int i = 0; i < 7; ++i)
        weekdayOptions[i] = option(QLatin1String(weekdays[i]), weekdayFrame, columnLefts[i % 4], 30 + 320 * (i / 4),
                                   columnWidths[i % 4]);
    kindSeparators[1] = line(2450);
    kindHeadings[1] = label(QStringLiteral("Monthly Recurrence"), kinds, 120, 2470, 3000);
    kindOptions[3] = option(QStringLiteral("Show on day:"), kinds, 120, 2800, 1650);
    monthlyBoxes[0] = numberBox(kinds, 1780, 2800, "monthlyBoxes_0");
    unitLabels[2] = label(QStringLiteral("of every:"), kinds, 2340, 2800, 900);
    monthlyBoxes[1] = numberBox(kinds, 3260, 2800, "monthlyBoxes_1");
    unitLabels[3] = label(QStringLiteral("month(s)"), kinds, 3820, 2800, 1100);
    kindSeparators[2] = line(3180);
    kindHeadings[2] = label(QStringLiteral("Yearly Recurrence"), kinds, 120, 3200, 3000);
    unitLabels[6] = label(QStringLiteral(" Show every:"), kinds, 360, 3530, 1400);
    yearlyIntervalBox = numberBox(kinds, 1780, 3530, "yearlyIntervalBox");
    unitLabels[4] = label(QStringLiteral("year(s)"), kinds, 2340, 3530, 1200);
    // A hidden option with no caption in the kinds group, so a click cannot select it.
    kindOptions[4] = option(QString(), kinds, 0, 0, 10);
    kindOptions[4]->hide();
    kindOptions[5] = option(QStringLiteral("On this date:"), kinds, 120, 3920, 1650);
    yearlyMonthList = new MonthList(kinds, [this] { onYearlyMonthListDropDown(); });
    yearlyMonthList->setObjectName(QStringLiteral("yearlyMonthList"));
    platform::placeTwips(yearlyMonthList, 1780, 3900, 1700, BoxHeight + 30);
    yearlyDayBox = numberBox(kinds, 3560, 3920, "yearlyDayBox");
    for (QLabel* heading : kindHeadings) heading->setFont(bold);
    // What a screen reader says for each box: the captions round it.
    const std::pair<QWidget*, const char*> boxNames[] = {{beginDateBox, "Beginning Date"},
                                                         {endDateBox, "End Date"},
                                                         {occurrencesBox, "End Date after occurance(s)"},
                                                         {dailyIntervalBox, "Show every day(s)"},
                                                         {weeklyIntervalBox, "Show every week(s)"},
                                                         {monthlyBoxes[0], "Monthly, show on day"},
                                                         {monthlyBoxes[1], "Of every month(s)"},
                                                         {yearlyIntervalBox, "Show every year(s)"},
                                                         {yearlyMonthList, "Yearly, on this date: month"},
                                                         {yearlyDayBox, "Yearly, on this date: day"}};
    for (const auto& [box, name] : boxNames) box->setAccessibleName(QLatin1String(name));

    recurrenceOkButton = new QPushButton(QStringLiteral("OK"), recurrencePanel);
    removeRecurrenceButton = new QPushButton(QStringLiteral("Remove This Recurrence"), recurrencePanel);
    recurrenceCancelButton = new QPushButton(QStringLiteral("Cancel"), recurrencePanel);
    platform::placeTwips(recurrenceOkButton, 4740, 5200, 1000, 420);
    platform::placeTwips(removeRecurrenceButton, 5860, 5200, 2560, 420);
    platform::placeTwips(recurrenceCancelButton, 8540, 5200, 1160, 420);
    connect(recurrenceOkButton, &QPushButton::clicked, this, [this] { acceptRecurrence(); });
    connect(removeRecurrenceButton, &QPushButton::clicked, this, [this] { removeRecurrence(); });
    connect(recurrenceCancelButton, &QPushButton::clicked, this, [this] { cancelRecurrence(); });

    // The option groups: the kinds (which may show no choice), the weekdays, the ends, the dates.
    auto group = [this](auto& options) {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* o : options) g->addButton(o);
        return g;
    };
    group(kindOptions);
    group(weekdayOptions);
    group(rangeEndOptions);
    group(dateTargetOptions);
    // By default the range ends at a date and the calendar edits the beginning date.
    rangeEndOptions[1]->setChecked(true);
    dateTargetOptions[0]->setChecked(true);
    // An option set by the program runs its handling only when it becomes selected.
    for (int i = 0; i < 6; ++i)
        connect(kindOptions[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseRecurrenceKind(i);
        });
    for (int i = 0; i < 7; ++i)
        connect(weekdayOptions[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseWeekday(i);
        });
    for (int i = 0; i < 2; ++i)
        connect(dateTargetOptions[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseDateTarget(i);
        });

    // Every change of a number box's text runs its handling, the program's own changes too.
    connect(dailyIntervalBox, &QLineEdit::textChanged, this, [this] { onDailyIntervalChanged(); });
    connect(weeklyIntervalBox, &QLineEdit::textChanged, this, [this] { onWeeklyIntervalChanged(); });
    connect(monthlyBoxes[0], &QLineEdit::textChanged, this, [this] { onMonthlyBoxChanged(0); });
    connect(monthlyBoxes[1], &QLineEdit::textChanged, this, [this] { onMonthlyBoxChanged(1); });
    connect(yearlyIntervalBox, &QLineEdit::textChanged, this, [this] { onYearlyIntervalChanged(); });
    connect(yearlyDayBox, &QLineEdit::textChanged, this, [this] { onYearlyDayChanged(); });
    connect(occurrencesBox, &QLineEdit::textChanged, this, [this] { onOccurrencesChanged(); });

    // The progress panel of a run, over the recurrence panel.
    runProgressPanel = new QFrame(mainPanel);
    runProgressPanel->setObjectName(QStringLiteral("runProgressPanel"));
    runProgressPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    runProgressPanel->setLineWidth(2);
    runProgressPanel->setAutoFillBackground(true);
    platform::placeTwips(runProgressPanel, 1470, 2100, 7000, 2700);
    auto* caption =
        new QLabel(QStringLiteral("Program is Updating Files:(This may take a minute of two)"), runProgressPanel);
    caption->setFont(bold);
    caption->setAlignment(Qt::AlignCenter);
    platform::placeTwips(caption, 120, 120, 6760, 300);
    runProgressBar = new QProgressBar(runProgressPanel);
    runProgressBar->setTextVisible(false);
    platform::placeTwips(runProgressBar, 240, 540, 6520, 360);
    stopRunBox = new QCheckBox(QStringLiteral("If Needed - Click ONCE to Stop Updating!"), runProgressPanel);
    platform::placeTwips(stopRunBox, 240, 1020, 6520, 330);
    // Any toggle sets stopRequest_, including an unticking by the program. For that reason
    // endRecurrenceRun and acceptRecurrence reset stopRequest_ after they untick the box.
    connect(stopRunBox, &QCheckBox::toggled, this, [this] { onStopRunToggled(); });
    stopWarningLabel =
        new QLabel(QStringLiteral(" Please Do Not Try to Cancel Program Operation during this action or Program may "
                                  "Stop Functioning or Files may be corrupted!  Click below to safely Stop "
                                  "Updating!"),
                   runProgressPanel);
    stopWarningLabel->setWordWrap(true);
    platform::placeTwips(stopWarningLabel, 240, 1440, 6520, 1100);
    runProgressPanel->hide();
}

// Load: the month list and the stacking of the range's date boxes under the calendar.
void PlannerWindow::fillRecurrenceMonthsAndStackDates()
{
    // Cleared first so a second call does not add the months twice.
    yearlyMonthList->clear();
    yearlyMonthList->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                               "October", "November", "December"});
    // Stacked in pixels from the live geometry: the calendar goes under the begin box and the end
    // row under the calendar, each a DateStackGap apart.
    rangePicker->move(rangePicker->x(), beginDateBox->y() + beginDateBox->height() + pixelsY(DateStackGap));
    const int endTop = rangePicker->y() + rangePicker->height() + pixelsY(DateStackGap);
    endDateBox->move(endDateBox->x(), endTop);
    rangeEndOptions[1]->move(rangeEndOptions[1]->x(), endTop);
    // The rows below follow the end date.
    const int row = pixelsY(BoxHeight + 90);
    rangeEndOptions[0]->move(rangeEndOptions[0]->x(), endTop + row);
    occurrencesBox->move(occurrencesBox->x(), endTop + row);
    // Offset by 30 twips, as in the label helper, to line up with the box beside it.
    unitLabels[5]->move(unitLabels[5]->x(), endTop + row + pixelsY(30));
    // The date target frame takes the third row below the end date.
    dateTargetFrame->setGeometry(pixelsX(120), endTop + 2 * row, pixelsX(4200), pixelsY(800));
}

void PlannerWindow::clearKindOptions()
{
    // The kinds are one group that can show no choice at all.
    QButtonGroup* kinds = kindOptions[0]->group();
    // An exclusive group will not untick its checked button, so exclusivity is off while all are
    // cleared. The resulting toggled(false) signals are ignored by the kind handlers.
    kinds->setExclusive(false);
    for (QRadioButton* o : kindOptions) o->setChecked(false);
    kinds->setExclusive(true);
}

// ---- Opening and the panel's choices --------------------------------------------------------------

void PlannerWindow::openRecurrenceForRow(int index)
{
    // Cleared even when the row is empty or unsaved changes stop the opening.
    clearKindOptions();
    if (rt::trim(entryBoxes[index]->text()).isEmpty()) return;
    // With unsaved rows the user is asked to save, and this call does not open the panel.
    if (entriesChanged_ == 1) {
        recurrenceKind_ = RecurrencePending;
        askSaveBeforeNextAction();
        return;
    }

    const QString time = rt::trim(timeBoxes[index]->text());
    const QString text = rt::trim(entryBoxes[index]->text());
    sourceTime_ = time;
    sourceText_ = text;
    appointmentLabel->setText(time.isEmpty() ? " Appointment: " + text + " "
                                             : " Appointment: " + time + " " + text + " ");

    const QDate shown = datePicker->value();
    rangePicker->setValue(shown);
    platform::setBoxText(*beginDateBox, panelDateText(shown));
    // The end date defaults to 1826 days after the shown date, five 365-day years plus one.
    platform::setBoxText(*endDateBox, panelDateText(shown.addDays(1826)));

    platform::letPendingEventsRun();
    appointmentLabel->adjustSize();
    // Centres the label: a 600-pixel panel and a 200-pixel label give x = 300 − 100 = 200.
    appointmentLabel->move(recurrencePanel->width() / 2 - appointmentLabel->width() / 2, appointmentLabel->y());

    scratchText_ = panelDateText(shown);
    // weekdayOptions start at Sunday and the abbreviations at Monday, so (i + 6) % 7 maps one to
    // the other. i = 0 gives 6, "Sun", and i = 1 gives 0, "Mon".
    const QString weekday = scratchText_.right(3);
    for (int i = 0; i < 7; ++i) {
        if (weekday == QLatin1String(WeekdayAbbreviations[(i + 6) % 7])) {
            // Checking a weekday runs chooseWeekday, which ticks the weekly kind; the kinds are
            // cleared again below.
            weekdayOptions[i]->setChecked(true);
            recurWeekday_ = weekday;
        }
    }
    // Unticking runs onStopRunToggled and sets stopRequest_; acceptRecurrence resets it before a
    // run.
    if (stopRunBox->isChecked()) stopRunBox->setChecked(false);
    // The month index comes from the text's first two characters, so "03" gives index 2, March.
    // Setting the day box next runs onYearlyDayChanged, which ticks the yearly kind.
    yearlyMonthList->setCurrentIndex(int(rt::leadingNumber(scratchText_.mid(0, 2))) - 1);
    yearlyDayBox->setText(QString::number(int(rt::leadingNumber(scratchText_.mid(3, 2)))));

    // Undoes the kind ticks made by the handlers above, so the panel opens with no kind chosen.
    clearKindOptions();
    platform::letPendingEventsRun();
    // Set after the handlers, whose kind choices would otherwise leave a kind in place.
    recurrenceKind_ = RecurrencePending;
    recurrencePanel->show();
    recurrencePanel->raise();
}

void PlannerWindow::onRowRecurrenceHovered(int index)
{
    // Shows the forbidden cursor on an empty row, by the same test that makes openRecurrenceForRow
    // return.
    rowRecurrenceButtons[index]->setCursor(rt::trim(entryBoxes[index]->text()).isEmpty() ? Qt::ForbiddenCursor
                                                                                         : Qt::PointingHandCursor);
}

// Lowers the count on a hidden copy, so occurrencesBox, and with it onOccurrencesChanged, changes
// at most once, with the final value. With a weekly interval of 4 and a count of 200, the copy
// steps down to 130, where 4 × 130 = 520 is no longer above the cap.
void PlannerWindow::lowerCountThroughScratch(QLineEdit* interval, double limit)
{
    showTenYearLimitMessage();
    countScratchBox->setText(occurrencesBox->text());
    // A count that is not positive cannot bring the product down: the lowering stops there.
    while (lead(interval) * lead(countScratchBox) > limit && lead(countScratchBox) > 0)
        countScratchBox->setText(wholeText(lead(countScratchBox) - 1));
    occurrencesBox->setText(countScratchBox->text());
}

void PlannerWindow::chooseRecurrenceKind(int index)
{
    recurrenceKind_ = int(index);
    platform::letPendingEventsRun();
    struct Cap {
        int kind;
        QLineEdit* interval;
        double limit;
    };
    // Only kinds 0, 2, 3 and 5 have a capped interval box, so choosing weekdays only or the hidden
    // kind checks nothing. With every 10 days and 400 occurrences, 4000 exceeds 3652 and the count
    // drops to 365.
    const Cap caps[] = {{0, dailyIntervalBox, DaysCap},
                        {2, weeklyIntervalBox, WeeksCap},
                        {3, monthlyBoxes[1], MonthsCap},
                        {5, yearlyIntervalBox, YearsCap}};
    for (const Cap& cap : caps) {
        if (cap.kind == index && lead(cap.interval) * lead(occurrencesBox) > cap.limit)
            lowerCountThroughScratch(cap.interval, cap.limit);
    }
    // The scratch copy is emptied after each choice.
    countScratchBox->setText(QString());
}

void PlannerWindow::chooseWeekday(int index)
{
    // Takes the first three letters of the caption, so "Wednesday" gives "Wed", the same form the
    // panel date text ends with.
    recurWeekday_ = rt::trim(weekdayOptions[index]->text()).left(3);
    if (!kindOptions[2]->isChecked()) kindOptions[2]->setChecked(true);
}

void PlannerWindow::chooseDateTarget(int index)
{
    // A date text that does not parse leaves the calendar where it is.
    const QDate date = panelDate(index == 0 ? beginDateBox->text() : endDateBox->text());
    if (date.isValid()) rangePicker->setValue(date);
    // Targeting the end date also makes the range end at a date.
    if (index == 1 && !rangeEndOptions[1]->isChecked()) rangeEndOptions[1]->setChecked(true);
}

void PlannerWindow::setRangeDateFromPicker(const QDate&)
{
    // The clicked date is read back from rangePicker rather than from the argument.
    const QDate today = platform::clock().today();
    if (dateTargetOptions[0]->isChecked()) {
        // A beginning 31 or more days before today is ignored, and the box keeps its date.
        if (rangePicker->value() <= today.addDays(-31)) return;
        platform::setBoxText(*beginDateBox, panelDateText(rangePicker->value()));
    } else if (dateTargetOptions[1]->isChecked()) {
        // An end at or past today + TenYearLimitDays is pulled back to that day, on the calendar
        // too, and the limit message is shown.
        if (rangePicker->value() >= today.addDays(planner::TenYearLimitDays)) {
            rangePicker->setValue(today.addDays(planner::TenYearLimitDays));
            showTenYearLimitMessage();
        }
        platform::setBoxText(*endDateBox, panelDateText(rangePicker->value()));
    }
}

void PlannerWindow::onYearlyMonthListDropDown()
{
    if (!kindOptions[5]->isChecked()) kindOptions[5]->setChecked(true);
}

// ---- The number boxes -----------------------------------------------------------------------------

bool PlannerWindow::numberBoxRules(QLineEdit* box, int largest)
{
    const QString text = box->text();
    // Each setText here fires textChanged again and so re-enters the box's handler with the new
    // text. Returning false after writing "1" leaves the rest to that inner call.
    if (text.isEmpty()) {
        box->setText(QStringLiteral("1"));
        return false;
    }
    if (text.size() == 1) {
        // A sole character may be a plus sign, a comma, a slash or a digit.
        const char16_t c = text.front().unicode();
        // The allowed codes run from 43 to 57, without 45 and 46. Anything else empties the box,
        // and the re-entered call then writes "1", so a lone letter becomes "1".
        if (c < 43 || c > 57 || c == 45 || c == 46) box->setText(QString());
    } else {
        // Only the last character is tested: a comma, a slash or a digit.
        const char16_t c = text.back().unicode();
        // Here the allowed codes are 44 to 57, without 45 and 46: "12a" loses its last character
        // and becomes "12".
        if (c < 44 || c > 57 || c == 45 || c == 46) {
            box->setText(text.left(text.size() - 1));
            box->setCursorPosition(qMin(int(text.size()), int(box->text().size())));
        }
    }
    // Values of largest + 1 or more are clamped: with a largest of 90, "120" becomes "90".
    if (lead(box) >= largest + 1) box->setText(QString::number(largest));
    return true;
}

void PlannerWindow::intervalBoxChange(QLineEdit* box, int largest, int kind, double limit)
{
    // An emptied box was reset to "1" and already handled by the inner call.
    if (!numberBoxRules(box, largest)) return;
    if (!kindOptions[kind]->isChecked()) kindOptions[kind]->setChecked(true);
    // A limit of zero means the box has no cap, as for the two day-of-month boxes.
    if (limit <= 0) return;
    // Only an end by count is capped here. Each step writes occurrencesBox and so runs
    // onOccurrencesChanged for that value.
    if (rangeEndOptions[0]->isChecked() && lead(occurrencesBox) * lead(box) > limit) {
        showTenYearLimitMessage();
        while (lead(box) * lead(occurrencesBox) > limit && lead(occurrencesBox) > 0)
            occurrencesBox->setText(wholeText(lead(occurrencesBox) - 1));
    }
}

// The largest values per box are 90 days, 52 weeks, 31 for a day of the month, 12 months, 10
// years, and 90 occurrences.
void PlannerWindow::onDailyIntervalChanged() { intervalBoxChange(dailyIntervalBox, 90, 0, DaysCap); }
void PlannerWindow::onWeeklyIntervalChanged() { intervalBoxChange(weeklyIntervalBox, 52, 2, WeeksCap); }
void PlannerWindow::onMonthlyBoxChanged(int index)
{
    if (index == 0)
        intervalBoxChange(monthlyBoxes[0], 31, 3, 0);
    else
        intervalBoxChange(monthlyBoxes[1], 12, 3, MonthsCap);
}
void PlannerWindow::onYearlyIntervalChanged() { intervalBoxChange(yearlyIntervalBox, 10, 5, YearsCap); }
void PlannerWindow::onYearlyDayChanged() { intervalBoxChange(yearlyDayBox, 31, 5, 0); }

void PlannerWindow::onOccurrencesChanged()
{
    // Typing a count switches the range to end by count, and then the checked kind's cap applies.
    if (!numberBoxRules(occurrencesBox, 90)) return;
    if (!rangeEndOptions[0]->isChecked()) rangeEndOptions[0]->setChecked(true);
    struct Cap {
        int kind;
        QLineEdit* interval;
        double limit;
    };
    const Cap caps[] = {{0, dailyIntervalBox, DaysCap},
                        {2, weeklyIntervalBox, WeeksCap},
                        {3, monthlyBoxes[1], MonthsCap},
                        {5, yearlyIntervalBox, YearsCap}};
    for (const Cap& cap : caps) {
        if (kindOptions[cap.kind]->isChecked() && lead(occurrencesBox) * lead(cap.interval) > cap.limit)
            lowerCountThroughScratch(cap.interval, cap.limit);
    }
    countScratchBox->setText(QString());
}

// ---- The run ------------------------------------------------------------------------------------

void PlannerWindow::recurrenceTurn(const QDate& examined, qint32 progress)
{
    // A turn is due when the recurrenceTurnDue hook, if set, says so for the examined date.
    // Without the hook, a turn is due once EventIntervalMs have passed since the last turn.
    const bool due = recurrenceTurnDue ? recurrenceTurnDue(examined)
                                       : steadyMs() - recurrenceTurnStartMs_ >= platform::RunLock::EventIntervalMs;
    if (!due) return;
    changeUnpainted(runProgressBar, [&] { runProgressBar->setValue(progress); });
    // Running events at each turn is how a click on the stop box reaches onStopRunToggled while
    // the walk is going.
    if (recurrenceLock_)
        recurrenceLock_->letEventsRunNow();
    else
        platform::letPendingEventsRun();
    // The next interval is measured from the end of this turn.
    recurrenceTurnStartMs_ = steadyMs();
}

void PlannerWindow::runRecurrence()
{
    planner::RecurrencePlan plan;
    plan.kind = recurrenceKind_;
    plan.byCount = rangeEndOptions[0]->isChecked();
    plan.begin = panelDate(beginDateBox->text());
    plan.end = panelDate(endDateBox->text());
    plan.occurrences = lead(occurrencesBox);
    plan.everyDays = lead(dailyIntervalBox);
    plan.everyWeeks = lead(weeklyIntervalBox);
    plan.monthDay = lead(monthlyBoxes[0]);
    plan.everyMonths = lead(monthlyBoxes[1]);
    plan.everyYears = lead(yearlyIntervalBox);
    plan.yearDay = lead(yearlyDayBox);
    plan.weekday = recurWeekday_;
    plan.month = recurMonth_;
    plan.year = recurYear_;
    // These are panel-format texts. If the run returns at the check below, they are kept.
    scanDateText_ = beginDateBox->text().left(10);
    endDateText_ = endDateBox->text().left(10);

    progressMax_ = planner::progressMax(plan);
    // With nothing to walk or no valid beginning date, no panel is shown and no date is touched.
    if (progressMax_ <= 0 || !plan.begin.isValid()) return;
    runProgressPanel->show();
    runProgressPanel->raise();
    // Painted at the first turn: a run shorter than a turn's interval paints only at its end.
    changeUnpainted(runProgressBar, [&] {
        runProgressBar->setMaximum(progressMax_);
        runProgressBar->setValue(0);
    });
    workDate_ = plan.begin;
    // Replaced with yyyy/MM/dd texts once the run goes ahead.
    scanDateText_ = plan.begin.toString(QStringLiteral("yyyy/MM/dd"));
    endDateText_ = plan.end.isValid() ? plan.end.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    unwrittenDateCount_ = 0;
    recurrenceTurnStartMs_ = steadyMs();
    {
        // A date without stored entries reads as empty work arrays: what the appointment does to
        // them, and the record they then make, is the same on every such date.
        data::DayWorkArray times;
        data::DayWorkArray texts;
        emptyDayChanges_ =
            planner::applyAppointment(times, texts, recurrenceAppointmentAction(), sourceTime_, sourceText_)
            == planner::DayChange::Changed;
        // If the appointment does not change the empty arrays, emptyDayChanges_ is false and empty
        // dates are left unwritten.
        emptyDayBytes_ =
            emptyDayChanges_ ? data::sortDayEntriesByTime(times, texts, sortTimeOption()).toBytes() : QByteArray();
    }

    QDate lastExamined = plan.begin;
    {
        // The walk goes forward in date order: one opening of each year's file serves all its dates,
        // and the last is closed before anything is told.
        data::YearFileHold yearFile(recurrenceDay_);
        planner::walkRecurrence(plan, [&](const QDate& date, bool matches, qint32 progress) {
            lastExamined = date;
            if (matches) {
                // applyRecurrenceToDate reads its date from dateCursor, so the cursor is set
                // first.
                dateCursor->setValue(date);
                yearFile.moveTo(date);
                applyRecurrenceToDate();
            }
            recurrenceTurn(date, progress);
            // Returning false ends the walk once a stop is asked through stopRequest_ or the stop
            // box.
            return !(stopRequest_ > 0 || stopRunBox->isChecked());
        });
    }
    // Nothing reads the date being examined while the walk runs, so its text is made once, for the last date.
    scanDateText_ = lastExamined.toString(QStringLiteral("yyyy/MM/dd"));
    // Read after the walk, using the same test the callback used.
    const bool stopped = stopRequest_ > 0 || stopRunBox->isChecked();
    changeUnpainted(runProgressBar, [&] { runProgressBar->setValue(progressMax_); });
    if (stopped) {
        endRecurrenceRun();
        const QString lastText =
            plan.byCount ? QStringLiteral("Last entry date was: ") : QStringLiteral("Last entry date was:");
        platform::dialogs().message(
            {"Recurrence File Update has been Stopped Prior to Completion!\r"
             "Not all updates have been accomplished!\r"
                 + lastText + stopDateText(lastExamined),
             QStringLiteral("Recurrence Interruption!"), platform::Buttons::OKOnly, platform::Icon::Critical, 1});
    }
    // Told whether or not the run was stopped.
    if (unwrittenDateCount_ > 0) {
        platform::dialogs().message(
            {QString("%1 date(s) of this recurrence could not be read or written and were left as they were.\r"
                     "The other dates were updated. Check that the planner's year files can be written, then "
                     "run the recurrence again.")
                 .arg(unwrittenDateCount_),
             RecurrenceTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation, 1});
    }
    changeUnpainted(runProgressBar, [&] { runProgressBar->setValue(progressMax_); });
}

void PlannerWindow::applyRecurrenceToDate()
{
    timeList->hide();
    const QDate date = dateCursor->value();
    // An invalid cursor date changes nothing.
    if (!date.isValid()) return;
    data::PlannerDayState& day = recurrenceDay_;
    // The date's read and its write share one opening of its year file.
    const data::DayUpdateScope update(day, date);
    QByteArray bytes;
    const data::DayReadStatus status = day.readDayBytesForUpdate(date, bytes);
    // The date is counted as unwritten and the day's arrays are cleared.
    if (status == data::DayReadStatus::Error) {
        // Never written over: a record that could not be read may hold entries.
        day.clearDayEntryArrays();
        ++unwrittenDateCount_;
        return;
    }
    if (!data::DayRecord::isFull(bytes)) {
        // No stored entries: the run's work on such a day was settled when it began.
        day.LoadedRecNo = day.SelRecNo;
        day.LoadedYear = day.SelYear;
        if (!emptyDayChanges_) return;
        // Stores the bytes made at the run's start; countDayWritten runs only when the store
        // succeeds.
        if (day.storeDayBytes(date, emptyDayBytes_))
            countDayWritten();
        else
            ++unwrittenDateCount_;
        return;
    }
    day.decodeDayForUpdate(status, bytes);
    const planner::DayChange change =
        planner::applyAppointment(day.DayTimes, day.DayTexts, recurrenceAppointmentAction(), sourceTime_, sourceText_);
    // A full day takes no entry: the date is counted in fullDateCount_ and nothing is written.
    if (change == planner::DayChange::Full) {
        ++fullDateCount_;
        day.clearDayEntryArrays();
        return;
    }
    day.LoadedRecNo = day.SelRecNo;
    day.LoadedYear = day.SelYear;
    // Only a Changed day is written, and a failed write counts the date as unwritten.
    if (change == planner::DayChange::Changed && !writeDayRecord(day)) ++unwrittenDateCount_;
}

planner::RecurrenceAction PlannerWindow::recurrenceAppointmentAction() const
{
    // RecurrenceRemove maps to Remove; any other value, 0 included, maps to Add.
    return recurrenceAction_ == RecurrenceRemove ? planner::RecurrenceAction::Remove : planner::RecurrenceAction::Add;
}

void PlannerWindow::endRecurrenceRun()
{
    runProgressPanel->hide();
    // Unticking runs onStopRunToggled, which sets stopRequest_; it is reset to 0 at the end of
    // this method.
    if (stopRunBox->isChecked()) stopRunBox->setChecked(false);
    recurrenceCancelButton->show();
    recurrenceOkButton->setEnabled(true);
    removeRecurrenceButton->show();
    launcher_.Enabled = true;
    leftToolbar->setEnabled(true);
    rightToolbarEnabled_ = true;
    stopRequest_ = 0;
}

void PlannerWindow::onStopRunToggled()
{
    // Set on either direction of the toggle, after which pending events are let run.
    stopRequest_ = StopAsked;
    platform::letPendingEventsRun();
}

// ---- The commands -------------------------------------------------------------------------------

void PlannerWindow::acceptRecurrence()
{
    // A call made while a run's panel is shown returns at once.
    if (runProgressPanel->isVisible()) return;
    // Unticking sets stopRequest_, which is reset before the run below.
    if (stopRunBox->isChecked()) stopRunBox->setChecked(false);
    platform::letPendingEventsRun();
    // Rows changed while the panel was open are saved or dropped now, as the user says, not lost
    // silently to the reload after the run.
    if (recurrenceKind_ != RecurrencePending && entriesChanged_ == 1) askSaveBeforeNextAction();

    runProgressPanel->show();
    runProgressPanel->raise();
    recurrenceCancelButton->hide();
    recurrenceOkButton->setEnabled(false);
    removeRecurrenceButton->hide();
    launcher_.Enabled = false;
    leftToolbar->setEnabled(false);
    rightToolbarEnabled_ = false;
    // From here on only the stop box and the boxes this command opens take input.
    recurrenceLock_ = std::make_unique<platform::RunLock>(stopRunBox);

    recurSavedDate_ = datePicker->value();
    // Remove stays as removeRecurrence set it; any other value becomes Add.
    if (recurrenceAction_ != RecurrenceRemove) recurrenceAction_ = RecurrenceAdd;
    // With no kind chosen the user is told and the panel stays open; the window is still unlocked
    // below.
    if (recurrenceKind_ == RecurrencePending) {
        platform::sound().beep();
        info(QStringLiteral("No Recurrence Option was selected!\rPlease Select Option Desired before clicking the OK "
                            "Button."),
             QStringLiteral("OK Button Selection"));
    } else {
        recurMonth_ = int(yearlyMonthList->currentIndex() + 1);
        // Characters 6 to 9 of "MM/dd/yyyy" are the year, saturated to 16 bits.
        recurYear_ = rt::saturate16(rt::leadingNumber(beginDateBox->text().mid(6, 4)));
        fullDateCount_ = 0;
        addedEntryCount_ = 0;
        stopRequest_ = 0;
        runRecurrence();
        runProgressPanel->hide();

        const QString made = QString("The recurrence option did make %1 entry(ies).").arg(addedEntryCount_);
        // Only additions are reported: full dates first, with the count made, or otherwise the
        // count alone when at least one entry was made. A removal reports nothing.
        if (recurrenceAction_ == RecurrenceAdd && fullDateCount_ >= 1) {
            const QString full =
                fullDateCount_ == 1
                    ? QString("There was %1 date that was full and this Appointment\rcould not entered for that date!")
                    : QString(
                        "There were %1 dates that were full and this Appointment\rcould not entered for those dates!");
            info(full.arg(fullDateCount_) + "\r\r" + made + "\r" + AppointmentNote, RecurrenceTitle);
        } else if (recurrenceAction_ == RecurrenceAdd && addedEntryCount_ >= 1) {
            info(made + "\r" + AppointmentNote, RecurrenceTitle);
        }
        fullDateCount_ = 0;
        addedEntryCount_ = 0;
        recurrencePanel->hide();
        // The shown date is put back and loadDay reloads it, since the run may have rewritten its
        // file.
        datePicker->setValue(recurSavedDate_);
        recurrenceAction_ = 0;
        loadDay();
    }
    // No events run from here to the end: the window paints once, as the run leaves it, when the
    // command returns, rather than at each stage of the run's end.
    endRecurrenceRun();
    // The lock is released only after the window's controls are enabled again.
    recurrenceLock_.reset();
}

void PlannerWindow::removeRecurrence()
{
    if (runProgressPanel->isVisible()) return;
    // Removal walks every day of the range, using an interval of 1, the daily kind and an end at
    // the end date.
    dailyIntervalBox->setText(QStringLiteral("1"));
    rangeEndOptions[1]->setChecked(true);
    kindOptions[0]->setChecked(true);
    // Set directly as well, since ticking an option that is already ticked emits no toggle and
    // would not run chooseRecurrenceKind.
    recurrenceKind_ = 0;
    const int answer = platform::dialogs().message(
        {"Are you sure we want to remove the recurrences of this appointment?\r\r"
         "Note: The Removal action will check each day between the Selected\r"
         "          Beginning Date and End Date and remove the appointment.",
         QStringLiteral("Remove This Recurrence"), platform::Buttons::YesNoCancel, platform::Icon::Question, 1});
    // Any answer but Yes leaves the panel open with these choices in place.
    if (answer != platform::Yes) return;
    if (!rangeEndOptions[1]->isChecked()) {
        rangeEndOptions[1]->setChecked(true);
        platform::letPendingEventsRun();
    }
    recurrenceAction_ = RecurrenceRemove;
    // acceptRecurrence keeps RecurrenceRemove and resets recurrenceAction_ to 0 after the run.
    acceptRecurrence();
}

void PlannerWindow::cancelRecurrence()
{
    if (runProgressPanel->isVisible()) return;
    // Only hides the panel: nothing is run or reset.
    recurrencePanel->hide();
}

void PlannerWindow::showTenYearLimitMessage()
{
    // Shown when a count is lowered to its cap and when an end date is pulled back to the ten-year
    // limit.
    info(QStringLiteral("Program years have exceeded 10 year maximum!\rAppropriate changes will been made."),
         QStringLiteral("Recurrence Option Maximum Year Requirement"));
}
