// The recurrence panel: a row's appointment repeated over a range of dates, or removed again. The
// panel prepares the values, the run walks the dates (recurrence_walk.h) and writes each matching
// day through WriteDayRecord with its own record variables, and OK reports and shows the day again.

#include "planner/zcalandar1.h"

#include "common/common1.h"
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

using namespace Common1;

namespace {

// A row's recurrence button: it reports the pointer moving over it, so the pointer can say whether
// the row has an appointment to repeat.
class RowRecurrenceButton : public QRadioButton {
public:
    // Takes the callback that runs on each pointer move and on each entry over the button; the
    // caller binds the row index into it.
    RowRecurrenceButton(QWidget* parent, std::function<void()> onMove) : QRadioButton(parent), onMove_(std::move(onMove))
    {
        // Without mouse tracking, move events arrive only while a button is held down, so the
        // cursor would not change on a plain hover.
        setMouseTracking(true);
        // Not auto-exclusive, so each row's button is ticked on its own and setChecked(false) can
        // untick it; a checked auto-exclusive button refuses to be unticked that way, and
        // clearRowButtons depends on it.
        setAutoExclusive(false);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The callback runs first, so the cursor is already set when the base handling runs.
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
    MonthList(QWidget* parent, std::function<void()> onDropDown)
        : QComboBox(parent), onDropDown_(std::move(onDropDown)) {}
    void showPopup() override
    {
        // Runs before the list opens, so the yearly kind is already selected while the user picks
        // a month.
        onDropDown_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> onDropDown_;
};

// Weekday abbreviations of the panel's and the run's date texts, in English whatever the locale;
// Qt's Monday 1 .. Sunday 7.
const char* const WeekdayAbbreviations[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// QDate::dayOfWeek gives 1 for Monday through 7 for Sunday, so minus one indexes the array: Monday
// gives "Mon" and Sunday index 6, "Sun".
QString weekdayText(const QDate& date) { return QLatin1String(WeekdayAbbreviations[date.dayOfWeek() - 1]); }

// Pads with zeros to two digits: 7 gives "07" and 12 stays "12".
QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// "mm/dd/yyyy - ddd", month first whatever the locale.
QString panelDateText(const QDate& date)
{
    // Month 3, day 5 on a Friday give "03/05/yyyy - Fri", with the year zero-padded to four
    // digits; the weekday is always the last three characters, which Option2_Click reads back.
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
    // The same parts in the other order, so the example above gives "Fri - 03/05/yyyy".
    return QString("%1 - %2/%3/%4")
        .arg(weekdayText(date), twoDigits(date.month()), twoDigits(date.day()))
        .arg(date.year(), 4, 10, QChar('0'));
}

// Divides by the screen's twips per pixel and rounds: at 15 twips per pixel, 300 twips become 20
// pixels.
int pixelsX(int twips) { return qRound(double(twips) / platform::screen().twipsPerPixelX()); }
int pixelsY(int twips) { return qRound(double(twips) / platform::screen().twipsPerPixelY()); }

qint64 steadyMs()
{
    using namespace std::chrono;
    // Uses the steady clock, so the run's turns are timed by elapsed time even if the wall clock
    // changes during a run.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reduces a box to the number rt::leadingNumber reads from its text; the caps, the count loops and
// the plan all read their boxes through it.
double lead(const QLineEdit* box) { return rt::leadingNumber(box->text()); }

// Used to write a lowered count back into a box as text.
QString wholeText(double n) { return rt::plainNumberText(n); }

void info(const QString& text, const QString& title)
{
    // An information box with a single OK button, shared by the panel's notices.
    platform::dialogs().message({text, title, platform::Buttons::OKOnly, platform::Icon::Information, 1});
}

const QString RecurrenceTitle = QStringLiteral("Recurrence Option");
const QString AppointmentNote = QStringLiteral("[Note: If Appointment already exists it was not entered again!]");

// Caps of count x interval, by kind.
constexpr double DaysCap = 3652;
constexpr double WeeksCap = 520;
constexpr double MonthsCap = 120;
constexpr double YearsCap = 10;

// Panel layout, in twips.
constexpr int PanelLeft = 60;
constexpr int PanelTop = 60;
constexpr int PanelWidth = 9820;
constexpr int PanelHeight = 6780;
constexpr int BoxHeight = 315;
// Vertical gap between the beginning box, the calendar and the end rows, used when they are built
// and again when they are restacked at load.
constexpr int DateStackGap = 60;

}  // namespace

Zcalandar1::~Zcalandar1() = default;

// ---- The panel ----------------------------------------------------------------------------------

void Zcalandar1::buildRecurrencePanel()
{
    // One recurrence button per row, placed just right of the row's entry box and as wide as the
    // row is tall.
    for (int i = 0; i < Rows; ++i) {
        auto* button = new RowRecurrenceButton(SSPanel1, [this, i] { Option2_MouseMove(i); });
        button->setObjectName(QStringLiteral("Option2_%1").arg(i));
        button->setToolTip(QStringLiteral(" Recurrence Option "));
        button->setAccessibleName(QStringLiteral("Recurrence for row %1").arg(i + 1));
        // Reached by Tab after the last row (Space opens the row's panel); a click leaves the focus
        // where it was.
        button->setFocusPolicy(Qt::TabFocus);
        const QRect row = Text2[i]->geometry();
        // The geometry is copied from Text2[i], so the rows must be placed before this runs.
        button->setGeometry(row.right() + 4, row.top(), row.height(), row.height());
        // Ticked by a click or by a screen reader's action (which ticks without clicking), the button
        // opens the panel; the panel's handling takes the tick away again, so the next one counts too.
        connect(button, &QRadioButton::toggled, this, [this, i](bool ticked) {
            // An untick, as clearRowButtons makes, is ignored, so only a new tick opens the panel.
            if (ticked) Option2_Click(i);
        });
        Option2[i] = button;
    }
    // The rows keep their own order; the buttons follow entry box 13.
    QWidget* previous = Text2[Rows - 1];
    // Each button follows the one before, so Tab goes down the rows' boxes, then through the
    // buttons in row order.
    for (QRadioButton* button : Option2) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }

    platform::placeTwips(SSPanel8, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    SSPanel8->setAccessibleName(RecurrenceTitle);
    Label5 = new QLabel(SSPanel8);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    platform::placeTwips(Label5, 120, 120, 4000, 300);

    auto label = [](const QString& caption, QWidget* parent, int left, int top, int width) {
        auto* l = new QLabel(caption, parent);
        // Captions sit 30 twips below their row's top, lining their text up with the boxes beside
        // them.
        platform::placeTwips(l, left, top + 30, width, 285);
        return l;
    };
    auto numberBox = [](QWidget* parent, int left, int top, const char* name) {
        // Number boxes start at "1", the value numberBoxRules writes into an emptied box.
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
    Frame1[4] = new QGroupBox(QStringLiteral("Beginning and End Date For Recurrence"), SSPanel8);
    platform::placeTwips(Frame1[4], 120, 500, 4380, 5400);
    Label6 = label(QStringLiteral("  Beginning Date:"), Frame1[4], 120, 300, 1700);
    Text7 = new QLineEdit(Frame1[4]);
    // Read-only: the beginning date changes only through Option2_Click and MonthView2_DateClick.
    Text7->setReadOnly(true);
    platform::placeTwips(Text7, 1850, 300, 2300, BoxHeight);
    MonthView2 = new platform::MonthView(Frame1[4]);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->resize(MonthView2->sizeHint());
    // A first position only; fillRecurrenceMonthsAndStackDates restacks the calendar and
    // everything under it once its real height is known.
    MonthView2->move(pixelsX(120), pixelsY(300 + BoxHeight + DateStackGap));
    connect(MonthView2, &platform::MonthView::dateClicked, this, [this](const QDate& date) { MonthView2_DateClick(date); });
    // The end rows are built at top 0 and moved under the calendar at load.
    Option4[1] = option(QStringLiteral("End Date:"), Frame1[4], 120, 0, 1700);
    Text10 = new QLineEdit(Frame1[4]);
    Text10->setReadOnly(true);
    platform::placeTwips(Text10, 1850, 0, 2300, BoxHeight);
    Option4[0] = option(QStringLiteral("End Date after:"), Frame1[4], 120, 0, 1850);
    Text11 = numberBox(Frame1[4], 2000, 0, "Text11");
    Label10[5] = label(QStringLiteral("occurance(s)"), Frame1[4], 2580, 0, 1500);
    Frame3 = new QGroupBox(Frame1[4]);
    Label11 = label(QStringLiteral("Use Calendar to change either date:"), Frame3, 120, 60, 3900);
    Option6[0] = option(QStringLiteral("Beginning Date"), Frame3, 120, 400, 1900);
    Option6[1] = option(QStringLiteral("End Date"), Frame3, 2100, 400, 1700);
    // Hidden scratch box with no change handling: lowerCountThroughScratch lowers the count here
    // and copies only the final value into Text11.
    Text12 = new QLineEdit(SSPanel8);
    Text12->hide();
    Label7 = new QLabel(
        QStringLiteral("[Note: Recommend - To Keep Files Manageable -    Ending Dates should be between 5 to 10 years.]"),
        SSPanel8);
    Label7->setWordWrap(true);
    platform::placeTwips(Label7, 120, 6000, 9500, 600);

    // The kinds.
    Frame1[0] = new QGroupBox(QStringLiteral("Daily Recurrence"), SSPanel8);
    platform::placeTwips(Frame1[0], 4600, 500, 5100, 4560);
    QWidget* kinds = Frame1[0];
    Option3[0] = option(QStringLiteral("Show every:"), kinds, 120, 300, 1650);
    Text4 = numberBox(kinds, 1780, 300, "Text4");
    Label10[0] = label(QStringLiteral("day(s)"), kinds, 2340, 300, 1200);
    Option3[1] = option(QStringLiteral("Weekdays Only (Monday - Friday)"), kinds, 120, 650, 4200);
    auto line = [kinds](int top) {
        auto* l = new QFrame(kinds);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        platform::placeTwips(l, 60, top, 4980, 30);
        return l;
    };
    Line3[0] = line(1010);
    Label9[0] = label(QStringLiteral("Weekly Recurrence"), kinds, 120, 1030, 3000);
    Option3[2] = option(QStringLiteral("Show every: "), kinds, 120, 1360, 1650);
    Text5 = numberBox(kinds, 1780, 1360, "Text5");
    Label10[1] = label(QStringLiteral("week(s) on the following day:"), kinds, 2340, 1360, 2700);
    Frame2 = new QGroupBox(kinds);
    platform::placeTwips(Frame2, 120, 1700, 4880, 700);
    const char* weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const int columnLefts[] = {60, 1240, 2380, 3520};
    const int columnWidths[] = {1170, 1130, 1130, 1350};
    // Four columns, two rows: i % 4 picks the column and i / 4 the row, so Sunday to Wednesday
    // fill the first row and Thursday to Saturday the second.
    for (int i = 0; i < 7; ++i)
        Option5[i] = option(QLatin1String(weekdays[i]), Frame2, columnLefts[i % 4], 30 + 320 * (i / 4), columnWidths[i % 4]);
    Line3[1] = line(2450);
    Label9[1] = label(QStringLiteral("Monthly Recurrence"), kinds, 120, 2470, 3000);
    Option3[3] = option(QStringLiteral("Show on day:"), kinds, 120, 2800, 1650);
    Text6[0] = numberBox(kinds, 1780, 2800, "Text6_0");
    Label10[2] = label(QStringLiteral("of every:"), kinds, 2340, 2800, 900);
    Text6[1] = numberBox(kinds, 3260, 2800, "Text6_1");
    Label10[3] = label(QStringLiteral("month(s)"), kinds, 3820, 2800, 1100);
    Line3[2] = line(3180);
    Label9[2] = label(QStringLiteral("Yearly Recurrence"), kinds, 120, 3200, 3000);
    Label10[6] = label(QStringLiteral(" Show every:"), kinds, 360, 3530, 1400);
    Text8 = numberBox(kinds, 1780, 3530, "Text8");
    Label10[4] = label(QStringLiteral("year(s)"), kinds, 2340, 3530, 1200);
    // Hidden and captionless, it still takes index 4, so the yearly option is index 5, the kind
    // number the caps tables use for yearly.
    Option3[4] = option(QString(), kinds, 0, 0, 10);
    Option3[4]->hide();
    Option3[5] = option(QStringLiteral("On this date:"), kinds, 120, 3920, 1650);
    Combo2 = new MonthList(kinds, [this] { Combo2_DropDown(); });
    Combo2->setObjectName(QStringLiteral("Combo2"));
    platform::placeTwips(Combo2, 1780, 3900, 1700, BoxHeight + 30);
    Text9 = numberBox(kinds, 3560, 3920, "Text9");
    for (QLabel* heading : Label9) heading->setFont(bold);
    // What a screen reader says for each box: the captions round it.
    const std::pair<QWidget*, const char*> boxNames[] = {
        {Text7, "Beginning Date"},           {Text10, "End Date"},          {Text11, "End Date after occurance(s)"},
        {Text4, "Show every day(s)"},        {Text5, "Show every week(s)"}, {Text6[0], "Monthly, show on day"},
        {Text6[1], "Of every month(s)"},     {Text8, "Show every year(s)"}, {Combo2, "Yearly, on this date: month"},
        {Text9, "Yearly, on this date: day"}};
    for (const auto& [box, name] : boxNames) box->setAccessibleName(QLatin1String(name));

    SSCommand4 = new QPushButton(QStringLiteral("OK"), SSPanel8);
    SSCommand5 = new QPushButton(QStringLiteral("Remove This Recurrence"), SSPanel8);
    SSCommand3 = new QPushButton(QStringLiteral("Cancel"), SSPanel8);
    platform::placeTwips(SSCommand4, 4740, 5200, 1000, 420);
    platform::placeTwips(SSCommand5, 5860, 5200, 2560, 420);
    platform::placeTwips(SSCommand3, 8540, 5200, 1160, 420);
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });

    // The option groups: the kinds (which may show no choice), the weekdays, the ends, the dates.
    auto group = [this](auto& options) {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* o : options) g->addButton(o);
        return g;
    };
    group(Option3);
    group(Option5);
    group(Option4);
    group(Option6);
    // Set before the toggled connections below, so these defaults run no handling: the run ends on
    // a date and the calendar edits the beginning date.
    Option4[1]->setChecked(true);
    Option6[0]->setChecked(true);
    // An option set by the program runs its handling only when it becomes selected.
    for (int i = 0; i < 6; ++i)
        connect(Option3[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option3_Click(i); });
    for (int i = 0; i < 7; ++i)
        connect(Option5[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option5_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Option6[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option6_Click(i); });

    // Every change of a number box's text runs its handling, the program's own changes too.
    connect(Text4, &QLineEdit::textChanged, this, [this] { Text4_Change(); });
    connect(Text5, &QLineEdit::textChanged, this, [this] { Text5_Change(); });
    connect(Text6[0], &QLineEdit::textChanged, this, [this] { Text6_Change(0); });
    connect(Text6[1], &QLineEdit::textChanged, this, [this] { Text6_Change(1); });
    connect(Text8, &QLineEdit::textChanged, this, [this] { Text8_Change(); });
    connect(Text9, &QLineEdit::textChanged, this, [this] { Text9_Change(); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { Text11_Change(); });

    // The progress panel of a run, over the recurrence panel.
    SSPanel10 = new QFrame(Panel3D1);
    // Parented to Panel3D1 rather than SSPanel8, so raising it puts it over the whole recurrence
    // panel; it stays hidden until a run shows it.
    SSPanel10->setObjectName(QStringLiteral("SSPanel10"));
    SSPanel10->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel10->setLineWidth(2);
    SSPanel10->setAutoFillBackground(true);
    platform::placeTwips(SSPanel10, 1470, 2100, 7000, 2700);
    auto* caption = new QLabel(QStringLiteral("Program is Updating Files:(This may take a minute of two)"), SSPanel10);
    caption->setFont(bold);
    caption->setAlignment(Qt::AlignCenter);
    platform::placeTwips(caption, 120, 120, 6760, 300);
    ProgressBar1 = new QProgressBar(SSPanel10);
    ProgressBar1->setTextVisible(false);
    platform::placeTwips(ProgressBar1, 240, 540, 6520, 360);
    Check1 = new QCheckBox(QStringLiteral("If Needed - Click ONCE to Stop Updating!"), SSPanel10);
    platform::placeTwips(Check1, 240, 1020, 6520, 330);
    // Connected to toggled, so Check1_Click runs on an untick as well as on a tick.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    Label12 = new QLabel(QStringLiteral(" Please Do Not Try to Cancel Program Operation during this action or Program may "
                                        "Stop Functioning or Files may be corrupted!  Click below to safely Stop "
                                        "Updating!"),
                         SSPanel10);
    Label12->setWordWrap(true);
    platform::placeTwips(Label12, 240, 1440, 6520, 1100);
    SSPanel10->hide();
}

// Load: the month list and the stacking of the range's date boxes under the calendar.
void Zcalandar1::fillRecurrenceMonthsAndStackDates()
{
    // Cleared first, so loading again does not list the months twice; index 0 is January, so a
    // month number minus one selects its entry.
    Combo2->clear();
    Combo2->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                      "November", "December"});
    // The calendar goes under the beginning box, then the end date row goes under the calendar,
    // using the calendar's actual height.
    MonthView2->move(MonthView2->x(), Text7->y() + Text7->height() + pixelsY(DateStackGap));
    const int endTop = MonthView2->y() + MonthView2->height() + pixelsY(DateStackGap);
    Text10->move(Text10->x(), endTop);
    Option4[1]->move(Option4[1]->x(), endTop);
    // The rows below follow the end date.
    const int row = pixelsY(BoxHeight + 90);
    Option4[0]->move(Option4[0]->x(), endTop + row);
    Text11->move(Text11->x(), endTop + row);
    Label10[5]->move(Label10[5]->x(), endTop + row + pixelsY(30));
    Frame3->setGeometry(pixelsX(120), endTop + 2 * row, pixelsX(4200),
                        pixelsY(800));
}

void Zcalandar1::clearRowButtons()
{
    // Works because the buttons are not auto-exclusive; the toggled(false) each untick emits is
    // ignored.
    for (QRadioButton* button : Option2) button->setChecked(false);
}

void Zcalandar1::clearKindOptions()
{
    // The kinds are one group that can show no choice at all.
    QButtonGroup* kinds = Option3[0]->group();
    // An exclusive QButtonGroup will not untick its checked button, so exclusivity is lifted while
    // all six are unticked and restored after; the toggled(false) signals are ignored by the
    // handlers.
    kinds->setExclusive(false);
    for (QRadioButton* o : Option3) o->setChecked(false);
    kinds->setExclusive(true);
}

// ---- Opening and the panel's choices --------------------------------------------------------------

void Zcalandar1::Option2_Click(int index)
{
    // Clears any kind left from the last opening first, so it is not taken for this one.
    clearKindOptions();
    // A row without text has nothing to repeat: the tick is taken back and the panel stays closed.
    if (rt::trim(Text2[index]->text()).isEmpty()) {
        clearRowButtons();
        return;
    }
    // Unsaved row edits come first: the save question is asked and the panel is not opened, so the
    // user clicks the button again afterwards.
    if (EntriesChanged == 1) {
        RecurrenceType = RecurrencePending;
        AskSaveBeforeNextAction();
        clearRowButtons();
        return;
    }

    const QString time = rt::trim(Text1[index]->text());
    const QString text = rt::trim(Text2[index]->text());
    // SourceTime and SourceText stay fixed for the run; ApplyRecurrenceToDate adds or removes
    // exactly this pair on each matching day.
    SourceTime = time;
    SourceText = text;
    Label5->setText(time.isEmpty() ? " Appointment: " + text + " " : " Appointment: " + time + " " + text + " ");

    const QDate shown = MonthView1->value();
    MonthView2->setValue(shown);
    platform::setBoxText(*Text7, panelDateText(shown));
    // The end date starts 1826 days after the date shown in the main calendar.
    platform::setBoxText(*Text10, panelDateText(shown.addDays(1826)));

    // Lets the new caption be laid out before its size is taken, so the centring uses its real
    // width.
    platform::letPendingEventsRun();
    Label5->adjustSize();
    Label5->move(SSPanel8->width() / 2 - Label5->width() / 2, Label5->y());
    clearRowButtons();

    // TmpStr is the shown date's panel text: its last three letters are the weekday, characters
    // 0-1 the month and 3-4 the day.
    TmpStr = panelDateText(shown);
    const QString weekday = TmpStr.right(3);
    for (int i = 0; i < 7; ++i) {
        // Option5 runs Sunday to Saturday while the abbreviations run Monday to Sunday, so (i + 6)
        // % 7 shifts them: i = 0 gives index 6, "Sun", and i = 1 gives 0, "Mon".
        if (weekday == QLatin1String(WeekdayAbbreviations[(i + 6) % 7])) {
            Option5[i]->setChecked(true);
            RecurWeekday = weekday;
        }
    }
    // Unticking the stop box runs Check1_Click, which sets StopUpdate; SSCommand4_Click zeroes it
    // again before a run.
    if (Check1->isChecked()) Check1->setChecked(false);
    // The month digits minus one pick the list entry, so "03" selects index 2, March.
    Combo2->setCurrentIndex(int(rt::leadingNumber(TmpStr.mid(0, 2))) - 1);
    Text9->setText(QString::number(int(rt::leadingNumber(TmpStr.mid(3, 2)))));

    // Ticking the weekday (through Option5_Click) and setting Text9 (through Text9_Change) both
    // select a kind; clearing again and setting RecurrencePending opens the panel with no kind
    // chosen.
    clearKindOptions();
    platform::letPendingEventsRun();
    // RecurrencePending means no kind is chosen; SSCommand4_Click refuses to run until one is.
    RecurrenceType = RecurrencePending;
    SSPanel8->show();
    SSPanel8->raise();
}

void Zcalandar1::Option2_MouseMove(int index)
{
    // A forbidden cursor over an empty row, the case where Option2_Click refuses to open the
    // panel.
    Option2[index]->setCursor(rt::trim(Text2[index]->text()).isEmpty() ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
}

void Zcalandar1::lowerCountThroughScratch(QLineEdit* interval, double limit)
{
    ShowTenYearLimitMessage();
    // Working in Text12, which has no change handling, means Text11_Change runs once for the final
    // count instead of at every step.
    Text12->setText(Text11->text());
    // A count that is not positive cannot bring the product down: the lowering stops there.
    while (lead(interval) * lead(Text12) > limit && lead(Text12) > 0) Text12->setText(wholeText(lead(Text12) - 1));
    Text11->setText(Text12->text());
}

void Zcalandar1::Option3_Click(int index)
{
    // The kind is the option's index, stored as it is in RecurrenceType and later in the plan.
    RecurrenceType = Integer(index);
    platform::letPendingEventsRun();
    struct Cap { int kind; QLineEdit* interval; double limit; };
    // Only these four kinds have a count-times-interval cap; index 1 has none.
    const Cap caps[] = {{0, Text4, DaysCap}, {2, Text5, WeeksCap}, {3, Text6[1], MonthsCap}, {5, Text8, YearsCap}};
    for (const Cap& cap : caps) {
        if (cap.kind == index && lead(cap.interval) * lead(Text11) > cap.limit)
            lowerCountThroughScratch(cap.interval, cap.limit);
    }
    // Empties the scratch box once it has been used.
    Text12->setText(QString());
}

void Zcalandar1::Option5_Click(int index)
{
    // "Sunday" gives "Sun", the same form as the weekday abbreviations.
    RecurWeekday = rt::trim(Option5[index]->text()).left(3);
    // Picking a weekday selects the weekly kind, which runs Option3_Click(2) and its cap check.
    if (!Option3[2]->isChecked()) Option3[2]->setChecked(true);
}

void Zcalandar1::Option6_Click(int index)
{
    // Index 0 shows the beginning date in the calendar, index 1 the end date; text that does not
    // parse leaves the calendar where it was.
    const QDate date = panelDate(index == 0 ? Text7->text() : Text10->text());
    if (date.isValid()) MonthView2->setValue(date);
    // Choosing to edit the end date also makes the run end on that date rather than after a count.
    if (index == 1 && !Option4[1]->isChecked()) Option4[1]->setChecked(true);
}

void Zcalandar1::MonthView2_DateClick(const QDate&)
{
    const QDate today = platform::clock().today();
    if (Option6[0]->isChecked()) {
        // A beginning date 31 or more days before today is ignored, and Text7 keeps its value.
        if (MonthView2->value() <= today.addDays(-31)) return;
        platform::setBoxText(*Text7, panelDateText(MonthView2->value()));
    } else if (Option6[1]->isChecked()) {
        // An end date on or after today plus planner::TenYearLimitDays is pulled back to that day
        // and the limit message is shown.
        if (MonthView2->value() >= today.addDays(planner::TenYearLimitDays)) {
            MonthView2->setValue(today.addDays(planner::TenYearLimitDays));
            ShowTenYearLimitMessage();
        }
        platform::setBoxText(*Text10, panelDateText(MonthView2->value()));
    }
}

void Zcalandar1::Combo2_DropDown()
{
    // Opening the month list selects the yearly kind.
    if (!Option3[5]->isChecked()) Option3[5]->setChecked(true);
}

// ---- The number boxes -----------------------------------------------------------------------------

bool Zcalandar1::numberBoxRules(QLineEdit* box, int largest)
{
    const QString text = box->text();
    // Keeps the length before any cut, so the cursor can be put back afterwards.
    ScratchNum = text.size();
    // An empty box gets "1" and false is returned; that setText runs the handling again, and the
    // rerun does the remaining checks.
    if (text.isEmpty()) {
        box->setText(QStringLiteral("1"));
        return false;
    }
    if (text.size() == 1) {
        // A sole character may be a plus sign, a comma, a slash or a digit.
        const char16_t c = text.front().unicode();
        // Any other sole character empties the box, and the rerun then writes "1".
        if (c < 43 || c > 57 || c == 45 || c == 46) box->setText(QString());
    } else {
        // Only the last character is tested: a comma, a slash or a digit.
        const char16_t c = text.back().unicode();
        // A rejected last character is cut off, so typing a letter after "12" leaves "12", with
        // the cursor put back no further than the new end.
        if (c < 44 || c > 57 || c == 45 || c == 46) {
            box->setText(text.left(text.size() - 1));
            box->setCursorPosition(qMin(int(ScratchNum), int(box->text().size())));
        }
    }
    // Values above the box's largest are cut to it: with largest 90, "95" becomes "90", and that
    // rewrite runs the handling once more.
    if (lead(box) >= largest + 1) box->setText(QString::number(largest));
    return true;
}

void Zcalandar1::intervalBoxChange(QLineEdit* box, int largest, int kind, double limit)
{
    // False means the box was emptied and its rerun has already handled it.
    if (!numberBoxRules(box, largest)) return;
    // Typing in a kind's box selects that kind, which runs Option3_Click and its cap check.
    if (!Option3[kind]->isChecked()) Option3[kind]->setChecked(true);
    // A limit of 0 marks the day boxes, which have no cap.
    if (limit <= 0) return;
    // Only when the run ends after a count; here Text11 is lowered directly, so each step runs
    // Text11_Change.
    if (Option4[0]->isChecked() && lead(Text11) * lead(box) > limit) {
        ShowTenYearLimitMessage();
        while (lead(box) * lead(Text11) > limit && lead(Text11) > 0) Text11->setText(wholeText(lead(Text11) - 1));
    }
}

// Daily interval of up to 90 days, capped together with the count at DaysCap.
void Zcalandar1::Text4_Change() { intervalBoxChange(Text4, 90, 0, DaysCap); }
void Zcalandar1::Text5_Change() { intervalBoxChange(Text5, 52, 2, WeeksCap); }
void Zcalandar1::Text6_Change(int index)
{
    // The day of the month (up to 31) has no cap; the month interval (up to 12) is capped with the
    // count at MonthsCap.
    if (index == 0) intervalBoxChange(Text6[0], 31, 3, 0);
    else intervalBoxChange(Text6[1], 12, 3, MonthsCap);
}
void Zcalandar1::Text8_Change() { intervalBoxChange(Text8, 10, 5, YearsCap); }
// The day of the yearly date, up to 31, has no cap.
void Zcalandar1::Text9_Change() { intervalBoxChange(Text9, 31, 5, 0); }

void Zcalandar1::Text11_Change()
{
    // The count of occurrences allows up to 90.
    if (!numberBoxRules(Text11, 90)) return;
    // Typing a count makes the run end after that many occurrences.
    if (!Option4[0]->isChecked()) Option4[0]->setChecked(true);
    struct Cap { int kind; QLineEdit* interval; double limit; };
    const Cap caps[] = {{0, Text4, DaysCap}, {2, Text5, WeeksCap}, {3, Text6[1], MonthsCap}, {5, Text8, YearsCap}};
    for (const Cap& cap : caps) {
        // Only the chosen kind's interval is multiplied with the count.
        if (Option3[cap.kind]->isChecked() && lead(Text11) * lead(cap.interval) > cap.limit)
            lowerCountThroughScratch(cap.interval, cap.limit);
    }
    Text12->setText(QString());
}

// ---- The run ------------------------------------------------------------------------------------

void Zcalandar1::recurrenceTurn(const QDate& examined, qint32 progress)
{
    // If a recurrenceTurnDue hook is set, it decides from the examined date; otherwise a turn is
    // due once RunLock::EventIntervalMs milliseconds have passed since the last one.
    const bool due = recurrenceTurnDue ? recurrenceTurnDue(examined)
                                       : steadyMs() - recurrenceTurnStartMs_ >= platform::RunLock::EventIntervalMs;
    if (!due) return;
    ProgressBar1->setValue(progress);
    // During a run, events go through the run lock; without a lock they are let run directly.
    if (recurrenceLock_) recurrenceLock_->letEventsRunNow();
    else platform::letPendingEventsRun();
    // The next interval counts from the end of this turn.
    recurrenceTurnStartMs_ = steadyMs();
}

void Zcalandar1::UpdateRecurrenceFiles()
{
    planner::RecurrencePlan plan;
    // Copies the panel's values into the plan, which the walker and progressMax work from.
    plan.kind = RecurrenceType;
    plan.byCount = Option4[0]->isChecked();
    plan.begin = panelDate(Text7->text());
    plan.end = panelDate(Text10->text());
    plan.occurrences = lead(Text11);
    plan.everyDays = lead(Text4);
    plan.everyWeeks = lead(Text5);
    plan.monthDay = lead(Text6[0]);
    plan.everyMonths = lead(Text6[1]);
    plan.everyYears = lead(Text8);
    plan.yearDay = lead(Text9);
    plan.weekday = RecurWeekday;
    plan.month = RecurMonth;
    plan.year = RecurYear;
    // If the plan cannot run, these keep the panel's mm/dd/yyyy texts; otherwise they are
    // rewritten below as yyyy/MM/dd.
    ScanDateText = Text7->text().left(10);
    EndDateText = Text10->text().left(10);

    ProgressMax = planner::progressMax(plan);
    // A plan without steps or with an unparsable beginning date runs nothing and shows no
    // progress; SSCommand4_Click still reports and reloads.
    if (ProgressMax <= 0 || !plan.begin.isValid()) return;
    SSPanel10->show();
    SSPanel10->raise();
    ProgressBar1->setMaximum(ProgressMax);
    ProgressBar1->setValue(0);
    platform::letPendingEventsRun();
    WorkDate = plan.begin;
    ScanDateText = plan.begin.toString(QStringLiteral("yyyy/MM/dd"));
    // An end date that does not parse leaves EndDateText empty.
    EndDateText = plan.end.isValid() ? plan.end.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    UnwrittenDateCount = 0;
    // Starts the timing of the first turn.
    recurrenceTurnStartMs_ = steadyMs();

    QDate lastExamined = plan.begin;
    {
        // The walk goes forward in date order: one opening of each year's file serves all its dates,
        // and the last is closed before anything is told.
        data::YearFileHold yearFile(recurrenceDay);
        // The callback gets each examined date, whether it matches and the progress; a matching
        // date is put in MonthView3, which is where ApplyRecurrenceToDate reads it.
        planner::walkRecurrence(plan, [&](const QDate& date, bool matches, qint32 progress) {
            lastExamined = date;
            if (matches) {
                MonthView3->setValue(date);
                // Moves the held year file to the date's year before the date is read and written.
                yearFile.moveTo(date);
                ApplyRecurrenceToDate();
            }
            recurrenceTurn(date, progress);
            // Returning false once StopUpdate is set or the stop box is ticked ends the walk;
            // lastExamined keeps the date for the stop message.
            return !(StopUpdate > 0 || Check1->isChecked());
        });
    }
    // Nothing reads the date being examined while the walk runs, so its text is made once, for the last date.
    ScanDateText = lastExamined.toString(QStringLiteral("yyyy/MM/dd"));
    // Read before EndFileUpdate, which unticks the stop box and zeroes StopUpdate.
    const bool stopped = StopUpdate > 0 || Check1->isChecked();
    ProgressBar1->setValue(ProgressMax);
    platform::letPendingEventsRun();
    if (stopped) {
        EndFileUpdate();
        const QString lastText = plan.byCount ? QStringLiteral("Last entry date was: ")
                                              : QStringLiteral("Last entry date was:");
        platform::dialogs().message({"Recurrence File Update has been Stopped Prior to Completion!\r"
                                     "Not all updates have been accomplished!\r" +
                                         lastText + stopDateText(lastExamined),
                                     QStringLiteral("Recurrence Interruption!"), platform::Buttons::OKOnly,
                                     platform::Icon::Critical, 1});
    }
    // ApplyRecurrenceToDate counts each date whose read or write failed.
    if (UnwrittenDateCount > 0) {
        platform::dialogs().message(
            {QString("%1 date(s) of this recurrence could not be read or written and were left as they were.\r"
                     "The other dates were updated. Check that the planner's year files can be written, then "
                     "run the recurrence again.")
                 .arg(UnwrittenDateCount),
             RecurrenceTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation, 1});
    }
    ProgressBar1->setValue(ProgressMax);
}

void Zcalandar1::ApplyRecurrenceToDate()
{
    Combo1->hide();
    const QDate date = MonthView3->value();
    if (!date.isValid()) return;
    data::PlannerDayState& day = recurrenceDay;
    // The date's read and its write share one opening of its year file.
    const data::DayUpdateScope update(day, date);
    if (day.ReadDayForUpdate(date) == data::DayReadStatus::Error) {
        // Never written over: a record that could not be read may hold entries.
        day.ClearDayEntryArrays();
        ++UnwrittenDateCount;
        return;
    }
    // Only RecurrenceRemove removes; any other action adds.
    const auto action =
        RecurrenceAction == RecurrenceRemove ? planner::RecurrenceAction::Remove : planner::RecurrenceAction::Add;
    const planner::DayChange change = planner::applyAppointment(day.DayTimes, day.DayTexts, action, SourceTime, SourceText);
    // A Full result is counted for the report, and the day is left unwritten.
    if (change == planner::DayChange::Full) {
        ++FullDateCount;
        day.ClearDayEntryArrays();
        return;
    }
    // The loaded record number and year are copied from the selected ones before the day goes to
    // WriteDayRecord.
    day.LoadedRecNo = day.SelRecNo;
    day.LoadedYear = day.SelYear;
    // Only a Changed day is written; a failed write is counted for the message after the run.
    if (change == planner::DayChange::Changed && !WriteDayRecord(day)) ++UnwrittenDateCount;
}

void Zcalandar1::EndFileUpdate()
{
    // Undoes what SSCommand4_Click hid and disabled.
    SSPanel10->hide();
    // Unticking runs Check1_Click, which sets StopUpdate, so zeroing it has to come last.
    if (Check1->isChecked()) Check1->setChecked(false);
    SSCommand3->show();
    SSCommand4->setEnabled(true);
    SSCommand5->show();
    Toolbar1.Enabled = true;
    Toolbar2->setEnabled(true);
    Toolbar3Enabled = true;
    StopUpdate = 0;
}

void Zcalandar1::Check1_Click()
{
    // Set on a tick and on an untick alike; only EndFileUpdate and SSCommand4_Click put it back to
    // 0.
    StopUpdate = StopAsked;
    platform::letPendingEventsRun();
}

// ---- The commands -------------------------------------------------------------------------------

void Zcalandar1::SSCommand4_Click()
{
    // Does nothing while a run shows its progress panel; Remove and Cancel do the same.
    if (SSPanel10->isVisible()) return;
    if (Check1->isChecked()) Check1->setChecked(false);
    platform::letPendingEventsRun();
    // Rows changed while the panel was open are saved or dropped now, as the user says, not lost
    // silently to the reload after the run.
    if (RecurrenceType != RecurrencePending && EntriesChanged == 1) AskSaveBeforeNextAction();

    // Shown here, before the kind check, so it covers the panel even when the no-kind notice
    // follows.
    SSPanel10->show();
    SSPanel10->raise();
    SSCommand3->hide();
    SSCommand4->setEnabled(false);
    SSCommand5->hide();
    Toolbar1.Enabled = false;
    Toolbar2->setEnabled(false);
    Toolbar3Enabled = false;
    // From here on only the stop box and the boxes this command opens take input.
    recurrenceLock_ = std::make_unique<platform::RunLock>(Check1);

    // The main calendar's date is saved, then restored and reloaded after the run.
    RecurSavedDate = MonthView1->value();
    // A Remove set by SSCommand5_Click is kept; anything else becomes Add.
    if (RecurrenceAction != RecurrenceRemove) RecurrenceAction = RecurrenceAdd;
    if (RecurrenceType == RecurrencePending) {
        platform::sound().beep();
        info(QStringLiteral("No Recurrence Option was selected!\rPlease Select Option Desired before clicking the OK "
                            "Button."),
             QStringLiteral("OK Button Selection"));
    } else {
        // The month number, 1 to 12, from the list index.
        RecurMonth = Integer(Combo2->currentIndex() + 1);
        // Characters 6 to 9 of the beginning text are its year.
        RecurYear = rt::saturate16(rt::leadingNumber(Text7->text().mid(6, 4)));
        FullDateCount = 0;
        AddedEntryCount = 0;
        // Zeroed here because unticking the stop box above ran Check1_Click, which had set it.
        StopUpdate = 0;
        UpdateRecurrenceFiles();
        platform::letPendingEventsRun();
        SSPanel10->hide();

        const QString made = QString("The recurrence option did make %1 entry(ies).").arg(AddedEntryCount);
        // Only additions are reported: full dates first, together with the entries made, or else
        // the entries made alone; a removal reports nothing here.
        if (RecurrenceAction == RecurrenceAdd && FullDateCount >= 1) {
            const QString full = FullDateCount == 1
                ? QString("There was %1 date that was full and this Appointment\rcould not entered for that date!")
                : QString("There were %1 dates that were full and this Appointment\rcould not entered for those dates!");
            info(full.arg(FullDateCount) + "\r\r" + made + "\r" + AppointmentNote, RecurrenceTitle);
        } else if (RecurrenceAction == RecurrenceAdd && AddedEntryCount >= 1) {
            info(made + "\r" + AppointmentNote, RecurrenceTitle);
        }
        FullDateCount = 0;
        AddedEntryCount = 0;
        SSPanel8->hide();
        MonthView1->setValue(RecurSavedDate);
        // Resets the action, so the next OK adds unless Remove asks again.
        RecurrenceAction = 0;
        // The saved day is loaded again, since the run may have written it.
        LoadDay();
        platform::letPendingEventsRun();
    }
    // Reached both after a run and after the no-kind notice.
    EndFileUpdate();
    recurrenceLock_.reset();
}

void Zcalandar1::SSCommand5_Click()
{
    if (SSPanel10->isVisible()) return;
    // Removal walks every day of the range: daily kind, interval 1, ending on the end date.
    Text4->setText(QStringLiteral("1"));
    Option4[1]->setChecked(true);
    Option3[0]->setChecked(true);
    // Also set directly, since setChecked on an Option3[0] that is already ticked emits nothing
    // and Option3_Click would not run.
    RecurrenceType = 0;
    ScratchNum = platform::dialogs().message(
        {"Are you sure we want to remove the recurrences of this appointment?\r\r"
         "Note: The Removal action will check each day between the Selected\r"
         "          Beginning Date and End Date and remove the appointment.",
         QStringLiteral("Remove This Recurrence"), platform::Buttons::YesNoCancel, platform::Icon::Question, 1});
    // Any answer other than Yes returns, but the settings made above stay.
    if (ScratchNum != double(platform::Yes)) return;
    if (!Option4[1]->isChecked()) {
        Option4[1]->setChecked(true);
        platform::letPendingEventsRun();
    }
    RecurrenceAction = RecurrenceRemove;
    SSCommand4_Click();
}

void Zcalandar1::SSCommand3_Click()
{
    if (SSPanel10->isVisible()) return;
    // Only hides the panel; its boxes keep their values until the next opening rewrites them.
    SSPanel8->hide();
}

void Zcalandar1::ShowTenYearLimitMessage()
{
    info(QStringLiteral("Program years have exceeded 10 year maximum!\rAppropriate changes will been made."),
         QStringLiteral("Recurrence Option Maximum Year Requirement"));
}
