#pragma once

#include <QColor>
#include <QTableWidget>
#include <vector>

namespace kit {

// A passive table of text cells with one fixed header row (row 0, drawn as the column headers) and no fixed
// column. The program sets Row and Col before every read or write of a cell; Row and RowSel read back the two
// end rows of the block the user selected, Row where the selection began and RowSel where it ended, so
// RowSel is smaller than Row when the user selected upwards. Widths are in twips.
class Grid : public QTableWidget {
    Q_OBJECT
public:
    // Alignment codes as the screens give them.
    enum Alignment {
        LeftTop = 0, LeftCenter = 1, LeftBottom = 2,
        CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
        RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9
    };

    Grid(int columns, QWidget* parent = nullptr);

    int Rows() const { return rowCount() + 1; }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }

    int Row() const { return mRow; }
    int RowSel() const { return mRowSel; }
    int Col() const { return mCol; }
    void SetRow(int row);
    void SetCol(int col);
    void SetColSel(int col);

    QString Text() const;
    void SetText(const QString& text);

    void SetColWidth(int col, int twips);  // col -1: every column; 0 twips hides the column
    void SetColAlignment(int col, int alignment);
    void SetFixedAlignment(int col, int alignment);
    void SetCellBackColor(const QColor& colour);

    void Clear();
    void Refresh();
    double WidthTw() const;

    // The text of any cell, for readers that do not move the current cell (tests, screen readers).
    QString CellText(int row, int col) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidgetItem* ItemAt(int row, int col, bool create);
    void ApplyAlignment(int col);
    void ShowSelection();
    void OnUserCurrentChanged(int currentRow);

    int mRow = 0, mCol = 0, mRowSel = 0, mColSel = 0;
    bool mSettingFromCode = false;
    std::vector<int> mColAlign;
    std::vector<int> mFixedAlign;  // -1: as the column
};

Qt::Alignment GridAlignment(int code);

}  // namespace kit
