// The planner window's layout, load, activation, clock, date caption and closing.

#include "planner/planner_window.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/scoped_value.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

using namespace shared;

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

PlannerWindow::PlannerWindow()
{
    setObjectName("PlannerWindow");
    setWindowTitle("Quillory");
    // A fixed single border: minimise, but no maximise; the size is fixed where the window is placed.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    buildClientArea();
    boxColorReference = new QLineEdit(clientArea);
    boxColorReference->hide();

    buildDayPage();
    buildRows();
    buildHiddenPanels();
    buildMonthListPanel();
    buildGridBackgroundSelector(clientArea);
    buildCalendarOptionsPanel();
    buildImportPanel();
    buildRecurrencePanel();
    buildMenus();
    buildSideToolbar();
    buildColors();

    clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, [this] { updateClock(); });

    // Each row box's Enter, focus and clicks; Esc, F1 and the pop-up belong to the window.
    for (int i = 0; i < Rows; ++i) {
        timeBoxes[i]->installEventFilter(this);
        entryBoxes[i]->installEventFilter(this);
    }
    buildKeysAndPopups();
    nameControls();
}

// The controls the build functions left without a name get their member's: the tests and the
// accessibility tools find a control by it (an array's elements as "<name>_<index>").
void PlannerWindow::nameControls()
{
    const auto name = [](QObject* control, const char* memberName) {
        if (control) control->setObjectName(QLatin1String(memberName));
    };
    const auto names = [](const auto& controls, const char* memberName) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i]) controls[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(memberName)).arg(i));
    };
    name(titleLabel, "titleLabel");
    name(sortTimeLabel, "sortTimeLabel");
    name(saveButton, "saveButton");
    name(exitButton, "exitButton");
    name(clearButton, "clearButton");
    name(viewMonthButton, "viewMonthButton");
    name(printOptionsButton, "printOptionsButton");
    name(spellingButton, "spellingButton");
    name(dateCursor, "dateCursor");
    name(boxColorReference, "boxColorReference");
    name(clockTimer, "clockTimer");
    name(appointmentLabel, "appointmentLabel");
    name(beginDateLabel, "beginDateLabel");
    name(beginDateBox, "beginDateBox");
    name(endDateBox, "endDateBox");
    name(countScratchBox, "countScratchBox");
    name(dateTargetFrame, "dateTargetFrame");
    name(dateTargetLabel, "dateTargetLabel");
    name(rangeNoteLabel, "rangeNoteLabel");
    name(weekdayFrame, "weekdayFrame");
    name(recurrenceOkButton, "recurrenceOkButton");
    name(removeRecurrenceButton, "removeRecurrenceButton");
    name(recurrenceCancelButton, "recurrenceCancelButton");
    name(runProgressBar, "runProgressBar");
    name(stopRunBox, "stopRunBox");
    name(stopWarningLabel, "stopWarningLabel");
    names(columnHeadings, "columnHeadings");
    names(sortTimeOptions, "sortTimeOptions");
    names(sideButtons, "sideButtons");
    names(recurrenceFrames, "recurrenceFrames");
    names(rangeEndOptions, "rangeEndOptions");
    names(dateTargetOptions, "dateTargetOptions");
    names(kindOptions, "kindOptions");
    names(unitLabels, "unitLabels");
    names(kindHeadings, "kindHeadings");
    names(weekdayOptions, "weekdayOptions");
    names(kindSeparators, "kindSeparators");
}

void PlannerWindow::buildDayPage()
{
    mainPanel = makePanel(clientArea, "mainPanel");
    platform::placeTwips(mainPanel, 0, 0, 9940, 6900);
    mainPanel->hide();
    dayPage = makePanel(mainPanel, "dayPage");
    platform::placeTwips(dayPage, 60, 60, 9820, 6780);

    QFont titleFont("Times New Roman");
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    titleLabel = new QLabel("Quillory", dayPage);
    titleLabel->setFont(titleFont);
    titleLabel->setAlignment(Qt::AlignCenter);
    platform::placeTwips(titleLabel, 5000, 200, 4445, 560);
    columnHeadings[0] = new QLabel("Time", dayPage);
    platform::placeTwips(columnHeadings[0], 5000, 820, 1000, 260);
    columnHeadings[1] = new QLabel("Appointment/Activity", dayPage);
    platform::placeTwips(columnHeadings[1], 6045, 820, 3400, 260);
    for (QLabel* l : columnHeadings) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    dateCaption = new QLabel(dayPage);  // the date caption
    dateCaption->setObjectName("dateCaption");
    dateCaption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    dateCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont = dateCaption->font();
    captionFont.setBold(true);
    dateCaption->setFont(captionFont);
    platform::placeTwips(dateCaption, 240, 240, 4500, 480);

    // Tall enough for two whole months, one above the other.
    datePickerPanel = makePanel(dayPage, "datePickerPanel");
    platform::placeTwips(datePickerPanel, 240, 780, 4500, 4760);
    datePicker = new platform::MonthView(datePickerPanel);
    datePicker->setObjectName("datePicker");
    datePicker->resize(datePicker->sizeHint());
    connect(datePicker, &platform::MonthView::selectionChanged, this,
            [this](const QDate& first, const QDate& last) { onDateSelected(first, last); });

    sortTimeLabel = new QLabel("Sort Time:", dayPage);
    platform::placeTwips(sortTimeLabel, 240, 5640, 1100, 300);
    const char* sortCaptions[] = {"First", "Last"};
    for (int i = 0; i < 2; ++i) {
        sortTimeOptions[i] = new QRadioButton(sortCaptions[i], dayPage);
        platform::placeTwips(sortTimeOptions[i], 1400 + 1000 * i, 5640, 950, 300);
    }
    sortTimeOptions[0]->setChecked(true);  // "First" is selected when the window is created
    for (int i = 0; i < 2; ++i) {
        connect(sortTimeOptions[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseSortTime(i);
        });
    }

    clockLabel = new QLabel(dayPage);  // the clock
    clockLabel->setObjectName("clockLabel");
    clockLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clockLabel->setAlignment(Qt::AlignCenter);
    platform::placeTwips(clockLabel, 3400, 5610, 1340, 360);

    struct Button {
        QPushButton** slot;
        const char* caption;
        int left;
        int width;
    };
    const Button buttons[] = {
        {&saveButton, "&Save", 240, 1300},
        {&clearButton, "Clear &Entries", 1620, 1560},
        {&viewMonthButton, "&View Month", 3260, 1480},
        {&printOptionsButton, "&Print Options", 4820, 1560},
        {&spellingButton, "Spelling Chec&k", 6460, 1680},
        {&exitButton, "E&xit", 8220, 1300},
    };
    for (const Button& b : buttons) {
        *b.slot = new QPushButton(b.caption, dayPage);
        platform::placeTwips(*b.slot, b.left, 6080, b.width, 420);
        // Enter clicks the button that has the focus.
        (*b.slot)->setAutoDefault(true);
    }
    // Alt+E opens the Edit menu: the button keeps its caption and is reached by click, Tab and Enter.
    clearButton->setShortcut(QKeySequence());
    connect(saveButton, &QPushButton::clicked, this, [this] { saveDay(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { exitWindow(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearEntries(); });
    connect(viewMonthButton, &QPushButton::clicked, this, [this] { onViewMonthClicked(); });
    connect(printOptionsButton, &QPushButton::clicked, this, [this] { openDayReport(); });
    connect(spellingButton, &QPushButton::clicked, this, [this] { checkSpelling(); });
}

void PlannerWindow::buildHiddenPanels()
{
    // Panels whose contents come with the month list, the calendar options, the print options
    // and the recurrences; they exist so that the keys and the pop-up can ask whether they show.
    monthListPanel = makePanel(dayPage, "monthListPanel");
    monthListPanel->hide();
    calendarOptionsPanel = makePanel(dayPage, "calendarOptionsPanel");
    calendarOptionsPanel->hide();
    buildPrintOptions();
    recurrencePanel = makePanel(mainPanel, "recurrencePanel");
    recurrencePanel->hide();
    dateCursor = new platform::MonthView(recurrencePanel);
    dateCursor->hide();
}

// ---- Load -------------------------------------------------------------------------------------

void PlannerWindow::fixBorderAtPlacedSize()
{
    // A maximised window fills the screen; any other keeps the size it was placed at.
    if (!(windowState() & Qt::WindowMaximized)) setFixedSize(size());
}

void PlannerWindow::onLoad()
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
    appearance::applyBackdropOnLoad(*clientArea, *backdropImage, mainWindowArea());

    {
        const ScopedValue<int> applying(loadingFlag_, ApplyingStoredChoice, 0);
        sortTimeOptions[data::readSortTimeChoice(settings::PlannerSortTimeRec) == data::SortTimeOption::Last ? 1 : 0]
            ->setChecked(true);
    }
    platform::letPendingEventsRun();

    launcher_.setButtonEnabled(appearance::PlannerOwnButton, false);
    sideButtons[0]->setEnabled(false);  // the grid background selector waits for the month list
    setWindowTitle(FamilyName.isEmpty() ? QString("Quillory") : FamilyName + " Quillory");
    entriesChanged_ = 0;
    loadColorSettings();
    updateClock();
    clockTimer->start();

    datePicker->setValue(platform::clock().today());
    loadDay();
    entriesChanged_ = 0;
    LoadedRecNo = SelRecNo;
    LoadedYear = SelYear;
    loadAutoCorrectTable();

    // The report text takes the month list's text colour; the guide-lines option ends the load marker.
    PrintFontColor = StoredVariant::fromLong(appearance::ColorTarget::gridText(monthList).number());
    printOptions->loadOptions();

    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber)) datePicker->setBackColor(*face);
    {
        settings::SettingsAccess file(settings::SWR2);
        file.readInteger(settings::CalMonthsOptRec.record, monthsShownOption_);
        file.readInteger(settings::CalWeekNumOptRec.record, weekNumbersOption_);
        file.readInteger(settings::CalStartDayRec.record, weekStartOption_);
        file.readInteger(settings::CalTodayOptRec.record, todayMarkOption_);
    }
    platform::letPendingEventsRun();
    showDateCaption();
    // A day that could not be read stays locked, so nothing typed can be saved over it.
    if (dayLoaded_) unlockRowBoxes();
    colorsChanged_ = 0;
    panelColorDefault_ = 0;

    timeList->clear();
    timeList->addItems(halfHourTimes());
    fillRecurrenceMonthsAndStackDates();
    const QColor normal = boxColorReference->palette().color(QPalette::Base);
    for (int i = 0; i < Rows; ++i) {
        for (QLineEdit* box : {timeBoxes[i], entryBoxes[i]}) {
            QPalette p = box->palette();
            p.setColor(QPalette::Base, normal);
            box->setPalette(p);
        }
    }
    entriesFound_ = 0;
    PrintFontUnderline = StoredVariant::fromBoolean(false);
    PrintFontStrikethru = StoredVariant::fromBoolean(false);
    exitButton->setFocus();
    platform::letPendingEventsRun();
}

// ---- Activation -------------------------------------------------------------------------------

void PlannerWindow::onActivate()
{
    // No layout is ever saved for the launcher toolbar, which is hidden in this program, so the
    // panel takes the offset for no toolbar.
    std::ignore = appearance::restoreToolbarLayout(launcher_, appearance::PlannerToolbarLayoutKey);
    centreOnMainWindow(*mainPanel, 500, 30);
    platform::letPendingEventsRun();
    if (weekStartOption_ == 0) weekStartOption_ = 1;
    // Choosing the stored options' buttons applies them to the date picker through their handlers.
    selectCalendarOptionButtons();
    platform::letPendingEventsRun();
    coverWithBackdrop();
    appearance::applyBackdropOnActivate(*backdropImage);
    mainPanel->show();
    placePrintOptions();
    countScratchBox->clear();
    setStatusText(windowTitle());
    datePicker->move(datePickerPanel->width() / 2 - datePicker->width() / 2,
                     datePickerPanel->height() / 2 - datePicker->height() / 2);
    shared::showNormalPointer();
}

// ---- Clock and date caption -------------------------------------------------------------------

void PlannerWindow::updateClock() { clockLabel->setText(rt::formatDate(platform::clock().now(), "h:nn AM/PM")); }

void PlannerWindow::showDateCaption()
{
    const int month = datePicker->month();
    if (month < 1 || month > 12) {
        dateCaption->clear();
        return;
    }
    scratchText_ = rt::formatDate(datePicker->value(), "Short Date");
    dateCaption->setText(
        rt::formatDate(datePicker->value(), DateStyle == "OTHER" ? "dd mmmm, yyyy - ddd" : "mmmm dd, yyyy - ddd"));
}

// ---- Closing ----------------------------------------------------------------------------------

bool PlannerWindow::confirmClose()
{
    // The user asked to save and the save failed: the window stays open so nothing is lost.
    if (entriesChanged_ == 1 && askSaveOnUnload() == platform::Yes && entriesChanged_ == 1) return false;
    return true;
}

void PlannerWindow::onUnload()
{
    // After the entries question of the closing: the colours changed in this visit.
    if (colorsChanged_ == 1) askSaveColorChanges();
    colorsChanged_ = 0;
    clockTimer->stop();
}

// ---- The row boxes' own events ------------------------------------------------------------------

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event)
{
    int row = -1;
    bool timeBox = false;
    for (int i = 0; i < Rows && row < 0; ++i) {
        if (watched == timeBoxes[i]) {
            row = i;
            timeBox = true;
        } else if (watched == entryBoxes[i])
            row = i;
    }
    if (row < 0) return WorkingWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        if (handleRowKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn: timeBox ? onTimeBoxFocused(row) : onEntryBoxFocused(row); break;
    case QEvent::FocusOut: timeBox ? onTimeBoxFocusLost(row) : onEntryBoxFocusLost(row); break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            timeBox ? onTimeBoxClicked(row) : onEntryBoxClicked(row);
        break;
    default: break;
    }
    return WorkingWindow::eventFilter(watched, event);
}
