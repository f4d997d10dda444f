// The planner window's layout, load, activation, clock, date caption and closing.

#include "planner/zcalandar1.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/common1.h"
#include "common/scoped_value.h"
#include "common/settings_store.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

using namespace Common1;

namespace {

// The time list: every half hour from 6:00 AM to 10:00 PM.
QStringList halfHourTimes()
{
    QStringList times;
    for (int minutes = 6 * 60; minutes <= 22 * 60; minutes += 30) {
        const int hour = minutes / 60;
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        times << QString("%1:%2 %3").arg(hour12).arg(minutes % 60, 2, 10, QChar('0')).arg(hour < 12 ? "AM" : "PM");
    }
    return times;
}

}  // namespace

Zcalandar1::Zcalandar1()
{
    setObjectName("Zcalandar1");
    setWindowTitle("Quillory");
    // A fixed single border: minimise, but no maximise; the size is fixed where the window is placed.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    buildFormArea();
    Text3 = new QLineEdit(FormArea);
    Text3->hide();

    buildDayPage();
    buildRows();
    buildHiddenPanels();
    buildMonthListPanel();
    buildGridBackgroundSelector();
    buildCalendarOptionsPanel();
    buildImportPanel();
    buildRecurrencePanel();
    buildMenus();
    buildSideToolbar();
    buildColors();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Each row box's Enter, focus and clicks; Esc, F1 and the pop-up belong to the window.
    for (int i = 0; i < Rows; ++i) {
        Text1[i]->installEventFilter(this);
        Text2[i]->installEventFilter(this);
    }
    buildKeysAndPopups();
}

void Zcalandar1::setStatusText(const QString& text) { statusBar()->showMessage(text); }

QString Zcalandar1::statusText() const { return statusBar()->currentMessage(); }

void Zcalandar1::buildDayPage()
{
    Panel3D1 = makePanel(FormArea, "Panel3D1");
    platform::placeTwips(Panel3D1, 0, 0, 9940, 6900);
    Panel3D1->hide();
    SSPanel1 = makePanel(Panel3D1, "SSPanel1");
    platform::placeTwips(SSPanel1, 60, 60, 9820, 6780);

    QFont titleFont("Times New Roman");
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    Label3 = new QLabel("Quillory", SSPanel1);
    Label3->setFont(titleFont);
    Label3->setAlignment(Qt::AlignCenter);
    platform::placeTwips(Label3, 5000, 200, 4445, 560);
    Label1[0] = new QLabel("Time", SSPanel1);
    platform::placeTwips(Label1[0], 5000, 820, 1000, 260);
    Label1[1] = new QLabel("Appointment/Activity", SSPanel1);
    platform::placeTwips(Label1[1], 6045, 820, 3400, 260);
    for (QLabel* l : Label1) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    SSPanel4 = new QLabel(SSPanel1);  // the date caption
    SSPanel4->setObjectName("SSPanel4");
    SSPanel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SSPanel4->setAlignment(Qt::AlignCenter);
    QFont captionFont = SSPanel4->font();
    captionFont.setBold(true);
    SSPanel4->setFont(captionFont);
    platform::placeTwips(SSPanel4, 240, 240, 4500, 480);

    // Tall enough for two whole months, one above the other.
    SSPanel2 = makePanel(SSPanel1, "SSPanel2");
    platform::placeTwips(SSPanel2, 240, 780, 4500, 4760);
    MonthView1 = new platform::MonthView(SSPanel2);
    MonthView1->setObjectName("MonthView1");
    MonthView1->resize(MonthView1->sizeHint());
    connect(MonthView1, &platform::MonthView::selectionChanged, this,
            [this](const QDate& first, const QDate& last) { MonthView1_SelChange(first, last); });

    Label8 = new QLabel("Sort Time:", SSPanel1);
    platform::placeTwips(Label8, 240, 5640, 1100, 300);
    const char* sortCaptions[] = {"First", "Last"};
    for (int i = 0; i < 2; ++i) {
        Option7[i] = new QRadioButton(sortCaptions[i], SSPanel1);
        platform::placeTwips(Option7[i], 1400 + 1000 * i, 5640, 950, 300);
    }
    Option7[0]->setChecked(true);  // "First" is selected when the window is created
    for (int i = 0; i < 2; ++i) {
        connect(Option7[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option7_Click(i);
        });
    }

    SSPanel5 = new QLabel(SSPanel1);  // the clock
    SSPanel5->setObjectName("SSPanel5");
    SSPanel5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SSPanel5->setAlignment(Qt::AlignCenter);
    platform::placeTwips(SSPanel5, 3400, 5610, 1340, 360);

    struct Button { QPushButton** slot; const char* caption; int left; int width; };
    const Button buttons[] = {
        {&Command1, "&Save", 240, 1300},          {&Command3, "Clear &Entries", 1620, 1560},
        {&Command4, "&View Month", 3260, 1480},   {&Command7, "&Print Options", 4820, 1560},
        {&Command8, "Spelling Chec&k", 6460, 1680}, {&Command2, "E&xit", 8220, 1300},
    };
    for (const Button& b : buttons) {
        *b.slot = new QPushButton(b.caption, SSPanel1);
        platform::placeTwips(*b.slot, b.left, 6080, b.width, 420);
        // Enter clicks the button that has the focus.
        (*b.slot)->setAutoDefault(true);
    }
    // Alt+E opens the Edit menu: the button keeps its caption and is reached by click, Tab and Enter.
    Command3->setShortcut(QKeySequence());
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
}

void Zcalandar1::buildHiddenPanels()
{
    // Panels whose contents come with the month list, the calendar options, the print options
    // and the recurrences; they exist so that the keys and the pop-up can ask whether they show.
    SSPanel3 = makePanel(SSPanel1, "SSPanel3");
    SSPanel3->hide();
    SSPanel6 = makePanel(SSPanel1, "SSPanel6");
    SSPanel6->hide();
    buildPrintOptions();
    SSPanel8 = makePanel(Panel3D1, "SSPanel8");
    SSPanel8->hide();
    MonthView3 = new platform::MonthView(SSPanel8);
    MonthView3->hide();
}

// ---- Load -------------------------------------------------------------------------------------

void Zcalandar1::fixBorderAtPlacedSize()
{
    // A maximised window fills the screen; any other keeps the size it was placed at.
    if (!(windowState() & Qt::WindowMaximized)) setFixedSize(size());
}

void Zcalandar1::Form_Load()
{
    // The load runs again on the live window after a restore: place it again, free of the size
    // the first placement fixed.
    if (isVisible()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        placeOverMainWindow();
    }
    fixBorderAtPlacedSize();
    platform::letPendingEventsRun();
    PrintFontSize = StoredVariant::fromInteger(14);
    appearance::applyBackdropOnLoad(*FormArea, *Image1, mainWindowArea());

    {
        const ScopedValue<Integer> applying(LoadingFlag, ApplyingStoredChoice, 0);
        Option7[data::ReadSortTimeChoice(settings::PlannerSortTimeRec) == data::SortTimeOption::Last ? 1 : 0]
            ->setChecked(true);
    }
    platform::letPendingEventsRun();

    Toolbar1.setButtonEnabled(appearance::PlannerOwnButton, false);
    SideButtons[0]->setEnabled(false);  // the grid background selector waits for the month list
    setWindowTitle(FamilyName.isEmpty() ? QString("Quillory") : FamilyName + " Quillory");
    EntriesChanged = 0;
    LoadColorSettings();
    Timer1_Timer();
    Timer1->start();

    MonthView1->setValue(platform::clock().today());
    LoadDay();
    EntriesChanged = 0;
    LoadedRecNo = SelRecNo;
    LoadedYear = SelYear;
    LoadAutoCorrectTable();

    // The report text takes the month list's text colour; the guide-lines option ends the load marker.
    PrintFontColor = StoredVariant::fromLong(appearance::ColorTarget::gridText(VSGd1).number());
    SSPanel80->loadOptions();

    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber)) MonthView1->setBackColor(*face);
    {
        settings::SettingsAccess file(settings::SWR2);
        file.readInteger(settings::CalMonthsOptRec.record, CalMonthsOpt);
        file.readInteger(settings::CalWeekNumOptRec.record, CalWeekNumOpt);
        file.readInteger(settings::CalStartDayRec.record, CalStartDay);
        file.readInteger(settings::CalTodayOptRec.record, CalTodayOpt);
    }
    platform::letPendingEventsRun();
    ShowSelectedDateCaption();
    // A day that could not be read stays locked, so nothing typed can be saved over it.
    if (dayLoaded) UnlockEntryBoxes();
    ColorsChanged = 0;
    PanelColorDefault = 0;

    Combo1->clear();
    Combo1->addItems(halfHourTimes());
    fillRecurrenceMonthsAndStackDates();
    const QColor normal = Text3->palette().color(QPalette::Base);
    for (int i = 0; i < Rows; ++i) {
        for (QLineEdit* box : {Text1[i], Text2[i]}) {
            QPalette p = box->palette();
            p.setColor(QPalette::Base, normal);
            box->setPalette(p);
        }
    }
    EntriesFound = 0;
    PrintFontUnderline = StoredVariant::fromBoolean(false);
    PrintFontStrikethru = StoredVariant::fromBoolean(false);
    Command2->setFocus();
    platform::letPendingEventsRun();
}

// ---- Activation -------------------------------------------------------------------------------

void Zcalandar1::Form_Activate()
{
    // No layout is ever saved for the launcher toolbar, which is hidden in this program, so the
    // panel takes the offset for no toolbar.
    std::ignore = appearance::RestoreToolbarLayout(Toolbar1, appearance::PlannerToolbarLayoutKey);
    centreOnMainWindow(*Panel3D1, 500, 30);
    platform::letPendingEventsRun();
    if (CalStartDay == 0) CalStartDay = 1;
    // Choosing the stored options' buttons applies them to the date picker through their handlers.
    selectCalendarOptionButtons();
    platform::letPendingEventsRun();
    appearance::applyBackdropOnActivate(*Image1);
    Panel3D1->show();
    placePrintOptions();
    Text12->clear();
    setStatusText(windowTitle());
    MonthView1->move(SSPanel2->width() / 2 - MonthView1->width() / 2,
                     SSPanel2->height() / 2 - MonthView1->height() / 2);
    ShowNormalPointer();
}

// ---- Clock and date caption -------------------------------------------------------------------

void Zcalandar1::Timer1_Timer() { SSPanel5->setText(rt::formatDate(platform::clock().now(), "h:nn AM/PM")); }

void Zcalandar1::ShowSelectedDateCaption()
{
    const int month = MonthView1->month();
    if (month < 1 || month > 12) {
        SSPanel4->clear();
        return;
    }
    TmpStr = rt::formatDate(MonthView1->value(), "Short Date");
    SSPanel4->setText(
        rt::formatDate(MonthView1->value(), DateStyle == "OTHER" ? "dd mmmm, yyyy - ddd" : "mmmm dd, yyyy - ddd"));
}

// ---- Closing ----------------------------------------------------------------------------------

bool Zcalandar1::Form_QueryUnload()
{
    // The user asked to save and the save failed: the window stays open so nothing is lost.
    if (EntriesChanged == 1 && AskSaveOnUnload() == platform::Yes && EntriesChanged == 1) return false;
    return true;
}

void Zcalandar1::Form_Unload()
{
    // After the entries question of the closing: the colours changed in this visit.
    if (ColorsChanged == 1) AskSaveColorChanges();
    ColorsChanged = 0;
    Timer1->stop();
}

// ---- The row boxes' own events ------------------------------------------------------------------

bool Zcalandar1::eventFilter(QObject* watched, QEvent* event)
{
    int row = -1;
    bool timeBox = false;
    for (int i = 0; i < Rows && row < 0; ++i) {
        if (watched == Text1[i]) { row = i; timeBox = true; }
        else if (watched == Text2[i]) row = i;
    }
    if (row < 0) return WorkingWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        if (handleRowKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn:
        timeBox ? Text1_GotFocus(row) : Text2_GotFocus(row);
        break;
    case QEvent::FocusOut:
        timeBox ? Text1_LostFocus(row) : Text2_LostFocus(row);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) timeBox ? Text1_Click(row) : Text2_Click(row);
        break;
    default:
        break;
    }
    return WorkingWindow::eventFilter(watched, event);
}
