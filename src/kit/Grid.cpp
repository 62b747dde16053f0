/*
 * Implements a table of text cells in which GridCells, the model, holds texts, alignments and
 * backgrounds, while Grid, the view, holds the current cell, the selected block and the column
 * widths. Grid rows count from 1 below header row 0 but Qt's model rows count from 0, so indexes
 * are shifted by one between the two. Writes pass through Grid into GridCells and end in Changed,
 * which emits Qt's signals or, while quiet, only notes that something changed. Mouse and key
 * gestures meet in UserSelects, which sets the block and has ShowSelection display it.
 */
#include "kit/Grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTimerEvent>
#include <algorithm>

#include "kit/Twips.h"

namespace kit {

Qt::Alignment GridAlignment(int code) {
    // The codes run through top, centre and bottom within each horizontal place: code 7 has 7 / 3
    // = 2, right, and 7 % 3 = 1, vertically centred.
    static const Qt::Alignment table[] = {
        Qt::AlignLeft | Qt::AlignTop,    Qt::AlignLeft | Qt::AlignVCenter,    Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignTop,   Qt::AlignRight | Qt::AlignVCenter,   Qt::AlignRight | Qt::AlignBottom};
    if (code >= 0 && code < 9) return table[code];
    return Qt::AlignLeft | Qt::AlignVCenter;  // general: text to the left
}

// The cells.

GridCells::GridCells(int columns, QObject* parent)
    : QAbstractTableModel(parent), mCols(columns), mHeader(size_t(columns)), mColAlign(size_t(columns), Grid::General),
      mFixedAlign(size_t(columns), -1) {}

// The table is flat, so a valid parent, which is a cell, has no rows below it. The header row is
// not counted, which makes this one less than Rows().
int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : mDataRows; }
int GridCells::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : mCols; }

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1, col = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return Text(row, col);
        case Qt::TextAlignmentRole: return int(Alignment(row, col));
        case Qt::BackgroundRole: {
            // An invalid colour means that none was set, and the empty QVariant leaves the
            // background to the view.
            const QColor c = BackColour(row, col);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        default: return {};
    }
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= mCols) return {};
    switch (role) {
        case Qt::DisplayRole: return Text(0, section);
        case Qt::TextAlignmentRole: return int(Alignment(0, section));
        case Qt::BackgroundRole: {
            const QColor c = BackColour(0, section);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        default: return {};
    }
}

// Row counts are reported even while quiet, because a view has to follow them between the begin
// and end calls; only cell contents can wait for Announce. The header row cannot be removed, so
// SetRows(0) does the same as SetRows(1).
void GridCells::SetRows(int rows) {
    const int wanted = std::max(rows, 1) - 1;
    if (wanted == mDataRows) return;
    if (wanted > mDataRows) {
        beginInsertRows(QModelIndex(), mDataRows, wanted - 1);
        mCells.resize(size_t(wanted) * size_t(mCols));
        mDataRows = wanted;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), wanted, mDataRows - 1);
        mCells.resize(size_t(wanted) * size_t(mCols));
        mDataRows = wanted;
        // Backgrounds of removed rows go too, or rows added later would show them. With 3 columns
        // and 2 data rows kept, key 8 (row 2, column 2) gives 8 / 3 = 2 and stays, while key 9
        // (row 3, column 0) gives 3 and goes.
        for (auto it = mBack.begin(); it != mBack.end();)
            it = it.key() / mCols > wanted ? mBack.erase(it) : std::next(it);
        endRemoveRows();
    }
}

const QString& GridCells::Text(int row, int col) const {
    // The function returns a reference, so a read out of range needs an empty string that outlives
    // the call.
    static const QString none;
    if (col < 0 || col >= mCols || row < 0 || row > mDataRows) return none;
    return row == 0 ? mHeader[size_t(col)] : mCells[size_t(row - 1) * size_t(mCols) + size_t(col)];
}

void GridCells::SetText(int row, int col, const QString& text) {
    if (col < 0 || col >= mCols || row < 0 || row > mDataRows) return;
    (row == 0 ? mHeader[size_t(col)] : mCells[size_t(row - 1) * size_t(mCols) + size_t(col)]) = text;
    Changed(row, col, col);
}

void GridCells::SetRowTexts(int row, std::span<QString> texts) {
    if (row < 0 || row > mDataRows || texts.empty()) return;
    // Cutting the span at the column count keeps a long one from running on into the next row.
    // Cells beyond a short span keep their texts.
    const size_t n = std::min(texts.size(), size_t(mCols));
    QString* to = row == 0 ? mHeader.data() : mCells.data() + size_t(row - 1) * size_t(mCols);
    std::move(texts.begin(), texts.begin() + qsizetype(n), to);
    Changed(row, 0, int(n) - 1);
}

Qt::Alignment GridCells::Alignment(int row, int col) const {
    if (col < 0 || col >= mCols) return GridAlignment(Grid::General);
    const int fixed = mFixedAlign[size_t(col)];
    return GridAlignment(row == 0 && fixed >= 0 ? fixed : mColAlign[size_t(col)]);
}

// The column must be in range here, which the loops in Grid ensure. Header cells without an
// alignment of their own follow the column, so the header is announced as well.
void GridCells::SetColAlignment(int col, int code) {
    mColAlign[size_t(col)] = code;
    Changed(-1, col, col);
}

void GridCells::SetFixedAlignment(int col, int code) {
    mFixedAlign[size_t(col)] = code;
    Changed(0, col, col);
}

QColor GridCells::BackColour(int row, int col) const {
    if (mBack.isEmpty()) return {};
    return mBack.value(qint64(row) * mCols + col);
}

void GridCells::SetBackColour(int row, int col, const QColor& colour) {
    if (col < 0 || col >= mCols || row < 0 || row > mDataRows) return;
    // Storing an invalid colour works like having no background, since data and headerData then
    // return an empty QVariant.
    mBack.insert(qint64(row) * mCols + col, colour);
    Changed(row, col, col);
}

// Empties the cells and the header but keeps the number of rows and the alignments.
void GridCells::Clear() {
    std::fill(mHeader.begin(), mHeader.end(), QString());
    std::fill(mCells.begin(), mCells.end(), QString());
    mBack.clear();
    Changed(-1, 0, mCols - 1);
}

// row -1: every row of those columns, the header row included.
void GridCells::Changed(int row, int firstCol, int lastCol) {
    if (mQuiet) {
        mUnannounced = true;
        return;
    }
    // Row 0 concerns the header alone, a positive row the data alone, and -1 both. Grid row 5 is
    // announced as model row 4; without data rows there is no valid index to announce.
    if (row <= 0) emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    if (row != 0 && mDataRows > 0) {
        const int top = row < 0 ? 0 : row - 1, bottom = row < 0 ? mDataRows - 1 : row - 1;
        emit dataChanged(index(top, firstCol), index(bottom, lastCol));
    }
}

// While quiet, Changed would only note the change again, so quiet is lifted for this one call and
// then restored. One announcement of the whole table stands for however many writes came before
// it.
void GridCells::Announce() {
    if (!mUnannounced) return;
    mUnannounced = false;
    const bool quiet = mQuiet;
    mQuiet = false;
    Changed(-1, 0, mCols - 1);
    mQuiet = quiet;
}

// The grid.

namespace {

// The look of the grid: the application's style, with cell texts one pixel from the cell's edges, as narrow
// columns need.
class GridStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

Grid::Grid(int columns, QWidget* parent)
    : QTableView(parent), mCells(new GridCells(columns, this)), mColWidthTw(size_t(columns), 0) {
    // setStyle takes no ownership, so the style becomes a child of the grid and is deleted with
    // it.
    auto* style = new GridStyle;
    style->setParent(this);
    setStyle(style);
    setModel(mCells);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Tw(240));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);  // Tab goes on to the next control
    // A new grid is not visible yet, so it starts quiet and its first fill is announced once, when
    // it shows.
    mCells->SetQuiet(!isVisible());
}

Grid::~Grid() = default;

int Grid::Rows() const { return mCells->Rows(); }
int Grid::Cols() const { return mCells->columnCount(); }

void Grid::SetRows(int rows) {
    mCells->SetRows(rows);
    // Both ends move up to the last remaining row. With only the header left they become 0, which
    // selects nothing.
    mRow = std::min(mRow, Rows() - 1);
    mRowSel = std::min(mRowSel, Rows() - 1);
    ShowSelection();  // a block that lost rows shows what is left of it
}

// Setting the row or the column shrinks the block to the single current cell, so SetColSel has to
// come after both to widen it.
void Grid::SetRow(int row) {
    mRow = mRowSel = std::clamp(row, 0, Rows() - 1);
    mColSel = mCol;
    ShowSelection();
}

void Grid::SetCol(int col) {
    mCol = mColSel = std::clamp(col, 0, Cols() - 1);
    mRowSel = mRow;
    ShowSelection();
}

void Grid::SetColSel(int col) {
    mColSel = std::clamp(col, 0, Cols() - 1);
    ShowSelection();
}

void Grid::ShowSelection() {
    // While the grid is not visible the view learns the selection when it shows.
    if (!isVisible()) {
        mSelectionPending = true;
        return;
    }
    mSelectionPending = false;
    QItemSelectionModel* sel = selectionModel();
    // The select call below only adds to the selection, so the old block has to go first. An end
    // on row 0 is the header, which has no model index, and then nothing is selected.
    sel->clearSelection();
    if (mRow < 1 || mRowSel < 1) return;
    // The current cell, where the keys go on from, is at the end of the block that moves.
    sel->setCurrentIndex(mCells->index(mRowSel - 1, mCol), QItemSelectionModel::NoUpdate);
    // The ends are sorted because a block may run upwards: Row 7 and RowSel 4 give model rows 3 to
    // 6.
    const int top = std::min(mRow, mRowSel) - 1, bottom = std::max(mRow, mRowSel) - 1;
    sel->select(
        QItemSelection(mCells->index(top, std::min(mCol, mColSel)), mCells->index(bottom, std::max(mCol, mColSel))),
        QItemSelectionModel::Select);
}

void Grid::showEvent(QShowEvent* event) {
    // Quiet ends before anything is announced, so that later changes reach the view directly. The
    // pending selection is applied last, on cells the view already knows.
    mCells->SetQuiet(false);
    mCells->Announce();
    QTableView::showEvent(event);
    if (mSelectionPending) ShowSelection();
}

QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex&, const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

// Takes a data row from 1 to Rows() - 1. Extending moves only RowSel, so a block begun at row 5
// and extended to row 3 has Row 5 and RowSel 3; with no block begun, extending starts a new one.
void Grid::UserSelects(int row, bool extend, bool scroll) {
    if (extend && mRow >= 1) {
        mRowSel = row;
    } else {
        mRow = mRowSel = row;
    }
    // The user selects whole rows.
    mCol = 0;
    mColSel = Cols() - 1;
    ShowSelection();
    if (!scroll) return;
    // Into view without moving sideways: on the leftmost column in view, or else the first one shown.
    int col = columnAt(0);
    for (int c = 0; col < 0 && c < Cols(); ++c)
        if (!isColumnHidden(c)) col = c;
    if (col >= 0) scrollTo(mCells->index(row - 1, col));
}

int Grid::DraggedRow(int y) const {
    const int rows = Rows() - 1;
    if (rows < 1) return 0;
    const int height = viewport()->height();
    // The 0-based index of the first row in view is also the grid number of the row above it: with
    // grid row 5 on top, rowAt(0) is 4 and the drag reaches row 4.
    if (y < 0) return std::max(1, rowAt(0));  // the row above the first in view, 0-based rowAt
    if (y >= height) {
        // The drag reaches one row past the last in view: index 9 is grid row 10, so the result is
        // 11, or the last row if there are fewer. No row at the bottom edge means the rows end
        // above it.
        const int bottom = rowAt(height - 1);
        return bottom < 0 ? rows : std::min(rows, bottom + 2);
    }
    const int at = rowAt(y);
    return at < 0 ? rows : at + 1;  // below the last row: the last row
}

// A page is one row less than fits, so one row stays in sight: 200 pixels with rows of 16 give 12
// - 1 = 11. The inner max prevents a division by zero when the grid has no data rows, and the
// outer one makes a page at least one row.
int Grid::RowsPerPage() const { return std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1); }

void Grid::mousePressEvent(QMouseEvent* event) {
    // A press of any button ends a drag still running, before it is known whether a new one
    // starts.
    mDragging = false;
    mDragScroll.stop();
    event->accept();
    // Only the left button selects, and only on a row.
    if (event->button() != Qt::LeftButton) return;
    const int y = int(event->position().y());
    const int pressed = rowAt(y);
    if (pressed < 0) return;
    mDragging = true;
    mDragY = y;
    UserSelects(pressed + 1, event->modifiers() & Qt::ShiftModifier, false);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    if (!mDragging || !(event->buttons() & Qt::LeftButton)) {
        if (event->buttons() == Qt::NoButton) QTableView::mouseMoveEvent(event);  // the pointer only hovers
        return;
    }
    event->accept();
    mDragY = int(event->position().y());
    const int row = DraggedRow(mDragY);
    if (row >= 1) UserSelects(row, true, true);
    // A pointer resting outside the rows sends no move events, so a timer repeats the step every
    // 50 ms. A timer already running is not started again, since frequent moves would keep putting
    // off its next tick.
    const bool beyond = mDragY < 0 || mDragY >= viewport()->height();
    if (beyond && !mDragScroll.isActive())
        mDragScroll.start(50, this);
    else if (!beyond)
        mDragScroll.stop();
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    mDragging = false;
    mDragScroll.stop();
}

// A double click is two clicks: the cells are not edited.
void Grid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Grid::timerEvent(QTimerEvent* event) {
    // The view runs timers of its own, which must still reach the base class.
    if (event->timerId() != mDragScroll.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    if (!mDragging || (mDragY >= 0 && mDragY < viewport()->height())) {
        mDragScroll.stop();
        return;
    }
    // Selecting the row just beyond the view also scrolls to it, so the next tick finds a further
    // row at the edge until the first or last row is reached.
    const int row = DraggedRow(mDragY);
    if (row >= 1) UserSelects(row, true, true);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const int rows = Rows() - 1;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // The keys move the end of the block that moves; a block not begun yet begins at the first row.
    const int from = mRowSel >= 1 ? mRowSel : 0;
    int to = -1;
    switch (event->key()) {
        case Qt::Key_Up: to = from - 1; break;
        case Qt::Key_Down: to = from + 1; break;
        case Qt::Key_PageUp: to = from - RowsPerPage(); break;
        case Qt::Key_PageDown: to = from + RowsPerPage(); break;
        // Home and End count only with Ctrl; alone they leave the target at -1, and the key is
        // passed on.
        case Qt::Key_Home:
            if (ctrl) to = 1;
            break;
        case Qt::Key_End:
            if (ctrl) to = rows;
            break;
        default: break;
    }
    if (to < 0 || rows < 1) {
        event->ignore();  // no other key selects anything (Ctrl+A, Space, letters); the screen may use it
        return;
    }
    event->accept();
    // A step past either end stays on the end row: with 10 data rows, Down from row 10 gives 11
    // and is held at 10, and Up from row 1 gives 0 and is held at 1.
    UserSelects(std::clamp(to, 1, rows), extend, true);
}

QString Grid::CellText(int row, int col) const { return mCells->Text(row, col); }
Qt::Alignment Grid::CellAlignment(int row, int col) const { return mCells->Alignment(row, col); }
QColor Grid::CellBackColour(int row, int col) const { return mCells->BackColour(row, col); }
int Grid::ColWidthTw(int col) const { return col >= 0 && col < Cols() ? mColWidthTw[size_t(col)] : 0; }

QString Grid::Text() const { return mCells->Text(mRow, mCol); }

void Grid::SetText(const QString& text) {
    // Hiding the grid does not itself make the cells quiet, so each write checks the visibility
    // first.
    mCells->SetQuiet(!isVisible());
    mCells->SetText(mRow, mCol, text);
}

void Grid::SetRowTexts(int row, std::span<QString> texts) {
    mCells->SetQuiet(!isVisible());
    mCells->SetRowTexts(row, texts);
}

void Grid::SetColWidth(int col, int twips) {
    // A negative column covers all of them, so -1 in a grid of 4 columns runs from 0 to 3. A
    // column past the last changes nothing.
    const int from = col < 0 ? 0 : col, to = col < 0 ? Cols() - 1 : col;
    for (int c = from; c <= to && c < Cols(); ++c) {
        // The twips are kept apart from the pixel width, so ColWidthTw returns the value set here
        // even after the user drags a column edge.
        mColWidthTw[size_t(c)] = twips;
        setColumnHidden(c, twips == 0);
        if (twips != 0) setColumnWidth(c, Tw(twips));
    }
}

void Grid::SetColAlignment(int col, int alignment) {
    const int from = col < 0 ? 0 : col, to = col < 0 ? Cols() - 1 : col;
    mCells->SetQuiet(!isVisible());
    for (int c = from; c <= to && c < Cols(); ++c) mCells->SetColAlignment(c, alignment);
}

void Grid::SetFixedAlignment(int col, int alignment) {
    const int from = col < 0 ? 0 : col, to = col < 0 ? Cols() - 1 : col;
    mCells->SetQuiet(!isVisible());
    for (int c = from; c <= to && c < Cols(); ++c) mCells->SetFixedAlignment(c, alignment);
}

void Grid::SetCellBackColor(const QColor& colour) {
    mCells->SetQuiet(!isVisible());
    mCells->SetBackColour(mRow, mCol, colour);
}

void Grid::Clear() {
    mCells->SetQuiet(!isVisible());
    mCells->Clear();
}

void Grid::Refresh() { viewport()->update(); }

double Grid::WidthTw() const { return double(width()) * TwipsPerPixel; }

int Grid::TextRoom(int col) const {
    // The view draws a cell one grid line narrower than its column, and the style keeps the text its focus
    // margin and one pixel more from each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a style margin of 0 and grid lines shown, a column of 100 pixels leaves 100 - 1 - 2 =
    // 97 for the text.
    return columnWidth(col) - (showGrid() ? 1 : 0) - 2 * margin;
}

}  // namespace kit
