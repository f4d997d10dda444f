#include "print/print_options_panel.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"
#include "print/auto_size.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace print {

using settings::StoredVariant;

namespace {

constexpr int MinFontSize = 4;
constexpr int MaxFontSize = 30;
// Pixels between the preview and the options column, and round the panel's edge.
constexpr int Spacing = 6;

int twipsToPixels(double twips) { return qRound(twips / qMax(1, platform::screen().twipsPerPixelX())); }

QLabel* valueBox(QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setMinimumWidth(120);
    return box;
}

}  // namespace

PrintOptionsPanel::PrintOptionsPanel(Kind kind, PrintOptionsHost& host, QWidget* parent)
    : QFrame(parent), kind_(kind), host_(host)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    Labe5 = new QLabel("Print Options", this);
    QFont titleFont = Labe5->font();
    titleFont.setBold(true);
    Labe5->setFont(titleFont);
    VSPrinter1 = new PrintPreview(this);

    auto* fontBox = new QWidget(this);
    fontBox->setObjectName("fontBox");
    auto* fontLayout = new QVBoxLayout(fontBox);
    fontLayout->setContentsMargins(0, 0, 0, 0);
    fontLayout->addWidget(new QLabel("Printer Font:", fontBox));
    fontLayout->addWidget(Panel3D80[0] = valueBox(fontBox));
    fontLayout->addWidget(new QLabel("Font Size:", fontBox));
    fontLayout->addWidget(Panel3D80[1] = valueBox(fontBox));
    auto* sampleFrame = SampleFrame = new QGroupBox("Sample", fontBox);
    auto* sampleLayout = new QVBoxLayout(sampleFrame);
    Panel3d82 = new QLabel("AaBbYyZz", sampleFrame);
    Panel3d82->setAlignment(Qt::AlignCenter);
    Panel3d82->setMinimumHeight(48);
    sampleLayout->addWidget(Panel3d82);
    fontLayout->addWidget(sampleFrame);

    Frame80 = new QGroupBox("Print Options", fontBox);
    auto* printLayout = new QVBoxLayout(Frame80);
    if (kind_ == Kind::Planner) {
        Option83[0] = new QRadioButton("One Column Output", Frame80);
        Option83[1] = new QRadioButton("Two Column Output", Frame80);
        Check83 = new QCheckBox("Print Grid Lines", Frame80);
        for (QWidget* w : {static_cast<QWidget*>(Option83[0]), static_cast<QWidget*>(Option83[1]),
                           static_cast<QWidget*>(Check83)})
            printLayout->addWidget(w);
        for (int i = 0; i < 2; ++i)
            connect(Option83[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
                if (on && Common1::ScratchNum != Common1::LoadingMarker) host_.columnsChanged(i);
            });
        connect(Check83, &QCheckBox::toggled, this, [this] { SetPrintGridLines(); });
    } else {
        SSCheck80 = new QCheckBox("Print Grid Lines", Frame80);
        SSCheck81 = new QCheckBox("Print 'As of' date on each page", Frame80);
        printLayout->addWidget(SSCheck80);
        printLayout->addWidget(SSCheck81);
        connect(SSCheck80, &QCheckBox::toggled, this, [this] { SetPrintGridLines(); });
        connect(SSCheck81, &QCheckBox::toggled, this, [this] { SetAsOfLine(); });
    }
    fontLayout->addWidget(Frame80);

    DisplayFrame = new QGroupBox("Display Options", fontBox);
    auto* displayLayout = new QVBoxLayout(DisplayFrame);
    displayLayout->addWidget(new QLabel("Orientation:", DisplayFrame));
    displayLayout->addWidget(Panel3D80[2] = valueBox(DisplayFrame));
    Option82[0] = new QRadioButton("Do Not Display Guide Lines", DisplayFrame);
    Option82[1] = new QRadioButton("Display Guide Lines", DisplayFrame);
    for (int i = 0; i < 2; ++i) {
        displayLayout->addWidget(Option82[size_t(i)]);
        connect(Option82[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) SetGuideLines(i);
        });
    }
    fontLayout->addWidget(DisplayFrame);

    const char* captions[5] = {"Printer &Font", "&Page Setup", "&Exit Print Options", "C&opy Current Page", "&Print"};
    for (int i = 0; i < 5; ++i) {
        SSCommand80[size_t(i)] = new QPushButton(captions[i], fontBox);
        fontLayout->addWidget(SSCommand80[size_t(i)]);
        connect(SSCommand80[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand80_Click(i); });
    }
    fontLayout->addStretch();

    SSCommand1 = new QPushButton("Enlarge", this);
    SSCommand2 = new QPushButton("Auto Size", this);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { TogglePreviewSize(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { AutoSizePrintFont(); });
    hide();
}

void PrintOptionsPanel::layoutControls()
{
    QWidget* column = findChild<QWidget*>("fontBox");
    const int columnWidth = qMax(column->sizeHint().width(), 230);
    const int titleHeight = Labe5->sizeHint().height();
    Labe5->setGeometry(Spacing, Spacing, width() - 2 * Spacing, titleHeight);
    const int top = Spacing + titleHeight + Spacing;
    const int normalWidth = qMax(100, width() - columnWidth - 3 * Spacing);
    column->setGeometry(width() - columnWidth - Spacing, top, columnWidth, height() - top - Spacing);
    const int previewWidth = enlarged_ ? qMax(100, width() - twipsToPixels(75)) : normalWidth;
    VSPrinter1->setGeometry(Spacing, top, previewWidth, height() - top - Spacing);
    raiseSizeButtons();
}

QSize PrintOptionsPanel::minimumSizeHint() const
{
    const QWidget* column = findChild<QWidget*>("fontBox");
    const int columnWidth = qMax(column->sizeHint().width(), 230);
    const int height = Spacing + Labe5->sizeHint().height() + Spacing + column->sizeHint().height() + Spacing;
    return {columnWidth + 3 * Spacing + 200, height};
}

void PrintOptionsPanel::raiseSizeButtons()
{
    const QRect p = VSPrinter1->geometry();
    const int h = qMax(SSCommand1->sizeHint().height(), qRound(p.height() * 0.03));
    const int w1 = SSCommand1->sizeHint().width(), w2 = SSCommand2->sizeHint().width();
    SSCommand1->setGeometry(p.left() + 4, p.top(), w1, h);
    SSCommand2->setGeometry(p.left() + 8 + w1, p.top(), w2, h);
    VSPrinter1->raise();
    SSCommand1->raise();
    SSCommand2->raise();
}

void PrintOptionsPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutControls();
}

void PrintOptionsPanel::recordNormalSize()
{
    // An enlarged preview keeps the normal size recorded before, so "Normal" still goes back to it.
    if (enlarged_) {
        raiseSizeButtons();
        return;
    }
    // A panel not shown yet has had no resize event: its preview is laid out here first.
    layoutControls();
    const double tpp = qMax(1, platform::screen().twipsPerPixelX());
    Common1::PreviewNormalWidth = Common1::Integer(qMin(32767.0, std::round(VSPrinter1->width() * tpp)));
    Common1::PreviewNormalLeft = Common1::Integer(qMin(32767.0, std::round(VSPrinter1->x() * tpp)));
    raiseSizeButtons();
}

void PrintOptionsPanel::loadOptions()
{
    Common1::ScratchNum = Common1::LoadingMarker;
    if (kind_ == Kind::ToDo) {
        SSCheck80->setChecked(true);
        SSCheck81->setChecked(true);
        NoGridLines = 0;
        Common1::PrintAsOfDateOff = 0;
    }
    QString stored;
    std::ignore = settings::ReadSettingString(host_.guideLinesRecord(), stored);  // unreadable: option 0
    const int index = stored.trimmed() == "1" ? 1 : 0;
    // The option's handling ends the load marker, also when the option is already the one chosen.
    if (Option82[size_t(index)]->isChecked()) SetGuideLines(index);
    else Option82[size_t(index)]->setChecked(true);
    VSPrinter1->writer().setOrientation(platform::Orientation::Portrait);
    Panel3D80[2]->setText(" Portrait");
}

void PrintOptionsPanel::LoadPrinterFont(const settings::SettingKey& nameRec, const settings::SettingKey& sizeRec,
                                        int defaultSize)
{
    Common1::PrintFontSize = StoredVariant::fromInteger(qint16(defaultSize));
    {
        settings::SettingsAccess file(nameRec.file);
        StoredVariant name = Common1::PrintFontName;
        if (file.readVariant(nameRec.record, name)) Common1::PrintFontName = name;
        StoredVariant size = Common1::PrintFontSize;
        if (file.readVariant(sizeRec.record, size)) Common1::PrintFontSize = size;
    }
    const StoredVariant& size = Common1::PrintFontSize;
    const bool numeric = size.isNumber() || (size.isString() && !size.toString().trimmed().isEmpty());
    // Written as "inside the range" so that a NaN size counts as outside it.
    if (size.isEmpty() || !numeric || !(size.toNumber() >= MinFontSize && size.toNumber() <= MaxFontSize))
        Common1::PrintFontSize = StoredVariant::fromInteger(qint16(defaultSize));
    platform::letPendingEventsRun();
    if (Common1::PrintFontName.toString().trimmed().isEmpty()) FontFallback();
}

void PrintOptionsPanel::FontFallback()
{
    platform::Printer& printer = platform::printer();
    const QString family = host_.entryBoxFont().family();
    // An entry box in the application's default font stands where the old sans and serif screen
    // fonts stood: neither prints well, so the report asks for a printer serif instead.
    const bool screenFont = family == "MS Sans Serif" || family == "MS Serif" || family == QApplication::font().family();
    bool ok = printer.selectFont(screenFont ? QString("Times New Roman") : family);
    if (!ok) ok = printer.selectFont("Times New Roman");
    if (!ok) Common1::PrintFontName = StoredVariant::fromString("Courier");
    if (const std::optional<QString> used = printer.selectedFontName())
        Common1::PrintFontName = StoredVariant::fromString(*used);
}

void PrintOptionsPanel::worksheetFont()
{
    platform::Printer& printer = platform::printer();
    const QString family = host_.entryBoxFont().family();
    const bool screenFont = family == "MS Sans Serif" || family == "MS Serif" || family == QApplication::font().family();
    bool ok = printer.selectFont(screenFont ? QString("Times New Roman") : family);
    if (!ok) ok = printer.selectFont("Times New Roman");
    if (!ok) Common1::PrintFontName = StoredVariant::fromString("Courier");
    Common1::PrintFontSize = StoredVariant::fromString("18");
    if (const std::optional<QString> used = printer.selectedFontName())
        Common1::PrintFontName = StoredVariant::fromString(*used);
}

void PrintOptionsPanel::showFontCaptions()
{
    Panel3D80[0]->setText(" " + Common1::PrintFontName.toString());
    Panel3D80[1]->setText(" " + Common1::PrintFontSize.toString());
}

void PrintOptionsPanel::showFontInUse()
{
    showFontCaptions();
    QFont f(Common1::PrintFontName.toString());
    f.setPointSizeF(qMax(1.0, Common1::PrintFontSize.toNumber()));
    f.setBold(Common1::PrintFontBold.toBool());
    f.setItalic(Common1::PrintFontItalic.toBool());
    f.setUnderline(Common1::PrintFontUnderline.toBool());
    f.setStrikeOut(Common1::PrintFontStrikethru.toBool());
    Panel3d82->setFont(f);
    QPalette p = Panel3d82->palette();
    p.setColor(QPalette::WindowText,
               appearance::colorFromNumber(Common1::PrintFontColor.toNumber()).value_or(QColor(Qt::black)));
    Panel3d82->setPalette(p);
}

void PrintOptionsPanel::ChoosePrinterFont()
{
    platform::FontChoice start;
    start.name = Common1::PrintFontName.toString();
    start.size = float(Common1::PrintFontSize.toNumber());
    start.bold = Common1::PrintFontBold.toBool();
    start.italic = Common1::PrintFontItalic.toBool();
    start.underline = Common1::PrintFontUnderline.toBool();
    start.strikethrough = Common1::PrintFontStrikethru.toBool();
    start.color = appearance::colorFromNumber(Common1::PrintFontColor.toNumber()).value_or(QColor(Qt::black));
    const std::optional<platform::FontChoice> chosen = platform::dialogs().chooseFont(start);
    if (!chosen) return;
    Common1::PrintFontName = StoredVariant::fromString(chosen->name);
    Common1::PrintFontSize = StoredVariant::fromSingle(float(chosen->size));
    Common1::PrintFontBold = StoredVariant::fromBoolean(chosen->bold);
    Common1::PrintFontItalic = StoredVariant::fromBoolean(chosen->italic);
    Common1::PrintFontUnderline = StoredVariant::fromBoolean(chosen->underline);
    Common1::PrintFontStrikethru = StoredVariant::fromBoolean(chosen->strikethrough);
    Common1::PrintFontColor = StoredVariant::fromLong(appearance::numberFromColor(chosen->color));
    showFontInUse();
    host_.RedrawPreview();
}

void PrintOptionsPanel::ShowPageSetup()
{
    std::ignore = VSPrinter1->action(ActionPageSetup);  // a cancelled setup keeps the page as it was
    Panel3D80[2]->setText(VSPrinter1->writer().orientation() == platform::Orientation::Landscape ? " Landscape"
                                                                                                : " Portrait");
    platform::letPendingEventsRun();
    host_.RedrawPreview();
}

void PrintOptionsPanel::ClosePrintOptions()
{
    hide();
    {
        settings::SettingsAccess file(host_.fontNameRecord().file);
        // A name too long for its record keeps the record's previous name; the size is stored apart.
        std::ignore = file.writeVariant(host_.fontNameRecord().record, Common1::PrintFontName);
        std::ignore = file.writeVariant(host_.fontSizeRecord().record, Common1::PrintFontSize);
    }
    platform::letPendingEventsRun();
    if (SSCheck81) SSCheck81->setEnabled(true);
    host_.printOptionsClosed();
}

void PrintOptionsPanel::CopyPreviewPage()
{
    const ActionResult copied = VSPrinter1->action(ActionCopyPage);
    if (copied == ActionResult::Done) {
        platform::dialogs().message({"Current Page has been copied to the Windows Clipboard.", "Copy Option",
                                     platform::Buttons::OKOnly, platform::Icon::Information});
    } else {
        platform::dialogs().message({"The page could not be copied to the clipboard.\rThe preview is unchanged; "
                                     "try Copy again.",
                                     "Copy Option", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
    SSCommand80[2]->setFocus();
}

void PrintOptionsPanel::PrintPreviewDocument()
{
    if (VSPrinter1->action(ActionPrintAll) == ActionResult::Failed) {
        platform::dialogs().message({"The report could not be printed.\rThe preview is unchanged; check the "
                                     "printer and try again.",
                                     "Print", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void PrintOptionsPanel::SSCommand80_Click(int index)
{
    switch (index) {
    case 0: ChoosePrinterFont(); break;
    case 1: ShowPageSetup(); break;
    case 2: ClosePrintOptions(); break;
    case 3: CopyPreviewPage(); break;
    case 4: PrintPreviewDocument(); break;
    default: break;
    }
}

void PrintOptionsPanel::SetPrintGridLines()
{
    const QCheckBox* box = kind_ == Kind::Planner ? Check83 : SSCheck80;
    NoGridLines = box->isChecked() ? 0 : 1;
    if (Common1::ScratchNum == Common1::LoadingMarker) return;
    platform::letPendingEventsRun();
    host_.gridLinesChanged();
}

void PrintOptionsPanel::SetAsOfLine()
{
    Common1::PrintAsOfDateOff = SSCheck81->isChecked() ? 0 : 1;
    if (Common1::ScratchNum == Common1::LoadingMarker) return;
    platform::letPendingEventsRun();
    host_.asOfChanged();
}

void PrintOptionsPanel::SetGuideLines(int index)
{
    VSPrinter1->setGuideLines(index != 0);
    if (Common1::ScratchNum == Common1::LoadingMarker) {
        Common1::ScratchNum = 0;
        return;
    }
    // A choice that cannot be stored stays in force for this window.
    std::ignore = settings::WriteSettingString(host_.guideLinesRecord(), index != 0 ? "1" : "0");
}

void PrintOptionsPanel::TogglePreviewSize()
{
    if (SSCommand1->text() == "Enlarge") {
        SSCommand1->setText("Normal");
        enlarged_ = true;
        VSPrinter1->resize(qMax(100, width() - twipsToPixels(75)), VSPrinter1->height());
        VSPrinter1->setZoom(PrintPreview::ZoomPageWidth);
        raiseSizeButtons();
    } else {
        SSCommand1->setText("Enlarge");
        enlarged_ = false;
        VSPrinter1->resize(qMax(100, twipsToPixels(Common1::PreviewNormalWidth)), VSPrinter1->height());
        VSPrinter1->setZoom(PrintPreview::ZoomWholePage);
        raiseSizeButtons();
        SSCommand80[2]->setFocus();
    }
    platform::letPendingEventsRun();
}

void PrintOptionsPanel::AutoSizePrintFont()
{
    const float size = autoSizeFont(VSPrinter1->writer(), host_.autoSizeRun(), [] { platform::letPendingEventsRun(); });
    Common1::PrintFontSize = StoredVariant::fromSingle(size);
    Panel3D80[1]->setText(" " + Common1::PrintFontSize.toString());
    QFont f = Panel3d82->font();
    f.setPointSizeF(qMax(1.0f, size));
    Panel3d82->setFont(f);
    raiseSizeButtons();
    SSCommand80[2]->setFocus();
    host_.RedrawPreview();
}

PrintOptionsPanel* PrintOptionsPanel::createOver(Kind kind, PrintOptionsHost& host, QWidget& form,
                                                const QWidget& mainPanel)
{
    auto* panel = new PrintOptionsPanel(kind, host, &form);
    panel->setObjectName("SSPanel80");
    panel->setGeometry(mainPanel.geometry());
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber))
        appearance::setBackColor(*panel, *face);
    panel->SSCommand1->setObjectName("SSCommand1");
    return panel;
}

void PrintOptionsPanel::placeOver(const QWidget& mainPanel)
{
    // The form's height is all there is: on a small display (the smaller screen display at 1024 by 768)
    // the column closes up, and the panel is moved up and cut to the form rather than past its bottom.
    const int room = parentWidget() ? parentWidget()->height() : QWIDGETSIZE_MAX;
    setCompactColumn(false);
    if (minimumSizeHint().height() > room) setCompactColumn(true);
    QRect area = mainPanel.geometry();
    const QSize need = minimumSizeHint();
    if (area.height() < need.height()) area.adjust(0, -(need.height() - area.height()) / 2, 0, 0);
    area.setHeight(qMin(qMax(area.height(), need.height()), room));
    area.setWidth(qMax(area.width(), need.width()));
    if (area.top() + area.height() > room) area.moveTop(room - area.height());
    area.moveTop(qMax(0, area.top()));
    setGeometry(area);
    recordNormalSize();
}

void PrintOptionsPanel::setCompactColumn(bool compact)
{
    auto* column = findChild<QWidget*>("fontBox");
    column->layout()->setSpacing(compact ? 1 : -1);
    for (QGroupBox* group : {SampleFrame, Frame80, DisplayFrame}) {
        QLayout* inside = group->layout();
        // -1: the style's own margins and spacing.
        inside->setContentsMargins(compact ? QMargins(6, 2, 6, 2) : QMargins(-1, -1, -1, -1));
        inside->setSpacing(compact ? 1 : -1);
    }
    Panel3d82->setMinimumHeight(compact ? 30 : 48);
    column->layout()->activate();
}

}  // namespace print
