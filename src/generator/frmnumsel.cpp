/*
 * Lets the user tick exactly as many balls as the picked option needs. Ticks from the mouse, the
 * bulk buttons or the random draw all pass through UpdateSelectedCount, which shows the store
 * button only at the right count. The boxes are the working state; store_Click copies them to the
 * shared ChosenNumbers, and NumbersChosen tells the caller whether that happened.
 */
#include "generator/frmnumsel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "generator/GeneratorControls.h"
#include "generator/RandomSource.h"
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

const QString kTitle = QStringLiteral("Kadrimo 3 --- Number Selection");
const QString kSelectBefore = QStringLiteral("Select ");
const QString kSelectAfter = QStringLiteral(" numbers.");
const QString kOneSelected = QStringLiteral("Your have 1 number selected.");
const QString kCountBefore = QStringLiteral("Your have ");
const QString kCountAfter = QStringLiteral(" numbers selected.");
const QString kRandomSelection = QStringLiteral("Random Selection");
const QString kGoBack = QStringLiteral("Go Back Without Storing");

// The position tables below have room for 4 columns of 10 and one of 9, which makes 49, so this
// may not grow without extending them.
constexpr int Numbers = lottery::MainBallMax;

// The boxes stand in five columns of ten, read top to bottom; the fifth column holds nine.
constexpr int kColumnLefts[5] = {240, 885, 1575, 2265, 2880};
constexpr int kRowTops[10] = {855, 1215, 1560, 1920, 2265, 2625, 2970, 3330, 3675, 4035};
constexpr int kFifthColumnTops[9] = {855, 1207, 1559, 1911, 2263, 2615, 2967, 3319, 3675};

}  // namespace

frmnumsel::frmnumsel(store::ModMain& mm, RandomSource& randomSource, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mm(mm),
      mRandom(randomSource) {
    using namespace kit;
    setObjectName(QStringLiteral("frmnumsel"));
    setWindowTitle(kTitle);
    kit::PrepareDialog(this, 5580, 4470);
    const QFont font = Arial(9.75, Bold);
    setFont(font);

    Label[0] = MakeLabel(this, QStringLiteral("Label(0)"), QString(), 240, 90, 0, 0, font);
    Label[1] = MakeLabel(this, QStringLiteral("Label(1)"), QString(), 240, 375, 0, 0, font);

    for (int i = 1; i <= Numbers; ++i) {
        auto* box = new kit::CheckBox(QString::number(i), this);
        box->setObjectName(QStringLiteral("n(%1)").arg(i));
        box->setFont(font);
        // Counts from zero within columns of ten: 23 gives column 2, row 2, and 47 gives column 4,
        // row 6, which takes its top from the fifth column's own table.
        const int column = (i - 1) / 10, row = (i - 1) % 10;
        PlaceTw(box, kColumnLefts[column], column == 4 ? kFifthColumnTops[row] : kRowTops[row], 600, 255);
        n[size_t(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this, i](bool) { n_Click(i); });
    }

    clear = PickerButton(this, "clear", kit::ClearAllCaption, 3765, 870, 1455, 570, font);
    Selall = PickerButton(this, "Selall", kit::SelectAllCaption, 3765, 1470, 1455, 570, font);
    random = PickerButton(this, "random", kRandomSelection, 3765, 2070, 1455, 570, font);
    nostore = PickerButton(this, "nostore", kGoBack, 3645, 3150, 1695, 540, font);
    store = PickerButton(this, "store", kit::StoreCaption, 3645, 3720, 1695, 540, font);

    // Place 0 has no box, because the boxes are indexed by ball number, so the order starts at
    // place 1.
    std::vector<QWidget*> order(n.begin() + 1, n.end());
    order.insert(order.end(), {random, clear, Selall, nostore, store});
    ChainTabOrder(order);

    connect(clear, &QPushButton::clicked, this, &frmnumsel::clear_Click);
    connect(Selall, &QPushButton::clicked, this, &frmnumsel::selall_Click);
    connect(random, &QPushButton::clicked, this, &frmnumsel::random_Click);
    connect(nostore, &QPushButton::clicked, this, &frmnumsel::nostore_Click);
    connect(store, &QPushButton::clicked, this, &frmnumsel::store_Click);

    kit::CentreOnScreen(this);
    // Must come after the connections, labels and buttons are made: ticking a box here already
    // runs UpdateSelectedCount, which uses them.
    Form_Load();
    n[1]->setFocus();
}

// Ticks the numbers left in ChosenNumbers by an earlier selection, so the user can adjust it.
// Unused places hold 0 and are skipped by the range check.
void frmnumsel::Form_Load() {
    Label[0]->setText(kSelectBefore + QString::number(mm.NumbersToChoose) + kSelectAfter);
    Label[0]->adjustSize();
    for (int i = 1; i <= Numbers; ++i) {
        const int number = mm.ChosenNumbers[size_t(i)];
        if (number > 0 && number <= Numbers) n[size_t(number)]->setChecked(true);
    }
    // Needed when no box was ticked above, since then no signal has set the count text or hidden
    // the store button.
    UpdateSelectedCount();
}

void frmnumsel::n_Click(int) { UpdateSelectedCount(); }

void frmnumsel::UpdateSelectedCount() {
    qint16 count = 0;
    for (int i = 1; i <= Numbers; ++i)
        if (n[size_t(i)]->isChecked()) ++count;
    mSelectedCount = count;
    store->setVisible(count == mm.NumbersToChoose);
    Label[1]->setText(count == 1 ? kOneSelected : kCountBefore + QString::number(count) + kCountAfter);
    Label[1]->adjustSize();
}

// Clears the ticks and then draws one box per round among those still free, so no number comes
// twice and exactly NumbersToChoose boxes end up ticked.
void frmnumsel::random_Click() {
    mRandom.ReseedFromClock();
    clear_Click();
    for (int i = 1; i <= mm.NumbersToChoose; ++i) {
        // The (k + 1)-th box not yet ticked, k from 0 to 49 - i.
        int k = int(mRandom.Next() * (Numbers + 1 - i));
        // Walks the free boxes, counting k down to zero. With 3 and 5 ticked and k = 3, it passes
        // 1, 2 and 4 and ticks 6.
        for (int b = 1; b <= Numbers; ++b) {
            if (n[size_t(b)]->isChecked()) continue;
            if (k-- == 0) {
                n[size_t(b)]->setChecked(true);
                break;
            }
        }
    }
}

void frmnumsel::selall_Click() {
    for (int i = 1; i <= Numbers; ++i) n[size_t(i)]->setChecked(true);
}

void frmnumsel::clear_Click() {
    for (int i = 1; i <= Numbers; ++i) n[size_t(i)]->setChecked(false);
}

// Packs the ticked numbers in rising order at the front and leaves zeros behind them. With 4 and 9
// ticked, place 1 becomes 4 and place 2 becomes 9. Since p never exceeds i, a packed number goes
// to a place already zeroed and is not wiped later.
void frmnumsel::store_Click() {
    int p = 1;
    for (int i = 1; i <= Numbers; ++i) {
        mm.ChosenNumbers[size_t(i)] = 0;
        if (n[size_t(i)]->isChecked()) mm.ChosenNumbers[size_t(p++)] = i;
    }
    // The button member is also called store, but a name before :: is looked up among namespaces
    // and types, so this reaches the namespace.
    mm.NumbersChosen = store::NumbersChosenYes;
    done(QDialog::Accepted);
}

// Leaves ChosenNumbers as it was, so the earlier numbers are ticked again when the dialog is next
// opened.
void frmnumsel::nostore_Click() {
    mm.NumbersChosen = store::NumbersChosenNo;
    done(QDialog::Rejected);
}

}  // namespace generator
