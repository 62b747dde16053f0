#include "kit/Grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "kit/Twips.h"

namespace kit {

Qt::Alignment GridAlignment(int code) {
    static const Qt::Alignment table[] = {
        Qt::AlignLeft | Qt::AlignTop,     Qt::AlignLeft | Qt::AlignVCenter,     Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignTop,  Qt::AlignHCenter | Qt::AlignVCenter,  Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignTop,    Qt::AlignRight | Qt::AlignVCenter,    Qt::AlignRight | Qt::AlignBottom};
    if (code >= 0 && code < 9) return table[code];
    return Qt::AlignLeft | Qt::AlignVCenter;  // general: text to the left
}

Grid::Grid(int columns, QWidget* parent)
    : QTableWidget(0, columns, parent), mColAlign(size_t(columns), General), mFixedAlign(size_t(columns), -1) {
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    for (int c = 0; c < columns; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int currentRow, int, int, int) { OnUserCurrentChanged(currentRow); });
}

void Grid::SetRows(int rows) {
    setRowCount(std::max(rows, 1) - 1);
    for (int c = 0; c < columnCount(); ++c) ApplyAlignment(c);
    mRow = std::min(mRow, Rows() - 1);
    mRowSel = std::min(mRowSel, Rows() - 1);
}

void Grid::SetRow(int row) {
    mRow = mRowSel = std::clamp(row, 0, Rows() - 1);
    mColSel = mCol;
    ShowSelection();
}

void Grid::SetCol(int col) {
    mCol = mColSel = std::clamp(col, 0, columnCount() - 1);
    mRowSel = mRow;
    ShowSelection();
}

void Grid::SetColSel(int col) {
    mColSel = std::clamp(col, 0, columnCount() - 1);
    ShowSelection();
}

void Grid::ShowSelection() {
    mSettingFromCode = true;
    clearSelection();
    if (mRow >= 1) {
        setCurrentCell(mRow - 1, mCol, QItemSelectionModel::NoUpdate);
        const int top = std::min(mRow, mRowSel) - 1, bottom = std::max(mRow, mRowSel) - 1;
        if (top >= 0)
            setRangeSelected(QTableWidgetSelectionRange(top, std::min(mCol, mColSel), bottom, std::max(mCol, mColSel)),
                             true);
    }
    mSettingFromCode = false;
}

void Grid::OnUserCurrentChanged(int currentRow) {
    if (mSettingFromCode || currentRow < 0) return;
    mRowSel = currentRow + 1;
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const int pressed = rowAt(event->position().toPoint().y());
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    QTableWidget::mousePressEvent(event);
    if (pressed >= 0 && !extend) mRow = mRowSel = pressed + 1;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    QTableWidget::keyPressEvent(event);
    if (!extend && currentRow() >= 0) mRow = mRowSel = currentRow() + 1;
}

QTableWidgetItem* Grid::ItemAt(int row, int col, bool create) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= Rows()) return nullptr;
    if (row == 0) return horizontalHeaderItem(col);
    QTableWidgetItem* it = item(row - 1, col);
    if (!it && create) {
        it = new QTableWidgetItem();
        it->setTextAlignment(GridAlignment(mColAlign[size_t(col)]));
        setItem(row - 1, col, it);
    }
    return it;
}

QString Grid::CellText(int row, int col) const {
    if (col < 0 || col >= columnCount() || row < 0 || row >= Rows()) return {};
    const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return it ? it->text() : QString();
}

QString Grid::Text() const { return CellText(mRow, mCol); }

void Grid::SetText(const QString& text) {
    if (QTableWidgetItem* it = ItemAt(mRow, mCol, true)) it->setText(text);
}

void Grid::SetColWidth(int col, int twips) {
    const int from = col < 0 ? 0 : col, to = col < 0 ? columnCount() - 1 : col;
    for (int c = from; c <= to && c < columnCount(); ++c) {
        setColumnHidden(c, twips == 0);
        if (twips != 0) setColumnWidth(c, Tw(twips));
    }
}

void Grid::ApplyAlignment(int col) {
    if (QTableWidgetItem* header = horizontalHeaderItem(col)) {
        const int fixed = mFixedAlign[size_t(col)];
        header->setTextAlignment(GridAlignment(fixed >= 0 ? fixed : mColAlign[size_t(col)]));
    }
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(GridAlignment(mColAlign[size_t(col)]));
}

void Grid::SetColAlignment(int col, int alignment) {
    const int from = col < 0 ? 0 : col, to = col < 0 ? columnCount() - 1 : col;
    for (int c = from; c <= to && c < columnCount(); ++c) {
        mColAlign[size_t(c)] = alignment;
        ApplyAlignment(c);
    }
}

void Grid::SetFixedAlignment(int col, int alignment) {
    const int from = col < 0 ? 0 : col, to = col < 0 ? columnCount() - 1 : col;
    for (int c = from; c <= to && c < columnCount(); ++c) {
        mFixedAlign[size_t(c)] = alignment;
        ApplyAlignment(c);
    }
}

void Grid::SetCellBackColor(const QColor& colour) {
    if (QTableWidgetItem* it = ItemAt(mRow, mCol, true)) it->setBackground(colour);
}

void Grid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) delete takeItem(r, c);
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* h = horizontalHeaderItem(c)) {
            h->setText(QString());
            h->setBackground(QBrush());
        }
    }
}

void Grid::Refresh() { viewport()->update(); }

double Grid::WidthTw() const { return double(width()) * TwipsPerPixel; }

}  // namespace kit
