#pragma once
// Text, number and date routines with the program's own rules for blanks, numbers and dates, so
// that stored files, captions and report texts always come out in one form.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace rt {

// ---- Windows-1252 -------------------------------------------------------------------------
// Every text the program stores is single-byte Windows-1252. A character it cannot hold is
// stored as '?', one byte per character (a character outside the basic plane included), so the
// byte length always equals the number of characters written.
QByteArray toAnsi(const QString& text);
// Appends `text` as a stored field of `width` bytes: toAnsi(text) cut at the width and padded
// with blanks to it.
void appendAnsiField(QByteArray& out, QStringView text, qsizetype width);
// The same field written at `to`, which holds `width` bytes.
void writeAnsiField(char* to, QStringView text, qsizetype width);
// The five bytes that Windows-1252 leaves undefined read as the control characters of the same
// value, so any byte string reads back to itself.
QString fromAnsi(QByteArrayView bytes);

// ---- Trims: blanks (U+0020) only, never tabs or line ends ------------------------------------
QString trim(const QString& text);
QString ltrim(const QString& text);
QString rtrim(const QString& text);

// ---- Numbers -----------------------------------------------------------------------------
// A number as text with the leading blank of a positive number (and of zero): 2013 -> " 2013",
// -5 -> "-5", 2.5 -> " 2.5". Whole numbers have no decimals; others at most 15 significant digits.
// A fraction has no zero before its point (0.5 -> " .5"), and very
// large or small numbers use an exponent (1E+15 -> " 1E+15", 0.00001 -> " 1E-05").
QString numberText(double value);
// The same without the leading blank, as numbers are written in messages.
QString plainNumberText(double value);

// The number a text begins with: blanks (and tabs and line feeds) anywhere are ignored; an
// optional sign, digits, a decimal point with digits and an exponent (E or D) are read; reading
// stops at the first other character; a text that begins with no number reads 0.
// "12abc" -> 12, " - 3 .5" -> -3.5, "1e3x" -> 1000, "abc" -> 0, "" -> 0.
double leadingNumber(const QString& text);

// 16-bit values are saturated at the 16-bit bounds, never wrapped. NaN gives 0; fractions are
// rounded half to even.
qint16 saturate16(double value);
qint16 saturate16(qint64 value);

// ---- Dates and times -----------------------------------------------------------------------
// Formats in the program's date patterns, with the locale's month and day names:
//   d dd ddd dddd        day, two-digit day, short and full day name
//   m mm mmm mmmm        month, two-digit month, short and full month name
//   yy yyyy              year
//   h hh n nn s ss       hours, minutes ("n"), seconds; "m"/"mm" right after h/hh (other
//                        characters between, as in "h:mm") is minutes
//   AM/PM am/pm A/P a/p  12-hour clock; "AM"/"PM", "am"/"pm", "A"/"P" or "a"/"p" in English
//                        whatever the locale, the letter case as written
//   "Long Date", "Short Date", "Long Time", "Short Time", "General Date" (named formats, the
//   whole pattern, any letter case): the locale's long date; its short date with a four-digit
//   year; its long time without time zone and with "AM"/"PM"; "hh:nn" on the 24-hour clock;
//   the short date followed by the long time unless the time is midnight (also for "").
// Tokens are read without regard to letter case. An invalid date gives the empty text.
// Any other character is copied; text in double quotes is copied without its quotes, and a
// backslash copies the next character.
QString formatDate(const QDateTime& value, const QString& pattern, const QLocale& locale = QLocale());
QString formatDate(const QDate& value, const QString& pattern, const QLocale& locale = QLocale());

// A two-digit year is read within (thisYear - 50) ... (thisYear + 49).
int expandTwoDigitYear(int twoDigitYear, int thisYear);

// Reads a date text: numeric dates ("12/25/2026", "25.12.26",
// "2026-12-25") in the locale's short-date order (when that order gives no date, the other of
// month-first and day-first is tried, so "25/12/2026" reads in a month-first locale and
// "12/25/2026" in a day-first one; a first number of three or four digits is the year; all
// three numbers are needed, "12/25" is no date), and texts with a month name ("Dec 25, 26",
// "25 December 2026", "Friday - Dec 25, 26") in either order; day names are ignored wherever
// they stand ("12/25/2026 - Fri" reads too).
// A month name with a year alone is the first of that month ("December 2026"); with a day
// alone, that day in thisYear. Two-digit years are read with thisYear; other years must lie in
// 100 ... 9999. Impossible dates (Feb 30, month 13), unknown words and any other text give nullopt.
std::optional<QDate> parseDate(const QString& text, int thisYear, const QLocale& locale = QLocale());

// Reads "mm/dd/yyyy" month first whatever the locale (the form dates are typed and keyed in);
// a first number above 12 is no date here. "yyyy/mm/dd" reads as well.
std::optional<QDate> parseMonthFirstDate(const QString& text, int thisYear);

// True when the locale's short date begins with the month; day-first and year-first locales
// ("yyyy-MM-dd") give false.
bool shortDateMonthFirst(const QLocale& locale = QLocale());

}  // namespace rt
