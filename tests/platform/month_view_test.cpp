/*
 * Tests drive platform::MonthView both through its setters and through simulated mouse and key
 * input on the QTableView inside each QCalendarWidget page. They check the value, which pages are
 * shown, the two signals, the formats and the painted look. The helpers turn a date into a grid
 * cell by rebuilding the calendar's six-week layout, so clicks and selection checks need no
 * knowledge of the widget's internals. The fixture shows a fresh view for each test and attaches a
 * QSignalSpy to selectionChanged and another to dateClicked only after showing it, so the counts
 * cover only what the test itself does.
 */
#include "platform/widgets/month_view.h"

#include "support/fixture.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each calendar page holds one QTableView, its day grid; the tests read cells, selection and
// formats from that view's model.
QTableView* grid(QCalendarWidget* calendar) { return calendar->findChild<QTableView*>(); }

// The cell of `date` in the calendar's six-week grid, or an invalid index when the grid does not
// hold it. The grid always begins with at least one day of the month before.
QModelIndex cellOf(QCalendarWidget* calendar, const QDate& date)
{
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    // The first cell is the nearest earlier day that falls on the calendar's first weekday. With
    // Sunday first, December 2026 begins on a Tuesday (dayOfWeek 2), so lead = (2 - 7 + 7) % 7 = 2
    // and the grid opens on November 29.
    int lead = (first.dayOfWeek() - calendar->firstDayOfWeek() + 7) % 7;
    // A month that starts on the first weekday gets a whole week of the month before, not none.
    if (lead == 0) lead = 7;
    const qint64 n = first.addDays(-lead).daysTo(date);
    // Six rows of seven days make 42 cells, so n must lie in 0..41.
    if (n < 0 || n >= 42) return {};
    // The day-name row takes model row 0 when it is shown, and the week-number column takes column
    // 0. With Sunday first, December 31 2026 is n = 32, which gives row 4 + 1 = 5 and column 32 %
    // 7 = 4.
    const int row = int(n / 7) + (calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1);
    const int column = int(n % 7) + (calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1);
    return grid(calendar)->model()->index(row, column);
}

void clickDay(QCalendarWidget* calendar, const QDate& date)
{
    const QModelIndex cell = cellOf(calendar, date);
    ASSERT_TRUE(cell.isValid()) << date.toString(Qt::ISODate).toStdString();
    // The cell's text must be the day number, which catches any disagreement between cellOf's
    // arithmetic and the grid's real layout before the click lands on the wrong day.
    ASSERT_EQ(cell.data().toInt(), date.day());
    QTableView* view = grid(calendar);
    // The click goes to the viewport, the widget that receives mouse events, at the cell's centre
    // in viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
}

// The day the calendar shows selected, or a null date when it shows none.
QDate shownSelection(QCalendarWidget* calendar)
{
    const QModelIndexList selected = grid(calendar)->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return {};
    // The 42-cell grid starts at most 7 days before the 1st and ends at most 34 days after it, so
    // the range -10..49 covers every cell. A selected index outside the grid matches no date and
    // gives a null date.
    for (int d = -10; d < 50; ++d) {
        const QDate date = QDate(calendar->yearShown(), calendar->monthShown(), 1).addDays(d);
        if (cellOf(calendar, date) == selected.first()) return date;
    }
    return {};
}

class MonthViewTest : public testing_support::ProgramTest {
protected:
    // The view is sized to its hint and shown, and the spies are created only after the window is
    // exposed, so anything emitted while building or showing it is never counted.
    void SetUp() override
    {
        ProgramTest::SetUp();
        view = std::make_unique<platform::MonthView>();
        view->resize(view->sizeHint());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        selections = std::make_unique<QSignalSpy>(view.get(), &platform::MonthView::selectionChanged);
        clicks = std::make_unique<QSignalSpy>(view.get(), &platform::MonthView::dateClicked);
    }
    // The spies are destroyed first, while the view they watch still exists.
    void TearDown() override
    {
        selections.reset();
        clicks.reset();
        view.reset();
        ProgramTest::TearDown();
    }
    void showTwoMonths()
    {
        // The second page needs both the larger size hint and processed events, so that it is laid
        // out with real geometry before the test clicks on it or reads its position.
        view->setMonthsShown(2);
        view->resize(view->sizeHint());
        QApplication::processEvents();
    }

    std::unique_ptr<platform::MonthView> view;
    std::unique_ptr<QSignalSpy> selections;
    std::unique_ptr<QSignalSpy> clicks;
};

// Nothing has been selected at the start, yet the page shows the month of the fixture's clock.
// Values set by the program move the page and the selection but emit neither signal.
TEST_F(MonthViewTest, ProgramSetMovesToTheMonthWithoutSignals)
{
    EXPECT_FALSE(view->value().isValid());
    EXPECT_EQ(view->day(), 0);
    EXPECT_EQ(view->month(), 0);
    EXPECT_EQ(view->year(), 0);
    EXPECT_EQ(view->calendar(0)->monthShown(), 12);  // the clock's month
    EXPECT_FALSE(shownSelection(view->calendar(0)).isValid());

    view->setValue(QDate(2027, 3, 4));
    EXPECT_EQ(view->value(), QDate(2027, 3, 4));
    EXPECT_EQ(view->day(), 4);
    EXPECT_EQ(view->month(), 3);
    EXPECT_EQ(view->year(), 2027);
    EXPECT_EQ(view->calendar(0)->yearShown(), 2027);
    EXPECT_EQ(view->calendar(0)->monthShown(), 3);
    EXPECT_EQ(shownSelection(view->calendar(0)), QDate(2027, 3, 4));

    // A null date clears the value and the shown selection.
    view->setValue(QDate());
    EXPECT_EQ(view->day(), 0);
    EXPECT_EQ(view->year(), 0);
    EXPECT_FALSE(shownSelection(view->calendar(0)).isValid());
    EXPECT_EQ(selections->count(), 0);
    EXPECT_EQ(clicks->count(), 0);
}

// Only the last of several values set while the view is hidden counts once it is shown again. The
// second page follows the first, and a later click still changes the value once.
TEST_F(MonthViewTest, ValueSetWhileHiddenShowsWhenShownAgain)
{
    showTwoMonths();
    QCalendarWidget* first = view->calendar(0);
    QCalendarWidget* second = view->calendar(1);
    view->hide();
    for (const QDate& date : {QDate(2027, 1, 5), QDate(2031, 6, 30), QDate(2029, 11, 30)}) view->setValue(date);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));

    EXPECT_EQ(view->value(), QDate(2029, 11, 30));
    EXPECT_EQ(first->yearShown(), 2029);
    EXPECT_EQ(first->monthShown(), 11);
    EXPECT_EQ(shownSelection(first), QDate(2029, 11, 30));
    EXPECT_EQ(second->monthShown(), 12);
    EXPECT_FALSE(shownSelection(second).isValid());
    clickDay(first, QDate(2029, 11, 2));
    EXPECT_EQ(view->value(), QDate(2029, 11, 2));
    EXPECT_EQ(selections->count(), 1);
}

// selectionChanged carries two dates. After a click both hold the new day, and dateClicked carries
// the clicked day.
TEST_F(MonthViewTest, UserClickSignalsEachChangeOnceAndEveryClick)
{
    view->setValue(QDate(2026, 12, 12));
    clickDay(view->calendar(0), QDate(2026, 12, 20));
    ASSERT_EQ(selections->count(), 1);
    EXPECT_EQ(selections->at(0).at(0).toDate(), QDate(2026, 12, 20));
    EXPECT_EQ(selections->at(0).at(1).toDate(), QDate(2026, 12, 20));
    EXPECT_EQ(view->value(), QDate(2026, 12, 20));
    ASSERT_EQ(clicks->count(), 1);
    EXPECT_EQ(clicks->at(0).at(0).toDate(), QDate(2026, 12, 20));

    // The same day again is a click but no change.
    clickDay(view->calendar(0), QDate(2026, 12, 20));
    EXPECT_EQ(selections->count(), 1);
    EXPECT_EQ(clicks->count(), 2);

    // A day of the next month shown in the grid selects it and turns the page.
    clickDay(view->calendar(0), QDate(2027, 1, 2));
    EXPECT_EQ(selections->count(), 2);
    EXPECT_EQ(view->value(), QDate(2027, 1, 2));
    EXPECT_EQ(view->calendar(0)->monthShown(), 1);
}

TEST_F(MonthViewTest, KeyboardSelectionSignalsOnce)
{
    view->setValue(QDate(2026, 12, 12));
    // The arrow key moves the selection one day, which emits selectionChanged but not dateClicked.
    QTest::keyClick(grid(view->calendar(0)), Qt::Key_Right);
    ASSERT_EQ(selections->count(), 1);
    EXPECT_EQ(selections->at(0).at(1).toDate(), QDate(2026, 12, 13));
    EXPECT_EQ(view->value(), QDate(2026, 12, 13));
    EXPECT_EQ(clicks->count(), 0);
}

// Dates on a shown page keep the pages where they are; any other date, the same month of another
// year included, brings its page in: as the first page when it lies before, as the last after.
TEST_F(MonthViewTest, PagesMoveOnlyForDatesNotShown)
{
    view->setValue(QDate(2026, 12, 31));
    showTwoMonths();
    // For each date, the page the first calendar should show afterwards.
    struct Step {
        QDate date;
        int firstYear;
        int firstMonth;
    };
    // From December 2026 and January 2027: January 31 and December 1 are shown, so nothing moves.
    // December 15 2027 lies after the pages and becomes the last page, with November 2027 first.
    // November 30 2026 lies before November 2027 and becomes the first page. October 1 2026
    // becomes the first page, leaving October and November 2026 shown. December 1 2026 lies after
    // those and becomes the last page, so November is first. December 2025 becomes the first page.
    const Step steps[] = {
        {QDate(2027, 1, 31), 2026, 12},                                   // on the second page
        {QDate(2026, 12, 1), 2026, 12},                                   // on the first
        {QDate(2027, 12, 15), 2027, 11},                                  // the first page's month a year on
        {QDate(2026, 11, 30), 2026, 11},                                  // a year back, before the pages
        {QDate(2026, 10, 1), 2026, 10},  {QDate(2026, 12, 1), 2026, 11},  // just after: the last page
        {QDate(2025, 12, 1), 2025, 12},
    };
    for (const Step& s : steps) {
        view->setValue(s.date);
        EXPECT_EQ(view->calendar(0)->yearShown(), s.firstYear) << s.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(view->calendar(0)->monthShown(), s.firstMonth) << s.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(view->value(), s.date);
    }
}

TEST_F(MonthViewTest, TwoMonthsShowTheNextMonthAndShareOneSelection)
{
    // The one-month hint, taken before the second page appears, is compared twice later on:
    // against the two-month width and against the hint after going back to one month.
    const QSize one = view->sizeHint();
    view->setValue(QDate(2026, 12, 31));
    showTwoMonths();
    QCalendarWidget* first = view->calendar(0);
    QCalendarWidget* second = view->calendar(1);
    EXPECT_TRUE(second->isVisible());
    // One above the other, each whole: the control is as wide as one month and twice as high.
    EXPECT_EQ(view->sizeHint().width(), one.width());
    EXPECT_GE(view->sizeHint().height(), 2 * first->sizeHint().height());
    EXPECT_GE(second->y(), first->geometry().bottom());
    EXPECT_EQ(second->x(), first->x());
    for (QCalendarWidget* c : {first, second}) {
        EXPECT_TRUE(view->rect().contains(c->geometry())) << c->geometry().y();
        EXPECT_GE(c->height(), c->sizeHint().height());
        EXPECT_GE(c->width(), c->sizeHint().width());
    }
    EXPECT_EQ(second->yearShown(), 2027);
    EXPECT_EQ(second->monthShown(), 1);
    // December 31 is also in January's first row, but only December shows it selected.
    ASSERT_TRUE(cellOf(second, QDate(2026, 12, 31)).isValid());
    EXPECT_EQ(shownSelection(first), QDate(2026, 12, 31));
    EXPECT_FALSE(shownSelection(second).isValid());

    clickDay(second, QDate(2027, 1, 5));
    ASSERT_EQ(selections->count(), 1);
    EXPECT_EQ(selections->at(0).at(0).toDate(), QDate(2027, 1, 5));
    EXPECT_EQ(view->value(), QDate(2027, 1, 5));
    EXPECT_EQ(first->monthShown(), 12);
    EXPECT_EQ(second->monthShown(), 1);
    EXPECT_FALSE(shownSelection(first).isValid());
    EXPECT_EQ(shownSelection(second), QDate(2027, 1, 5));

    // Clicking the selected day where it shows as a day of the month before changes nothing.
    view->setValue(QDate(2026, 12, 31));
    clickDay(second, QDate(2026, 12, 31));
    EXPECT_EQ(selections->count(), 1);
    EXPECT_EQ(clicks->count(), 2);
    EXPECT_EQ(first->monthShown(), 12);
    EXPECT_EQ(second->monthShown(), 1);
    EXPECT_EQ(shownSelection(first), QDate(2026, 12, 31));

    // A day after both months brings it into the second one.
    clickDay(second, QDate(2027, 2, 3));
    EXPECT_EQ(first->monthShown(), 1);
    EXPECT_EQ(second->monthShown(), 2);
    EXPECT_EQ(shownSelection(second), QDate(2027, 2, 3));

    // Back to one month keeps the selected day in sight.
    view->setMonthsShown(1);
    EXPECT_FALSE(second->isVisibleTo(view.get()));
    EXPECT_EQ(first->monthShown(), 2);
    EXPECT_EQ(view->sizeHint(), one);
}

TEST_F(MonthViewTest, NavigationKeepsTheMonthsInStep)
{
    view->setValue(QDate(2026, 12, 31));
    showTwoMonths();
    QCalendarWidget* first = view->calendar(0);
    QCalendarWidget* second = view->calendar(1);

    // Qt gives the calendar's month arrows these object names, and the test finds the buttons by
    // them.
    QTest::mouseClick(first->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
    EXPECT_EQ(first->monthShown(), 1);
    EXPECT_EQ(second->monthShown(), 2);
    EXPECT_EQ(second->yearShown(), 2027);
    // December 31 now lies in January's first row; it is not January's day.
    EXPECT_FALSE(shownSelection(first).isValid());

    // An arrow on either page moves both pages: two steps back from January and February leave
    // November and December. The value stays, and no selection signal fires.
    QTest::mouseClick(second->findChild<QToolButton*>("qt_calendar_prevmonth"), Qt::LeftButton);
    QTest::mouseClick(second->findChild<QToolButton*>("qt_calendar_prevmonth"), Qt::LeftButton);
    EXPECT_EQ(first->monthShown(), 11);
    EXPECT_EQ(second->monthShown(), 12);
    EXPECT_EQ(shownSelection(second), QDate(2026, 12, 31));
    EXPECT_EQ(view->value(), QDate(2026, 12, 31));
    EXPECT_EQ(selections->count(), 0);
}

TEST_F(MonthViewTest, KeyboardStepIntoTheSecondMonthCarriesOn)
{
    view->setValue(QDate(2026, 12, 31));
    showTwoMonths();
    // The window is made active so that setFocus takes effect.
    QApplication::setActiveWindow(view.get());
    grid(view->calendar(0))->setFocus();
    QTest::keyClick(grid(view->calendar(0)), Qt::Key_Right);
    EXPECT_EQ(view->value(), QDate(2027, 1, 1));
    EXPECT_EQ(view->calendar(0)->monthShown(), 12);
    EXPECT_EQ(shownSelection(view->calendar(1)), QDate(2027, 1, 1));

    // The key goes to whichever widget holds the focus now. The second step lands on January 2,
    // which shows that input carries on from the second page while the first page stays on
    // December.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(view->value(), QDate(2027, 1, 2));
    EXPECT_EQ(view->calendar(0)->monthShown(), 12);
    ASSERT_EQ(selections->count(), 2);
    EXPECT_EQ(selections->at(1).at(0).toDate(), QDate(2027, 1, 2));
}

TEST_F(MonthViewTest, StartOfWeekAndWeekNumbersReachBothMonths)
{
    showTwoMonths();
    // day is the value passed in; qt and stored are the expected first weekday and the value read
    // back; header is the text of the grid's top-left cell.
    struct Case {
        int day;
        Qt::DayOfWeek qt;
        int stored;
        const char* header;
    };
    // The values 1 to 7 run from Sunday to Saturday, and 0 and 8, which lie outside that range,
    // are stored as 1, Sunday. The header texts are short English day names.
    const Case cases[] = {{2, Qt::Monday, 2, "Mon"}, {7, Qt::Saturday, 7, "Sat"}, {1, Qt::Sunday, 1, "Sun"},
                          {0, Qt::Sunday, 1, "Sun"}, {8, Qt::Sunday, 1, "Sun"}};
    for (const Case& c : cases) {
        view->setStartOfWeek(c.day);
        EXPECT_EQ(view->startOfWeek(), c.stored) << c.day;
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(view->calendar(n)->firstDayOfWeek(), c.qt) << c.day;
            EXPECT_EQ(grid(view->calendar(n))->model()->index(0, 0).data().toString(), c.header) << c.day;
        }
    }

    const int without = view->sizeHint().width();
    view->setShowWeekNumbers(true);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(view->calendar(n)->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        // The ISO week-number column makes the grid 8 columns wide, and the size hint grows with
        // it.
        EXPECT_EQ(grid(view->calendar(n))->model()->columnCount(), 8);
    }
    EXPECT_GT(view->sizeHint().width(), without);
    view->setShowWeekNumbers(false);
    EXPECT_FALSE(view->showWeekNumbers());
    for (int n = 0; n < 2; ++n)
        EXPECT_EQ(view->calendar(n)->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

TEST_F(MonthViewTest, TodayMarkIsAppliedAndRemoved)
{
    showTwoMonths();
    // The fixture's clock reads December 12 2026.
    const QDate today(2026, 12, 12);
    EXPECT_FALSE(view->calendar(0)->dateTextFormat(today).font().bold());

    view->setShowToday(true);
    for (int n = 0; n < 2; ++n) {
        const QTextCharFormat format = view->calendar(n)->dateTextFormat(today);
        EXPECT_TRUE(format.font().bold());
        EXPECT_EQ(format.background().style(), Qt::SolidPattern);
    }
    EXPECT_TRUE(view->calendar(0)->dateTextFormat(today.addDays(1)).isEmpty());

    // The mark follows the clock; the old day loses it.
    clock().set(QDateTime(QDate(2026, 12, 13), QTime(0, 1)));
    view->setShowToday(true);
    EXPECT_TRUE(view->calendar(0)->dateTextFormat(today.addDays(1)).font().bold());
    EXPECT_TRUE(view->calendar(0)->dateTextFormat(today).isEmpty());

    view->setShowToday(false);
    EXPECT_FALSE(view->showToday());
    for (int n = 0; n < 2; ++n) EXPECT_TRUE(view->calendar(n)->dateTextFormat(today.addDays(1)).isEmpty());
}

TEST_F(MonthViewTest, TrailingColourPaintsOnlyTheNeighbouringMonthsDays)
{
    view->setValue(QDate(2026, 12, 12));
    showTwoMonths();
    view->setTrailingForeColor(QColor(0, 128, 0));
    for (int n = 0; n < 2; ++n) {
        QCalendarWidget* calendar = view->calendar(n);
        const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
        // Reads the colour the grid's model gives the date's cell.
        const auto colour = [&](const QDate& d) {
            return cellOf(calendar, d).data(Qt::ForegroundRole).value<QBrush>().color();
        };
        // The day before the 1st belongs to the month before and takes the trailing colour. Day 21
        // belongs to the page's own month and keeps its normal colour.
        EXPECT_EQ(colour(first.addDays(-1)), QColor(0, 128, 0)) << n;
        EXPECT_NE(colour(first.addDays(20)), QColor(0, 128, 0)) << n;
    }
}

}  // namespace

// Both month arrows on each page must report their accessible names.
TEST_F(MonthViewTest, MonthArrowsCarryTheirNamesForScreenReaders)
{
    showTwoMonths();
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const struct {
            const char* button;
            const char* name;
        } arrows[] = {{"qt_calendar_prevmonth", "Previous Month"}, {"qt_calendar_nextmonth", "Next Month"}};
        for (const auto& a : arrows) {
            auto* button = view->calendar(n)->findChild<QToolButton*>(a.button);
            ASSERT_TRUE(button);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(face);
            EXPECT_EQ(face->text(QAccessible::Name), a.name);
        }
    }
}

TEST_F(MonthViewTest, RaisedLookFramesTheMonthAndCastsAShadowOverWhatLiesBeneath)
{
    // The picker over a plain coloured surface, as it stands over the to-do grid.
    const QColor under(200, 230, 255);
    QWidget surface;
    QPalette palette = surface.palette();
    palette.setColor(QPalette::Window, under);
    surface.setPalette(palette);
    surface.setAutoFillBackground(true);
    surface.resize(600, 600);
    platform::MonthView picker(&surface);
    picker.setRaisedLook(true);
    picker.resize(picker.sizeHint());
    picker.move(40, 40);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));

    const QRect face = picker.faceRect().translated(picker.pos());
    // The face is the widget less ShadowWidth on the right and at the bottom, which leaves room
    // for the shadow.
    EXPECT_EQ(face.size(), picker.size() - QSize(platform::MonthView::ShadowWidth, platform::MonthView::ShadowWidth));
    // The month lies inside the frame.
    const QRect month = picker.calendar(0)->geometry().translated(picker.pos());
    EXPECT_TRUE(face.adjusted(2, 2, -2, -2).contains(month));

    const QImage shot = surface.grab().toImage();
    // grab returns an image in device pixels, so logical points are scaled by its
    // devicePixelRatio.
    const auto at = [&](int x, int y) { return QColor(shot.pixel(QPoint(x, y) * shot.devicePixelRatio())); };
    // The expected colour of the frame line is the palette's Shadow colour.
    const QColor frameLine(picker.palette().color(QPalette::Shadow).rgb());
    // A dark frame line on the face's edge.
    EXPECT_EQ(at(face.right(), face.center().y()), frameLine);
    EXPECT_EQ(at(face.center().x(), face.bottom()), frameLine);
    // Right of it and below it the surface shows through, darkened; beyond the shadow it is untouched.
    for (const QPoint p : {QPoint(face.right() + 1, face.center().y()), QPoint(face.center().x(), face.bottom() + 1)}) {
        const QColor shadowed = at(p.x(), p.y());
        EXPECT_LT(shadowed.value(), under.value() - 20);
        // The surface has more blue than red, so a shadow that blends with it keeps blue above
        // red, which a plain grey pixel would not.
        EXPECT_GT(shadowed.blue(), shadowed.red());  // the surface's own colour, darkened
    }
    // One pixel right of the face, just below its top, the surface is untouched, so the shadow is
    // offset downwards.
    EXPECT_EQ(at(face.right() + 2, face.top() + 1), under);  // the shadow starts below the face's top
    EXPECT_EQ(at(picker.geometry().right() + 2, face.center().y()), under);

    // Without the look, the control is the month alone.
    picker.setRaisedLook(false);
    // Without the look, the face fills the whole widget.
    EXPECT_EQ(picker.faceRect(), picker.rect());
}
