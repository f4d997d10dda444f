#include "platform/widgets/grid.h"

#include "platform/runtime.h"
#include "support/fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using platform::Grid;

namespace {

class GridTest : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        grid = std::make_unique<Grid>();
        grid->resize(400, 200);
        grid->setCols(4);
        grid->setRows(501);
        grid->show();
        settle();
    }
    void TearDown() override
    {
        grid.reset();
        ProgramTest::TearDown();
    }

    QPoint cellCentre(int r, int c) const
    {
        return grid->visualRect(grid->model()->index(r - grid->fixedRows(), c - grid->fixedCols())).center();
    }
    void click(int r, int c, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, cellCentre(r, c));
    }

    std::unique_ptr<Grid> grid;
};

TEST_F(GridTest, RowCountGrowsWithEmptyRowsAndShrinksFromTheEnd)
{
    grid->setTextAt(3, 1, "third");
    grid->setTextAt(500, 1, "last");
    grid->setRows(4);
    EXPECT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->textAt(3, 1), "third");
    grid->setRows(501);
    EXPECT_EQ(grid->textAt(3, 1), "third");
    EXPECT_EQ(grid->textAt(500, 1), "");  // the dropped row comes back empty
    EXPECT_EQ(grid->cols(), 4);
}

TEST_F(GridTest, CurrentCellRefusesCellsOutsideAndNeverScrolls)
{
    ASSERT_TRUE(grid->setCurrentCell(2, 3));
    const struct { int r, c; } outside[] = {{-1, 1}, {501, 1}, {1, -1}, {1, 4}};
    for (const auto& cell : outside) {
        EXPECT_FALSE(grid->setCurrentCell(cell.r, cell.c));
        EXPECT_EQ(grid->row(), 2);
        EXPECT_EQ(grid->col(), 3);
    }
    EXPECT_FALSE(grid->setRow(501));
    EXPECT_FALSE(grid->setCol(4));
    EXPECT_EQ(grid->row(), 2);

    // The header row is a cell too: its text is what the header shows.
    ASSERT_TRUE(grid->setCurrentCell(0, 1));
    grid->setText("To Do Item");
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "To Do Item");

    const int top = grid->topRow();
    ASSERT_TRUE(grid->setCurrentCell(450, 2));
    grid->setText("far down");
    settle();
    EXPECT_EQ(grid->topRow(), top);
    EXPECT_EQ(grid->text(), "far down");

    grid->setTopRow(300);
    EXPECT_EQ(grid->topRow(), 300);
    grid->showCell(20, 1);
    EXPECT_LE(grid->topRow(), 20);
    EXPECT_EQ(grid->row(), 450);  // showing a cell does not make it current
}

TEST_F(GridTest, ProgramWritesRaiseNoEvents)
{
    QSignalSpy changed(grid.get(), &Grid::cellChanged);
    QSignalSpy clicked(grid.get(), &Grid::cellClicked);
    QSignalSpy edited(grid.get(), &Grid::afterEdit);
    QSignalSpy sorted(grid.get(), &Grid::beforeSort);
    grid->setCurrentCell(1, 1);
    grid->setText("x");
    grid->setTextAt(2, 2, "y");
    grid->setRows(10);
    grid->setRows(501);
    grid->insertRowAt(3);
    grid->removeRowAt(3);
    grid->sortByColumn(1, Grid::SortOrder::Ascending);
    EXPECT_EQ(changed.count() + clicked.count() + edited.count() + sorted.count(), 0);
}

TEST_F(GridTest, UserClicksAndEditsRaiseTheirEvents)
{
    QSignalSpy clicked(grid.get(), &Grid::cellClicked);
    QSignalSpy released(grid.get(), &Grid::mouseReleased);
    QSignalSpy typed(grid.get(), &Grid::editorKeyTyped);
    QSignalSpy changed(grid.get(), &Grid::cellChanged);
    QSignalSpy edited(grid.get(), &Grid::afterEdit);

    click(2, 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    EXPECT_EQ(clicked[0][1].toInt(), 1);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(released.count(), 1);

    // A header click is no cell click.
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(grid->columnViewportPosition(0) + 5, 5));
    EXPECT_EQ(clicked.count(), 1);

    // The right button releases but clicks nothing.
    click(3, 1, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(released.count(), 2);
    EXPECT_EQ(released[1][0].value<Qt::MouseButton>(), Qt::RightButton);

    click(2, 1);
    grid->setFocus();
    QTest::keyClicks(grid.get(), "A");  // typing opens the editor
    ASSERT_TRUE(grid->isEditing());
    QTest::keyClicks(grid->editor(), "b");
    grid->editor()->insert("\tc");  // a TAB can never reach a cell
    EXPECT_EQ(grid->editor()->text(), "Ab c");
    ASSERT_EQ(typed.count(), 2);  // the key that opened the editor is typed into it too
    EXPECT_EQ(typed[0][0].toInt(), 2);
    EXPECT_EQ(typed[0][2].toInt(), int(Qt::Key_A));
    EXPECT_EQ(typed[1][2].toInt(), int(Qt::Key_B));
    EXPECT_TRUE(grid->commitEdit());
    EXPECT_EQ(grid->textAt(2, 1), "Ab c");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_FALSE(grid->commitEdit());

    // An edit that leaves the text as it was is an edit, not a change.
    grid->edit(grid->currentIndex());
    ASSERT_TRUE(grid->commitEdit());
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GridTest, LengthLimitBoundsTypingButKeepsALongerText)
{
    grid->setColEditMask(1, QString(25, u'&'));
    EXPECT_EQ(grid->colMaxLength(1), 25);
    grid->setTextAt(1, 1, QString(30, u'x'));
    grid->setCurrentCell(1, 1);
    grid->edit(grid->currentIndex());
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editor()->text().size(), 30);  // a longer text is never cut
    grid->commitEdit();
    EXPECT_EQ(grid->textAt(1, 1).size(), 30);

    grid->setCurrentCell(2, 1);
    grid->edit(grid->currentIndex());
    ASSERT_TRUE(grid->isEditing());
    grid->editor()->insert(QString(1'000'000, u'y'));  // a megabyte pasted
    grid->commitEdit();
    EXPECT_EQ(grid->textAt(2, 1), QString(25, u'y'));
}

TEST_F(GridTest, EditingSwitchedOffOpensNoEditor)
{
    grid->setEditable(false);
    click(1, 1);
    grid->setFocus();
    QTest::keyClicks(grid.get(), "a");
    EXPECT_FALSE(grid->isEditing());
    grid->setEditable(true);
    QTest::keyClicks(grid.get(), "a");
    EXPECT_TRUE(grid->isEditing());
}

TEST_F(GridTest, HeaderClickSortsWhenSwitchedOnWithEventsAndDirection)
{
    grid->setRows(5);
    grid->setColDataType(2, Grid::DataType::Date);
    const char* dates[] = {"Friday - Dec 25, 26", "", "Monday - Mar 2, 26", "Sunday - Jan 3, 27"};
    for (int r = 1; r <= 4; ++r) {
        grid->setTextAt(r, 1, QString("item %1").arg(r));
        grid->setTextAt(r, 2, dates[r - 1]);
    }
    grid->setDateReader([](const QString& t) { return rt::parseDate(t.mid(t.indexOf('-') + 1), 2026); });
    QSignalSpy before(grid.get(), &Grid::beforeSort);
    QSignalSpy after(grid.get(), &Grid::afterSort);
    const QPoint head(grid->columnViewportPosition(1) + 5, 5);

    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, head);
    EXPECT_EQ(before.count(), 0);  // switched off: a header click does nothing
    EXPECT_EQ(grid->textAt(1, 1), "item 1");

    grid->setSortOnHeaderClick(true);
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, head);
    ASSERT_EQ(before.count(), 1);
    EXPECT_EQ(before[0][0].toInt(), 2);
    EXPECT_EQ(before[0][1].value<Grid::SortOrder>(), Grid::SortOrder::Ascending);
    EXPECT_EQ(after.count(), 1);
    // As dates, not as texts; an empty cell first.
    EXPECT_EQ(grid->textAt(1, 1), "item 2");
    EXPECT_EQ(grid->textAt(2, 1), "item 3");
    EXPECT_EQ(grid->textAt(3, 1), "item 1");
    EXPECT_EQ(grid->textAt(4, 1), "item 4");
    EXPECT_TRUE(grid->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, head);
    EXPECT_EQ(after[1][1].value<Grid::SortOrder>(), Grid::SortOrder::Descending);
    EXPECT_EQ(grid->textAt(1, 1), "item 4");
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(GridTest, RowsInsertAndRemoveAtAnIndex)
{
    for (int r = 1; r <= 3; ++r) grid->setTextAt(r, 1, QString::number(r));
    grid->insertRowAt(2, "new");
    EXPECT_EQ(grid->rows(), 502);
    EXPECT_EQ(grid->textAt(2, 0), "new");
    EXPECT_EQ(grid->textAt(3, 1), "2");
    grid->removeRowAt(1);
    EXPECT_EQ(grid->textAt(1, 0), "new");
    EXPECT_EQ(grid->textAt(2, 1), "2");
    EXPECT_EQ(grid->rows(), 501);
}

TEST_F(GridTest, WidthsAlignmentColoursAndHighlight)
{
    grid->setColWidthTwips(1, 1500);
    EXPECT_EQ(grid->colWidthTwips(1), 1500);
    grid->setColWidthTwips(0, 300);
    EXPECT_EQ(grid->colWidthTwips(0), 300);
    EXPECT_EQ(grid->widthTwips(), grid->width() * 15);

    grid->setColAlignment(2, Qt::AlignCenter);
    grid->setFixedAlignment(2, Qt::AlignCenter);
    EXPECT_EQ(grid->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);

    grid->setBackColor(Qt::yellow);
    grid->setTextColor(Qt::blue);
    EXPECT_EQ(grid->backColor(), QColor(Qt::yellow));
    EXPECT_EQ(grid->textColor(), QColor(Qt::blue));
    grid->setCellBackColor(3, 3, 2, 1, Qt::red);
    EXPECT_EQ(grid->cellBackColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(grid->cellBackColor(4, 2), QColor(Qt::yellow));

    grid->setHighlight(Grid::Highlight::Always);
    EXPECT_EQ(grid->palette().color(QPalette::Inactive, QPalette::Highlight),
              grid->palette().color(QPalette::Active, QPalette::Highlight));
    grid->setHighlight(Grid::Highlight::Never);
    EXPECT_EQ(grid->palette().color(QPalette::Active, QPalette::Highlight).alpha(), 0);
}

// What the user sees behind the cells: the back colour, the picture while there is one, and a
// colour given after the picture was taken away (the grid background selector clears the picture
// first, then gives the colour).
TEST_F(GridTest, BackColourAndPictureShowBehindTheCells)
{
    const auto shown = [this] { return grid->viewport()->grab().toImage().pixelColor(cellCentre(3, 2)); };
    grid->setBackColor(Qt::yellow);
    EXPECT_EQ(shown(), QColor(Qt::yellow));
    QPixmap picture(8, 8);
    picture.fill(Qt::green);
    grid->setWallpaper(picture);
    EXPECT_EQ(shown(), QColor(Qt::green));
    grid->setWallpaper(QPixmap());
    EXPECT_EQ(shown(), QColor(Qt::yellow));
    grid->setBackColor(Qt::red);
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_EQ(grid->backColor(), QColor(Qt::red));
}

TEST_F(GridTest, ScrollTipAsksTheRowAtTheTop)
{
    grid->setScrollTips(true);
    QSignalSpy asked(grid.get(), &Grid::scrollTip);
    QObject::connect(grid.get(), &Grid::scrollTip, grid.get(),
                     [this](int r) { grid->setScrollTipText(QString("Row %1").arg(r)); });
    emit grid->verticalScrollBar()->sliderMoved(40);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][0].toInt(), 41);
    EXPECT_EQ(grid->scrollTipText(), "Row 41");
}

TEST_F(GridTest, SavesEveryCellTabDelimited)
{
    grid->setRows(3);
    grid->setCols(3);
    grid->setTextAt(0, 1, "Head");
    grid->setTextAt(1, 1, "caf\u00e9");
    grid->setTextAt(2, 2, "x");
    ASSERT_TRUE(grid->saveTabText(path("out.txt")));
    EXPECT_EQ(fileBytes("out.txt"), QByteArray("\tHead\t\r\n\tcaf\xe9\t\r\n\t\tx\r\n"));
}

// Filling a grid row by row must cost the same per cell however long the grid is: a fixed column
// that measured every row's text again after each write made a 500-row fill take seconds. Once the
// program has set its width, the column never measures its texts, however long they are. (The time of
// a fill is measured by bench_spelling, not here.)
TEST_F(GridTest, AFillCellByCellNeverMeasuresTheFixedColumnAgain)
{
    grid->setColWidthTwips(0, 600);  // 40 pixels at 15 twips a pixel
    for (int r = 1; r <= 500; ++r) {
        for (int c = 0; c < 4; ++c) {
            ASSERT_TRUE(grid->setCurrentCell(r, c));
            grid->setText(c == 0 ? QString("Row %1 of a long list, named at length").arg(r)
                                 : QString("r%1c%2").arg(r).arg(c));
        }
    }
    settle();
    EXPECT_EQ(grid->verticalHeader()->sizeHint().width(), 40);
    EXPECT_EQ(grid->colWidthTwips(0), 600);
    EXPECT_EQ(grid->textAt(500, 3), "r500c3");
    EXPECT_EQ(grid->textAt(250, 0), "Row 250 of a long list, named at length");
}

// The cell marking each mode shows, however the grid came to it: from any other mode, set twice in a
// row, or kept across a change of the text colour. A marked cell takes the selection colours of a
// table view of this application; an unmarked one shows through, in the grid's own text colour.
TEST_F(GridTest, EachMarkingShowsTheSameWhateverCameBefore)
{
    using H = Grid::Highlight;
    const QPalette standard = QTableView().palette();
    const auto expectMarking = [&](H mode) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            SCOPED_TRACE(group == QPalette::Active ? "with focus" : "without focus");
            const bool marked = mode == H::Always || (mode == H::WithFocus && group == QPalette::Active);
            const QPalette p = grid->palette();
            if (marked) {
                EXPECT_EQ(p.color(group, QPalette::Highlight), standard.color(QPalette::Active, QPalette::Highlight));
                EXPECT_EQ(p.color(group, QPalette::HighlightedText),
                          standard.color(QPalette::Active, QPalette::HighlightedText));
            } else {
                EXPECT_EQ(p.color(group, QPalette::Highlight).alpha(), 0);
                EXPECT_EQ(p.color(group, QPalette::HighlightedText), grid->textColor());
            }
        }
    };
    for (H before : {H::Never, H::Always, H::WithFocus}) {
        for (H after : {H::Never, H::Always, H::WithFocus}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(before) << " then " << int(after));
            grid->setHighlight(before);
            grid->setHighlight(after);
            grid->setHighlight(after);
            EXPECT_EQ(grid->highlight(), after);
            expectMarking(after);
            grid->setTextColor(Qt::darkGreen);
            grid->setHighlight(after);
            expectMarking(after);
            grid->setTextColor(Qt::black);
        }
    }
}

}  // namespace
