#pragma once
// A calendar maker window opened over a plain main window, as the main menu would open it, and
// readers of the month page it draws.

#include "calendar/calendar_maker_window.h"
#include "platform/widgets/month_view.h"
#include "print/print_preview.h"
#include "support/window_fixture.h"

#include <QMainWindow>

#include <optional>

class CalendarTest : public testing_support::WorkingWindowTest<CalendarMakerWindow> {
protected:
    void forgetUnsavedChanges(CalendarMakerWindow& calendar) override
    {
        calendar.entriesChanged_ = 0;
        calendar.colorsChanged_ = 0;
    }

    // A month file: lines (day, line, text), the rest empty, then `font` lines (none, or the seven).
    static QByteArray monthFile(const QList<std::tuple<int, int, QString>>& lines, const QByteArrayList& font = {})
    {
        QList<QByteArray> out(310, "\"\"");
        for (const auto& [day, line, text] : lines) out[(day - 1) * 10 + line - 1] = '"' + text.toLatin1() + '"';
        out += font;
        QByteArray bytes;
        for (const QByteArray& l : out) bytes += l + "\r\n";
        return bytes;
    }
    static QByteArrayList defaultFontLines()
    {
        return {"\"Times New Roman\"", "8", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "-2147483640"};
    }

    // The page the preview holds.
    static const print::Document& page(const CalendarMakerWindow& c) { return c.pagePreview->writer().document(); }
    static QList<print::TextRun> runs(const CalendarMakerWindow& c)
    {
        QList<print::TextRun> out;
        for (const print::Item& item : page(c).pages.at(0).items)
            if (const auto* run = std::get_if<print::TextRun>(&item)) out.append(*run);
        return out;
    }
    static std::optional<print::TextRun> run(const CalendarMakerWindow& c, const QString& text)
    {
        for (const print::TextRun& r : runs(c))
            if (r.text == text) return r;
        return std::nullopt;
    }
    static QList<print::Cell> cells(const CalendarMakerWindow& c)
    {
        QList<print::Cell> out;
        for (const print::Item& item : page(c).pages.at(0).items)
            if (const auto* cell = std::get_if<print::Cell>(&item)) out.append(*cell);
        return out;
    }
    // The cell whose text is `text` (a day number or a head).
    static std::optional<print::Cell> cell(const CalendarMakerWindow& c, const QString& text)
    {
        for (const print::Cell& cell : cells(c))
            if (cell.text.text == text) return cell;
        return std::nullopt;
    }
    static double tableTop(const CalendarMakerWindow& c)
    {
        double top = 1e9;
        for (const print::Cell& cell : cells(c)) top = qMin(top, cell.rect.top());
        return top;
    }

    // Shows another date as the user's choice in the picker would.
    static void pick(CalendarMakerWindow& c, const QDate& date)
    {
        c.datePicker->setValue(date);
        c.onDateSelected(date);
    }
};
