#pragma once
// The month calendar control: one month or two, one above the other, a selected date, week numbers,
// the first day of the week and a mark on today, built on QCalendarWidget.

#include <QColor>
#include <QDate>
#include <QWidget>

class QCalendarWidget;

namespace platform {

class MonthView : public QWidget {
    Q_OBJECT
public:
    explicit MonthView(QWidget* parent = nullptr);

    // The selected date. Setting it from the program moves the view to its month and does not
    // report a selection change (only the user's choices are reported).
    QDate value() const;
    void setValue(const QDate& date);
    // Parts of the selected date; 0 when no date is selected.
    int day() const;
    int month() const;
    int year() const;

    // 1 or 2 months, one above the other; the second follows the first.
    void setMonthsShown(int months);
    int monthsShown() const;
    void setShowWeekNumbers(bool show);
    bool showWeekNumbers() const;
    // 1 = Sunday ... 7 = Saturday; anything else counts as Sunday.
    void setStartOfWeek(int day);
    int startOfWeek() const;
    // Marks today (from platform::clock()) with a frame and bold text.
    void setShowToday(bool show);
    bool showToday() const;

    void setBackColor(const QColor& color);
    void setTrailingForeColor(const QColor& color);

    // A picker that stands over other controls: a frame and a shadow on its right and lower edges
    // set it apart from what lies under it. The calendars move in by the frame and the shadow; the
    // shadow lets what lies beneath show through, darkened.
    void setRaisedLook(bool raised);
    bool raisedLook() const { return raised_; }
    // The part of the control inside its frame (the whole control without the raised look).
    QRect faceRect() const;
    static constexpr int ShadowWidth = 6;

    // The calendar widget of month n (0 or 1), for tests that click a day.
    QCalendarWidget* calendar(int n = 0) const;

    // Whether the selection change being reported was made with a key in a calendar, not with the
    // mouse: a window that moves the focus on after a date chosen with the mouse leaves the keyboard
    // here, so the arrows can walk the days.
    bool changedByKey() const { return changedByKey_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The raised look under the calendars; the calendar that has the keyboard is framed in the
    // highlight colour.
    void paintEvent(QPaintEvent* event) override;

signals:
    // The user changed the selection: the first and the last date of the new selection (one
    // date when a single day is chosen).
    void selectionChanged(const QDate& first, const QDate& last);
    // The user clicked a day.
    void dateClicked(const QDate& date);

private:
    // A date one year away from `page`'s month: it falls in no cell of that month's grid, so a
    // calendar given it shows no day selected.
    static QDate offPageDate(const QDate& page);
    void onCalendarSelection(int n);
    void onCalendarPage(int n, int year, int month);
    // Moves the shown months just enough to bring `date` into view.
    void bringIntoView(const QDate& date);
    // Puts the calendars on their months and shows the value selected where it falls in a month.
    void syncCalendars();
    // A value set while the control is hidden (the planner's date cursor, moved through thousands
    // of dates in a run) reaches the calendars when they are shown or handed out.
    void syncCalendarsIfStale() const;
    void markToday();
    // The raised look's face, frame and shadow, under the calendars.
    void paintRaisedLook();

    QCalendarWidget* calendars_[2] = {nullptr, nullptr};
    QDate given_[2];  // the selection each calendar was last given by syncCalendars
    bool calendarsStale_ = false;  // the value has moved since the last syncCalendars
    QDate value_;
    QDate firstMonth_;  // the first day of the month shown first
    int months_ = 1;
    bool weekNumbers_ = false;
    int startDay_ = 1;
    bool showToday_ = false;
    bool changedByKey_ = false;
    QDate markedDay_;  // the day that carries the today mark, null when none
    bool raised_ = false;
    bool ownBackground_ = false;  // setBackColor was called: the face is filled with the colour
};

}  // namespace platform
