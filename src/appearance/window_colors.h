#pragma once
// The colours of a working window (planner, to-do list, calendar maker): its panel colour, its
// text colour and its grid background, loaded from the window's colour records, changed on the
// spot with the colour chooser, written when the window closes after a question, and a new panel
// colour offered to every window at once. One implementation serves the three windows; each
// window supplies its records, the controls that take the colours and its fallbacks.

#include "common/settings_store.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPixmap;
class QWidget;

namespace platform {
class Grid;
}

namespace appearance {

// The system colour references a window's hidden reference controls stand for.
inline constexpr qint32 WindowBackgroundColorNumber = qint32(0x80000005);  // a text box's background
// The to-do list's panel when its record holds no colour: dark cyan.
inline constexpr qint32 ToDoPanelFallbackNumber = 8421376;

// A colour text that is a colour number: optional blanks, an optional minus sign and digits, naming
// an RGB colour (0 to 16777215) or a system colour. nullopt for anything else ("12abc", "",
// "16777216", "-5", a number beyond 32 bits).
std::optional<qint32> colorNumberFromText(const QString& text);
// The decimal text of a colour number as the records hold it: no leading blank.
QString colorNumberText(qint32 number);

// One colour of one control: its back colour, its text colour, or a colour of its own kind (a
// preview's surround colours). The control keeps the number it was given, so a system colour
// reference stays a reference and a save writes what was given; a number that names no colour is
// refused and the control keeps its colour.
class ColorTarget {
public:
    using Apply = std::function<void(const QColor&)>;
    using Shown = std::function<QColor()>;

    // `control` keeps the number under `role`.
    ColorTarget(QObject* control, QByteArray role, Apply apply, Shown shown);
    // A panel's, frame's, label's or option button's back colour.
    static ColorTarget back(QWidget* control);
    // A text box's back colour (its field).
    static ColorTarget boxBack(QLineEdit* box);
    // A text box's text colour.
    static ColorTarget text(QLineEdit* box);
    // A grid's back colour and its text colour.
    static ColorTarget gridBack(platform::Grid* grid);
    static ColorTarget gridText(platform::Grid* grid);

    // False, and nothing changes, when `number` names no colour.
    bool take(qint32 number) const;
    // False, and nothing changes, when `text` is not a colour number.
    bool takeText(const QString& text) const;
    // The number the control was given; the number of the colour it shows when it was given none,
    // or when its colour was set since by other means.
    qint32 number() const;
    // The colour as shown (a system colour reference resolved).
    QColor color() const;

private:
    QObject* control_;
    QByteArray role_;
    Apply apply_;
    Shown shown_;
};

// Which window: it decides the question texts and the chooser's rules.
enum class ColorWindow { Planner, ToDo, Calendar };

// What a window supplies.
struct WindowColorSetup {
    ColorWindow window = ColorWindow::Planner;
    settings::SettingKey panelRecord{};
    std::optional<settings::SettingKey> textRecord;  // planner, to-do list
    std::optional<settings::SettingKey> gridRecord;  // planner, to-do list

    // When the panel record holds neither "Default" nor a colour number: every target keeps its
    // colour (planner), the main panel takes a fixed colour (to-do list), or the default colour
    // (calendar maker).
    enum class PanelFallback { KeepColors, Fixed, DefaultColor };
    PanelFallback panelFallback = PanelFallback::KeepColors;
    qint32 panelFallbackNumber = 0;
    // When the text record holds no colour number: the targets keep their colours, or take this.
    std::optional<qint32> textFallbackNumber;

    // The main panel `mainPanel`; its text colour is what a new panel colour must not equal.
    QWidget* mainPanel = nullptr;
    // The other controls that take the panel colour, after the main panel and in this order.
    std::vector<ColorTarget> panelTargets;
    // The controls that take the text colour, in this order; the first one's colour is saved.
    std::vector<ColorTarget> textTargets;
    // The hidden label whose back colour is the window's default colour (`defaultColorReference`).
    QWidget* defaultPanelReference = nullptr;

    // The grid whose background the window keeps: its back colour and its background picture (a
    // null picture removes it), and the hidden text box whose back colour is the default grid colour.
    std::optional<ColorTarget> gridBack;
    std::function<void(const QPixmap&)> setGridPicture;
    QLineEdit* defaultGridReference = nullptr;
    // Sets the three above for a grid control and its reference box.
    void useGrid(platform::Grid* grid, QLineEdit* reference);
    // What a new text colour must not equal: the colour the text is drawn on.
    std::function<QColor()> textConflictColor;

    // The window's variables.
    int* colorsChanged = nullptr;
    int* panelColorDefault = nullptr;
    int* backgroundChoice = nullptr;                 // planner, to-do list
    settings::StoredVariant* gridBackground = nullptr;  // planner, to-do list

    // The first panel of the window's status bar, and the caption it goes back to.
    std::function<void(const QString&)> setStatusText;
    std::function<QString()> caption;
};

// The grid background selector's decisions, as `backgroundChoice_` holds them.
enum BackgroundChoiceValue : int {
    NoBackgroundChoice = 0,
    ColorBackground = 1,
    DefaultBackground = 2,
    WallpaperBackground = 3
};

class WindowColors : public QObject {
public:
    WindowColors(WindowColorSetup setup, QObject* parent);

    // Reads the window's colour records and applies them; `backgroundChoice_` and
    // `panelColorDefault_` start at 0, so a later save writes what the window shows.
    void loadColorSettings();
    // Writes the window's records (panel, grid background when chosen, text), then offers a new
    // panel colour to every window. A failed write is told once.
    void saveColorSettings();
    // The closing's question; Yes saves. Returns the answer.
    int askSaveColorChanges();

    // The panel colour command: the question, then the default colour or the colour dialog.
    void choosePanelColor();
    // The text colour command: the colour dialog on the current text colour.
    void chooseTextColor();

    // Gives the panel targets `number`: the main panel first, the others take its colour.
    // False when the main panel refused it.
    bool applyPanelColor(qint32 number);
    // Applies a grid background text as a load does: a wallpaper name, "Default" or a colour number;
    // anything else gives the default grid colour.
    void applyGridBackground(const QString& value);

    // The grid background selector's side. Each choice changes the grid on screen and the window's
    // gridBackground_, backgroundChoice_ and colorsChanged_; saveColorSettings writes it at closing.
    // Shows a wallpaper's picture behind the grid's cells; one that cannot be read leaves the
    // picture there is. gridBackground_ and the flags are not touched (a thumbnail's preview).
    void showGridWallpaper(const QString& name) const;
    // Shows the grid background in force: its wallpaper again, or no picture over the grid's colour.
    void showGridSetting() const;
    // "&Select Color Background": the colour dialog on the grid's colour as shown. False when it was
    // cancelled: the setting in force shows again, the status text is the caption and nothing is
    // chosen.
    bool chooseGridColor();
    // "Use &Default Background": the default grid colour, kept as "Default".
    void useDefaultGridBackground();
    // "Use &Above Background": the wallpaper `name` becomes the setting; the window then puts its
    // picture under the cell texts (showGridSetting).
    void useWallpaperGridBackground(const QString& name);
    // "&Cancel": the setting in force shows again and nothing is chosen.
    void cancelGridChoice();
    // The selector's button `index` (0 to 3), pressed once the panel has closed: one of the four
    // above, "Use &Above Background" with the thumbnail clicked last (`pendingWallpaper`, nothing
    // while none was) and `putUnderCells` laying its picture under the cell texts. False when
    // nothing was done, so the window's status text stays as it is.
    bool runSelectorButton(int index, const QString& pendingWallpaper, const std::function<void()>& putUnderCells);

    // The default colours: the reference controls' numbers.
    qint32 defaultPanelNumber() const;
    qint32 defaultGridNumber() const;
    const WindowColorSetup& setup() const { return setup_; }

private:
    bool applyTextColor(qint32 number);
    void endCommand(bool keepStatus);

    WindowColorSetup setup_;
};

// The window's default colour reference: `defaultColorReference` (a label left at the system button-face colour)
// and the grid's reference text box (left at the system window background), given their
// system colour references so that a save writes them as references.
void markDefaultReferences(QWidget& label2, QLineEdit* gridReference);

// The all-windows offer: asks, and on Yes writes `text`, the colour the window just saved, to the
// 37 panel colour records; `CurrentPanelColor` takes it only when all were written. Returns the answer.
int savePanelColorForAll(const QString& text);
// The refusal of a colour that would clash with the text or background.
void showColorConflict();

// The 37 panel colour records, in the order they are written.
const std::vector<settings::SettingKey>& allPanelColorRecords();

}  // namespace appearance
