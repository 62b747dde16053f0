/*
 * Asks for the draw days with seven tick boxes and hands them back through the shared DrawDays.
 * Each change of a box, by the user or by the two bulk buttons, leads to check1_Click, which shows
 * or hides the store button. The caller reads DrawDays after the dialog has closed.
 */
#include "generator/frmday.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "generator/GeneratorControls.h"
#include "kit/CheckBox.h"
#include "kit/Colours.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"

namespace generator {
namespace {

const QString kTitle = QStringLiteral("Kadrimo 3 --- Select Draw Day");
const QString kSelectDays = QStringLiteral("Select the draw day(s).");

constexpr int kDayTops[7] = {570, 840, 1140, 1440, 1740, 2040, 2340};

}  // namespace

frmday::frmday(store::ModMain& mm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mm(mm) {
    using namespace kit;
    setObjectName(QStringLiteral("frmday"));
    setWindowTitle(kTitle);
    kit::PrepareDialog(this, 3210, 3540);
    const QFont font = Arial(9.75, Bold);
    setFont(font);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), kSelectDays, 150, 90, 2175, 240, font);
    for (int d = 0; d < 7; ++d) {
        auto* day = new kit::CheckBox(QString::fromLatin1(lottery::WeekdayNames[size_t(d)]), this);
        day->setObjectName(QStringLiteral("check1(%1)").arg(d));
        day->setFont(font);
        PlaceTw(day, d == 1 ? 210 : 195, kDayTops[d], 1695, 255);
        check1[size_t(d)] = day;
        // The toggled signal also fires when code changes a box, so selall_Click and clear_Click
        // need no update of their own.
        connect(day, &QCheckBox::toggled, this, [this, d](bool) { check1_Click(d); });
    }

    const QFont buttonFont = Arial(12, Bold);
    selall = PickerButton(this, "selall", kit::SelectAllCaption, 1980, 705, 960, 630, buttonFont);
    clear = PickerButton(this, "clear", kit::ClearAllCaption, 1980, 1485, 960, 630, buttonFont);
    store = PickerButton(this, "store", kit::StoreCaption, 1125, 2895, 960, 420, buttonFont);

    std::vector<QWidget*> order(check1.begin(), check1.end());
    order.insert(order.end(), {clear, selall, store});
    ChainTabOrder(order);

    connect(selall, &QPushButton::clicked, this, &frmday::selall_Click);
    connect(clear, &QPushButton::clicked, this, &frmday::clear_Click);
    connect(store, &QPushButton::clicked, this, &frmday::store_Click);

    kit::CentreOnScreen(this);
    // Runs after the boxes and the store button exist, since it touches both.
    Form_Load();
    check1[0]->setFocus();
}

void frmday::Form_Load() {
    for (QCheckBox* day : check1) day->setChecked(false);
    // Hidden explicitly: unticking a box that is already clear emits no signal, so check1_Click
    // would not run for a fresh dialog.
    store->hide();
}

// Recounts the boxes instead of keeping a running total, so the result is right whichever box
// changed.
void frmday::check1_Click(int) {
    int ticked = 0;
    for (QCheckBox* day : check1)
        if (day->isChecked()) ++ticked;
    store->setVisible(ticked > 0);
}

void frmday::selall_Click() {
    for (QCheckBox* day : check1) day->setChecked(true);
}

void frmday::clear_Click() {
    for (QCheckBox* day : check1) day->setChecked(false);
}

void frmday::store_Click() {
    // Writes all seven places, so no day from an earlier use remains. Ticking Monday and Wednesday
    // gives 1, 0, 1, 0, 0, 0, 0.
    for (size_t d = 0; d < check1.size(); ++d) mm.DrawDays[d] = check1[d]->isChecked() ? 1 : 0;
    done(QDialog::Accepted);
}

}  // namespace generator
