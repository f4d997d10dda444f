// The calendar's print operations: print, copy to the clipboard, the data font, Enlarge and
// Normal, and Auto Size, which fits the data font and the printed line length to a day's column.

#include "calendar/calendar_maker_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"
#include "print/print_preview.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace shared;

namespace {

// Left edge of the enlarged preview in twips; its top stays where it was.
constexpr int EnlargedLeft = 115;       // twips
constexpr int EnlargedWidthLess = 190;  // twips less than the main panel's width
// Auto Size: the test run, the smallest size and the bounds of its loops.
constexpr int AutoSizeRun = 18;
// The shrink loop stops at the smallest size, and a size that ends at or below it is set back to
// exactly this value; the grow loop stops at the largest.
constexpr double AutoSizeSmallest = 6;
constexpr double AutoSizeLargest = 500;

}  // namespace

// Only a Failed result is reported; any other result of the print action passes without a message.
void CalendarMakerWindow::printPage()
{
    if (pagePreview->action(print::ActionPrintDocument) == print::ActionResult::Failed) {
        platform::dialogs().message(
            {"The calendar could not be printed.\rThe page is unchanged; check the printer "
             "and try again.",
             "Print", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

// Done and Failed each get their own message, and any other result shows nothing; focus moves to
// the exit button in every case.
void CalendarMakerWindow::copyPage()
{
    const print::ActionResult copied = pagePreview->action(print::ActionCopyPage);
    if (copied == print::ActionResult::Done) {
        platform::dialogs().message({"Current Calendar has been copied to the Windows Clipboard.", "Copy Option",
                                     platform::Buttons::OKOnly, platform::Icon::Information});
    } else if (copied == print::ActionResult::Failed) {
        platform::dialogs().message(
            {"The calendar could not be copied to the clipboard.\rThe page is unchanged; "
             "try Copy again.",
             "Copy Option", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
    exitButton->setFocus();
}

// The dialog starts from the stored font values, and a cancelled dialog leaves every value and the
// changed flag untouched.
void CalendarMakerWindow::chooseDataFont()
{
    platform::FontChoice start;
    start.name = PrintFontName.toString();
    start.size = float(PrintFontSize.toNumber());
    start.bold = PrintFontBold.toBool();
    start.italic = PrintFontItalic.toBool();
    start.underline = PrintFontUnderline.toBool();
    start.strikethrough = PrintFontStrikethru.toBool();
    start.color = dataFontColor();
    const std::optional<platform::FontChoice> chosen = platform::dialogs().chooseFont(start);
    if (!chosen) return;
    // Any accepted choice marks the entries changed, even one identical to the starting font.
    entriesChanged_ = 1;
    PrintFontName = StoredVariant::fromString(chosen->name);
    PrintFontSize = StoredVariant::fromSingle(float(chosen->size));
    PrintFontBold = StoredVariant::fromBoolean(chosen->bold);
    PrintFontItalic = StoredVariant::fromBoolean(chosen->italic);
    PrintFontUnderline = StoredVariant::fromBoolean(chosen->underline);
    PrintFontStrikethru = StoredVariant::fromBoolean(chosen->strikethrough);
    // The window-text colour stays a system colour until another colour is chosen.
    if (chosen->color != start.color)
        PrintFontColor = StoredVariant::fromLong(appearance::numberFromColor(chosen->color));
    // The entry boxes take the new face and colour first, then the page is redrawn with the new
    // font.
    applyDataFontFaceToEntryLines();
    renderPage();
}

// Copies the face and style flags into each entry box but keeps the box's own point size, then
// sets the colour through applyDataFontToEntryLines.
void CalendarMakerWindow::applyDataFontFaceToEntryLines()
{
    // The boxes keep their own size.
    for (QLineEdit* box : lineBoxes) {
        QFont f = box->font();
        f.setFamily(PrintFontName.toString());
        f.setBold(PrintFontBold.toBool());
        f.setItalic(PrintFontItalic.toBool());
        f.setUnderline(PrintFontUnderline.toBool());
        f.setStrikeOut(PrintFontStrikethru.toBool());
        box->setFont(f);
    }
    applyDataFontToEntryLines();
}

void CalendarMakerWindow::toggleEnlarged()
{
    // The caption holds the state: "Enlarge" means the preview is at its normal size now.
    if (enlargeButton->text() == QLatin1String("Enlarge")) {
        enlargeButton->setText("Normal");
        platform::moveTwips(*pagePreview, EnlargedLeft, platform::topTwips(*pagePreview));
        importChooser->hide();
        datePicker->hide();
        platform::setWidthTwips(*pagePreview, platform::widthTwips(*mainPanel) - EnlargedWidthLess);
        pagePreview->setZoom(print::PrintPreview::ZoomPageWidth);
        // Raising the preview and then the two buttons keeps the buttons clickable on top of the
        // widened preview.
        pagePreview->raise();
        enlargeButton->raise();
        autoSizeButton->raise();
    } else {
        enlargeButton->setText("Enlarge");
        // The normal width and left edge come back from the values saved for the normal view.
        platform::setWidthTwips(*pagePreview, previewNormalWidth_);
        platform::moveTwips(*pagePreview, previewNormalLeft_, platform::topTwips(*pagePreview));
        pagePreview->setZoom(print::PrintPreview::ZoomWholePage);
        pagePreview->raise();
        enlargeButton->raise();
        autoSizeButton->raise();
        datePicker->show();
        importChooser->show();
        importChooser->raise();
    }
    platform::letPendingEventsRun();
}

void CalendarMakerWindow::autoSize()
{
    // Zero marks the limit as not yet worked out; the early returns below leave it at zero, which
    // renderCellTexts replaces with DefaultLineChars.
    maxLineChars_ = 0;
    monthKey_ = data::monthKey(shownDate_.date());
    // Unsaved lines are never replaced by the saved month: with edits the fit works from memory.
    if (entriesChanged_ != 1) {
        data::MonthData saved;
        saved.font = dataFont();
        const platform::ReadResult read = data::readMonthFile(monthKey_, saved);
        if (read == platform::ReadResult::Missing) return;  // a month never saved keeps 45 characters a line
        if (read == platform::ReadResult::Error) {
            reportUnreadableMonth(monthKey_);
            return;
        }
        monthText_.text = saved.text;  // the font values that follow are read past
        platform::letPendingEventsRun();
    }
    importChooser->hide();

    applyDataFontToPreview();
    print::PageWriter& w = pagePreview->writer();
    // One day's column is a seventh of the page: a page width of 12240 gives about 1748.6.
    const double column = w.pageWidth() / 7;
    QString run(AutoSizeRun, u'n');
    double size = w.font.size;
    // The lambda reads the run by reference, so the later chops change what it measures.
    auto width = [&w, &run] { return w.textWidth(run); };
    // Keeps the local size in step with the writer's font after each step.
    auto setSize = [&w, &size](double s) {
        size = s;
        w.setFontSize(s);
        platform::letPendingEventsRun();
    };
    double measured = width();
    // Each loop is bounded by its size limit and ends when the width stops changing.
    if (measured < column) {
        while (measured < column && size < AutoSizeLargest) {
            setSize(size + 1);
            const double next = width();
            if (next == measured) break;
            measured = next;
        }
    }
    // Also runs after growing: if the last step up overshot the column, sizes step back down until
    // the run fits or the width stops changing.
    while (measured > column && size > AutoSizeSmallest) {
        setSize(size - 1);
        const double next = width();
        if (next == measured) break;
        measured = next;
    }
    if (size <= AutoSizeSmallest) setSize(AutoSizeSmallest);
    // The size is floored and saturated to 16 bits before it is stored as an integer, so 11.7 is
    // stored as 11.
    PrintFontSize = StoredVariant::fromInteger(rt::saturate16(std::floor(w.font.size)));
    pagePreview->raise();
    enlargeButton->raise();
    autoSizeButton->raise();
    // At the smallest size, or when the width stopped changing, the run can still be too wide;
    // characters are dropped one at a time, possibly down to none, giving a limit of 0 that
    // rendering replaces with the default.
    while (!run.isEmpty() && w.textWidth(run) > column) {
        run.chop(1);
        platform::letPendingEventsRun();
    }
    maxLineChars_ = int(run.size());
    applyDataFontFaceToEntryLines();
    renderPage();
    // The chooser comes back only in the normal view, since the enlarged view keeps it hidden.
    if (enlargeButton->text() == QLatin1String("Enlarge")) importChooser->show();
    importChooser->raise();
    // With a Yes in trimAnswer_ the changed flag stays as it was; otherwise the new size counts as
    // an unsaved change.
    if (trimAnswer_ != platform::Yes) entriesChanged_ = 1;
}
