// A calendar month file: any bytes as "202612.Fil", read, saved and read again the same, then read
// and drawn by the calendar maker's page, one window for the whole run.

#include "fuzz_support.h"

#include "calendar/calendar_maker_window.h"
#include "common/shared.h"
#include "data/month_file.h"
#include "print/page_model.h"
#include "print/print_preview.h"
#include "support/calendar_maker_window_controls.h"
#include "windows/window_instance.h"

#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>

#include <cmath>

using namespace testing_support::calendar_maker_window;

namespace {

const QString Key = QStringLiteral("202612");
const QString FileName = Key + QStringLiteral(".Fil");

CalendarMakerWindow& calendar()
{
    struct Page {
        QMainWindow* main = nullptr;
        windows::WindowInstance<CalendarMakerWindow>* forms = nullptr;
    };
    static Page page = [] {
        shared::resetAll();
        Page p;
        p.main = new QMainWindow;
        p.main->setGeometry(100, 80, 1000, 760);
        placement::setMainWindow(p.main);
        p.main->show();
        p.forms = new windows::WindowInstance<CalendarMakerWindow>;
        p.forms->get().loadAndShow();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        // The window repaints nothing by itself: each input's page is painted below, small, which
        // runs the same drawing at a fraction of the cost of a full-size repaint.
        p.forms->get().setUpdatesEnabled(false);
        fuzz::atFinish([] {
            delete page.forms;
            placement::setMainWindow(nullptr);
            delete page.main;
        });
        return p;
    }();
    return page.forms->get();
}

// Every value a save writes back: the reader hands on no infinity, NaN or size no page can take.
void checkFontValues(const settings::StoredVariant& sizeValue, const settings::StoredVariant& colorValue)
{
    const double size = sizeValue.toNumber();
    fuzz::check(std::isfinite(size) && size >= 1 && size <= 1000, "a font size no page can take was read",
                QString::number(size));
    const double color = colorValue.toNumber();
    fuzz::check(std::isfinite(color) && color == std::trunc(color) && color >= -2147483648.0 && color <= 2147483647.0,
                "a font colour out of range was read", QString::number(color));
}

// A number may come back in another width (1e9 read as a double is written "1000000000" and read
// as a long): the value is what must not change.
bool sameValue(const settings::StoredVariant& a, const settings::StoredVariant& b)
{
    if (a.isNumber() && b.isNumber() && a.tag() != settings::StoredVariant::Boolean
        && b.tag() != settings::StoredVariant::Boolean)
        return a.toNumber() == b.toNumber();
    return a == b;
}

bool sameFont(const data::MonthFont& a, const data::MonthFont& b)
{
    return sameValue(a.name, b.name) && sameValue(a.size, b.size) && sameValue(a.bold, b.bold)
           && sameValue(a.italic, b.italic) && sameValue(a.underline, b.underline)
           && sameValue(a.strikethru, b.strikethru) && sameValue(a.color, b.color);
}

QString fontText(const data::MonthFont& f)
{
    QStringList parts;
    for (const settings::StoredVariant* v :
         {&f.name, &f.size, &f.bold, &f.italic, &f.underline, &f.strikethru, &f.color})
        parts.append(QString::number(int(v->tag())) + QLatin1Char(':') + v->toString());
    return parts.join(QLatin1Char(' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::writeFile(FileName, bytes);

    data::MonthData month;
    fuzz::check(data::readMonthFile(Key, month) == platform::ReadResult::Ok, "a month file that exists was not read");
    checkFontValues(month.font.size, month.font.color);
    fuzz::check(data::writeMonthFile(Key, month), "a month read could not be saved");
    data::MonthData again;
    fuzz::check(data::readMonthFile(Key, again) == platform::ReadResult::Ok, "a saved month could not be read");
    fuzz::check(again.text == month.text, "a month's lines changed through a save");
    fuzz::check(sameFont(again.font, month.font), "a month's font changed through a save",
                fontText(month.font) + QStringLiteral(" -> ") + fontText(again.font));

    // The page: read from the file once more and drawn, text and font as the window shows them.
    fuzz::writeFile(FileName, bytes);
    CalendarMakerWindow& c = calendar();
    c.testState().renderFlag = CalendarMakerWindow::ReloadFromFile;
    c.renderPage();
    // The window keeps its data font in the program-wide print-font values.
    checkFontValues(shared::PrintFontSize, shared::PrintFontColor);
    static const print::PrintPreview* const preview = pagePreview(c);  // looked up once for the run
    const print::Document& page = preview->writer().document();
    fuzz::check(page.pages.size() == 1, "the calendar page is not one sheet", QString::number(page.pages.size()));
    QImage sheet(170, 220, QImage::Format_RGB32);
    QPainter painter(&sheet);
    print::paintPageInto(painter, page, 0, QRectF(0, 0, 170, 220));
    return 0;
}
