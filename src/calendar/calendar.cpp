// The calendar maker's layout, load, activation, keys, pop-up, the import chooser's idle text and closing.

#include "calendar/calendar.h"

#include "appearance/backdrop.h"
#include "appearance/toolbars.h"
#include "calendar/month_import.h"
#include "common/common1.h"
#include "data/time_sort.h"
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

using namespace Common1;

// The chooser's resting text. It is put back as the box's edit text whenever the chooser loses
// focus or the pointer moves over the preview.
const QString Calendar::ChooserIdleText = QString::fromLatin1(calendar::ImportIdleText);

namespace {

const QString Title = QStringLiteral("Calendar Maker");

// Selected-date caption background, &HC0FFC0.
constexpr qint32 CaptionBackNumber = 0xC0FFC0;

// Main panel offsets when it is centred on the main window (twips): the launcher toolbar is never
// shown, so the vertical offset is the one for no toolbar.
constexpr int PanelOffsetTop = 500;
constexpr int PanelOffsetLeft = 60;
// In twips, converted to pixels in Form_Activate. For example, at 15 twips per pixel the chooser's
// top becomes 75 / 15 = 5 pixels.
constexpr int ChooserTopMaximised = 75;
constexpr int FrameGap = 30;  // between the two option frames

}  // namespace

// Order matters. FormArea must exist before anything is parented to it. buildKeysAndPopups reads
// the controls made by buildLayout through optionsPopupControls, including Image1. The pop-up it
// routes to is the Options menu that buildMenus creates.
Calendar::Calendar()
{
    setObjectName("Calendar");
    setWindowTitle(Title);
    buildFormArea();
    Text2 = new QLineEdit(FormArea);
    Text2->hide();

    buildLayout();
    buildMenus();
    buildToolbars();
    buildKeysAndPopups();
    buildColors();
}

QString Calendar::caption() const { return Title; }

void Calendar::setStatusText(const QString& text) { statusBar()->showMessage(text); }

QString Calendar::statusText() const { return statusBar()->currentMessage(); }

// Places every control on Panel3D1 in twips. The panel stays hidden until Form_Activate centres
// and shows it.
void Calendar::buildLayout()
{
    Panel3D1 = makePanel(FormArea, "Panel3D1");
    platform::placeTwips(Panel3D1, 0, 0, 10900, 8160);
    Panel3D1->hide();

    vp = new print::PrintPreview(Panel3D1);
    vp->setObjectName("vp");
    platform::placeTwips(vp, 120, 120, 5820, 7560);
    // Tracking on both the preview and its viewport lets moves with no button held reach the
    // preview, so the chooser resets as soon as the pointer crosses it.
    vp->setMouseTracking(true);
    vp->viewport()->setMouseTracking(true);
    connect(vp, &print::PrintPreview::pointerMoved, this, [this] { vp_MouseMove(); });

    SSCommand1 = new QPushButton("Enlarge", Panel3D1);
    SSCommand1->setObjectName("SSCommand1");
    platform::placeTwips(SSCommand1, 180, 120, 1000, 300);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    SSCommand2 = new QPushButton("Auto Size", Panel3D1);
    SSCommand2->setObjectName("SSCommand2");
    platform::placeTwips(SSCommand2, 1200, 120, 1000, 300);
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });

    Combo1 = makeImportChooser(Panel3D1);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(true);  // the idle text is the box's text, not an item
    platform::placeTwips(Combo1, 6120, 120, 4620, 330);
    for (const char* item : calendar::DesignTimeImportItems) Combo1->addItem(item);
    // Set after the items are added, because adding the first item to an editable box makes that
    // item the edit text.
    Combo1->setEditText(ChooserIdleText);
    // The filter is needed only for the chooser's focus-out, which restores the idle text.
    Combo1->installEventFilter(this);

    MonthView1 = new platform::MonthView(Panel3D1);
    MonthView1->setObjectName("MonthView1");
    platform::placeTwips(MonthView1, 6420, 540, 4020, 2000);
    connect(MonthView1, &platform::MonthView::selectionChanged, this,
            [this](const QDate& first, const QDate&) { MonthView1_SelChange(first); });

    Label3 = new QLabel(Panel3D1);
    Label3->setObjectName("Label3");
    Label3->setAlignment(Qt::AlignCenter);
    QFont captionFont = Label3->font();
    captionFont.setBold(true);
    Label3->setFont(captionFont);
    platform::placeTwips(Label3, 6120, 2610, 4320, 300);

    for (int i = 0; i < DayLines; ++i) {
        QLineEdit* box = new QLineEdit(Panel3D1);
        box->setObjectName(QString("Text1_%1").arg(i));
        platform::placeTwips(box, 6120, 2945 + i * 327, 4320, 327);
        platform::applyFileTextRule(*box);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        Text1[size_t(i)] = box;
    }
    Command5 = new QPushButton(Panel3D1);
    Command5->setObjectName("Command5");
    // The sort button stands beside the lines. Its 3270-twip height is ten times a line's 327.
    platform::placeTwips(Command5, 10490, 2945, 260, 3270);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    SSFrame1 = new QGroupBox("Calendar Numbers", Panel3D1);
    SSFrame1->setObjectName("SSFrame1");
    platform::placeTwips(SSFrame1, 6120, 6300, 2220, 660);
    SSFrame2 = new QGroupBox("Sort Time", Panel3D1);
    SSFrame2->setObjectName("SSFrame2");
    platform::placeTwips(SSFrame2, 8370, 6300, 2370, 660);
    const char* numberCaptions[] = {"Left", "Right"};
    const char* sortCaptions[] = {"First", "Last"};
    for (int i = 0; i < 2; ++i) {
        SSOption1[size_t(i)] = new QRadioButton(numberCaptions[i], SSFrame1);
        SSOption1[size_t(i)]->setObjectName(QString("SSOption1_%1").arg(i));
        platform::placeTwips(SSOption1[size_t(i)], 120 + i * 1050, 300, 1000, 300);
        // A switch toggles both buttons of the frame, one off and one on. Only the one turned on
        // calls the handler, so each switch handles once.
        connect(SSOption1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) SSOption1_Click(i);
        });
        SSOption2[size_t(i)] = new QRadioButton(sortCaptions[i], SSFrame2);
        SSOption2[size_t(i)]->setObjectName(QString("SSOption2_%1").arg(i));
        platform::placeTwips(SSOption2[size_t(i)], 120 + i * 1100, 300, 1050, 300);
        connect(SSOption2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) SSOption2_Click(i);
        });
    }
    // The designer's choices: no handling runs for them.
    {
        // The blockers last only for this block, so the handlers are quiet only while the
        // designer's defaults are set.
        const QSignalBlocker quiet(SSOption1[0]);
        const QSignalBlocker quietToo(SSOption2[0]);
        SSOption1[0]->setChecked(true);
        SSOption2[0]->setChecked(true);
    }
    // The caption comes with carriage returns between its lines; a push button breaks lines only
    // on '\n'.
    Command5->setText(sortButtonCaption(false).replace('\r', '\n'));

    // '&&' shows a single ampersand; the '&' before 'E' marks the mnemonic.
    Command4 = new QPushButton("&Enter Data on Calendar && Save", Panel3D1);
    Command4->setObjectName("Command4");
    platform::placeTwips(Command4, 6120, 7020, 4620, 330);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    struct Button {
        QPushButton** slot;
        const char* name;
        const char* caption;
        int left;
    };
    // The four buttons share a top of 7410 and a width of 1110. Their lefts step by 1170, leaving
    // a 60-twip gap. Their handlers differ, so they are connected one by one after the loop.
    const Button buttons[] = {{&Command2, "Command2", "&Save", 6120},
                              {&Command3, "Command3", "Data &Font", 7290},
                              {&cmdPrint, "cmdPrint", "&Print", 8460},
                              {&Command1, "Command1", "E&xit", 9630}};
    for (const Button& b : buttons) {
        *b.slot = new QPushButton(b.caption, Panel3D1);
        (*b.slot)->setObjectName(b.name);
        platform::placeTwips(*b.slot, b.left, 7410, 1110, 360);
    }
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Calendar::buildMenus()
{
    QMenuBar* bar = menuBar();
    // The helper reads mO when it is called, so mO must be assigned before the first item is
    // added. A null handler leaves the action unconnected.
    auto item = [this](const char* name, const char* caption, void (Calendar::*handler)()) {
        QAction* a = mO->addAction(caption);
        a->setObjectName(name);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mO = bar->addMenu("Options");
    mO->setObjectName("mO");
    mOC = item("mOC", "Panel C&olor", &Calendar::mOC_Click);
    mO->addSeparator();
    mODel = item("mODel", "&Delete this Month's Entries and File", &Calendar::mODel_Click);
    mO->addSeparator();
    mOCopy = item("mOCopy", "&Copy", &Calendar::mOCopy_Click);
    mO->addSeparator();
    // The menu item and the Print button share one handler.
    mOprint = item("mOprint", "&Print", &Calendar::cmdPrint_Click);
    mOPrtSet = item("mOPrtSet", "Printer &Setup", nullptr);
    mOPrtSet->setVisible(false);  // no printer set-up is reachable from this window
    mOPrtSet->setEnabled(false);
    mO->addSeparator();
    mOE = item("mOE", "E&xit", &Calendar::mOE_Click);

    // Help is a command of the menu bar itself, with no menu under it.
    mH = bar->addAction("&Help");
    mH->setObjectName("mH");
    connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

void Calendar::buildToolbars()
{
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName("Toolbar2");
    Toolbar2->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, Toolbar2);
    const char* side[] = {"Delete this Month's Entries and File", "Copy", "Print", "Help", "Exit"};
    // The switch maps each index to the menu item of the same caption in `side`. Reordering `side`
    // means reordering the cases. `side` must have at least as many entries as SideButtons.
    for (int i = 0; i < int(SideButtons.size()); ++i) {
        SideButtons[size_t(i)] = Toolbar2->addAction(side[i]);
        SideButtons[size_t(i)]->setToolTip(side[i]);
        connect(SideButtons[size_t(i)], &QAction::triggered, this, [this, i] {
            switch (i) {
            case 0: mODel_Click(); break;
            case 1: mOCopy_Click(); break;
            case 2: cmdPrint_Click(); break;
            case 3: mH_Click(); break;
            case 4: mOE_Click(); break;
            default: break;
            }
        });
    }
    Toolbar2->hide();  // side toolbars are hidden in every window's layout
    Toolbar3 = new QToolBar(this);
    Toolbar3->setObjectName("Toolbar3");
    Toolbar3->addAction(QString());
    addToolBar(Qt::RightToolBarArea, Toolbar3);
    Toolbar3->hide();
}

// ---- Keys and the pop-up ----------------------------------------------------------------------

QList<QWidget*> Calendar::optionsPopupControls()
{
    return {this,     FormArea,   Image1,     Panel3D1,   cmdPrint, Command1,     Command2,    Command3,
            Command4, SSCommand1, SSCommand2, MonthView1, SSFrame1, SSOption1[0], SSOption1[1]};
}

void Calendar::buildKeysAndPopups()
{
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { HandleEscapeKey(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [] { platform::help().showTopic(CalendarTopic); });
    routeContextMenus(optionsPopupControls(),
                      [this](QWidget* control, const QPoint& pos) { offerOptionsPopup(control, pos); });
}

// A request at a bare spot on a container has no child there and opens the menu. Over Label3 on
// Panel3D1, the walk climbs from Label3, which is not listed, to Panel3D1 itself and stops, so
// nothing opens. Over SSOption1[1] inside SSFrame1, the first step finds a listed control and the
// menu opens.
void Calendar::offerOptionsPopup(QWidget* control, const QPoint& pos)
{
    // A container also hears the requests its other controls pass up: only a point on the container
    // itself or inside one of the pop-up's own controls opens it.
    // The date picker is one control, whatever it is built of.
    if (control == MonthView1) return ShowOptionsPopup(control->mapToGlobal(pos));
    if (QWidget* under = control->childAt(pos)) {
        bool own = false;
        for (QWidget* w = under; w && !own; w = w->parentWidget()) {
            if (w == control) break;
            own = optionsPopupControls().contains(w);
        }
        if (!own) return;
    }
    ShowOptionsPopup(control->mapToGlobal(pos));
}

// exec blocks until the menu closes or an item is chosen.
void Calendar::ShowOptionsPopup(const QPoint& globalPos) { mO->exec(globalPos); }

// While the enlarge button reads "Normal", Escape acts as a click on it instead of closing the
// window.
void Calendar::HandleEscapeKey()
{
    if (SSCommand1->text() == QLatin1String("Normal")) {
        SSCommand1_Click();
        return;
    }
    mOE_Click();
}

void Calendar::mH_Click() { platform::help().showTopic(CalendarTopic); }

// ---- The import chooser's idle text -----------------------------------------------------------

void Calendar::Combo1_LostFocus()
{
    // The text is written only when it differs, so focus changes with the idle text already shown
    // do nothing.
    if (Combo1->currentText() != ChooserIdleText) Combo1->setEditText(ChooserIdleText);
}

void Calendar::vp_MouseMove()
{
    if (Combo1->currentText() != ChooserIdleText) Combo1->setEditText(ChooserIdleText);
}

// The chooser is watched only for focus-out, and the base filter still sees its events. For a day
// line, a key press that Text1_KeyDown reports handled is consumed. Focus events are handled and
// then passed on.
bool Calendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1) {
        if (event->type() == QEvent::FocusOut) Combo1_LostFocus();
        return WorkingWindow::eventFilter(watched, event);
    }
    int index = -1;
    for (int i = 0; i < DayLines && index < 0; ++i)
        if (watched == Text1[size_t(i)]) index = i;
    if (index < 0) return WorkingWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (Text1_KeyDown(index, static_cast<QKeyEvent*>(event)->key())) return true;
        break;
    case QEvent::FocusIn: Text1_GotFocus(index); break;
    case QEvent::FocusOut: Text1_LostFocus(); break;
    default: break;
    }
    return WorkingWindow::eventFilter(watched, event);
}

// ---- Load -------------------------------------------------------------------------------------

void Calendar::Form_Load()
{
    // The toolbar button that opens this window is disabled while it is loaded.
    Toolbar1.setButtonEnabled(appearance::CalendarOwnButton, false);
    const QDateTime now = platform::clock().now();
    // The picker and ShownDate both start from the same clock reading, so the first page shows
    // today's month.
    MonthView1->setValue(now.date());
    ShownDate = now;
    LoadColorSettings();
    platform::letPendingEventsRun();
    appearance::applyBackdropOnLoad(*FormArea, *Image1, mainWindowArea());

    // The print font returns to these defaults on every load.
    PrintFontName = StoredVariant::fromString("Times New Roman");
    PrintFontBold = StoredVariant::fromBoolean(false);
    PrintFontItalic = StoredVariant::fromBoolean(false);
    PrintFontSize = StoredVariant::fromInteger(8);
    PrintFontColor = StoredVariant::fromLong(data::WindowTextColor);

    // The two flags are set around the check so that SSOption2_Click, reached through the toggled
    // signal, can tell a stored choice from a click. When the stored choice is First, the button
    // is already checked and no handler runs. RenderFlag stays set for the render below.
    RenderFlag = ReloadFromFile;
    LoadingFlag = ApplyingStoredChoice;
    const bool last = data::ReadSortTimeChoice(settings::CalendarSortTimeRec) == data::SortTimeOption::Last;
    SSOption2[last ? 1 : 0]->setChecked(true);
    LoadingFlag = 0;

    emptyEntryLines();
    RenderCalendarPage();
    // The caption's background is set only when the number yields a colour.
    if (auto back = appearance::colorFromNumber(CaptionBackNumber)) appearance::setBackColor(*Label3, *back);
    platform::letPendingEventsRun();
}

// ---- Activation -------------------------------------------------------------------------------

void Calendar::Form_Activate()
{
    // Runs on each activation and re-lays the panel out against the main window's current size.
    std::ignore = appearance::RestoreToolbarLayout(Toolbar1, appearance::CalendarToolbarLayoutKey);
    centreOnMainWindow(*Panel3D1, PanelOffsetTop, PanelOffsetLeft);
    appearance::applyBackdropOnActivate(*Image1);
    Panel3D1->show();
    setStatusText(windowTitle());
    if (Command1->isEnabled()) Command1->setFocus();
    if (SmallScreenMode == FullScreenDisplay)
        Combo1->move(Combo1->x(), ChooserTopMaximised / platform::screen().twipsPerPixelY());
    // The enlarge button sits at the preview's top and is 3% of its height, at least 1 pixel. A
    // 600-pixel preview gives 18 pixels. Auto Size takes the same top and height.
    SSCommand1->move(SSCommand1->x(), vp->y());
    SSCommand1->resize(SSCommand1->width(), qMax(1, int(vp->height() * 0.03)));
    SSCommand2->setGeometry(SSCommand2->x(), SSCommand1->y(), SSCommand2->width(), SSCommand1->height());
    // The preview's width and left are recorded in twips, after the layout above, as its normal
    // size.
    PreviewNormalWidth = rt::saturate16(qint64(platform::widthTwips(*vp)));
    PreviewNormalLeft = rt::saturate16(qint64(platform::leftTwips(*vp)));
    // Centres the picker under the caption label. With the label at x 408 and width 288, its
    // centre is 552; a 268-pixel picker then goes to x 418.
    MonthView1->move(Label3->x() + Label3->width() / 2 - MonthView1->width() / 2, MonthView1->y());
    platform::letPendingEventsRun();
    // The sort-time frame goes 30 twips right of the numbers frame's right edge and keeps its own
    // top.
    platform::moveTwips(*SSFrame2, platform::leftTwips(*SSFrame1) + platform::widthTwips(*SSFrame1) + FrameGap,
                        platform::topTwips(*SSFrame2));
    platform::letPendingEventsRun();
    ShowNormalPointer();  // ends the busy pointer the main menu set while this window opened
}

// ---- Closing ----------------------------------------------------------------------------------

void Calendar::Command1_Click()
{
    // EntriesChanged of 1 marks unsaved day lines. The window closes only when the question leaves
    // it cleared.
    if (EntriesChanged == 1) {
        const int answer = AskSaveBeforeNextAction();
        if (answer == platform::Cancel || EntriesChanged == 1) {
            // Cancel, or a save that failed: the window stays open with its lines.
            ScratchNum = 0;
            EntriesChanged = 1;
            return;
        }
    }
    close();
}

void Calendar::mOE_Click() { close(); }

bool Calendar::Form_QueryUnload()
{
    // Closing is refused outright while an import runs, whatever the edits.
    if (importRunning_) return false;  // the import writes into this window's month
    if (EntriesChanged != 1) return true;
    // The answer itself is not read. Whether closing goes on rests only on EntriesChanged after
    // the question.
    AskSaveBeforeNextAction();
    // Cancel keeps the window open with its edits, however it is being closed; so does a failed save.
    if (EntriesChanged == 1) {
        ScratchNum = 0;
        return false;
    }
    return true;
}

void Calendar::Form_Unload()
{
    // Colour changes are offered for saving only when made. The flags are then cleared, so the
    // next load starts with none pending.
    if (ColorsChanged == 1) AskSaveColorChanges();
    ColorsChanged = 0;
    PanelColorDefault = 0;
    EntriesChanged = 0;
    ScratchNum = 0;
}
