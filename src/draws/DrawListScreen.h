#pragma once

#include <QString>

#include "kit/Widgets.h"

class QLabel;
class QPushButton;

namespace kit {
class Grid;
class ScreenHost;
}  // namespace kit
namespace store {
class Recordset;
}

namespace draws {

// Screen 10: every stored draw, the main draws in F10Grid1 and the Thunderball draws in F10Grid2, one row per
// draw in the order of the list queries (newest first), with "View in Detail", "Edit" and "Delete" under each
// grid. Grid row r (the first row below the header is row 1) shows the r-th row of its list. The detail and
// edit screens lie over this one and use its grids and their buttons.
class DrawListScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 10;

    explicit DrawListScreen(kit::ScreenHost& host);

    void Setup() override { SetupDrawListScreen(); }

    void SetupDrawListScreen();
    void F10maindeletebutton_Click();
    void F10thunderdeletebutton_Click();

    // The grids and the buttons the screens laid over this one are opened by.
    kit::Grid* MainGrid() const { return F10Grid1; }
    kit::Grid* ThunderballGrid() const { return F10Grid2; }
    QPushButton* MainViewButton() const { return F10mainviewbutton; }
    QPushButton* ThunderballViewButton() const { return F10thunderviewbutton; }
    QPushButton* MainEditButton() const { return F10maineditbutton; }
    QPushButton* ThunderballEditButton() const { return F10thundereditbutton; }

private:
    // One half of the screen: a grid with its list, table, notice and buttons.
    struct Half {
        kit::Grid* grid;
        store::Recordset* list;
        store::Recordset* table;
        QLabel* empty;
        QPushButton* buttons[3];
        int lastColumn;      // the last column written: 8 main, 7 Thunderball
        double lastDivisor;  // the width divisor of the grid's own special column (the last written)
        const QString* headers;
        QString deleteOne;  // the end of the delete question for one draw, and for several
        QString deleteSeveral;
    };
    Half MainHalf();
    Half ThunderballHalf();

    void LayOut(const Half& half);
    // The first fill: the header row and the rows; the second (after a delete) writes the rows only.
    void Fill(const Half& half, bool header);
    void WriteRows(const Half& half);
    void ShowWhetherEmpty(const Half& half);
    void DeleteSelected(const Half& half);

    kit::ScreenHost& mHost;
    QLabel* labeltitle7 = nullptr;  // labeltitle elements 7 and 8
    kit::Grid* F10Grid1 = nullptr;
    QLabel* Label15 = nullptr;  // Label elements 15 and 16
    QPushButton* F10mainviewbutton = nullptr;
    QPushButton* F10maineditbutton = nullptr;
    QPushButton* F10maindeletebutton = nullptr;
    kit::Line* Line1 = nullptr;
    QLabel* labeltitle8 = nullptr;
    kit::Grid* F10Grid2 = nullptr;
    QLabel* Label16 = nullptr;
    QPushButton* F10thunderviewbutton = nullptr;
    QPushButton* F10thundereditbutton = nullptr;
    QPushButton* F10thunderdeletebutton = nullptr;
};

// A column width: w divided by the divisor, rounded to the nearest whole number and a half to the even one.
int ColumnWidth(float w, double divisor);

}  // namespace draws
