#pragma once
// The grid control: a table of text cells addressed by row and column from 0, with an optional
// fixed header row (row 0) and fixed first column (column 0) that never scroll. The program works
// on it through a current cell, as the windows' own code expects: set the current row and column,
// then read or write the current cell's text.
//
// Rules every caller relies on:
// - Program writes (texts, row count, current cell, sorts asked for by the program) raise no
//   event. Events come from the user's own actions only: a click, a released mouse button, an
//   edit, a key typed in the editor, a header click that sorts, a drag of the scroll box, focus.
// - Setting the current row or column outside the grid is refused and leaves the current cell
//   as it was. Setting it never scrolls; topRow, leftCol and showCell scroll.
// - The cell editor keeps to the file text rule (platform::applyFileTextRule): CR, LF and TAB
//   become blanks, characters outside Windows-1252 become '?'. A column's length limit (or its
//   edit mask of '&' characters) bounds typing and pasting, and never cuts a longer text that a
//   cell already holds.
// - Widths are in twips.
//
// Used by the to-do window's grid and the planner's month list.

#include <QColor>
#include <QDate>
#include <QPixmap>
#include <QString>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace platform {

class GridModel;
class GridDelegate;

class Grid : public QTableView {
    Q_OBJECT
public:
    enum class DataType { Text, Date };
    // When the current cell shows as selected: Never; Always (also while the grid has no focus);
    // WithFocus (only while the grid has the focus).
    enum class Highlight { Never = 0, Always = 1, WithFocus = 2 };
    enum class SortOrder { Ascending = 1, Descending = 2 };

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // ---- Shape ----
    int rows() const;
    // More rows are appended empty at the end; fewer drop the last rows. A current cell that
    // falls off moves to the last row.
    void setRows(int count);
    int cols() const;
    void setCols(int count);
    // 0 or 1: the header row 0 and the first column 0 that never scroll.
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int count);
    void setFixedCols(int count);

    // ---- Current cell ----
    int row() const { return row_; }
    int col() const { return col_; }
    // False, and nothing changes, when the value lies outside the grid. Never scrolls.
    bool setRow(int r);
    bool setCol(int c);
    bool setCurrentCell(int r, int c);
    QString text() const;
    void setText(const QString& text);
    // Any cell; outside the grid reads the empty text and writes nothing.
    QString textAt(int r, int c) const;
    void setTextAt(int r, int c, const QString& text);

    // ---- Scrolling ----
    // The first scrolling row in view; setting it scrolls so that row r is at the top.
    int topRow() const;
    void setTopRow(int r);
    // Scrolls so that column c is the first scrolling column in view.
    void setLeftCol(int c);
    // Scrolls cell (r, c) into view; the current cell stays as it is.
    void showCell(int r, int c);

    // ---- Columns ----
    void setColWidthTwips(int c, int twips);
    int colWidthTwips(int c) const;
    // The control's own width.
    int widthTwips() const;
    void setColAlignment(int c, Qt::Alignment alignment);       // the data cells
    void setFixedAlignment(int c, Qt::Alignment alignment);     // the header cell
    Qt::Alignment colAlignment(int c) const;
    Qt::Alignment fixedAlignment(int c) const;
    // A date column sorts by the dates its cells read as (see setDateReader); a cell that reads
    // as no date sorts before every date.
    void setColDataType(int c, DataType type);
    DataType colDataType(int c) const;
    // How a date column's text reads as a date; by default the program's date reading.
    void setDateReader(std::function<std::optional<QDate>(const QString&)> reader);
    // At most `length` characters typed into the column's cells; 0 for no limit.
    void setColMaxLength(int c, int length);
    int colMaxLength(int c) const;
    // An edit mask made of '&' characters only (any character) sets the length limit to its
    // length; any other mask is kept but limits nothing.
    void setColEditMask(int c, const QString& mask);
    QString colEditMask(int c) const;

    // ---- Editing ----
    void setEditable(bool on);
    bool isEditable() const { return editable_; }
    // Ends an open cell editor, keeping what was typed (its after-edit and cell-changed events
    // run). False when no editor was open.
    bool commitEdit();
    bool isEditing() const;
    // The open cell editor, if any.
    QLineEdit* editor() const;

    // ---- Appearance ----
    Highlight highlight() const { return highlight_; }
    void setHighlight(Highlight mode);
    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor textColor() const;
    void setTextColor(const QColor& color);
    // The back colour of the cells (r1, c1) to (r2, c2), either corner first; an invalid colour
    // gives the cells back the grid's own.
    void setCellBackColor(int r1, int c1, int r2, int c2, const QColor& color);
    QColor cellBackColor(int r, int c) const;
    // A picture behind the cells; a null picture removes it.
    void setWallpaper(const QPixmap& picture);
    QPixmap wallpaper() const { return wallpaper_; }

    // ---- Rows ----
    // Inserts a row at r holding `text` in column 0 (or the first column); rows below move down.
    void insertRowAt(int r, const QString& text = QString());
    // Removes row r; rows below move up.
    void removeRowAt(int r);

    // ---- Sorting ----
    // Whether a click on a column's header sorts by it (each further click turns the order).
    void setSortOnHeaderClick(bool on);
    bool sortsOnHeaderClick() const { return sortOnHeaderClick_; }
    // Sorts the scrolling rows by column c, keeping equal rows in their order. The before- and
    // after-sort events run only for a sort the user started.
    void sortByColumn(int c, SortOrder order);

    // ---- Scroll tips ----
    // While on, dragging the vertical scroll box asks scrollTip(row) for each row that comes to the
    // top, and shows the text the handler gives through setScrollTipText.
    void setScrollTips(bool on) { scrollTips_ = on; }
    bool scrollTips() const { return scrollTips_; }
    void setScrollTipText(const QString& text) { scrollTipText_ = text; }
    QString scrollTipText() const { return scrollTipText_; }

    // ---- Saving ----
    // Every row, the fixed cells included, as lines of cells separated by TAB, Windows-1252,
    // CR LF after each line; written whole or not at all.
    [[nodiscard]] bool saveTabText(const QString& path) const;

signals:
    // The user clicked cell (r, c) below the header row; it is the current cell now.
    void cellClicked(int r, int c);
    // The user moved the current cell (with the mouse or the keys) to (r, c).
    void currentCellMoved(int r, int c);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    // The user ended editing cell (r, c), changed or not.
    void afterEdit(int r, int c);
    // The user typed a character into the editor of cell (r, c).
    void editorKeyTyped(int r, int c, int key, Qt::KeyboardModifiers modifiers);
    // The user changed the text of cell (r, c).
    void cellChanged(int r, int c);
    void gotFocus();
    // Asks for the tip of row r while the scroll box is dragged.
    void scrollTip(int r);
    void beforeSort(int c, SortOrder order);
    void afterSort(int c, SortOrder order);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class GridDelegate;
    friend class GridModel;
    bool inGrid(int r, int c) const { return r >= 0 && r < rows() && c >= 0 && c < cols(); }
    QModelIndex indexOf(int r, int c) const;  // invalid for a fixed cell
    void syncViewCurrent();
    void applyHighlight();
    void applyFixedColWidth();
    void headerClicked(int section);
    void verticalHeaderClicked(int section);
    void scrollBoxMoved(int value);
    void userEdited(int r, int c, const QString& text);

    GridModel* model_;
    GridDelegate* delegate_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 0;
    int col_ = 0;
    int fixedColWidth_ = 0;  // pixels
    bool editable_ = true;
    bool syncing_ = false;  // the program is moving the view's current cell
    bool returningFromEditor_ = false;
    bool sortOnHeaderClick_ = false;
    bool scrollTips_ = false;
    int sortColumn_ = -1;
    SortOrder sortOrder_ = SortOrder::Ascending;
    Highlight highlight_ = Highlight::Never;
    QString scrollTipText_;
    QPixmap wallpaper_;
    std::function<std::optional<QDate>(const QString&)> dateReader_;
};

}  // namespace platform
