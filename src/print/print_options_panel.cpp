/*
 * A raised frame laid over a window's main panel, holding the print preview with Enlarge and Auto
 * Size buttons on it, and a column with the print font, the print and display options and five
 * command buttons. The host builds it with createOver; showing it places it over the main panel
 * and disables that panel, hiding it enables the panel again, and event filters keep it placed
 * while the window or the panel moves or resizes. The print font lives in the shared values and
 * goes to the host's records on exit. Option changes reach the host so it redraws the preview,
 * except while loadOptions runs: loading_ holds them back until setGuideLines ends the load.
 */
#include "print/print_options_panel.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"
#include "print/auto_size.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace print {

using settings::StoredVariant;

namespace {

// Range a stored print font size must lie in to be kept by loadPrinterFont; a size outside it
// falls back to the caller's default.
constexpr int MinFontSize = 4;
constexpr int MaxFontSize = 30;
// Pixels between the preview and the options column, and round the panel's edge.
constexpr int Spacing = 6;

// Twips per pixel counts as at least 1, so a screen reporting 0 cannot divide by zero: 75 twips at
// 15 per pixel give 5 pixels.
int twipsToPixels(double twips) { return qRound(twips / qMax(1, platform::screen().twipsPerPixelX())); }

// The sunken boxes showing the font name, the font size and the orientation.
QLabel* valueBox(QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setMinimumWidth(120);
    return box;
}

}  // namespace

// The options column is named "fontBox" because the layout methods find it by that name. Only a
// planner panel creates the column choices and its grid-line box, and only a to-do panel the to-do
// grid-line and As of boxes, so code using those pointers must go by the kind.
PrintOptionsPanel::PrintOptionsPanel(Kind kind, PrintOptionsHost& host, QWidget* parent)
    : QFrame(parent), kind_(kind), host_(host)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    titleLabel = new QLabel("Print Options", this);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    preview = new PrintPreview(this);

    auto* fontBox = new QWidget(this);
    fontBox->setObjectName("fontBox");
    auto* fontLayout = new QVBoxLayout(fontBox);
    fontLayout->setContentsMargins(0, 0, 0, 0);
    fontLayout->addWidget(new QLabel("Printer Font:", fontBox));
    // fontInfoLabels[0] shows the font name, [1] its size and [2], further down, the orientation.
    fontLayout->addWidget(fontInfoLabels[0] = valueBox(fontBox));
    fontLayout->addWidget(new QLabel("Font Size:", fontBox));
    fontLayout->addWidget(fontInfoLabels[1] = valueBox(fontBox));
    sampleFrame = new QGroupBox("Sample", fontBox);
    auto* sampleLayout = new QVBoxLayout(sampleFrame);
    sampleLabel = new QLabel("AaBbYyZz", sampleFrame);
    sampleLabel->setAlignment(Qt::AlignCenter);
    sampleLabel->setMinimumHeight(48);
    sampleLayout->addWidget(sampleLabel);
    fontLayout->addWidget(sampleFrame);

    printOptionsFrame = new QGroupBox("Print Options", fontBox);
    auto* printLayout = new QVBoxLayout(printOptionsFrame);
    if (kind_ == Kind::Planner) {
        columnOptions[0] = new QRadioButton("One Column Output", printOptionsFrame);
        columnOptions[1] = new QRadioButton("Two Column Output", printOptionsFrame);
        plannerGridLinesBox = new QCheckBox("Print Grid Lines", printOptionsFrame);
        for (QWidget* w : {static_cast<QWidget*>(columnOptions[0]), static_cast<QWidget*>(columnOptions[1]),
                           static_cast<QWidget*>(plannerGridLinesBox)})
            printLayout->addWidget(w);
        for (int i = 0; i < 2; ++i)
            connect(columnOptions[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
                // Only the button turned on passes the change, so each switch reaches the host
                // once, and never during a load.
                if (on && !loading_) host_.columnsChanged(i);
            });
        connect(plannerGridLinesBox, &QCheckBox::toggled, this, [this] { setPrintGridLines(); });
    } else {
        toDoGridLinesBox = new QCheckBox("Print Grid Lines", printOptionsFrame);
        asOfLineBox = new QCheckBox("Print 'As of' date on each page", printOptionsFrame);
        printLayout->addWidget(toDoGridLinesBox);
        printLayout->addWidget(asOfLineBox);
        connect(toDoGridLinesBox, &QCheckBox::toggled, this, [this] { setPrintGridLines(); });
        connect(asOfLineBox, &QCheckBox::toggled, this, [this] { setAsOfLine(); });
    }
    fontLayout->addWidget(printOptionsFrame);

    displayFrame = new QGroupBox("Display Options", fontBox);
    auto* displayLayout = new QVBoxLayout(displayFrame);
    displayLayout->addWidget(new QLabel("Orientation:", displayFrame));
    displayLayout->addWidget(fontInfoLabels[2] = valueBox(displayFrame));
    guideLineOptions[0] = new QRadioButton("Do Not Display Guide Lines", displayFrame);
    guideLineOptions[1] = new QRadioButton("Display Guide Lines", displayFrame);
    for (int i = 0; i < 2; ++i) {
        displayLayout->addWidget(guideLineOptions[size_t(i)]);
        connect(guideLineOptions[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) setGuideLines(i);
        });
    }
    fontLayout->addWidget(displayFrame);

    // Each button's index is what onCommandButtonClicked switches on: 0 font, 1 page setup, 2
    // exit, 3 copy, 4 print.
    const char* captions[5] = {"Printer &Font", "&Page Setup", "&Exit Print Options", "C&opy Current Page", "&Print"};
    for (int i = 0; i < 5; ++i) {
        commandButtons[size_t(i)] = new QPushButton(captions[i], fontBox);
        fontLayout->addWidget(commandButtons[size_t(i)]);
        connect(commandButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { onCommandButtonClicked(i); });
    }
    fontLayout->addStretch();

    enlargeButton = new QPushButton("Enlarge", this);
    autoSizeButton = new QPushButton("Auto Size", this);
    connect(enlargeButton, &QPushButton::clicked, this, [this] { togglePreviewSize(); });
    connect(autoSizeButton, &QPushButton::clicked, this, [this] { autoSizePrintFont(); });
    hide();
}

// The preview fills the panel left of the column and below the title, at least 100 pixels wide: a
// panel 800 wide with a 230 column leaves 800 - 230 - 18 = 552.
QRect PrintOptionsPanel::normalPreviewGeometry() const
{
    const QWidget* column = findChild<QWidget*>("fontBox");
    const int columnWidth = qMax(column->sizeHint().width(), 230);
    const int top = Spacing + titleLabel->sizeHint().height() + Spacing;
    return {Spacing, top, qMax(100, width() - columnWidth - 3 * Spacing), height() - top - Spacing};
}

// The column keeps its place at the right; an enlarged preview spans nearly the whole width and
// covers it, so the size buttons are raised afterwards to stay visible.
void PrintOptionsPanel::layoutControls()
{
    QWidget* column = findChild<QWidget*>("fontBox");
    const int columnWidth = qMax(column->sizeHint().width(), 230);
    const int titleHeight = titleLabel->sizeHint().height();
    titleLabel->setGeometry(Spacing, Spacing, width() - 2 * Spacing, titleHeight);
    QRect previewArea = normalPreviewGeometry();
    column->setGeometry(width() - columnWidth - Spacing, previewArea.top(), columnWidth, previewArea.height());
    if (enlarged_) previewArea.setWidth(qMax(100, width() - twipsToPixels(75)));
    preview->setGeometry(previewArea);
    raiseSizeButtons();
}

// Room for the column and its spacing plus at least 200 pixels of preview across, and for the
// title and the whole column down.
QSize PrintOptionsPanel::minimumSizeHint() const
{
    const QWidget* column = findChild<QWidget*>("fontBox");
    const int columnWidth = qMax(column->sizeHint().width(), 230);
    const int height = Spacing + titleLabel->sizeHint().height() + Spacing + column->sizeHint().height() + Spacing;
    return {columnWidth + 3 * Spacing + 200, height};
}

// The buttons sit at the preview's top left, as high as their hint or 3% of the preview, whichever
// is more; the preview is raised first and the buttons after, so an enlarged preview covering the
// column still shows them.
void PrintOptionsPanel::raiseSizeButtons()
{
    const QRect p = preview->geometry();
    const int h = qMax(enlargeButton->sizeHint().height(), qRound(p.height() * 0.03));
    const int w1 = enlargeButton->sizeHint().width(), w2 = autoSizeButton->sizeHint().width();
    enlargeButton->setGeometry(p.left() + 4, p.top(), w1, h);
    autoSizeButton->setGeometry(p.left() + 8 + w1, p.top(), w2, h);
    preview->raise();
    enlargeButton->raise();
    autoSizeButton->raise();
}

void PrintOptionsPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutControls();
}

void PrintOptionsPanel::recordNormalSize()
{
    // A panel not shown yet has had no resize event: its preview is laid out here first. An enlarged
    // preview records the normal size of the panel as it now is, so "Normal" goes back to a preview
    // that fits the panel also after the window changed size.
    layoutControls();
    const QRect normal = normalPreviewGeometry();
    const double tpp = qMax(1, platform::screen().twipsPerPixelX());
    // The normal width is kept in twips, capped at 32767: 552 pixels at 15 twips per pixel give
    // 8280. togglePreviewSize turns it back into pixels when leaving the enlarged view.
    normalPreviewWidth_ = int(qMin(32767.0, std::round(normal.width() * tpp)));
    raiseSizeButtons();
}

void PrintOptionsPanel::loadOptions()
{
    // loading_ stays set until setGuideLines clears it at the end of this load, so toggles fired
    // meanwhile only set values and tell the host nothing.
    loading_ = true;
    if (kind_ == Kind::ToDo) {
        // A to-do panel always starts with grid lines and the As of line on; the flags are also
        // set directly, since a box already checked emits no toggle.
        toDoGridLinesBox->setChecked(true);
        asOfLineBox->setChecked(true);
        noGridLines = 0;
        noAsOfLine = false;
    }
    QString stored;
    std::ignore = settings::readSettingString(host_.guideLinesRecord(), stored);  // unreadable: option 0
    // Only a stored "1", blanks round it ignored, turns guide lines on; anything else gives option
    // 0.
    const int index = stored.trimmed() == "1" ? 1 : 0;
    // The option's handling ends the load, also when the option is already the one chosen.
    if (guideLineOptions[size_t(index)]->isChecked())
        setGuideLines(index);
    else
        guideLineOptions[size_t(index)]->setChecked(true);
    // The reports are laid out on the paper the printer holds, so that a job asks for that paper.
    preview->writer().setPageSetup({platform::Orientation::Portrait, platform::printer().defaultPaper()});
    fontInfoLabels[2]->setText(" Portrait");
}

void PrintOptionsPanel::loadPrinterFont(const settings::SettingKey& nameRec, const settings::SettingKey& sizeRec,
                                        int defaultSize)
{
    // The default size goes in first, so an unreadable size record leaves it; an unreadable name
    // record leaves the current name.
    shared::PrintFontSize = StoredVariant::fromInteger(qint16(defaultSize));
    {
        settings::SettingsAccess file(nameRec.file);
        StoredVariant name = shared::PrintFontName;
        if (file.readVariant(nameRec.record, name)) shared::PrintFontName = name;
        StoredVariant size = shared::PrintFontSize;
        if (file.readVariant(sizeRec.record, size)) shared::PrintFontSize = size;
    }
    const StoredVariant& size = shared::PrintFontSize;
    // A size counts only as a number or a non-blank string; an empty value, another type, or a
    // value outside 4 to 30 such as 45 goes back to the default.
    const bool numeric = size.isNumber() || (size.isString() && !size.toString().trimmed().isEmpty());
    // Written as "inside the range" so that a NaN size counts as outside it.
    if (size.isEmpty() || !numeric || !(size.toNumber() >= MinFontSize && size.toNumber() <= MaxFontSize))
        shared::PrintFontSize = StoredVariant::fromInteger(qint16(defaultSize));
    platform::letPendingEventsRun();
    // An empty name is replaced by a font the printer can select.
    if (shared::PrintFontName.toString().trimmed().isEmpty()) useFallbackFont();
}

void PrintOptionsPanel::takeEntryBoxStyle(EntryStyle style)
{
    // Bold and italic always follow the entry box's font, strikethrough only with that style,
    // underline never.
    const QFont entry = host_.entryBoxFont();
    shared::PrintFontBold = StoredVariant::fromBoolean(entry.bold());
    shared::PrintFontItalic = StoredVariant::fromBoolean(entry.italic());
    if (style == EntryStyle::BoldItalicStrikethrough)
        shared::PrintFontStrikethru = StoredVariant::fromBoolean(entry.strikeOut());
}

void PrintOptionsPanel::loadReportFont(const settings::SettingKey& nameRec, const settings::SettingKey& sizeRec,
                                       int defaultSize, EntryStyle style)
{
    loadPrinterFont(nameRec, sizeRec, defaultSize);
    takeEntryBoxStyle(style);
    showFontInUse();
}

void PrintOptionsPanel::useFallbackFont()
{
    platform::Printer& printer = platform::printer();
    const QString family = host_.entryBoxFont().family();
    // An entry box in the application's default font stands where the old sans and serif screen
    // fonts stood: neither prints well, so the report asks for a printer serif instead.
    const bool screenFont = family == "MS Sans Serif" || family == "MS Serif" || family == QApplication::font().family();
    // The entry box family is tried unless it is a screen font, then Times New Roman; Courier is
    // stored only when neither can be selected, and a name the printer reports as selected
    // overrides all of these.
    bool ok = printer.selectFont(screenFont ? QString("Times New Roman") : family);
    if (!ok) ok = printer.selectFont("Times New Roman");
    if (!ok) shared::PrintFontName = StoredVariant::fromString("Courier");
    if (const std::optional<QString> used = printer.selectedFontName())
        shared::PrintFontName = StoredVariant::fromString(*used);
}

void PrintOptionsPanel::worksheetFont()
{
    useFallbackFont();
    shared::PrintFontSize = StoredVariant::fromString("18");
}

void PrintOptionsPanel::showFontCaptions()
{
    fontInfoLabels[0]->setText(" " + shared::PrintFontName.toString());
    fontInfoLabels[1]->setText(" " + shared::PrintFontSize.toString());
}

void PrintOptionsPanel::showFontInUse()
{
    showFontCaptions();
    QFont f(shared::PrintFontName.toString());
    // The sample shows the print font at its stored size, at least 1 point, in the stored colour,
    // black when the stored number gives no colour.
    f.setPointSizeF(qMax(1.0, shared::PrintFontSize.toNumber()));
    f.setBold(shared::PrintFontBold.toBool());
    f.setItalic(shared::PrintFontItalic.toBool());
    f.setUnderline(shared::PrintFontUnderline.toBool());
    f.setStrikeOut(shared::PrintFontStrikethru.toBool());
    sampleLabel->setFont(f);
    QPalette p = sampleLabel->palette();
    p.setColor(QPalette::WindowText,
               appearance::colorFromNumber(shared::PrintFontColor.toNumber()).value_or(QColor(Qt::black)));
    sampleLabel->setPalette(p);
}

void PrintOptionsPanel::choosePrinterFont()
{
    platform::FontChoice start;
    start.name = shared::PrintFontName.toString();
    start.size = float(shared::PrintFontSize.toNumber());
    start.bold = shared::PrintFontBold.toBool();
    start.italic = shared::PrintFontItalic.toBool();
    start.underline = shared::PrintFontUnderline.toBool();
    start.strikethrough = shared::PrintFontStrikethru.toBool();
    start.color = appearance::colorFromNumber(shared::PrintFontColor.toNumber()).value_or(QColor(Qt::black));
    const std::optional<platform::FontChoice> chosen = platform::dialogs().chooseFont(start);
    // A cancelled dialog leaves every stored value and the preview as they were.
    if (!chosen) return;
    shared::PrintFontName = StoredVariant::fromString(chosen->name);
    shared::PrintFontSize = StoredVariant::fromSingle(float(chosen->size));
    shared::PrintFontBold = StoredVariant::fromBoolean(chosen->bold);
    shared::PrintFontItalic = StoredVariant::fromBoolean(chosen->italic);
    shared::PrintFontUnderline = StoredVariant::fromBoolean(chosen->underline);
    shared::PrintFontStrikethru = StoredVariant::fromBoolean(chosen->strikethrough);
    shared::PrintFontColor = StoredVariant::fromLong(appearance::numberFromColor(chosen->color));
    showFontInUse();
    host_.redrawPreview();
}

void PrintOptionsPanel::showPageSetup()
{
    std::ignore = preview->action(ActionPageSetup);  // a cancelled setup keeps the page as it was
    // The orientation is read back from the writer, so the label is right whether the setup was
    // accepted or cancelled.
    fontInfoLabels[2]->setText(preview->writer().orientation() == platform::Orientation::Landscape ? " Landscape"
                                                                                                   : " Portrait");
    platform::letPendingEventsRun();
    host_.redrawPreview();
}

void PrintOptionsPanel::closePrintOptions()
{
    // Hiding first re-enables the covered main panel through event(); the name and size are then
    // written before the host learns the panel has closed.
    hide();
    {
        settings::SettingsAccess file(host_.fontNameRecord().file);
        // A name too long for its record keeps the record's previous name; the size is stored apart.
        std::ignore = file.writeVariant(host_.fontNameRecord().record, shared::PrintFontName);
        std::ignore = file.writeVariant(host_.fontSizeRecord().record, shared::PrintFontSize);
    }
    platform::letPendingEventsRun();
    // Only a to-do panel has this box.
    if (asOfLineBox) asOfLineBox->setEnabled(true);
    host_.printOptionsClosed();
}

void PrintOptionsPanel::copyPreviewPage()
{
    const ActionResult copied = preview->action(ActionCopyPage);
    if (copied == ActionResult::Done) {
        platform::dialogs().message({"Current Page has been copied to the Windows Clipboard.", "Copy Option",
                                     platform::Buttons::OKOnly, platform::Icon::Information});
    } else {
        platform::dialogs().message({"The page could not be copied to the clipboard.\rThe preview is unchanged; "
                                     "try Copy again.",
                                     "Copy Option", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
    commandButtons[2]->setFocus();
}

void PrintOptionsPanel::printDocument()
{
    // Only a Failed result is reported; any other result ends without a message.
    if (preview->action(ActionPrintAll) == ActionResult::Failed) {
        platform::dialogs().message({"The report could not be printed.\rThe preview is unchanged; check the "
                                     "printer and try again.",
                                     "Print", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void tellNoEntriesToPrint()
{
    platform::dialogs().message(
        {"There are currently No Entries to Print!", "Print", platform::Buttons::OKOnly, platform::Icon::Information});
}

void PrintOptionsPanel::onCommandButtonClicked(int index)
{
    switch (index) {
    case 0: choosePrinterFont(); break;
    case 1: showPageSetup(); break;
    case 2: closePrintOptions(); break;
    case 3: copyPreviewPage(); break;
    case 4: printDocument(); break;
    default: break;
    }
}

void PrintOptionsPanel::setPrintGridLines()
{
    const QCheckBox* box = kind_ == Kind::Planner ? plannerGridLinesBox : toDoGridLinesBox;
    // 0 draws grid lines and 1 draws none, the same encoding buildMonthReport takes as
    // noGridLines.
    noGridLines = box->isChecked() ? 0 : 1;
    if (loading_) return;
    platform::letPendingEventsRun();
    host_.gridLinesChanged();
}

void PrintOptionsPanel::setAsOfLine()
{
    noAsOfLine = !asOfLineBox->isChecked();
    if (loading_) return;
    platform::letPendingEventsRun();
    host_.asOfChanged();
}

void PrintOptionsPanel::setGuideLines(int index)
{
    preview->setGuideLines(index != 0);
    // During a load the choice came from the record, so it is not written back; this is also where
    // the load ends.
    if (loading_) {
        loading_ = false;
        return;
    }
    // A choice that cannot be stored stays in force for this window.
    std::ignore = settings::writeSettingString(host_.guideLinesRecord(), index != 0 ? "1" : "0");
}

bool PrintOptionsPanel::handleEscapeKey()
{
    // Returns false while hidden so the window handles Escape; shown, Escape first leaves the
    // enlarged view and otherwise closes the panel.
    if (isHidden()) return false;
    if (enlargeButton->text() == QLatin1String("Normal"))
        togglePreviewSize();
    else
        onCommandButtonClicked(2);
    return true;
}

void PrintOptionsPanel::showInFront()
{
    show();
    raise();
    commandButtons[2]->setFocus();
}

void PrintOptionsPanel::togglePreviewSize()
{
    // The button's caption holds the state: "Enlarge" means the preview is at its normal size now.
    if (enlargeButton->text() == "Enlarge") {
        enlargeButton->setText("Normal");
        enlarged_ = true;
        // Enlarged, the preview spans the panel less 75 twips at page-width zoom; normal, it
        // returns to the width recordNormalSize kept, at whole-page zoom.
        preview->resize(qMax(100, width() - twipsToPixels(75)), preview->height());
        preview->setZoom(PrintPreview::ZoomPageWidth);
        raiseSizeButtons();
    } else {
        enlargeButton->setText("Enlarge");
        enlarged_ = false;
        preview->resize(qMax(100, twipsToPixels(normalPreviewWidth_)), preview->height());
        preview->setZoom(PrintPreview::ZoomWholePage);
        raiseSizeButtons();
        commandButtons[2]->setFocus();
    }
    platform::letPendingEventsRun();
}

void PrintOptionsPanel::autoSizePrintFont()
{
    // autoSizeFont tries sizes on the host's report in the writer, letting events run meanwhile;
    // only the size label and the sample's size are updated before the preview is redrawn.
    const float size = autoSizeFont(preview->writer(), host_.autoSizeRun(), [] { platform::letPendingEventsRun(); });
    shared::PrintFontSize = StoredVariant::fromSingle(size);
    fontInfoLabels[1]->setText(" " + shared::PrintFontSize.toString());
    QFont f = sampleLabel->font();
    f.setPointSizeF(qMax(1.0f, size));
    sampleLabel->setFont(f);
    raiseSizeButtons();
    commandButtons[2]->setFocus();
    host_.redrawPreview();
}

PrintOptionsPanel* PrintOptionsPanel::createOver(Kind kind, PrintOptionsHost& host, QWidget& form,
                                                QWidget& mainPanel)
{
    // The panel is the form's child and starts on the main panel's area; filters on both the form
    // and the main panel let eventFilter follow their resizes and moves.
    auto* panel = new PrintOptionsPanel(kind, host, &form);
    panel->setObjectName("printOptions");
    panel->setGeometry(mainPanel.geometry());
    panel->covered_ = &mainPanel;
    form.installEventFilter(panel);
    mainPanel.installEventFilter(panel);
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber))
        appearance::setBackColor(*panel, *face);
    panel->enlargeButton->setObjectName("enlargeButton");
    return panel;
}

void PrintOptionsPanel::placeOver(const QWidget& mainPanel)
{
    // The form's height is all there is: on a small display (the smaller screen display at 1024 by 768)
    // the column closes up, and the panel is moved up and cut to the form rather than past its bottom.
    const int room = parentWidget() ? parentWidget()->height() : QWIDGETSIZE_MAX;
    setCompactColumn(false);
    // Compact spacing is used only when the full column does not fit the form's height.
    if (minimumSizeHint().height() > room) setCompactColumn(true);
    QRect area = mainPanel.geometry();
    const QSize need = minimumSizeHint();
    // A panel shorter than needed grows by its shortfall, half of it upward: a main panel 500 high
    // that needs 600 moves up 50 and becomes 600 high, then is cut to the form's height and kept
    // between its top and bottom.
    if (area.height() < need.height()) area.adjust(0, -(need.height() - area.height()) / 2, 0, 0);
    area.setHeight(qMin(qMax(area.height(), need.height()), room));
    area.setWidth(qMax(area.width(), need.width()));
    if (area.top() + area.height() > room) area.moveTop(room - area.height());
    area.moveTop(qMax(0, area.top()));
    setGeometry(area);
    recordNormalSize();
}

bool PrintOptionsPanel::event(QEvent* event)
{
    // The panel's own showing and hiding (not its window's): it opens over the main panel as the
    // window now is, and the controls it covers are out of reach until it is hidden again. Tab,
    // the access keys and a focus handed to a covered control pass them by, so nothing can change
    // the data behind the preview shown.
    if (covered_ && event->type() == QEvent::ShowToParent) {
        placeOver(*covered_);
        covered_->setEnabled(false);
    } else if (covered_ && event->type() == QEvent::HideToParent) {
        covered_->setEnabled(true);
    }
    return QFrame::event(event);
}

bool PrintOptionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A window maximised after it opened (the full-screen display), or its main panel centred
    // again, moves the area to cover: the shown panel follows it.
    const bool formResized = watched == parentWidget() && event->type() == QEvent::Resize;
    const bool panelMoved = watched == covered_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize);
    // Only a shown panel follows; a hidden one is placed again when it is next shown.
    if ((formResized || panelMoved) && covered_ && !isHidden()) placeOver(*covered_);
    return QFrame::eventFilter(watched, event);
}

void PrintOptionsPanel::setCompactColumn(bool compact)
{
    auto* column = findChild<QWidget*>("fontBox");
    // -1 gives the layout back the style's spacing; 1 closes it up.
    column->layout()->setSpacing(compact ? 1 : -1);
    for (QGroupBox* group : {sampleFrame, printOptionsFrame, displayFrame}) {
        QLayout* inside = group->layout();
        // -1: the style's own margins and spacing.
        inside->setContentsMargins(compact ? QMargins(6, 2, 6, 2) : QMargins(-1, -1, -1, -1));
        inside->setSpacing(compact ? 1 : -1);
    }
    sampleLabel->setMinimumHeight(compact ? 30 : 48);
    column->layout()->activate();
    // The frames lay out their options now, not when the queued layout request comes: a panel placed
    // as it is shown is whole at once.
    for (QGroupBox* group : {sampleFrame, printOptionsFrame, displayFrame}) group->layout()->activate();
}

}  // namespace print
