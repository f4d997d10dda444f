/*
 * Reads, shows and saves a working window's panel, text and grid-background colours. ColorTarget
 * ties one colour of one control to a setter and a reader, and keeps the number it was given as a
 * dynamic property, so a system-colour reference survives a round trip as long as the control
 * still shows that colour. WindowColors works through a WindowColorSetup whose pointers let it
 * update the window's pending background choice, default flag, changed flag and stored grid
 * setting. loadColorSettings applies a settings file; the choosers and the selector buttons change
 * colours and record choices; saveColorSettings writes them back and may spread the panel colour
 * to every function through savePanelColorForAll.
 */
#include "appearance/window_colors.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <limits>

namespace appearance {

namespace {

// The grid setting must equal this exactly; the panel record is right-trimmed before comparing.
const QString DefaultKeyword = QStringLiteral("Default");

// Colours compare as shown: a system colour reference counts as the colour it stands for.
bool sameColor(const QColor& a, const QColor& b) { return a.rgb() == b.rgb(); }

// The panel's text colour is what the panel-colour checks compare against.
QColor panelTextColor(const QWidget& panel) { return panel.palette().color(QPalette::WindowText); }

// The whole palette is copied, changed in one role and set back, so other roles stay as they were.
void setPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

}  // namespace

// ---- Colour texts -------------------------------------------------------------------------------

std::optional<qint32> colorNumberFromText(const QString& text)
{
    // One to eleven digits with an optional minus; eleven digits can exceed qint32, so the range
    // is checked after parsing.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,11}$"));
    const QString trimmed = rt::trim(text);
    // Trimmed first, so " 255 " is accepted and "25 5" is not.
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    // "99999999999" matches the pattern but exceeds 2147483647, so it gives no number.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    // A number in range that colorFromNumber cannot turn into a colour is also refused.
    if (!colorFromNumber(double(value))) return std::nullopt;
    return qint32(value);
}

QString colorNumberText(qint32 number) { return QString::number(number); }

// ---- One colour of one control ------------------------------------------------------------------

// A control's colour is read as it shows while enabled: a disabled control is drawn greyed, and
// that grey is no colour of the window's.

ColorTarget::ColorTarget(QObject* control, QByteArray role, Apply apply, Shown shown)
    : control_(control), role_("colorNumber." + role), apply_(std::move(apply)), shown_(std::move(shown))
{}

// The Active palette group is read, so a disabled control's greyed colour is never taken as its
// colour.
ColorTarget ColorTarget::back(QWidget* control)
{
    return ColorTarget(
        control, "back", [control](const QColor& c) { setBackColor(*control, c); },
        [control] { return control->palette().color(QPalette::Active, QPalette::Window); });
}

// A line edit's background is its Base role, not Window; it shares the "colorNumber.back" property
// with back().
ColorTarget ColorTarget::boxBack(QLineEdit* box)
{
    return ColorTarget(
        box, "back", [box](const QColor& c) { setPaletteColor(*box, QPalette::Base, c); },
        [box] { return box->palette().color(QPalette::Active, QPalette::Base); });
}

ColorTarget ColorTarget::text(QLineEdit* box)
{
    return ColorTarget(
        box, "text", [box](const QColor& c) { setPaletteColor(*box, QPalette::Text, c); },
        [box] { return box->palette().color(QPalette::Active, QPalette::Text); });
}

// The grid reads and writes through its own accessors rather than a palette.
ColorTarget ColorTarget::gridBack(platform::Grid* grid)
{
    return ColorTarget(
        grid, "back", [grid](const QColor& c) { grid->setBackColor(c); }, [grid] { return grid->backColor(); });
}

ColorTarget ColorTarget::gridText(platform::Grid* grid)
{
    return ColorTarget(
        grid, "text", [grid](const QColor& c) { grid->setTextColor(c); }, [grid] { return grid->textColor(); });
}

// Fails without touching the control when the number gives no colour or the control is null;
// otherwise applies the colour and records the number under this role's property.
bool ColorTarget::take(qint32 number) const
{
    const std::optional<QColor> color = colorFromNumber(double(number));
    if (!color || !control_) return false;
    apply_(*color);
    control_->setProperty(role_.constData(), number);
    return true;
}

bool ColorTarget::takeText(const QString& text) const
{
    const std::optional<qint32> number = colorNumberFromText(text);
    // Text that is not a colour number gives false before take is tried.
    return number && take(*number);
}

qint32 ColorTarget::number() const
{
    // A control never given a number through a target has no property and falls back to its shown
    // colour.
    const QVariant kept = control_ ? control_->property(role_.constData()) : QVariant();
    if (kept.isValid()) {
        // A colour set past this target since shows instead; the kept number then no longer holds.
        const std::optional<QColor> keptColor = colorFromNumber(double(kept.toInt()));
        // The kept number is used only while it still resolves to the rgb shown; if something else
        // recoloured the control, the shown colour's own number is returned.
        if (keptColor && keptColor->rgb() == color().rgb()) return kept.toInt();
    }
    return numberFromColor(color());
}

QColor ColorTarget::color() const { return shown_(); }

void markDefaultReferences(QWidget& label2, QLineEdit* gridReference)
{
    // The references get the system numbers, which defaultPanelNumber and defaultGridNumber later
    // read back from them.
    std::ignore = ColorTarget::back(&label2).take(ButtonFaceColorNumber);  // always a colour
    if (gridReference) std::ignore = ColorTarget::boxBack(gridReference).take(WindowBackgroundColorNumber);
}

// ---- A window's colours -------------------------------------------------------------------------

void WindowColorSetup::useGrid(platform::Grid* grid, QLineEdit* reference)
{
    gridBack = ColorTarget::gridBack(grid);
    // The closure captures the grid pointer; an empty pixmap passed to it removes the wallpaper.
    setGridPicture = [grid](const QPixmap& picture) { grid->setWallpaper(picture); };
    defaultGridReference = reference;
}

WindowColors::WindowColors(WindowColorSetup setup, QObject* parent) : QObject(parent), setup_(std::move(setup)) {}

// Reads the number the panel reference was marked with, so the default follows that reference.
qint32 WindowColors::defaultPanelNumber() const { return ColorTarget::back(setup_.defaultPanelReference).number(); }

qint32 WindowColors::defaultGridNumber() const
{
    // Without a grid reference the window-background system number is the default.
    return setup_.defaultGridReference ? ColorTarget::boxBack(setup_.defaultGridReference).number()
                                       : WindowBackgroundColorNumber;
}

bool WindowColors::applyPanelColor(qint32 number)
{
    // The main panel decides: if it refuses the number, no other target is touched and false is
    // returned.
    const ColorTarget main = ColorTarget::back(setup_.mainPanel);
    if (!main.take(number)) return false;
    // The other targets take the main panel's colour: the number it was given.
    for (const ColorTarget& target : setup_.panelTargets) std::ignore = target.take(main.number());
    return true;
}

bool WindowColors::applyTextColor(qint32 number)
{
    bool taken = false;
    // take is called before the ||, so every target is tried even after one took; the answer is
    // true if any took.
    for (const ColorTarget& target : setup_.textTargets) taken = target.take(number) || taken;
    return taken;
}

void WindowColors::showGridWallpaper(const QString& name) const
{
    const QPixmap picture = loadWallpaper(name);
    // An unreadable or missing picture leaves the grid's current picture in place.
    if (!picture.isNull() && setup_.setGridPicture) setup_.setGridPicture(picture);
}

void WindowColors::showGridSetting() const
{
    // Removes any picture, then shows the stored wallpaper again when the setting names one.
    if (!setup_.gridBackground) return;
    if (setup_.setGridPicture) setup_.setGridPicture(QPixmap());
    // A colour in force is what the grid still shows: no step of the selector changes it.
    if (const QString setting = setup_.gridBackground->toString(); isWallpaperName(setting)) showGridWallpaper(setting);
}

void WindowColors::applyGridBackground(const QString& value)
{
    // Without both a grid target and a stored setting the grid is left alone.
    if (!setup_.gridBack || !setup_.gridBackground) return;
    const ColorTarget& grid = *setup_.gridBack;
    if (isWallpaperName(value)) {
        // A picture that cannot be read leaves the grid as it was; the name is still the setting.
        showGridWallpaper(value);
        *setup_.gridBackground = settings::StoredVariant::fromString(value);
        return;
    }
    // A colour shows without a picture left from before (a reload after a restore).
    if (setup_.setGridPicture) setup_.setGridPicture(QPixmap());
    // Text that is neither "Default" nor a usable colour number, such as "abc", ends in the
    // default branch below.
    if (value != DefaultKeyword) {
        if (const std::optional<qint32> number = colorNumberFromText(value); number && grid.take(*number)) {
            *setup_.gridBackground = settings::StoredVariant::fromString(value);
            return;
        }
    }
    // The default is stored as its number, not as the keyword, so a later save writes that number.
    std::ignore = grid.take(defaultGridNumber());
    *setup_.gridBackground = settings::StoredVariant::fromLong(defaultGridNumber());
}

// The pending choice and default flag are cleared before reading, whatever the file holds.
void WindowColors::loadColorSettings()
{
    // Each load starts without a pending choice, so a save writes what the window shows and never a
    // choice made and declined in an earlier visit.
    if (setup_.panelColorDefault) *setup_.panelColorDefault = 0;
    if (setup_.backgroundChoice) *setup_.backgroundChoice = NoBackgroundChoice;

    // One opening of the window's file for the whole load; a record that cannot be read is empty.
    settings::SettingsAccess file(setup_.panelRecord.file);
    auto read = [&file](const settings::SettingKey& key) {
        QString value;
        // A failed read yields an empty string, which matches neither the keyword nor a number.
        if (!file.readString(key.record, value)) value.clear();
        return value;
    };

    const QString panel = read(setup_.panelRecord);
    bool panelTaken = false;
    // Right-trimmed for the keyword only; colorNumberFromText does its own trimming.
    if (rt::rtrim(panel) == DefaultKeyword) {
        panelTaken = applyPanelColor(defaultPanelNumber());
    } else if (const std::optional<qint32> number = colorNumberFromText(panel)) {
        panelTaken = applyPanelColor(*number);
    }
    // The fallback applies when the record held neither a usable number nor the keyword, or the
    // main panel refused it; the fallback's own result is not checked.
    if (!panelTaken) {
        switch (setup_.panelFallback) {
        case WindowColorSetup::PanelFallback::KeepColors: break;
        case WindowColorSetup::PanelFallback::Fixed: applyPanelColor(setup_.panelFallbackNumber); break;
        case WindowColorSetup::PanelFallback::DefaultColor: applyPanelColor(defaultPanelNumber()); break;
        }
    }

    if (setup_.textRecord) {
        const std::optional<qint32> number = colorNumberFromText(rt::rtrim(read(*setup_.textRecord)));
        // The fallback number is tried only when the record gave no number or no text target took
        // it.
        if (!(number && applyTextColor(*number)) && setup_.textFallbackNumber)
            applyTextColor(*setup_.textFallbackNumber);
    }

    // The grid record is right-trimmed so trailing spaces do not spoil a wallpaper name or the
    // keyword.
    if (setup_.gridRecord) applyGridBackground(rt::rtrim(read(*setup_.gridRecord)));
}

void WindowColors::saveColorSettings()
{
    using settings::StoredVariant;
    // The keyword is written when the last panel choice was the default; otherwise the main
    // panel's current number.
    const QString panelText = setup_.panelColorDefault && *setup_.panelColorDefault == 1
                                  ? DefaultKeyword
                                  : colorNumberText(ColorTarget::back(setup_.mainPanel).number());

    bool allWritten = true;
    {
        // The window's records all lie in one file, written in one opening.
        settings::SettingsAccess file(setup_.panelRecord.file);
        // The write comes before && allWritten so it always runs; any failure leaves allWritten
        // false.
        allWritten = file.writeString(setup_.panelRecord.record, panelText) && allWritten;

        const int choice = setup_.backgroundChoice ? *setup_.backgroundChoice : int(NoBackgroundChoice);
        // The grid record is written only when a background choice is pending: a colour stores the
        // grid's number, the default stores the keyword, and a wallpaper keeps the name already
        // stored.
        if (setup_.gridRecord && setup_.gridBackground && setup_.gridBack && choice != NoBackgroundChoice) {
            if (choice == ColorBackground)
                *setup_.gridBackground = StoredVariant::fromLong(setup_.gridBack->number());
            else if (choice == DefaultBackground)
                *setup_.gridBackground = StoredVariant::fromString(DefaultKeyword);
            allWritten = file.writeString(setup_.gridRecord->record, setup_.gridBackground->toString()) && allWritten;
        }

        // The text record takes the first text target's number.
        if (setup_.textRecord && !setup_.textTargets.empty())
            allWritten =
                file.writeString(setup_.textRecord->record, colorNumberText(setup_.textTargets.front().number()))
                && allWritten;
    }
    // The message appears after the file's scope has closed it.
    if (!allWritten) {
        const bool calendar = setup_.window == ColorWindow::Calendar;
        platform::dialogs().message({"The colors could not all be saved.\rThe window shows them until it is closed.",
                                     calendar ? "Panel Color Changes" : "Color Changes", platform::Buttons::OKOnly,
                                     platform::Icon::Exclamation});
    }

    const QString pending = rt::trim(panelText);
    // All functions are offered the colour only when the trimmed text differs from the one in
    // force.
    if (!pending.isEmpty() && pending != shared::CurrentPanelColor) savePanelColorForAll(panelText);
}

int WindowColors::askSaveColorChanges()
{
    const bool calendar = setup_.window == ColorWindow::Calendar;
    const int answer = platform::dialogs().message(
        {calendar ? "Save changes made to Panel Color?" : "Save changes made to Panel and or Text Color?",
         calendar ? "Panel Color Changes" : "Color Changes", platform::Buttons::YesNo, platform::Icon::Question});
    // Only Yes saves; the answer is returned so the caller can act on No or Cancel.
    if (answer == platform::Yes) saveColorSettings();
    return answer;
}

// ---- The colour chooser -------------------------------------------------------------------------

void WindowColors::endCommand(bool keepStatus)
{
    // Puts the window caption back in the status text unless keepStatus asks for the command's
    // text to stay.
    if (!keepStatus && setup_.setStatusText && setup_.caption) setup_.setStatusText(setup_.caption());
}

void WindowColors::choosePanelColor()
{
    const ColorWindow window = setup_.window;
    if (setup_.setStatusText) setup_.setStatusText(QStringLiteral("Panel Color"));
    const int answer = platform::dialogs().message(
        {"Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
         "No = Current System Default Color will be selected.",
         "Panel Color", platform::Buttons::YesNoCancel, platform::Icon::Information});
    // Cancel or any answer other than Yes and No ends the command with no change.
    if (answer != platform::Yes && answer != platform::No) return endCommand(false);

    const QColor panelText = panelTextColor(*setup_.mainPanel);
    qint32 number = 0;
    bool byDefault = answer == platform::No;
    if (byDefault) {
        number = defaultPanelNumber();
        // Only the planner refuses a default colour its panel text would vanish on.
        if (window == ColorWindow::Planner
            && sameColor(panelText, ColorTarget::back(setup_.defaultPanelReference).color())) {
            showColorConflict();
            return endCommand(false);
        }
    } else {
        // The dialog opens on the colour shown, a system colour reference resolved.
        const std::optional<QColor> chosen =
            platform::dialogs().chooseColor(ColorTarget::back(setup_.mainPanel).color());
        if (!chosen) return endCommand(false);
        // A picked colour equal to the panel text colour is refused in every window but the to-do
        // window.
        if (window != ColorWindow::ToDo && sameColor(panelText, *chosen)) {
            showColorConflict();
            return endCommand(false);
        }
        number = numberFromColor(*chosen);
    }
    // A number the main panel refuses ends the command with the flags untouched.
    if (!applyPanelColor(number)) return endCommand(false);
    if (setup_.colorsChanged) *setup_.colorsChanged = 1;
    // Records whether the colour came from the default, which decides between keyword and number
    // on save.
    if (setup_.panelColorDefault) *setup_.panelColorDefault = byDefault ? 1 : 0;
    // The calendar maker leaves "Panel Color" in its status bar after a colour was applied.
    endCommand(window == ColorWindow::Calendar);
}

void WindowColors::chooseTextColor()
{
    // With no text targets nothing happens, not even a status change.
    if (setup_.textTargets.empty()) return;
    // Whatever the outcome, the reports print in the grid's text colour (the last text target).
    const auto copyPrintFontColor = [this] {
        shared::PrintFontColor = settings::StoredVariant::fromLong(setup_.textTargets.back().number());
    };
    if (setup_.setStatusText)
        setup_.setStatusText(setup_.window == ColorWindow::ToDo ? QStringLiteral("Grid Text Color")
                                                                : QStringLiteral("Text Color"));
    // The dialog starts from the first target's shown colour.
    const std::optional<QColor> chosen = platform::dialogs().chooseColor(setup_.textTargets.front().color());
    if (!chosen) {
        copyPrintFontColor();
        return endCommand(false);
    }
    // The conflict colour comes from the setup's callback; without one no conflict is checked.
    if (setup_.textConflictColor && sameColor(setup_.textConflictColor(), *chosen)) {
        showColorConflict();
        copyPrintFontColor();
        return endCommand(false);
    }
    // The changed flag is set only when at least one target took the colour.
    if (applyTextColor(numberFromColor(*chosen)) && setup_.colorsChanged) *setup_.colorsChanged = 1;
    copyPrintFontColor();
    endCommand(false);
}

// ---- The grid background selector's choices ----------------------------------------------------

bool WindowColors::chooseGridColor()
{
    if (!setup_.gridBack || !setup_.gridBackground) return false;
    // The picture is removed first so the grid's own colour shows behind the dialog.
    if (setup_.setGridPicture) setup_.setGridPicture(QPixmap());
    const std::optional<QColor> chosen = platform::dialogs().chooseColor(setup_.gridBack->color());
    if (!chosen) {
        // On cancel the stored setting is shown again, the status restored and any pending choice
        // dropped.
        platform::letPendingEventsRun();
        showGridSetting();
        platform::letPendingEventsRun();
        endCommand(false);
        if (setup_.backgroundChoice) *setup_.backgroundChoice = NoBackgroundChoice;
        return false;
    }
    // The grid keeps the number of the colour picked, so the save writes that very number.
    const qint32 number = numberFromColor(*chosen);
    std::ignore = setup_.gridBack->take(number);  // a dialog's colour is always a colour
    *setup_.gridBackground = settings::StoredVariant::fromLong(number);
    if (setup_.backgroundChoice) *setup_.backgroundChoice = ColorBackground;
    if (setup_.colorsChanged) *setup_.colorsChanged = 1;
    return true;
}

void WindowColors::useDefaultGridBackground()
{
    if (!setup_.gridBack || !setup_.gridBackground) return;
    if (setup_.setGridPicture) setup_.setGridPicture(QPixmap());
    // The grid takes the reference's number while the setting stores the keyword, so a save writes
    // "Default".
    std::ignore = setup_.gridBack->take(defaultGridNumber());  // a reference is always a colour
    *setup_.gridBackground = settings::StoredVariant::fromString(DefaultKeyword);
    if (setup_.backgroundChoice) *setup_.backgroundChoice = DefaultBackground;
    if (setup_.colorsChanged) *setup_.colorsChanged = 1;
}

void WindowColors::useWallpaperGridBackground(const QString& name)
{
    // Only the setting and flags change; the picture is already on the grid from the selector's
    // preview.
    if (!setup_.gridBackground) return;
    *setup_.gridBackground = settings::StoredVariant::fromString(name);
    if (setup_.backgroundChoice) *setup_.backgroundChoice = WallpaperBackground;
    if (setup_.colorsChanged) *setup_.colorsChanged = 1;
}

void WindowColors::cancelGridChoice()
{
    showGridSetting();
    if (setup_.backgroundChoice) *setup_.backgroundChoice = NoBackgroundChoice;
}

bool WindowColors::runSelectorButton(int index, const QString& pendingWallpaper,
                                     const std::function<void()>& putUnderCells)
{
    // Each index matches the order of the selector's buttons.
    switch (index) {
    case 0:  // "&Select Color Background"
        return chooseGridColor();
    case 1:  // "Use &Default Background"
        useDefaultGridBackground();
        return true;
    case 2:  // "Use &Above Background": offered only once a thumbnail has been clicked
        // No thumbnail clicked means no wallpaper name, so nothing is stored and false is
        // returned.
        if (pendingWallpaper.isEmpty()) return false;
        useWallpaperGridBackground(pendingWallpaper);
        // Called after the setting is stored, so the callback sees the new wallpaper name.
        putUnderCells();
        return true;
    case 3:  // "&Cancel"
        cancelGridChoice();
        // Lets the grid redraw with the restored setting before the caller goes on.
        platform::letPendingEventsRun();
        return true;
    default: return false;
    }
}

// ---- Shared procedures --------------------------------------------------------------------------

void showColorConflict()
{
    platform::dialogs().message({"Selected Color would cause a conflict with Text and Background Colors!",
                                 "Color Conflict", platform::Buttons::OKOnly, platform::Icon::Critical});
}

const std::vector<settings::SettingKey>& allPanelColorRecords()
{
    using settings::GColor1;
    using settings::GColor2;
    using settings::GColor3;
    // Built once on first use; records of one file are listed together, 18 in GColor1, 9 in
    // GColor2, 10 in GColor3, which savePanelColorForAll relies on.
    static const std::vector<settings::SettingKey> records = [] {
        std::vector<settings::SettingKey> keys;
        for (int r : {10, 11, 12, 13, 16, 17, 18, 22, 27, 32, 36, 38, 40, 49, 54, 56, 70, 80})
            keys.push_back({GColor1, r});
        for (int r : {5, 9, 12, 16, 19, 20, 22, 25, 40}) keys.push_back({GColor2, r});
        for (int r : {8, 17, 91, 92, 100, 101, 102, 103, 104, 105}) keys.push_back({GColor3, r});
        return keys;
    }();
    return records;
}

int savePanelColorForAll(const QString& text)
{
    const int answer = platform::dialogs().message({"Save Panel Color Changes for ALL of the Program Functions?",
                                                    "Complete Program Panel Color Update Option",
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    // Nothing is written unless the answer is Yes and the text is not blank; the answer is
    // returned either way.
    if (answer != platform::Yes) return answer;
    if (rt::trim(text).isEmpty()) return answer;

    bool allWritten = true;
    const auto& records = allPanelColorRecords();
    // i advances only in the inner loop, which runs while the file name stays the same: 37 records
    // give three openings.
    for (std::size_t i = 0; i < records.size();) {
        // One opening per file, in the order of the list.
        const settings::SettingsFile file = records[i].file;
        {
            settings::SettingsAccess access(file);
            for (; i < records.size() && QLatin1String(records[i].file.name) == QLatin1String(file.name); ++i)
                allWritten = access.writeString(records[i].record, text) && allWritten;
        }
        // Pending events run between files so the window keeps drawing during the writes.
        platform::letPendingEventsRun();
    }
    // The colour in force changes only when every window has it; otherwise the next save asks again.
    if (allWritten) {
        // Updated only after every record was written, so a partial save is offered again next
        // time.
        shared::CurrentPanelColor = text;
    } else {
        platform::dialogs().message(
            {"The panel color could not be saved for all functions.\r"
             "Some windows keep their old panel color.",
             "Complete Program Panel Color Update Option", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
    platform::letPendingEventsRun();
    return answer;
}

}  // namespace appearance
