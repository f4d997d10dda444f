#include "platform/widgets/month_view.h"

#include "platform/services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

namespace {

QDate monthOf(const QDate& date) { return QDate(date.year(), date.month(), 1); }

bool sameMonth(const QDate& a, const QDate& b)
{
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

Qt::DayOfWeek qtDayOfWeek(int day)
{
    // Our numbering starts the week on Sunday (1); Qt's on Monday (1) with Sunday last (7).
    return day == 1 ? Qt::Sunday : static_cast<Qt::DayOfWeek>(day - 1);
}

}  // namespace

MonthView::MonthView(QWidget* parent) : QWidget(parent)
{
    // Two months stand one above the other, so the control keeps the width of one month.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    for (int n = 0; n < 2; ++n) {
        auto* calendar = new QCalendarWidget(this);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setFirstDayOfWeek(qtDayOfWeek(startDay_));
        layout->addWidget(calendar);
        calendars_[n] = calendar;
        // The month arrows show only a picture: a screen reader reads these names.
        if (auto* b = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
            b->setAccessibleName(QStringLiteral("Previous Month"));
        if (auto* b = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
            b->setAccessibleName(QStringLiteral("Next Month"));
        connect(calendar, &QCalendarWidget::selectionChanged, this, [this, n] { onCalendarSelection(n); });
        connect(calendar, &QCalendarWidget::currentPageChanged, this,
                [this, n](int year, int month) { onCalendarPage(n, year, month); });
        connect(calendar, &QCalendarWidget::clicked, this, &MonthView::dateClicked);
        // The day grid takes the keys and the clicks that choose a day.
        if (auto* days = calendar->findChild<QAbstractItemView*>()) {
            days->installEventFilter(this);
            days->viewport()->installEventFilter(this);
        }
    }
    calendars_[1]->hide();
    setFocusProxy(calendars_[0]);

    firstMonth_ = monthOf(clock().today());
    syncCalendars();
}

QDate MonthView::value() const { return value_; }

void MonthView::setValue(const QDate& date)
{
    value_ = date.isValid() ? date : QDate();
    if (value_.isValid()) bringIntoView(value_);
    if (isVisible())
        syncCalendars();
    else
        calendarsStale_ = true;
}

void MonthView::showEvent(QShowEvent* event)
{
    syncCalendarsIfStale();
    QWidget::showEvent(event);
}

void MonthView::syncCalendarsIfStale() const
{
    // The calendars are the control's picture of its value, so bringing them up to date is no change.
    if (calendarsStale_) const_cast<MonthView*>(this)->syncCalendars();
}

int MonthView::day() const { return value_.isValid() ? value_.day() : 0; }
int MonthView::month() const { return value_.isValid() ? value_.month() : 0; }
int MonthView::year() const { return value_.isValid() ? value_.year() : 0; }

void MonthView::setMonthsShown(int months)
{
    months_ = months >= 2 ? 2 : 1;
    calendars_[1]->setVisible(months_ == 2);
    // Going back to one month must not leave the selected date out of sight in the month that went.
    if (value_.isValid()) bringIntoView(value_);
    syncCalendars();
    updateGeometry();
}

int MonthView::monthsShown() const { return months_; }

void MonthView::setShowWeekNumbers(bool show)
{
    weekNumbers_ = show;
    for (QCalendarWidget* calendar : calendars_) {
        calendar->setVerticalHeaderFormat(show ? QCalendarWidget::ISOWeekNumbers
                                               : QCalendarWidget::NoVerticalHeader);
        // The calendar does not tell its own layout parent that it has grown or shrunk.
        calendar->updateGeometry();
    }
}

bool MonthView::showWeekNumbers() const { return weekNumbers_; }

void MonthView::setStartOfWeek(int day)
{
    startDay_ = day >= 1 && day <= 7 ? day : 1;
    for (QCalendarWidget* calendar : calendars_) calendar->setFirstDayOfWeek(qtDayOfWeek(startDay_));
}

int MonthView::startOfWeek() const { return startDay_; }

void MonthView::setShowToday(bool show)
{
    showToday_ = show;
    markToday();
}

bool MonthView::showToday() const { return showToday_; }

void MonthView::setBackColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    ownBackground_ = true;
    // The raised look paints its face itself and leaves the shadow's strip see-through.
    setAutoFillBackground(!raised_);
}

void MonthView::setRaisedLook(bool raised)
{
    raised_ = raised;
    const int frame = raised ? 3 : 2;
    const int shadow = raised ? ShadowWidth : 0;
    layout()->setContentsMargins(frame, frame, frame + shadow, frame + shadow);
    if (raised)
        setAutoFillBackground(false);
    else
        setAutoFillBackground(ownBackground_);
    updateGeometry();
    update();
}

QRect MonthView::faceRect() const { return raised_ ? rect().adjusted(0, 0, -ShadowWidth, -ShadowWidth) : rect(); }


void MonthView::paintRaisedLook()
{
    QPainter p(this);
    const QRect face = faceRect();
    p.fillRect(face, palette().color(QPalette::Window));
    // A dark outer line and a light inner one, as a raised panel.
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(face.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(face.adjusted(1, 1, -2, -2));
    // The shadow fades out from the face's right and lower edges.
    const QColor dark(0, 0, 0, 150), clear(0, 0, 0, 0);
    QLinearGradient right(face.right() + 1, 0, face.right() + 1 + ShadowWidth, 0);
    right.setColorAt(0, dark);
    right.setColorAt(1, clear);
    p.fillRect(QRect(face.right() + 1, face.top() + ShadowWidth, ShadowWidth, face.height() - ShadowWidth), right);
    QLinearGradient below(0, face.bottom() + 1, 0, face.bottom() + 1 + ShadowWidth);
    below.setColorAt(0, dark);
    below.setColorAt(1, clear);
    p.fillRect(QRect(face.left() + ShadowWidth, face.bottom() + 1, face.width() - ShadowWidth, ShadowWidth), below);
    QRadialGradient corner(face.bottomRight() + QPointF(1, 1), ShadowWidth);
    corner.setColorAt(0, dark);
    corner.setColorAt(1, clear);
    p.fillRect(QRect(face.right() + 1, face.bottom() + 1, ShadowWidth, ShadowWidth), corner);
}

void MonthView::setTrailingForeColor(const QColor& color)
{
    // The calendar draws the days of the neighbouring months in the disabled text colour.
    for (QCalendarWidget* calendar : calendars_) {
        QPalette palette = calendar->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, color);
        calendar->setPalette(palette);
    }
}

QCalendarWidget* MonthView::calendar(int n) const
{
    syncCalendarsIfStale();
    return n == 0 || n == 1 ? calendars_[n] : nullptr;
}

bool MonthView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: changedByKey_ = true; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: changedByKey_ = false; break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: update(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void MonthView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (raised_) paintRaisedLook();
    for (QCalendarWidget* calendar : calendars_) {
        const auto* days = calendar->findChild<QAbstractItemView*>();
        if (!calendar->isVisible() || !days || !days->hasFocus()) continue;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(QRectF(calendar->geometry()).adjusted(-1, -1, 1, 1));
    }
}

QDate MonthView::offPageDate(const QDate& page)
{
    return QDate(page.year() > 2000 ? page.year() - 1 : page.year() + 1, page.month(), 15);
}

void MonthView::onCalendarSelection(int n)
{
    const QDate chosen = calendars_[n]->selectedDate();
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus && (focus == calendars_[n] || calendars_[n]->isAncestorOf(focus));
    const bool changed = chosen != value_;
    value_ = chosen;
    bringIntoView(chosen);
    syncCalendars();
    // A keyboard step into the other month carries the keyboard into the calendar that now shows it.
    if (hadFocus && months_ == 2) {
        const int shownIn = sameMonth(chosen, firstMonth_) ? 0 : 1;
        if (shownIn != n) calendars_[shownIn]->setFocus();
    }
    if (changed) emit selectionChanged(chosen, chosen);
}

void MonthView::onCalendarPage(int n, int year, int month)
{
    // A choice that lands in another month turns the calendar's page before it reports the new
    // selection; onCalendarSelection then places the months. Only a page turned by the calendar's
    // own navigation, with its selection as we left it, moves the months here.
    if (calendars_[n]->selectedDate() != given_[n]) return;
    const QDate page(year, month, 1);
    if (!page.isValid()) return;
    firstMonth_ = page.addMonths(-n);
    syncCalendars();
}

void MonthView::bringIntoView(const QDate& date)
{
    // A date already on a shown page (each date of a long run, mostly) is told by counting months
    // from one split of each date, without building dates to compare.
    int year = 0;
    int monthNumber = 0;
    int firstYear = 0;
    int firstMonthNumber = 0;
    date.getDate(&year, &monthNumber, nullptr);
    firstMonth_.getDate(&firstYear, &firstMonthNumber, nullptr);
    const qint64 pagesOn = (qint64(year) * 12 + monthNumber) - (qint64(firstYear) * 12 + firstMonthNumber);
    if (firstMonth_.isValid() && pagesOn >= 0 && pagesOn < months_) return;
    const QDate month = monthOf(date);
    if (month < firstMonth_ || month >= firstMonth_.addMonths(months_)) {
        firstMonth_ = month < firstMonth_ ? month : month.addMonths(1 - months_);
    }
}

void MonthView::syncCalendars()
{
    calendarsStale_ = false;
    for (int n = 0; n < 2; ++n) {
        QCalendarWidget* calendar = calendars_[n];
        const QSignalBlocker blocker(calendar);
        const QDate page = firstMonth_.addMonths(n);
        const QDate selected = sameMonth(value_, page) ? value_ : offPageDate(page);
        if (calendar->selectedDate() != selected) calendar->setSelectedDate(selected);
        if (calendar->yearShown() != page.year() || calendar->monthShown() != page.month())
            calendar->setCurrentPage(page.year(), page.month());
        given_[n] = calendar->selectedDate();
    }
}

void MonthView::markToday()
{
    for (QCalendarWidget* calendar : calendars_) {
        if (markedDay_.isValid()) calendar->setDateTextFormat(markedDay_, QTextCharFormat());
    }
    markedDay_ = QDate();
    if (!showToday_) return;
    markedDay_ = clock().today();
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setBackground(QColor(255, 214, 214));
    format.setForeground(QColor(160, 0, 0));
    for (QCalendarWidget* calendar : calendars_) calendar->setDateTextFormat(markedDay_, format);
}

}  // namespace platform
