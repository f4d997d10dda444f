/*
 * Keeps the Grid control's cells as rows of texts and back colours in GridModel. The fixed row and
 * fixed column (at most one each) are drawn as the view's horizontal and vertical headers, and
 * every other cell is a model item offset by the fixed counts. The program addresses cells by full
 * grid row and column, and indexOf and the model subtract fixedRows_ and fixedCols_ to reach view
 * indexes. The grid holds its own current cell in row_ and col_ and pushes it into the view
 * through syncViewCurrent, while currentChanged pulls user moves back unless syncing_ is set.
 * Typed text goes from GridDelegate's line box through setData into Grid::userEdited, which raises
 * the edit events; program writes go through GridModel::setCell and raise none.
 */
#include "platform/widgets/grid.h"

#include "platform/quoted_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/text_input.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace platform {

namespace {

// Per-column settings, indexed by full grid column, the fixed column 0 included; alignment serves
// the data cells and the fixed column's header, fixedAlignment the header row's cell.
struct Column {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment fixedAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Grid::DataType type = Grid::DataType::Text;
    // 0 means no limit; the delegate reads it each time an editor opens.
    int maxLength = 0;
    // Kept as given; only setColEditMask looks inside it, to derive maxLength.
    QString mask;
};

// One full grid row; text and back hold one entry per column and are kept as long as the columns
// by emptyRow and setCols. An invalid colour in back means the cell takes the grid's own back
// colour.
struct Row {
    std::vector<QString> text;
    std::vector<QColor> back;
};

}  // namespace

// The cells. The view shows the scrolling cells as its items; the fixed row and column are its
// headers, so they never scroll.
class GridModel : public QAbstractTableModel {
public:
    // Parented to the grid, so the model lives exactly as long as the grid.
    explicit GridModel(Grid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The model leaves out the fixed row: 5 grid rows with fixedRows 1 give 4 model rows, and
        // qMax keeps the count at 0 while the grid has no more rows than fixed ones.
        return parent.isValid() ? 0 : qMax(0, int(rows.size()) - grid_->fixedRows());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : qMax(0, int(columns.size()) - grid_->fixedCols());
    }

    // Turns a view index back into grid coordinates by adding the fixed counts: with both fixed,
    // view (0, 0) is grid cell (1, 1).
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = index.row() + grid_->fixedRows();
        const int c = index.column() + grid_->fixedCols();
        if (!index.isValid() || r >= int(rows.size()) || c >= int(columns.size())) return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return rows[r].text[c];
        case Qt::TextAlignmentRole: return QVariant::fromValue(columns[c].alignment);
        case Qt::BackgroundRole:
            // With no valid colour, no brush is returned and the view paints the palette's Base,
            // which setBackColor and setWallpaper set.
            if (rows[r].back[c].isValid()) return QBrush(rows[r].back[c]);
            return {};
        default: return {};
        }
    }

    // Horizontal sections are the scrolling columns and show row 0's texts; vertical sections are
    // the scrolling rows and show column 0's texts. Each side returns nothing while its fixed
    // count is 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal) {
            const int c = section + grid_->fixedCols();
            if (grid_->fixedRows() == 0 || rows.empty() || c >= int(columns.size())) return {};
            if (role == Qt::DisplayRole) return rows[0].text[c];
            // Header-row cells align by fixedAlignment, while the fixed column's cells use column
            // 0's data alignment.
            if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columns[c].fixedAlignment);
            return {};
        }
        const int r = section + grid_->fixedRows();
        if (grid_->fixedCols() == 0 || r >= int(rows.size()) || columns.empty()) return {};
        if (role == Qt::DisplayRole) return rows[r].text[0];
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columns[0].alignment);
        return {};
    }

    // Editable follows the grid's flag at the moment the view asks, so setEditable needs no model
    // signal.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_->isEditable() && index.isValid()) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only the editor writes through here: the program's writes go through setCell.
        if (role != Qt::EditRole || !index.isValid()) return false;
        // userEdited works in full grid coordinates, so the fixed counts are added back here.
        grid_->userEdited(index.row() + grid_->fixedRows(), index.column() + grid_->fixedCols(), value.toString());
        return true;
    }

    // A program write: the view repaints, no event is raised.
    void setCell(int r, int c, const QString& text)
    {
        // An unchanged text returns without a repaint; because of that, userEdited compares the
        // text itself before calling here.
        if (rows[r].text[c] == text) return;
        rows[r].text[c] = text;
        cellRepaint(r, c);
    }

    // Picks the signal by where the cell lies: a header-row cell repaints its horizontal header
    // section, a fixed-column cell its vertical section, any other its one item. With both fixed,
    // cell (0, 3) repaints horizontal section 2.
    void cellRepaint(int r, int c)
    {
        const int fr = grid_->fixedRows(), fc = grid_->fixedCols();
        if (r < fr) emit headerDataChanged(Qt::Horizontal, c - fc, c - fc);
        else if (c < fc) emit headerDataChanged(Qt::Vertical, r - fr, r - fr);
        else emit dataChanged(index(r - fr, c - fc), index(r - fr, c - fc));
    }

    // Sized to the current column count, with empty texts and invalid colours.
    Row emptyRow() const
    {
        Row row;
        row.text.resize(columns.size());
        row.back.resize(columns.size());
        return row;
    }

    // A reset makes the view drop every index and ask for the counts again; it is used where the
    // column count or a fixed count changes, since those shift every index.
    void reshape(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

    // The full grid: when fixedRows is 1, rows[0] is the header row.
    std::vector<Row> rows;
    std::vector<Column> columns;

private:
    Grid* grid_;
};

// The cell editor: a line box under the file text rule and the column's length limit.
class GridDelegate : public QStyledItemDelegate {
public:
    // Parented to the grid like the model.
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Records the grid cell being edited and the open box; the grid reads open_ for isEditing and
    // commitEdit. The const override is why those fields are mutable, and the box filters its
    // events through this delegate so typed keys can raise editorKeyTyped.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        applyFileTextRule(*box);
        box->installEventFilter(const_cast<GridDelegate*>(this));
        editRow_ = index.row() + grid_->fixedRows();
        editCol_ = index.column() + grid_->fixedCols();
        open_ = box;
        return box;
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Mirrors the palette choice in applyHighlight: without State_Selected, the cell paints
        // its BackgroundRole brush rather than the highlight.
        QStyledItemDelegate::initStyleOption(option, index);
        // While the highlight is off, the current cell paints as any other: its own colour shows
        // (a row painted red is red in every cell), not the see-through selection.
        const Grid::Highlight mode = grid_->highlight();
        const bool shows = mode == Grid::Highlight::Always
                           || (mode == Grid::Highlight::WithFocus && option->state.testFlag(QStyle::State_Active));
        if (!shows) option->state &= ~QStyle::State_Selected;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Example: with limit 10, a cell holding a 14-character text gets maxLength 14 (measured
        // after the file text rule); limit 0 gives 32767.
        const int limit = grid_->colMaxLength(index.column() + grid_->fixedCols());
        // The limit bounds what is typed; a longer text the cell already holds stays whole.
        box->setMaxLength(limit > 0 ? qMax(limit, int(fileText(text).size())) : 32767);
        box->setText(text);
    }

    // Goes through GridModel::setData, which reaches Grid::userEdited and the edit events.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

    // open_ is cleared only for the recorded box, so isEditing turns false once that editor goes.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (editor == open_) open_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Only key presses that carry text, and are not Escape, Return, Enter or Tab, raise
    // editorKeyTyped, naming the cell recorded when the editor opened. Every event is then passed
    // on to the base delegate's filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched == open_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty() && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Return &&
                key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab) {
                emit grid_->editorKeyTyped(editRow_, editCol_, key->key(), key->modifiers());
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    QLineEdit* openEditor() const { return open_; }

private:
    Grid* grid_;
    // The editor that is open now, or null.
    mutable QLineEdit* open_ = nullptr;
    mutable int editRow_ = 0;
    mutable int editCol_ = 0;
};

namespace {

// The fixed column's header. Its width is set by the program, so its size hint never has to be
// measured from the texts of its sections: measuring them again after every program write of a
// fixed-column cell made filling a long grid slow.
class FixedColumnHeader : public QHeaderView {
public:
    explicit FixedColumnHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override
    {
        // When minimum and maximum width are equal and positive, as applyFixedColWidth sets them,
        // the hint is that width by the header's length, with nothing measured.
        if (maximumWidth() == minimumWidth() && minimumWidth() > 0) return QSize(minimumWidth(), length());
        return QHeaderView::sizeHint();
    }
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)), delegate_(new GridDelegate(this))
{
    // The header is replaced before setModel, so the new header is the one that gets the model.
    setVerticalHeader(new FixedColumnHeader(this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scrolling per item makes scroll bar values count rows and columns, which topRow, setTopRow,
    // setLeftCol and scrollBoxMoved rely on when they add or subtract the fixed counts.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(true);
    // Columns come first so that the rows setRows appends are already two cells wide; with the
    // default one fixed row and column, this 2 by 2 grid has one scrolling cell.
    setCols(2);
    setRows(2);
    setEditable(true);
    applyHighlight();

    // Header clicks and scroll-box drags are user actions, handled by the grid's own slots.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grid::headerClicked);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &Grid::verticalHeaderClicked);
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, &Grid::scrollBoxMoved);
}

Grid::~Grid() = default;

// ---- Shape ------------------------------------------------------------------------------------

int Grid::rows() const { return int(model_->rows.size()); }
int Grid::cols() const { return int(model_->columns.size()); }

// Only rows past the fixed row are announced. Example with fixedRows 1: growing from 3 to 6 rows
// inserts model rows 2 to 4; growing from 0 to 1 gives first 1 and last 0, so nothing is announced
// because only the header row appeared.
void Grid::setRows(int count)
{
    count = qMax(0, count);
    const int old = rows();
    if (count == old) return;
    const int fr = fixedRows_;
    if (count > old) {
        // Appending keeps the view where it is: only the new rows are announced.
        const int first = qMax(old, fr), last = count - 1;
        if (last >= first) model_->beginInsertRows({}, first - fr, last - fr);
        while (rows() < count) model_->rows.push_back(model_->emptyRow());
        if (last >= first) model_->endInsertRows();
    } else {
        // Shrinking mirrors growing; the current row then clamps to the new last row (0 when the
        // grid is empty).
        const int first = qMax(count, fr), last = old - 1;
        if (last >= first) model_->beginRemoveRows({}, first - fr, last - fr);
        model_->rows.resize(count);
        if (last >= first) model_->endRemoveRows();
        if (row_ >= count) row_ = qMax(0, count - 1);
    }
    // The view's index for row_ may have moved with the inserted or removed rows, so it is set
    // again.
    syncViewCurrent();
}

void Grid::setCols(int count)
{
    count = qMax(0, count);
    if (count == cols()) return;
    // Every row's vectors are resized inside the reset together with the column list, so no view
    // reads a row shorter than the columns.
    model_->reshape([&] {
        model_->columns.resize(count);
        for (Row& r : model_->rows) {
            r.text.resize(count);
            r.back.resize(count);
        }
    });
    // The current column clamps like the current row in setRows; the fixed width is applied again,
    // since applyFixedColWidth runs only while a fixed column exists.
    if (col_ >= count) col_ = qMax(0, count - 1);
    applyFixedColWidth();
    syncViewCurrent();
}

void Grid::setFixedRows(int count)
{
    count = qBound(0, count, 1);
    if (count == fixedRows_) return;
    // The count changes inside the reset because every model index shifts by one with it.
    model_->reshape([&] { fixedRows_ = count; });
    horizontalHeader()->setVisible(count > 0);
    syncViewCurrent();
}

void Grid::setFixedCols(int count)
{
    count = qBound(0, count, 1);
    if (count == fixedCols_) return;
    model_->reshape([&] { fixedCols_ = count; });
    verticalHeader()->setVisible(count > 0);
    applyFixedColWidth();
    syncViewCurrent();
}

// ---- Current cell -----------------------------------------------------------------------------

QModelIndex Grid::indexOf(int r, int c) const
{
    // A cell in the fixed row or column has no model item, so it gets an invalid index.
    if (r < fixedRows_ || c < fixedCols_) return {};
    return model_->index(r - fixedRows_, c - fixedCols_);
}

void Grid::syncViewCurrent()
{
    // The program's current cell never scrolls the view.
    const QModelIndex index = indexOf(row_, col_);
    const QModelIndex previous = currentIndex();
    if (index == previous) return;
    // A current cell in the fixed row or column has no index, and the view's selection is then
    // cleared.
    const QItemSelectionModel::SelectionFlags command =
        index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear;
    if (!isEditing() && !QAccessible::isActive()) {
        // A long run moves the current cell through hundreds of rows (the spelling check does): the
        // view's own answer to the selection's signals (regions of the selection in the view and in
        // both headers, an editor to close, a screen reader to tell) costs several times the move.
        // With no editor open and no screen reader listening, all that answer changes is the two
        // cells to paint again, and the input method's state.
        {
            // With signals blocked, Grid::currentChanged is not called either, so this path never
            // raises currentCellMoved.
            const QSignalBlocker quiet(selectionModel());
            selectionModel()->setCurrentIndex(index, command);
        }
        if (previous.isValid()) viewport()->update(visualRect(previous));
        if (index.isValid()) viewport()->update(visualRect(index));
        // The blocked signals also skip the view's own input-method update, so it is set here: on
        // only for an editable item.
        setAttribute(Qt::WA_InputMethodEnabled, index.isValid() && index.flags().testFlag(Qt::ItemIsEditable));
        return;
    }
    // On the full path, syncing_ keeps currentChanged from taking this as a user move, and auto
    // scroll is off so that moving the current cell does not scroll.
    syncing_ = true;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, command);
    setAutoScroll(scrolls);
    syncing_ = false;
}

// Only the row is checked; col_ stays as it was.
bool Grid::setRow(int r)
{
    if (r < 0 || r >= rows()) return false;
    row_ = r;
    syncViewCurrent();
    return true;
}

bool Grid::setCol(int c)
{
    if (c < 0 || c >= cols()) return false;
    col_ = c;
    syncViewCurrent();
    return true;
}

// Both coordinates are checked before either changes, so a refused call leaves the whole current
// cell alone.
bool Grid::setCurrentCell(int r, int c)
{
    if (!inGrid(r, c)) return false;
    row_ = r;
    col_ = c;
    syncViewCurrent();
    return true;
}

QString Grid::text() const { return textAt(row_, col_); }

void Grid::setText(const QString& text) { setTextAt(row_, col_, text); }

// Reads any cell, the fixed ones included, straight from the model's rows.
QString Grid::textAt(int r, int c) const { return inGrid(r, c) ? model_->rows[r].text[c] : QString(); }

void Grid::setTextAt(int r, int c, const QString& text)
{
    if (inGrid(r, c)) model_->setCell(r, c, text);
}

// An invalid current index, as when the selection is cleared, leaves row_ and col_ as they were.
void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The user moved: the grid's current cell follows.
    if (!syncing_ && current.isValid()) {
        row_ = current.row() + fixedRows_;
        col_ = current.column() + fixedCols_;
        emit currentCellMoved(row_, col_);
    }
}

// ---- Scrolling --------------------------------------------------------------------------------

int Grid::topRow() const { return verticalScrollBar()->value() + fixedRows_; }

// Example with fixedRows 1: r = 5 sets the scroll value to 4, so grid row 5 is the first scrolling
// row shown; r = 0 clamps to 0.
void Grid::setTopRow(int r) { verticalScrollBar()->setValue(qMax(0, r - fixedRows_)); }

void Grid::setLeftCol(int c) { horizontalScrollBar()->setValue(qMax(0, c - fixedCols_)); }

void Grid::showCell(int r, int c)
{
    if (!inGrid(r, c)) return;
    // A coordinate in the fixed row or column is raised to the first scrolling one, so (0, 3)
    // scrolls column 3 into view; with no scrolling cell there, the index is invalid and nothing
    // scrolls.
    const QModelIndex index = indexOf(qMax(r, fixedRows_), qMax(c, fixedCols_));
    if (index.isValid()) scrollTo(index);
}

// ---- Columns ----------------------------------------------------------------------------------

namespace {
// Twips per pixel from the screen service, at least 1 so the division in setColWidthTwips never
// divides by zero.
int tpp() { return qMax(1, screen().twipsPerPixelX()); }
}  // namespace

// Example at 15 twips per pixel: 1440 twips is 96 pixels. The fixed column's width is kept in
// pixels and pinned on the vertical header; any other column is a view column.
void Grid::setColWidthTwips(int c, int twips)
{
    if (c < 0 || c >= cols()) return;
    const int pixels = qMax(0, qRound(double(twips) / tpp()));
    if (c < fixedCols_) {
        fixedColWidth_ = pixels;
        applyFixedColWidth();
    } else {
        setColumnWidth(c - fixedCols_, pixels);
    }
}

int Grid::colWidthTwips(int c) const
{
    if (c < 0 || c >= cols()) return 0;
    // The fixed column reports the header's real width rather than the stored one.
    if (c < fixedCols_) return verticalHeader()->width() * tpp();
    return columnWidth(c - fixedCols_) * tpp();
}

// Pins minimum and maximum to the same value, which FixedColumnHeader::sizeHint takes as a set
// width. Without a fixed column nothing is applied, but the stored width is kept for when
// setFixedCols turns the column on.
void Grid::applyFixedColWidth()
{
    if (fixedCols_ == 0) return;
    verticalHeader()->setMinimumWidth(fixedColWidth_);
    verticalHeader()->setMaximumWidth(fixedColWidth_);
}

int Grid::widthTwips() const { return width() * tpp(); }

void Grid::setColAlignment(int c, Qt::Alignment alignment)
{
    if (c < 0 || c >= cols()) return;
    model_->columns[c].alignment = alignment;
    // Repaints every scrolling cell rather than one column; with no scrolling rows there is
    // nothing to repaint.
    if (rows() > fixedRows_) emit model_->dataChanged(model_->index(0, 0), model_->index(model_->rowCount() - 1,
                                                                                       model_->columnCount() - 1));
}

void Grid::setFixedAlignment(int c, Qt::Alignment alignment)
{
    if (c < 0 || c >= cols()) return;
    model_->columns[c].fixedAlignment = alignment;
    // The fixed column has no horizontal header section, so only a scrolling column's section is
    // repainted.
    if (c >= fixedCols_) emit model_->headerDataChanged(Qt::Horizontal, c - fixedCols_, c - fixedCols_);
}

Qt::Alignment Grid::colAlignment(int c) const
{
    return c >= 0 && c < cols() ? model_->columns[c].alignment : Qt::Alignment();
}

Qt::Alignment Grid::fixedAlignment(int c) const
{
    return c >= 0 && c < cols() ? model_->columns[c].fixedAlignment : Qt::Alignment();
}

// Only sortByColumn reads the type.
void Grid::setColDataType(int c, DataType type)
{
    if (c >= 0 && c < cols()) model_->columns[c].type = type;
}

Grid::DataType Grid::colDataType(int c) const
{
    return c >= 0 && c < cols() ? model_->columns[c].type : DataType::Text;
}

namespace {
// One reader shared by every grid, built on first use; it passes the clock's current year to
// rt::parseDate.
std::function<std::optional<QDate>(const QString&)>& defaultDateReader()
{
    static std::function<std::optional<QDate>(const QString&)> reader = [](const QString& text) {
        return rt::parseDate(text, clock().today().year());
    };
    return reader;
}
}  // namespace

// An empty reader falls back to the shared default when a sort runs.
void Grid::setDateReader(std::function<std::optional<QDate>(const QString&)> reader)
{
    dateReader_ = std::move(reader);
}

// A negative length becomes 0, which means no limit.
void Grid::setColMaxLength(int c, int length)
{
    if (c >= 0 && c < cols()) model_->columns[c].maxLength = qMax(0, length);
}

int Grid::colMaxLength(int c) const { return c >= 0 && c < cols() ? model_->columns[c].maxLength : 0; }

void Grid::setColEditMask(int c, const QString& mask)
{
    if (c < 0 || c >= cols()) return;
    model_->columns[c].mask = mask;
    // Example: "&&&&&" sets the limit to 5; an empty mask or one with any other character leaves
    // the limit unchanged.
    const bool anyCharacters = !mask.isEmpty() && std::all_of(mask.begin(), mask.end(), [](QChar ch) {
        return ch == u'&';
    });
    if (anyCharacters) model_->columns[c].maxLength = int(mask.size());
}

QString Grid::colEditMask(int c) const { return c >= 0 && c < cols() ? model_->columns[c].mask : QString(); }

// ---- Editing ----------------------------------------------------------------------------------

void Grid::setEditable(bool on)
{
    // Turning editing off first commits an open editor, so its text is kept and its events run.
    // flags reads editable_ as well, so items stop being editable.
    editable_ = on;
    if (!on) commitEdit();
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

QLineEdit* Grid::editor() const { return delegate_->openEditor(); }

bool Grid::isEditing() const { return editor() != nullptr; }

bool Grid::commitEdit()
{
    QLineEdit* box = editor();
    if (!box) return false;
    // commitData drives setModelData, then setData and userEdited, so the edit events run before
    // the box is closed through the overridden closeEditor.
    commitData(box);
    closeEditor(box, QAbstractItemDelegate::NoHint);
    return true;
}

void Grid::userEdited(int r, int c, const QString& text)
{
    // Compared before the write, because setCell returns without reporting whether anything
    // changed.
    const bool changed = model_->rows[r].text[c] != text;
    model_->setCell(r, c, text);
    if (changed) emit cellChanged(r, c);
    emit afterEdit(r, c);
}

// focusInEvent reads the flag while the base call gives the focus back to the grid.
void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The focus coming back from the editor is no new focus on the grid.
    returningFromEditor_ = true;
    QTableView::closeEditor(editor, hint);
    returningFromEditor_ = false;
}

// ---- Events -----------------------------------------------------------------------------------

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    // The cell under the pointer is taken before the base handling, which may move the current
    // cell.
    const QModelIndex pressedIndex = indexAt(event->position().toPoint());
    const bool leftClick = event->button() == Qt::LeftButton;
    QTableView::mouseReleaseEvent(event);
    // cellClicked is raised only for a left click on the cell that is current after the release;
    // row_ and col_ have already followed through currentChanged.
    if (leftClick && pressedIndex.isValid() && pressedIndex == currentIndex()) {
        emit cellClicked(row_, col_);
    }
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Focus coming back from a popup, or from the cell editor, raises no gotFocus.
    if (!returningFromEditor_ && event->reason() != Qt::PopupFocusReason) emit gotFocus();
}

void Grid::verticalHeaderClicked(int section)
{
    // A click on the fixed column is a click on column 0 of that row.
    const int r = section + fixedRows_;
    // Column 0 is the fixed column here, so syncViewCurrent clears the view's selection;
    // cellClicked is raised, but no currentCellMoved.
    if (!inGrid(r, 0)) return;
    row_ = r;
    col_ = 0;
    syncViewCurrent();
    emit cellClicked(r, 0);
}

// ---- Appearance -------------------------------------------------------------------------------

void Grid::setHighlight(Highlight mode)
{
    // The to-do spelling check sets the marking after every row it checks, mostly to the mode the
    // grid already has: a palette set again would only be compared and thrown away.
    if (mode == highlight_) return;
    highlight_ = mode;
    applyHighlight();
}

// Shared by setHighlight, setTextColor and the constructor, since each changes something it
// depends on.
void Grid::applyHighlight()
{
    QPalette p = palette();
    // The colours a table view of this application starts with, without building one to ask it.
    const QPalette standard = QApplication::palette(this);
    // Example with WithFocus: the Active group gets the standard colours and the Inactive group a
    // transparent highlight; with Always, both get the standard Active colours, so the look is the
    // same with or without focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const bool shows = highlight_ == Highlight::Always ||
                           (highlight_ == Highlight::WithFocus && group == QPalette::Active);
        if (shows) {
            p.setColor(group, QPalette::Highlight, standard.color(QPalette::Active, QPalette::Highlight));
            p.setColor(group, QPalette::HighlightedText, standard.color(QPalette::Active, QPalette::HighlightedText));
        } else {
            // A transparent highlight over the cell's own brush, with highlighted text in the
            // normal text colour, makes the selected cell look like any other.
            p.setBrush(group, QPalette::Highlight, Qt::transparent);
            p.setColor(group, QPalette::HighlightedText, p.color(group, QPalette::Text));
        }
    }
    setPalette(p);
}

QColor Grid::backColor() const { return palette().color(QPalette::Base); }

void Grid::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
    // The cells lie on the viewport, which holds its own background once a picture has been given
    // or taken away: it takes the colour too.
    setWallpaper(wallpaper_);
}

QColor Grid::textColor() const { return palette().color(QPalette::Text); }

// applyHighlight runs again because a hidden highlight copies the text colour into
// HighlightedText.
void Grid::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
    applyHighlight();
}

void Grid::setCellBackColor(int r1, int c1, int r2, int c2, const QColor& color)
{
    // Both corners must lie in the grid or nothing changes. A fixed cell's colour is stored and
    // read back by cellBackColor, but headerData does not return it.
    if (!inGrid(r1, c1) || !inGrid(r2, c2)) return;
    for (int r = qMin(r1, r2); r <= qMax(r1, r2); ++r) {
        for (int c = qMin(c1, c2); c <= qMax(c1, c2); ++c) {
            model_->rows[r].back[c] = color;
            model_->cellRepaint(r, c);
        }
    }
}

QColor Grid::cellBackColor(int r, int c) const
{
    if (!inGrid(r, c)) return {};
    return model_->rows[r].back[c].isValid() ? model_->rows[r].back[c] : backColor();
}

// The picture is scaled to the viewport's size at this call, at least 1 by 1 pixel; a null picture
// puts the back colour back as the Base brush.
void Grid::setWallpaper(const QPixmap& picture)
{
    wallpaper_ = picture;
    QPalette p = viewport()->palette();
    if (picture.isNull()) p.setBrush(QPalette::Base, backColor());
    else p.setBrush(QPalette::Base, QBrush(picture.scaled(viewport()->size().expandedTo(QSize(1, 1)),
                                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    viewport()->setPalette(p);
    viewport()->update();
}

// ---- Rows -------------------------------------------------------------------------------------

void Grid::insertRowAt(int r, const QString& text)
{
    // r may equal rows() to append at the end, but a row can never be inserted above or into the
    // fixed row.
    if (r < fixedRows_ || r > rows()) return;
    model_->beginInsertRows({}, r - fixedRows_, r - fixedRows_);
    Row row = model_->emptyRow();
    // Element 0 is the fixed column when there is one.
    if (!row.text.empty()) row.text[0] = text;
    model_->rows.insert(model_->rows.begin() + r, std::move(row));
    model_->endInsertRows();
    // row_ keeps its number, so the current cell stays at the same position while the rows below
    // shift; the view's index is set to match.
    syncViewCurrent();
}

void Grid::removeRowAt(int r)
{
    if (r < fixedRows_ || r >= rows()) return;
    model_->beginRemoveRows({}, r - fixedRows_, r - fixedRows_);
    model_->rows.erase(model_->rows.begin() + r);
    model_->endRemoveRows();
    // The current row clamps to the new last row, as in setRows.
    if (row_ >= rows()) row_ = qMax(0, rows() - 1);
    syncViewCurrent();
}

// ---- Sorting ----------------------------------------------------------------------------------

void Grid::setSortOnHeaderClick(bool on)
{
    // The indicator shows only once a sort has set sortColumn_.
    sortOnHeaderClick_ = on;
    horizontalHeader()->setSortIndicatorShown(on && sortColumn_ >= 0);
}

void Grid::sortByColumn(int c, SortOrder order)
{
    // Any open edit is committed first, so its text is in the rows before they move.
    if (c < 0 || c >= cols() || rows() <= fixedRows_) return;
    commitEdit();
    const bool dates = colDataType(c) == DataType::Date;
    const auto& read = dateReader_ ? dateReader_ : defaultDateReader();
    // Keys once per row, not once per comparison.
    struct Keyed {
        Row row;
        std::optional<QDate> date;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(model_->rows.size() - fixedRows_);
    for (auto it = model_->rows.begin() + fixedRows_; it != model_->rows.end(); ++it) {
        // Rows are moved out into keyed and moved back below; the fixed row never takes part.
        std::optional<QDate> date = dates ? read(it->text[c]) : std::nullopt;
        keyed.push_back({std::move(*it), date});
    }
    const bool ascending = order == SortOrder::Ascending;
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        int cmp;
        if (dates) {
            // A cell that reads as no date becomes an invalid QDate, which sorts before every
            // date, and two such cells tie. Example ascending: ["", 2 Jan, 1 Jan] becomes ["", 1
            // Jan, 2 Jan]. Descending flips the comparison, so stable_sort keeps ties in order and
            // no-date cells go last.
            const QDate da = a.date.value_or(QDate()), db = b.date.value_or(QDate());
            cmp = da == db ? 0 : (!da.isValid() ? -1 : !db.isValid() ? 1 : da < db ? -1 : 1);
        } else {
            cmp = QString::compare(a.row.text[c], b.row.text[c], Qt::CaseInsensitive);
        }
        return ascending ? cmp < 0 : cmp > 0;
    });
    // Only the order of rows changes, so a layout change lets the view read them again without a
    // reset; row_ and col_ keep their numbers.
    emit model_->layoutAboutToBeChanged();
    int r = fixedRows_;
    for (Keyed& k : keyed) model_->rows[r++] = std::move(k.row);
    emit model_->layoutChanged();
    sortColumn_ = c;
    sortOrder_ = order;
    // A sort by the fixed column has no horizontal section to carry an indicator.
    if (c >= fixedCols_) {
        horizontalHeader()->setSortIndicator(c - fixedCols_, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        horizontalHeader()->setSortIndicatorShown(sortOnHeaderClick_);
    }
}

void Grid::headerClicked(int section)
{
    if (!sortOnHeaderClick_) return;
    const int c = section + fixedCols_;
    // Example: a first click on column 2 sorts Ascending, the next Descending, then Ascending
    // again; a click on another column starts at Ascending.
    const SortOrder order = c == sortColumn_ && sortOrder_ == SortOrder::Ascending ? SortOrder::Descending
                                                                                   : SortOrder::Ascending;
    // The before and after events surround only this user-started sort; sortByColumn itself raises
    // neither.
    emit beforeSort(c, order);
    sortByColumn(c, order);
    emit afterSort(c, order);
}

// ---- Scroll tips ------------------------------------------------------------------------------

void Grid::scrollBoxMoved(int value)
{
    if (!scrollTips_) return;
    const int r = value + fixedRows_;
    // The text is cleared before asking, so a handler that sets nothing shows an empty tip; a
    // directly connected handler runs inside the emit and sets it through setScrollTipText.
    scrollTipText_.clear();
    emit scrollTip(r);
    QScrollBar* bar = verticalScrollBar();
    // Places the tip along the bar in proportion to the value: a bar 200 pixels high with range 0
    // to 99 puts value 50 at y = 200 * 50 / 100 = 100.
    const int y = bar->height() * (value - bar->minimum()) / qMax(1, bar->maximum() - bar->minimum() + 1);
    QToolTip::showText(bar->mapToGlobal(QPoint(0, y)), scrollTipText_, bar);
}

// ---- Saving -----------------------------------------------------------------------------------

bool Grid::saveTabText(const QString& path) const
{
    // One line per grid row, fixed row included; an empty grid gives no lines.
    QList<QByteArray> lines;
    lines.reserve(rows());
    for (const Row& row : model_->rows) {
        QStringList cells;
        // Each cell passes through fileText before joining, and each joined line is converted by
        // rt::toAnsi.
        for (const QString& cell : row.text) cells << fileText(cell);
        lines << rt::toAnsi(cells.join(u'\t'));
    }
    return writeLines(path, lines);
}

}  // namespace platform
