#include "draws/DrawListScreen.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <cmath>

#include "draws/DrawSelection.h"
#include "draws/DrawTexts.h"
#include "draws/ShownDraw.h"
#include "kit/Colours.h"
#include "kit/Dates.h"
#include "kit/Fonts.h"
#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/WriteStep.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/StoreError.h"
#include "store/Walks.h"

namespace draws {
namespace {

const QString kNoThunderballDraws = QStringLiteral("There are no Thunderball draws stored.");
const QString kDeleted = QStringLiteral("Deleted");

constexpr int kColumns = 9;

// The column headings of a draw grid: the date, the day, the balls, then the bonus or the thunderball; a column
// after it stays without a heading.
std::array<QString, kColumns> Headers(int balls, const QString& lastBall) {
    std::array<QString, kColumns> headers{QStringLiteral("Date"), QStringLiteral("Day")};
    for (int b = 1; b <= balls; ++b) headers[size_t(1 + b)] = kit::BallCaption(b);
    headers[size_t(2 + balls)] = lastBall;
    return headers;
}
const std::array<QString, kColumns> kMainHeaders = Headers(lottery::MainDrawBalls, BonusCaption);
const std::array<QString, kColumns> kThunderballHeaders =
    Headers(lottery::ThunderballDrawBalls, kit::ThunderballCaption);

kit::Grid* MakeGrid(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* grid = new kit::Grid(kColumns, parent);
    grid->setObjectName(name);
    grid->setAccessibleName(caption);
    grid->setFont(kit::Arial(7.5));  // a short date fits the date column
    kit::PlaceTw(grid, 255, top, 6135, 2055);
    return grid;
}

QPushButton* ListButton(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    return kit::MakeButton(parent, name, caption, left, top, 1815, 495, kit::ButtonColour, kit::Arial(12, kit::Bold));
}

}  // namespace

int ColumnWidth(float w, double divisor) { return int(std::nearbyint(double(w) / divisor)); }

DrawListScreen::DrawListScreen(kit::ScreenHost& host) : ScreenPanel(host.Window(), ScreenNumber, 6225), mHost(host) {
    using namespace kit;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    labeltitle7 = PlacedLabel(this, QStringLiteral("labeltitle(7)"), kit::MainDrawCaption, 2565, 0, 1485, 330,
                              Arial(14.25, Bold), centred);
    F10Grid1 = MakeGrid(this, QStringLiteral("F10Grid1"), kit::MainDrawCaption, 360);
    Label15 = PlacedLabel(this, QStringLiteral("Label(15)"), NoMainDrawsStored, 1785, 1050, 3015, 645,
                          Arial(14.25, Bold), centred, true);
    Label15->hide();
    F10mainviewbutton = ListButton(this, QStringLiteral("F10mainviewbutton"), kit::ViewInDetailCaption, 240, 2520);
    F10maineditbutton = ListButton(this, QStringLiteral("F10maineditbutton"), kit::EditCaption, 2400, 2520);
    F10maindeletebutton = ListButton(this, QStringLiteral("F10maindeletebutton"), kit::DeleteCaption, 4560, 2520);

    Line1 = new Line(this, 120, 3120, 6480, 3120);
    Line1->setObjectName(QStringLiteral("Line1"));

    labeltitle8 = PlacedLabel(this, QStringLiteral("labeltitle(8)"), kit::ThunderballDrawCaption, 2055, 3120, 2505, 330,
                              Arial(14.25, Bold), centred);
    F10Grid2 = MakeGrid(this, QStringLiteral("F10Grid2"), kit::ThunderballDrawCaption, 3480);
    Label16 = PlacedLabel(this, QStringLiteral("Label(16)"), kNoThunderballDraws, 1860, 4065, 3015, 930,
                          Arial(14.25, Bold), centred, true);
    Label16->hide();
    F10thunderviewbutton =
        ListButton(this, QStringLiteral("F10thunderviewbutton"), kit::ViewInDetailCaption, 240, 5640);
    F10thundereditbutton = ListButton(this, QStringLiteral("F10thundereditbutton"), kit::EditCaption, 2400, 5640);
    F10thunderdeletebutton = ListButton(this, QStringLiteral("F10thunderdeletebutton"), kit::DeleteCaption, 4575, 5640);

    connect(F10maindeletebutton, &QPushButton::clicked, this, &DrawListScreen::F10maindeletebutton_Click);
    connect(F10thunderdeletebutton, &QPushButton::clicked, this, &DrawListScreen::F10thunderdeletebutton_Click);

    // Tab order: F10Grid1, its three buttons from left to right, F10Grid2, its three buttons.
    const std::array<QWidget*, 8> order{F10Grid1, F10mainviewbutton,    F10maineditbutton,    F10maindeletebutton,
                                        F10Grid2, F10thunderviewbutton, F10thundereditbutton, F10thunderdeletebutton};
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);
}

DrawListScreen::Half DrawListScreen::MainHalf() {
    return {F10Grid1,
            mHost.Mm().UkMainListRs.get(),
            mHost.Mm().UkMainRs.get(),
            Label15,
            {F10mainviewbutton, F10maineditbutton, F10maindeletebutton},
            8,
            9.3,
            kMainHeaders.data(),
            QStringLiteral("delete this main draw?"),
            QStringLiteral("delete these main draws?")};
}

DrawListScreen::Half DrawListScreen::ThunderballHalf() {
    return {F10Grid2,
            mHost.Mm().UkThunderListRs.get(),
            mHost.Mm().UkThunderRs.get(),
            Label16,
            {F10thunderviewbutton, F10thundereditbutton, F10thunderdeletebutton},
            7,
            4.65,
            kThunderballHeaders.data(),
            QStringLiteral("delete this thunderball draw?"),
            QStringLiteral("delete these thunderball draws?")};
}

void DrawListScreen::SetupDrawListScreen() {
    for (const Half& half : {MainHalf(), ThunderballHalf()}) {
        LayOut(half);
        Fill(half, true);
    }
    show();
}

void DrawListScreen::LayOut(const Half& half) {
    kit::Grid& grid = *half.grid;
    const float w = float(grid.WidthTw() - mHost.Vars().mScrollBarWidth);
    grid.SetColWidth(-1, ColumnWidth(w, 9.2));
    grid.SetColWidth(0, ColumnWidth(w, 7));
    grid.SetColWidth(1, ColumnWidth(w, 11.3));
    grid.SetColWidth(half.lastColumn, ColumnWidth(w, half.lastDivisor));
    grid.SetColAlignment(-1, kit::Grid::CenterCenter);
    grid.SetColAlignment(0, kit::Grid::RightCenter);
    grid.hide();
    grid.SetFixedAlignment(0, kit::Grid::CenterCenter);
}

void DrawListScreen::Fill(const Half& half, bool header) {
    kit::Grid& grid = *half.grid;
    if (half.list->IsEmpty()) {
        grid.SetRows(1);
    } else {
        grid.hide();
        if (header) {
            std::array<QString, kColumns> texts;
            std::copy_n(half.headers, half.lastColumn + 1, texts.begin());
            grid.SetRowTexts(0, std::span(texts.data(), size_t(half.lastColumn) + 1));
        }
        WriteRows(half);
        grid.show();
        grid.SetCol(0);
        grid.SetRow(1);
        grid.SetColSel(half.lastColumn);
    }
    ShowWhetherEmpty(half);
}

// Grid row i from the i-th row of the list, column c from the list's column c + 1: the date in the short
// format, then the day and the balls as stored. The grid takes the list's number of rows at once (rather than
// growing by one row for each, which ends the same), and the list ends after its last row.
void DrawListScreen::WriteRows(const Half& half) {
    kit::Grid& grid = *half.grid;
    store::Recordset& list = *half.list;
    // Dates whole in the date column: the short format when it fits, else the day, month and year as numbers.
    const kit::ShortDates dates(grid.font(), grid.TextRoom(0));
    grid.SetRows(list.RecordCount() + 1);
    std::array<QString, kColumns> cells;
    const auto written = std::span<QString>(cells.data(), size_t(half.lastColumn) + 1);
    int row = 1;
    for (list.MoveFirst(); !list.IsEOF(); list.MoveNext(), ++row) {
        cells[0] = dates.Text(list.Fields(store::MainCol::Date));
        for (int c = 1; c <= half.lastColumn; ++c) cells[size_t(c)] = store::TextValue(list.Fields(c + 1));
        grid.SetRowTexts(row, written);
    }
}

void DrawListScreen::ShowWhetherEmpty(const Half& half) {
    const bool empty = half.grid->Rows() == 1;
    if (empty) half.grid->hide();
    half.empty->setVisible(empty);
    for (QPushButton* b : half.buttons) b->setEnabled(!empty);
}

void DrawListScreen::F10maindeletebutton_Click() { DeleteSelected(MainHalf()); }
void DrawListScreen::F10thunderdeletebutton_Click() { DeleteSelected(ThunderballHalf()); }

void DrawListScreen::DeleteSelected(const Half& half) {
    store::ModMain& mm = mHost.Mm();
    const SelectedRows rows = Selection(*half.grid);
    const QString question =
        kit::AreYouSureYouWantTo + mm.CrLf + (rows.first == rows.last ? half.deleteOne : half.deleteSeveral);
    if (kit::ShowMessage(question, kit::MsgButtons::YesNo) == kit::MsgAnswer::No) {
        kit::ShowMessage(kit::DeleteAborted);
        return;
    }
    // The draws of one delete go together: when the database refuses one, or one of them is no longer stored as
    // the grid shows it, none is deleted and the grid stays as it was. Each row of the list must still be the
    // draw its grid row shows, and each draw is found in the table by what its list row holds, every column,
    // so that only the draws selected go, whatever the table's DrawId holds.
    store::Recordset& list = *half.list;
    store::Recordset& table = *half.table;
    const bool deleted = kit::WriteStep(DrawsNotDeleted).InTransaction(*mm.DrawDb).Reread(list).Run([&] {
        if (!store::MoveToRow(list, rows.first)) throw store::StoreError(SelectedDrawNotStored);
        for (int k = rows.first; k <= rows.last; ++k, list.MoveNext()) {
            if (!GridRowShows(*half.grid, k, list) || !store::FindListedDraw(table, list))
                throw store::StoreError(SelectedDrawNotStored);
            table.Delete();
        }
    });
    if (!deleted) return;
    Fill(half, false);
    kit::ShowMessage(kDeleted);
}

}  // namespace draws
