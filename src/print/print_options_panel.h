#pragma once
// The print-options panel of the planner and to-do windows: the preview, the report
// font with its sample, the print and display options, Enlarge and Auto Size, and five buttons.
// The window that carries it is its host: it builds the reports and owns the menus and status bar.

#include "common/settings_store.h"
#include "print/print_preview.h"

#include <QFrame>
#include <QPointer>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace print {

class PrintOptionsHost {
public:
    virtual ~PrintOptionsHost() = default;
    // Rebuilds the report shown (page setup, font, Auto Size).
    virtual void redrawPreview() = 0;
    // The grid-line box changed (the planner redraws its month list, the to-do window its report).
    virtual void gridLinesChanged() = 0;
    // The to-do window's "As of" box changed.
    virtual void asOfChanged() {}
    // The planner's column choice.
    virtual void columnsChanged(int) {}
    // The length of the run of "n" that Auto Size fits to the page for the report shown.
    virtual int autoSizeRun() const = 0;
    // The font of the window's first entry box.
    virtual QFont entryBoxFont() const = 0;
    // Where Exit stores the font of the report shown.
    virtual settings::SettingKey fontNameRecord() const = 0;
    virtual settings::SettingKey fontSizeRecord() const = 0;
    virtual settings::SettingKey guideLinesRecord() const = 0;
    // After Exit: menus back on, status text back to the caption, focus where the window wants it.
    virtual void printOptionsClosed() = 0;
};

// An opener's answer when the window holds nothing to print.
void tellNoEntriesToPrint();

class PrintOptionsPanel : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Planner, ToDo };
    // The help topic of the panel, which F1 and Help open while it is shown.
    static constexpr int HelpTopic = 1014;

    PrintOptionsPanel(Kind kind, PrintOptionsHost& host, QWidget* parent = nullptr);

    // ---- Controls ----
    QLabel* titleLabel;
    PrintPreview* preview;
    std::array<QLabel*, 3> fontInfoLabels{};          // font name, font size, orientation
    QLabel* sampleLabel;                              // the sample
    QGroupBox* sampleFrame;                           // the sample's frame; it takes the window's panel colour
    QGroupBox* printOptionsFrame;                     // "Print Options"
    QGroupBox* displayFrame;                          // "Display Options"
    std::array<QRadioButton*, 2> columnOptions{};     // planner: one or two columns
    QCheckBox* plannerGridLinesBox = nullptr;         // planner: grid lines
    QCheckBox* toDoGridLinesBox = nullptr;            // to-do: grid lines
    QCheckBox* asOfLineBox = nullptr;                 // to-do: "As of" line
    std::array<QRadioButton*, 2> guideLineOptions{};  // guide lines off, on
    QPushButton* enlargeButton;                       // "Enlarge" / "Normal"
    QPushButton* autoSizeButton;                      // "Auto Size"
    std::array<QPushButton*, 5> commandButtons{};

    // ---- State the host and the report builders read ----
    int noGridLines = 0;
    bool noAsOfLine = false;  // to-do: the "As of" line left out
    bool worksheetShown = false;  // to-do: while the worksheet is shown
    int printMode = 0;   // planner: 0 month list, 2 day in one column, 22 in two
    int lineHeight = 0;  // to-do: the worksheet's line height

    // ---- Operations ----
    void loadPrinterFont(const settings::SettingKey& nameRec, const settings::SettingKey& sizeRec, int defaultSize);
    // What of the window's entry box font the report font takes: bold and italic, and for the to-do
    // list also strikethrough.
    enum class EntryStyle { BoldItalic, BoldItalicStrikethrough };
    void takeEntryBoxStyle(EntryStyle style);
    // A report opener's font: loadPrinterFont, the entry box's style, then the captions and sample.
    void loadReportFont(const settings::SettingKey& nameRec, const settings::SettingKey& sizeRec, int defaultSize,
                        EntryStyle style);
    void useFallbackFont();
    // The worksheet's font: useFallbackFont whatever the name holds, then the size "18".
    void worksheetFont();
    // Font captions and the sample, from the report-font variables.
    void showFontInUse();
    void showFontCaptions();
    void choosePrinterFont();
    void showPageSetup();
    void closePrintOptions();
    void copyPreviewPage();
    void printDocument();
    void onCommandButtonClicked(int index);
    void setPrintGridLines();
    void setAsOfLine();
    void setGuideLines(int index);
    void togglePreviewSize();
    // Esc while the panel is shown: an enlarged preview goes back to its normal size, else the panel
    // closes as by "&Exit Print Options". False, doing nothing, while the panel is hidden.
    bool handleEscapeKey();
    // Shown in front of the window's panels, the focus on "&Exit Print Options".
    void showInFront();
    void autoSizePrintFont();
    // The window's load: options as new, guide lines from the record (ending the load marker), portrait.
    void loadOptions();
    // The window's activation: the normal size is recorded (kept while enlarged) and the two buttons set on
    // the preview's top edge.
    void recordNormalSize();
    // The preview's width when not enlarged, as last recorded (twips).
    int normalPreviewWidthTwips() const { return normalPreviewWidth_; }
    // From the start of the window's load until the guide lines are set: the option handlers then
    // neither redraw nor store.
    bool isLoading() const { return loading_; }
    // Made on a window's form, in front of its main panel (it may need more height than the main
    // panel has), in the default panel colour. While it is shown it covers the main panel at the
    // form's current size, placed again each time it opens and whenever the form or the main panel
    // changes size or place, and nothing of the main panel under it takes a click, a key or the focus.
    static PrintOptionsPanel* createOver(Kind kind, PrintOptionsHost& host, QWidget& form, QWidget& mainPanel);
    // Covers the main panel, grown as far as the options need (upwards first, never above the form's
    // top, never below its bottom: on a form too low for the options the column closes up), then
    // records the preview's normal size.
    void placeOver(const QWidget& mainPanel);

    // Room for the whole options column beside a preview.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutControls();
    // The preview's place and size when not enlarged, for the panel's current size.
    QRect normalPreviewGeometry() const;
    void raiseSizeButtons();
    // The options column with less room between its parts, for a form too low for the usual spacing.
    void setCompactColumn(bool compact);

    Kind kind_;
    PrintOptionsHost& host_;
    bool enlarged_ = false;
    bool loading_ = false;
    int normalPreviewWidth_ = 0;  // twips
    // The main panel it covers while shown.
    QPointer<QWidget> covered_;
};

}  // namespace print
