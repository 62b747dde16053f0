#pragma once

#include <QAbstractTableModel>
#include <QBasicTimer>
#include <QColor>
#include <QHash>
#include <QTableView>
#include <span>
#include <vector>

namespace kit {

class GridCells;

// A passive table of text cells with one fixed header row (row 0, drawn as the column headers) and no fixed
// column. The program sets Row and Col before every read or write of a cell; Row and RowSel read back the two
// end rows of the block the user selected, Row where the selection began and RowSel where it ended, so
// RowSel is smaller than Row when the user selected upwards. Widths are in twips.
//
// The grid shows one block of rows selected, always the block from Row to RowSel, since the screens act on
// exactly those rows. The user selects as in the grid of the classic desktop: a click selects its row, Shift
// with a click or with the arrow keys extends the block from the row where it began, a drag runs from the
// row pressed to the row under the pointer (scrolling on while the pointer is beyond the rows in view). Ctrl
// makes no block of separate rows: Ctrl with a click is a click, Ctrl with an arrow key an arrow key, and
// Ctrl+A, Space and typed letters select nothing.
//
// The cells live in a model of the grid's own, so that tens of thousands of rows are written in a few
// milliseconds: while the grid is not visible (fills hide it), writing a cell or moving the selection tells
// the view nothing, and the view is brought up to date once when the grid shows again.
class Grid : public QTableView {
    Q_OBJECT
public:
    // Alignment codes as the screens give them.
    enum Alignment {
        LeftTop = 0,
        LeftCenter = 1,
        LeftBottom = 2,
        CenterTop = 3,
        CenterCenter = 4,
        CenterBottom = 5,
        RightTop = 6,
        RightCenter = 7,
        RightBottom = 8,
        General = 9
    };

    Grid(int columns, QWidget* parent = nullptr);
    ~Grid() override;

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;

    int Row() const { return mRow; }
    int RowSel() const { return mRowSel; }
    int Col() const { return mCol; }
    void SetRow(int row);
    void SetCol(int col);
    void SetColSel(int col);

    QString Text() const;
    void SetText(const QString& text);
    // Writes the cells of one row from column 0 on, as many as given: the same as setting Row, then Col and
    // Text for each cell, without moving the current cell. The texts are moved into the cells.
    void SetRowTexts(int row, std::span<QString> texts);

    void SetColWidth(int col, int twips);  // col -1: every column; 0 twips hides the column
    void SetColAlignment(int col, int alignment);
    void SetFixedAlignment(int col, int alignment);
    void SetCellBackColor(const QColor& colour);

    void Clear();
    void Refresh();
    double WidthTw() const;
    // The widest text, in pixels of the grid's font, that a cell of the column shows whole: the column's width
    // less its grid line and the text's margins.
    int TextRoom(int col) const;

    // For readers that do not move the current cell (tests, screen readers): the text, alignment and
    // background of any cell (row 0 is the header row), and a column's width in twips as last set.
    QString CellText(int row, int col) const;
    Qt::Alignment CellAlignment(int row, int col) const;
    QColor CellBackColour(int row, int col) const;
    int ColWidthTw(int col) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // The view itself never changes the selection; the grid's own gestures do.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void ShowSelection();
    // The user's gestures: a new block of one data row, or the block extended to a data row, scrolled into
    // view when asked.
    void UserSelects(int row, bool extend, bool scroll);
    // The data row a drag has reached with the pointer at y (in the viewport), or 0 when the grid has none.
    int DraggedRow(int y) const;
    int RowsPerPage() const;

    GridCells* mCells;
    int mRow = 0, mCol = 0, mRowSel = 0, mColSel = 0;
    bool mSelectionPending = false;
    bool mDragging = false;
    int mDragY = 0;           // where the pointer stands in a drag, in the viewport
    QBasicTimer mDragScroll;  // scrolls a drag on while the pointer is above or below the rows in view
    std::vector<int> mColWidthTw;
};

// The cells of a grid: the header row and the data rows as text, the alignment of each column and of each
// header cell, and the background of the cells given one.
class GridCells : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridCells(int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Grid rows: 0 is the header row.
    int Rows() const { return mDataRows + 1; }
    void SetRows(int rows);
    const QString& Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    void SetRowTexts(int row, std::span<QString> texts);
    Qt::Alignment Alignment(int row, int col) const;
    void SetColAlignment(int col, int code);
    void SetFixedAlignment(int col, int code);
    QColor BackColour(int row, int col) const;
    void SetBackColour(int row, int col, const QColor& colour);
    void Clear();

    // While quiet, changes are not announced one by one; Announce then tells the views once.
    void SetQuiet(bool quiet) { mQuiet = quiet; }
    void Announce();

private:
    void Changed(int row, int firstCol, int lastCol);

    int mCols;
    int mDataRows = 0;
    std::vector<QString> mHeader;
    std::vector<QString> mCells;  // data rows, row by row
    std::vector<int> mColAlign;
    std::vector<int> mFixedAlign;  // -1: as the column
    QHash<qint64, QColor> mBack;   // by row * columns + column, the header row included
    bool mQuiet = false;
    bool mUnannounced = false;
};

Qt::Alignment GridAlignment(int code);

}  // namespace kit
