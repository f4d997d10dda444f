// The calendar's print operations: print, copy to the clipboard, the data font, Enlarge and
// Normal, and Auto Size, which fits the data font and the printed line length to a day's column.

#include "calendar/calendar.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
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

using namespace Common1;

namespace {

constexpr int EnlargedLeft = 115;       // twips
constexpr int EnlargedWidthLess = 190;  // twips less than the main panel's width
// Auto Size: the test run, the smallest size and the bounds of its loops.
constexpr int AutoSizeRun = 18;
constexpr double AutoSizeSmallest = 6;
constexpr double AutoSizeLargest = 500;

}  // namespace

// Only a Failed result shows a message; any other result of the print action passes silently and
// the page is left as it is.
void Calendar::cmdPrint_Click()
{
    if (vp->action(print::ActionPrintDocument) == print::ActionResult::Failed) {
        platform::dialogs().message(
            {"The calendar could not be printed.\rThe page is unchanged; check the printer "
             "and try again.",
             "Print", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void Calendar::mOCopy_Click()
{
    // Done gets the information message and Failed the warning; any other result shows nothing,
    // and in every case the focus goes back to Command1.
    const print::ActionResult copied = vp->action(print::ActionCopyPage);
    if (copied == print::ActionResult::Done) {
        platform::dialogs().message({"Current Calendar has been copied to the Windows Clipboard.", "Copy Option",
                                     platform::Buttons::OKOnly, platform::Icon::Information});
    } else if (copied == print::ActionResult::Failed) {
        platform::dialogs().message(
            {"The calendar could not be copied to the clipboard.\rThe page is unchanged; "
             "try Copy again.",
             "Copy Option", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
    Command1->setFocus();
}

void Calendar::Command3_Click()
{
    // The dialog opens on the stored print font, so an unchanged choice keeps every value; the
    // colour is taken from dataFontColor rather than PrintFontColor.
    platform::FontChoice start;
    start.name = PrintFontName.toString();
    start.size = float(PrintFontSize.toNumber());
    start.bold = PrintFontBold.toBool();
    start.italic = PrintFontItalic.toBool();
    start.underline = PrintFontUnderline.toBool();
    start.strikethrough = PrintFontStrikethru.toBool();
    start.color = dataFontColor();
    const std::optional<platform::FontChoice> chosen = platform::dialogs().chooseFont(start);
    // Cancelling leaves every stored value and EntriesChanged untouched.
    if (!chosen) return;
    // Marking the entries changed makes a later Auto Size work from the lines in memory instead of
    // rereading the saved month.
    EntriesChanged = 1;
    PrintFontName = StoredVariant::fromString(chosen->name);
    PrintFontSize = StoredVariant::fromSingle(float(chosen->size));
    PrintFontBold = StoredVariant::fromBoolean(chosen->bold);
    PrintFontItalic = StoredVariant::fromBoolean(chosen->italic);
    PrintFontUnderline = StoredVariant::fromBoolean(chosen->underline);
    PrintFontStrikethru = StoredVariant::fromBoolean(chosen->strikethrough);
    // The window-text colour stays a system colour until another colour is chosen.
    if (chosen->color != start.color)
        PrintFontColor = StoredVariant::fromLong(appearance::numberFromColor(chosen->color));
    // The entry boxes get the new face first, and only then is the page redrawn.
    applyDataFontFaceToEntryLines();
    RenderCalendarPage();
}

void Calendar::applyDataFontFaceToEntryLines()
{
    // The boxes keep their own size.
    for (QLineEdit* box : Text1) {
        // Starting from the box's own font is what keeps each box's size while face and styles
        // follow the stored print font.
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

void Calendar::SSCommand1_Click()
{
    // The caption is both the label and the state: "Enlarge" means the normal view is showing.
    if (SSCommand1->text() == QLatin1String("Enlarge")) {
        SSCommand1->setText("Normal");
        platform::moveTwips(*vp, EnlargedLeft, platform::topTwips(*vp));
        Combo1->hide();
        MonthView1->hide();
        // The enlarged width follows the panel, for example a 12000-twip panel gives 12000 - 190 =
        // 11810 twips.
        platform::setWidthTwips(*vp, platform::widthTwips(*Panel3D1) - EnlargedWidthLess);
        vp->setZoom(print::PrintPreview::ZoomPageWidth);
        // Raising the preview and then both buttons keeps the buttons clickable on top of the
        // widened preview.
        vp->raise();
        SSCommand1->raise();
        SSCommand2->raise();
    } else {
        SSCommand1->setText("Enlarge");
        // The normal view is restored from PreviewNormalWidth and PreviewNormalLeft, and Combo1 is
        // raised last so it sits above the preview.
        platform::setWidthTwips(*vp, PreviewNormalWidth);
        platform::moveTwips(*vp, PreviewNormalLeft, platform::topTwips(*vp));
        vp->setZoom(print::PrintPreview::ZoomWholePage);
        vp->raise();
        SSCommand1->raise();
        SSCommand2->raise();
        MonthView1->show();
        Combo1->show();
        Combo1->raise();
    }
    platform::letPendingEventsRun();
}

void Calendar::SSCommand2_Click()
{
    // On each early return below, MaxLineChars stays 0.
    MaxLineChars = 0;
    MonthKey = data::monthKey(ShownDate.date());
    // Unsaved lines are never replaced by the saved month: with edits the fit works from memory.
    if (EntriesChanged != 1) {
        data::MonthData saved;
        saved.font = dataFont();
        const platform::ReadResult read = data::readMonthFile(MonthKey, saved);
        if (read == platform::ReadResult::Missing) return;  // a month never saved keeps 45 characters a line
        if (read == platform::ReadResult::Error) {
            reportUnreadableMonth(MonthKey);
            return;
        }
        MonthText.text = saved.text;  // the font values that follow are read past
        platform::letPendingEventsRun();
    }
    Combo1->hide();

    applyDataFontToPreview();
    print::PageWriter& w = vp->writer();
    // One day's column is a seventh of the page width, for example 10080 / 7 = 1440.
    const double column = w.pageWidth() / 7;
    QString run(AutoSizeRun, u'n');
    double size = w.font.size;
    auto width = [&w, &run] { return w.textWidth(run); };
    auto setSize = [&w, &size](double s) {
        size = s;
        w.setFontSize(s);
        platform::letPendingEventsRun();
    };
    // The font grows only while the run is narrower than the column, and the shrinking loop then
    // steps back whenever the last step overshot. For example, sizes 10, 11 and 12 measure 1300,
    // 1430 and 1560 against 1440, so growth stops at 12 and shrinking settles on 11.
    double measured = width();
    // Each loop is bounded by its size limit and ends when the width stops changing.
    if (measured < column) {
        while (measured < column && size < AutoSizeLargest) {
            setSize(size + 1);
            const double next = width();
            // A width that no longer changes ends the loop, so a font that stops scaling cannot
            // run it to the limit.
            if (next == measured) break;
            measured = next;
        }
    }
    while (measured > column && size > AutoSizeSmallest) {
        setSize(size - 1);
        const double next = width();
        if (next == measured) break;
        measured = next;
    }
    if (size <= AutoSizeSmallest) setSize(AutoSizeSmallest);
    // The fitted size is stored rounded down and saturated to the 16-bit Integer.
    PrintFontSize = StoredVariant::fromInteger(rt::saturate16(std::floor(w.font.size)));
    vp->raise();
    SSCommand1->raise();
    SSCommand2->raise();
    // Characters are dropped from the run until it fits the column; an empty run ends the loop
    // with 0 characters a line.
    while (!run.isEmpty() && w.textWidth(run) > column) {
        run.chop(1);
        platform::letPendingEventsRun();
    }
    MaxLineChars = Integer(run.size());
    applyDataFontFaceToEntryLines();
    RenderCalendarPage();
    // Combo1 comes back only in the normal view, because it stays hidden while the preview is
    // enlarged.
    if (SSCommand1->text() == QLatin1String("Enlarge")) Combo1->show();
    Combo1->raise();
    // Unless TrimAnswer is Yes, the fitted size and line length count as edits to be saved.
    if (TrimAnswer != platform::Yes) EntriesChanged = 1;
}
