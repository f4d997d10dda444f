// The calendar maker's layout, load, activation, keys, pop-up, the import chooser's idle text and closing.

#include "calendar/calendar_maker_window.h"

#include "appearance/backdrop.h"
#include "appearance/toolbars.h"
#include "calendar/month_import.h"
#include "common/shared.h"
#include "data/time_sort.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"
#include "print/print_preview.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>

using namespace shared;

// Built from the Latin-1 text in `calendar::ImportIdleText`. The chooser shows it as its edit text
// whenever no import is chosen, and the handlers below compare `currentText()` against it to
// decide whether to put it back.
const QString CalendarMakerWindow::ChooserIdleText = QString::fromLatin1(calendar::ImportIdleText);

namespace {

// Serves both as the window title and as `caption()`. On each activation the status bar shows
// `windowTitle()`, which is this text.
const QString Title = QStringLiteral("Calendar Maker");

// Selected-date caption background, &HC0FFC0.
constexpr qint32 CaptionBackNumber = 0xC0FFC0;

// Main panel offsets when it is centred on the main window (twips): the launcher toolbar is never
// shown, so the vertical offset is the one for no toolbar.
constexpr int PanelOffsetTop = 500;
// Passed with `PanelOffsetTop` to `centreOnMainWindow` on every activation, so the panel is
// re-placed each time the window comes forward.
constexpr int PanelOffsetLeft = 60;
// In twips and used only in full-screen display. It is divided by the screen's twips per pixel
// before the move; at 15 twips a pixel it puts the chooser's top at 5 pixels.
constexpr int ChooserTopMaximised = 75;
// Added after the right edge of the "Calendar Numbers" frame when the "Sort Time" frame is
// re-placed in `onActivate`.
constexpr int FrameGap = 30;  // between the two option frames

}  // namespace

// The construction order matters. The client area must exist before anything is parented on it.
// `buildMenus` must run before `buildKeysAndPopups`, because the pop-up shows `optionsMenu`.
// `buildLayout` must run before the pop-up list is read, because that list holds the layout's
// widgets.
CalendarMakerWindow::CalendarMakerWindow()
{
    setObjectName("CalendarMakerWindow");
    setWindowTitle(Title);
    buildClientArea();
    // A hidden line edit on the client area, outside the main panel, so the panel's layout does
    // not include it.
    boxColorReference = new QLineEdit(clientArea);
    boxColorReference->setObjectName("boxColorReference");
    boxColorReference->hide();

    buildLayout();
    buildMenus();
    buildToolbars();
    buildKeysAndPopups();
    buildColors();
}

QString CalendarMakerWindow::caption() const { return Title; }

// Every control is placed in twips on the main panel. The panel is then hidden until `onActivate`
// centres it and shows it.
void CalendarMakerWindow::buildLayout()
{
    mainPanel = makePanel(clientArea, "mainPanel");
    platform::placeTwips(mainPanel, 0, 0, 10900, 8160);
    mainPanel->hide();

    pagePreview = new print::PrintPreview(mainPanel);
    pagePreview->setObjectName("pagePreview");
    platform::placeTwips(pagePreview, 120, 120, 5820, 7560);
    // Tracking on both the preview and its viewport makes `pointerMoved` fire with no button held.
    // Each move then restores the chooser's idle text.
    pagePreview->setMouseTracking(true);
    pagePreview->viewport()->setMouseTracking(true);
    connect(pagePreview, &print::PrintPreview::pointerMoved, this, [this] { onPageMouseMove(); });

    enlargeButton = new QPushButton("Enlarge", mainPanel);
    enlargeButton->setObjectName("enlargeButton");
    platform::placeTwips(enlargeButton, 180, 120, 1000, 300);
    connect(enlargeButton, &QPushButton::clicked, this, [this] { toggleEnlarged(); });
    autoSizeButton = new QPushButton("Auto Size", mainPanel);
    autoSizeButton->setObjectName("autoSizeButton");
    platform::placeTwips(autoSizeButton, 1200, 120, 1000, 300);
    connect(autoSizeButton, &QPushButton::clicked, this, [this] { autoSize(); });

    importChooser = makeImportChooser(mainPanel);
    importChooser->setObjectName("importChooser");
    importChooser->setEditable(true);  // the idle text is the box's text, not an item
    platform::placeTwips(importChooser, 6120, 120, 4620, 330);
    // The design-time items are added first; setting the edit text afterwards leaves the box
    // showing the idle text rather than item 0.
    for (const char* item : calendar::DesignTimeImportItems) importChooser->addItem(item);
    importChooser->setEditText(ChooserIdleText);
    // Only focus-out is acted on for the chooser, in `eventFilter`; its other events pass through
    // unchanged.
    importChooser->installEventFilter(this);

    datePicker = new platform::MonthView(mainPanel);
    datePicker->setObjectName("datePicker");
    platform::placeTwips(datePicker, 6420, 540, 4020, 2000);
    // Only the first date of the picker's selection is used; the end of a range is ignored.
    connect(datePicker, &platform::MonthView::selectionChanged, this,
            [this](const QDate& first, const QDate&) { onDateSelected(first); });

    dayCaption = new QLabel(mainPanel);
    dayCaption->setObjectName("dayCaption");
    dayCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont = dayCaption->font();
    captionFont.setBold(true);
    dayCaption->setFont(captionFont);
    platform::placeTwips(dayCaption, 6120, 2610, 4320, 300);

    // Ten boxes are stacked 327 twips apart from a top of 2945. Box 9 starts at 2945 + 9 × 327 =
    // 5888 and ends at 6215.
    for (int i = 0; i < DayLines; ++i) {
        QLineEdit* box = new QLineEdit(mainPanel);
        box->setObjectName(QString("lineBoxes_%1").arg(i));
        box->setAccessibleName(QString("Line %1").arg(i + 1));  // line i + 1 of the selected day
        platform::placeTwips(box, 6120, 2945 + i * 327, 4320, 327);
        platform::applyFileTextRule(*box);
        box->setAutoFillBackground(true);
        // Keys and focus changes of each box are routed through `eventFilter` to the day-line
        // handlers, with the box's index.
        box->installEventFilter(this);
        // The lambda captures `i`, so `onDayLineChanged` knows which of the ten lines changed.
        connect(box, &QLineEdit::textChanged, this, [this, i] { onDayLineChanged(i); });
        lineBoxes[size_t(i)] = box;
    }
    sortTimeButton = new QPushButton(mainPanel);
    sortTimeButton->setObjectName("sortTimeButton");
    // The button is 3270 twips tall, exactly ten lines of 327, so it runs beside all ten boxes.
    platform::placeTwips(sortTimeButton, 10490, 2945, 260, 3270);
    connect(sortTimeButton, &QPushButton::clicked, this, [this] { onSortTimeClicked(); });

    numbersFrame = new QGroupBox("Calendar Numbers", mainPanel);
    numbersFrame->setObjectName("numbersFrame");
    platform::placeTwips(numbersFrame, 6120, 6300, 2220, 660);
    sortTimeFrame = new QGroupBox("Sort Time", mainPanel);
    sortTimeFrame->setObjectName("sortTimeFrame");
    platform::placeTwips(sortTimeFrame, 8370, 6300, 2370, 660);
    const char* numberCaptions[] = {"Left", "Right"};
    const char* sortCaptions[] = {"First", "Last"};
    for (int i = 0; i < 2; ++i) {
        numberAlignOptions[size_t(i)] = new QRadioButton(numberCaptions[i], numbersFrame);
        numberAlignOptions[size_t(i)]->setObjectName(QString("numberAlignOptions_%1").arg(i));
        platform::placeTwips(numberAlignOptions[size_t(i)], 120 + i * 1050, 300, 1000, 300);
        // `toggled` fires for the button turning off as well as the one turning on. Acting only on
        // `on` runs the handler once per change.
        connect(numberAlignOptions[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseNumberAlignment(i);
        });
        sortTimeOptions[size_t(i)] = new QRadioButton(sortCaptions[i], sortTimeFrame);
        sortTimeOptions[size_t(i)]->setObjectName(QString("sortTimeOptions_%1").arg(i));
        platform::placeTwips(sortTimeOptions[size_t(i)], 120 + i * 1100, 300, 1050, 300);
        connect(sortTimeOptions[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseSortTime(i);
        });
    }
    // The designer's choices: no handling runs for them.
    {
        // The blockers end with this block. Later clicks by the user, and the stored choice
        // applied in `onLoad`, do reach the handlers.
        const QSignalBlocker quiet(numberAlignOptions[0]);
        const QSignalBlocker quietToo(sortTimeOptions[0]);
        numberAlignOptions[0]->setChecked(true);
        sortTimeOptions[0]->setChecked(true);
    }
    // The caption's line breaks come as `'\r'`. Replacing them with `'\n'` makes the narrow button
    // show them as new lines.
    sortTimeButton->setText(sortButtonCaption(false).replace('\r', '\n'));

    // `&&` shows a literal ampersand, while the single `&` makes E the mnemonic.
    enterDataButton = new QPushButton("&Enter Data on Calendar && Save", mainPanel);
    enterDataButton->setObjectName("enterDataButton");
    platform::placeTwips(enterDataButton, 6120, 7020, 4620, 330);
    connect(enterDataButton, &QPushButton::clicked, this, [this] { enterDataAndSave(); });
    // `slot` points at the member pointer, so the loop below creates each button straight into its
    // member.
    struct Button {
        QPushButton** slot;
        const char* name;
        const char* caption;
        int left;
    };
    // The buttons sit 1170 twips apart and are 1110 wide, leaving a 60-twip gap: 6120, 7290, 8460,
    // 9630.
    const Button buttons[] = {{&saveButton, "saveButton", "&Save", 6120},
                              {&dataFontButton, "dataFontButton", "Data &Font", 7290},
                              {&printButton, "printButton", "&Print", 8460},
                              {&exitButton, "exitButton", "E&xit", 9630}};
    for (const Button& b : buttons) {
        *b.slot = new QPushButton(b.caption, mainPanel);
        (*b.slot)->setObjectName(b.name);
        platform::placeTwips(*b.slot, b.left, 7410, 1110, 360);
    }
    // These connections come after the loop, because the members are only set there.
    connect(saveButton, &QPushButton::clicked, this, [this] { saveMonth(); });
    connect(dataFontButton, &QPushButton::clicked, this, [this] { chooseDataFont(); });
    connect(printButton, &QPushButton::clicked, this, [this] { printPage(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { exitWindow(); });
}

void CalendarMakerWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // `optionsMenu` is read when `item` is called, not when the lambda is made, so every call must
    // come after the menu is created two lines down. A null handler adds an action with no
    // connection.
    auto item = [this](const char* name, const char* caption, void (CalendarMakerWindow::*handler)()) {
        QAction* a = optionsMenu->addAction(caption);
        a->setObjectName(name);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    optionsMenu = bar->addMenu("Options");
    optionsMenu->setObjectName("optionsMenu");
    panelColorAction = item("panelColorAction", "Panel C&olor", &CalendarMakerWindow::choosePanelColor);
    optionsMenu->addSeparator();
    deleteMonthAction =
        item("deleteMonthAction", "&Delete this Month's Entries and File", &CalendarMakerWindow::deleteMonth);
    optionsMenu->addSeparator();
    copyAction = item("copyAction", "&Copy", &CalendarMakerWindow::copyPage);
    optionsMenu->addSeparator();
    printAction = item("printAction", "&Print", &CalendarMakerWindow::printPage);
    printerSetupAction = item("printerSetupAction", "Printer &Setup", nullptr);
    printerSetupAction->setVisible(false);  // no printer set-up is reachable from this window
    printerSetupAction->setEnabled(false);
    optionsMenu->addSeparator();
    exitAction = item("exitAction", "E&xit", &CalendarMakerWindow::onExitTriggered);

    // Help is a command of the menu bar itself, with no menu under it.
    helpAction = bar->addAction("&Help");
    helpAction->setObjectName("helpAction");
    connect(helpAction, &QAction::triggered, this, [this] { showHelp(); });
}

void CalendarMakerWindow::buildToolbars()
{
    leftToolbar = new QToolBar(this);
    leftToolbar->setObjectName("leftToolbar");
    leftToolbar->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, leftToolbar);
    const char* side[] = {"Delete this Month's Entries and File", "Copy", "Print", "Help", "Exit"};
    // The five captions and the `switch` cases are matched by index; the loop bound is the size of
    // `sideButtons`.
    for (int i = 0; i < int(sideButtons.size()); ++i) {
        sideButtons[size_t(i)] = leftToolbar->addAction(side[i]);
        sideButtons[size_t(i)]->setObjectName(QStringLiteral("sideButtons_%1").arg(i));
        sideButtons[size_t(i)]->setToolTip(side[i]);
        connect(sideButtons[size_t(i)], &QAction::triggered, this, [this, i] {
            switch (i) {
            case 0: deleteMonth(); break;
            case 1: copyPage(); break;
            case 2: printPage(); break;
            case 3: showHelp(); break;
            case 4: onExitTriggered(); break;
            default: break;
            }
        });
    }
    leftToolbar->hide();  // side toolbars are hidden in every window's layout
    rightToolbar = new QToolBar(this);
    rightToolbar->setObjectName("rightToolbar");
    // The right toolbar gets one action with an empty caption and is then hidden.
    rightToolbar->addAction(QString());
    addToolBar(Qt::RightToolBarArea, rightToolbar);
    rightToolbar->hide();
}

// ---- Keys and the pop-up ----------------------------------------------------------------------

QList<QWidget*> CalendarMakerWindow::optionsPopupControls()
{
    // This list is used twice: as the controls routed to the pop-up, and by `offerOptionsPopup` to
    // accept a child under the pointer. The line boxes, the import chooser and the Sort Time
    // button are not in it.
    return {this,
            clientArea,
            backdropImage,
            mainPanel,
            printButton,
            exitButton,
            saveButton,
            dataFontButton,
            enterDataButton,
            enlargeButton,
            autoSizeButton,
            datePicker,
            numbersFrame,
            numberAlignOptions[0],
            numberAlignOptions[1]};
}

void CalendarMakerWindow::buildKeysAndPopups()
{
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { handleEscapeKey(); });
    // F1 opens the same help topic as the Help command.
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [] { platform::help().showTopic(CalendarTopic); });
    routeContextMenus(optionsPopupControls(),
                      [this](QWidget* control, const QPoint& pos) { offerOptionsPopup(control, pos); });
}

void CalendarMakerWindow::offerOptionsPopup(QWidget* control, const QPoint& pos)
{
    // A container also hears the requests its other controls pass up: only a point on the container
    // itself or inside one of the pop-up's own controls opens it.
    // The date picker is one control, whatever it is built of.
    if (control == datePicker) return showOptionsPopup(control->mapToGlobal(pos));
    // When a child lies under the point, its parents are walked up to the container. A right-click
    // over `printButton`, reported by `mainPanel`, finds `printButton` in the list and opens the
    // menu. One over a line box reaches `mainPanel` without a listed control in between, so
    // nothing opens. A point with no child opens the menu.
    if (QWidget* under = control->childAt(pos)) {
        bool own = false;
        for (QWidget* w = under; w && !own; w = w->parentWidget()) {
            if (w == control) break;
            own = optionsPopupControls().contains(w);
        }
        if (!own) return;
    }
    showOptionsPopup(control->mapToGlobal(pos));
}

void CalendarMakerWindow::showOptionsPopup(const QPoint& globalPos) { optionsMenu->exec(globalPos); }

void CalendarMakerWindow::handleEscapeKey()
{
    // "Normal" on the button means the page is enlarged. The first Escape returns it to normal
    // size; a second Escape closes the window.
    if (enlargeButton->text() == QLatin1String("Normal")) {
        toggleEnlarged();
        return;
    }
    onExitTriggered();
}

void CalendarMakerWindow::showHelp() { platform::help().showTopic(CalendarTopic); }

// ---- The import chooser's idle text -----------------------------------------------------------

void CalendarMakerWindow::onImportChooserFocusLost()
{
    if (importChooser->currentText() != ChooserIdleText) importChooser->setEditText(ChooserIdleText);
}

// A pointer move over the page discards whatever the chooser shows and puts back the idle text.
void CalendarMakerWindow::onPageMouseMove()
{
    if (importChooser->currentText() != ChooserIdleText) importChooser->setEditText(ChooserIdleText);
}

bool CalendarMakerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The chooser's focus-out is still passed on to the base filter, so the box gets its normal
    // handling.
    if (watched == importChooser) {
        if (event->type() == QEvent::FocusOut) onImportChooserFocusLost();
        return WorkingWindow::eventFilter(watched, event);
    }
    // Events from anything other than the ten line boxes go straight to the base filter.
    int index = -1;
    for (int i = 0; i < DayLines && index < 0; ++i)
        if (watched == lineBoxes[size_t(i)]) index = i;
    if (index < 0) return WorkingWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key the day-line handler swallows returns `true`, so the box never receives it. Other
        // keys continue to the base filter.
        if (onDayLineKeyDown(index, static_cast<QKeyEvent*>(event)->key())) return true;
        break;
    case QEvent::FocusIn: onDayLineFocused(index); break;
    case QEvent::FocusOut: onDayLineFocusLost(); break;
    default: break;
    }
    return WorkingWindow::eventFilter(watched, event);
}

// ---- Load -------------------------------------------------------------------------------------

void CalendarMakerWindow::onLoad()
{
    // The launcher's own calendar button is disabled while this window is loaded.
    launcher_.setButtonEnabled(appearance::CalendarOwnButton, false);
    // The picker and `shownDate_` both start from the same reading of the clock.
    const QDateTime now = platform::clock().now();
    datePicker->setValue(now.date());
    shownDate_ = now;
    loadColorSettings();
    platform::letPendingEventsRun();
    appearance::applyBackdropOnLoad(*clientArea, *backdropImage, mainWindowArea());

    // Default print font: Times New Roman, 8 point, not bold or italic, in the window text colour.
    PrintFontName = StoredVariant::fromString("Times New Roman");
    PrintFontBold = StoredVariant::fromBoolean(false);
    PrintFontItalic = StoredVariant::fromBoolean(false);
    PrintFontSize = StoredVariant::fromInteger(8);
    PrintFontColor = StoredVariant::fromLong(data::WindowTextColor);

    // `loadingFlag_` marks the toggle below as the stored choice being applied, and it is cleared
    // right after. When the stored choice is First, button 0 is already checked, so `setChecked`
    // emits nothing and no handler runs.
    renderFlag_ = ReloadFromFile;
    loadingFlag_ = ApplyingStoredChoice;
    const bool last = data::readSortTimeChoice(settings::CalendarSortTimeRec) == data::SortTimeOption::Last;
    sortTimeOptions[last ? 1 : 0]->setChecked(true);
    loadingFlag_ = 0;

    // The month keeps its Letter layout; a printer with other paper gets it whole on its own paper.
    pagePreview->writer().setPageSetup({});
    // The preview's paper is portrait, on the default printer's paper.
    pagePreview->writer().setPaper(
        platform::PageSetup{platform::Orientation::Portrait, platform::printer().defaultPaper()});
    // The lines are emptied while `renderFlag_` is still `ReloadFromFile`, before the page is
    // first drawn.
    emptyEntryLines();
    renderPage();
    // The caption's background is set only when the number converts to a colour.
    if (auto back = appearance::colorFromNumber(CaptionBackNumber)) appearance::setBackColor(*dayCaption, *back);
    platform::letPendingEventsRun();
}

// ---- Activation -------------------------------------------------------------------------------

void CalendarMakerWindow::onActivate()
{
    // Whether the toolbar layout was restored is not used.
    std::ignore = appearance::restoreToolbarLayout(launcher_, appearance::CalendarToolbarLayoutKey);
    centreOnMainWindow(*mainPanel, PanelOffsetTop, PanelOffsetLeft);
    appearance::applyBackdropOnActivate(*backdropImage);
    mainPanel->show();
    setStatusText(windowTitle());
    // The focus goes to Exit only when it can take it.
    if (exitButton->isEnabled()) exitButton->setFocus();
    if (CurrentDisplay == DisplayMode::FullScreen)
        importChooser->move(importChooser->x(), ChooserTopMaximised / platform::screen().twipsPerPixelY());
    // The Enlarge button is aligned to the preview's top and made 3% of its height, at least 1
    // pixel; a preview 500 pixels tall gives 15. The Auto Size button then copies Enlarge's top
    // and height.
    enlargeButton->move(enlargeButton->x(), pagePreview->y());
    enlargeButton->resize(enlargeButton->width(), qMax(1, int(pagePreview->height() * 0.03)));
    autoSizeButton->setGeometry(autoSizeButton->x(), enlargeButton->y(), autoSizeButton->width(),
                                enlargeButton->height());
    // The preview's normal width and left are recorded in twips on each activation, saturated to
    // 16 bits.
    previewNormalWidth_ = rt::saturate16(qint64(platform::widthTwips(*pagePreview)));
    previewNormalLeft_ = rt::saturate16(qint64(platform::leftTwips(*pagePreview)));
    // Centres the picker under the day caption. At the design positions the caption's centre is
    // 6120 + 2160 = 8280, so the 4020-wide picker's left becomes 6270.
    datePicker->move(dayCaption->x() + dayCaption->width() / 2 - datePicker->width() / 2, datePicker->y());
    platform::letPendingEventsRun();
    // Puts "Sort Time" 30 twips right of "Calendar Numbers". At the design sizes that is 6120 +
    // 2220 + 30 = 8370.
    platform::moveTwips(*sortTimeFrame,
                        platform::leftTwips(*numbersFrame) + platform::widthTwips(*numbersFrame) + FrameGap,
                        platform::topTwips(*sortTimeFrame));
    platform::letPendingEventsRun();
    shared::showNormalPointer();  // ends the busy pointer the main menu set while this window opened
}

// ---- Closing ----------------------------------------------------------------------------------

void CalendarMakerWindow::exitWindow()
{
    // The question is asked only for unsaved lines. After Yes (saved) or No, `entriesChanged_` is
    // no longer 1, so `confirmClose` lets the window close without asking again.
    if (entriesChanged_ == 1) {
        const int answer = askSaveBeforeNextAction();
        if (answer == platform::Cancel || entriesChanged_ == 1) {
            // Cancel, or a save that failed: the window stays open with its lines.
            entriesChanged_ = 1;
            return;
        }
    }
    close();
}

// Closes at once; unlike `exitWindow`, it asks nothing here itself.
void CalendarMakerWindow::onExitTriggered() { close(); }

bool CalendarMakerWindow::confirmClose()
{
    if (importRunning_) return false;  // the import writes into this window's month
    if (entriesChanged_ != 1) return true;
    // The answer itself is not used. `entriesChanged_` still being 1 means Cancel or a failed
    // save, since Yes and No otherwise clear it.
    askSaveBeforeNextAction();
    // Cancel keeps the window open with its edits, however it is being closed; so does a failed save.
    if (entriesChanged_ == 1) return false;
    return true;
}

void CalendarMakerWindow::onUnload()
{
    // The colour question is asked only when the colours changed. All three flags are then reset,
    // so the next opening starts with nothing marked changed.
    if (colorsChanged_ == 1) askSaveColorChanges();
    colorsChanged_ = 0;
    panelColorDefault_ = 0;
    entriesChanged_ = 0;
}
