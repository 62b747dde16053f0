#include "entries/AddEntryScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/BallBoxes.h"
#include "app/Colours.h"
#include "app/Fonts.h"
#include "app/Lottery.h"
#include "app/MessageBox.h"
#include "app/Numbers.h"
#include "app/Twips.h"
#include "app/frmmain.h"
#include "store/Keys.h"
#include "store/StoreError.h"

namespace entries {
namespace {

using app::ShowMessage;

// Columns of users and entries by position.
constexpr int UserIdColumn = 0, UserNameColumn = 1, EntryLimitColumn = 2;
constexpr int EntryIdColumn = 0, EntryUserIdColumn = 1, DrawTypeColumn = 2, Ball1Column = 3, DrawMondayColumn = 9;
constexpr int MainDrawType = 1, ThunderballDrawType = 2;

const QString kTitle = QStringLiteral("Add New Entries");
const QString kUserName = QStringLiteral("User Name");
const QString kAlterLimitHint = QStringLiteral("To alter limit, goto \"User Details\"");
const QString kDrawType = QStringLiteral("Draw Type");
const QString kMain = QStringLiteral("Main");
const QString kThunderball = QStringLiteral("Thunderball");
const QString kDrawDayForThisEntry = QStringLiteral("Draw day for this entry");
const QString kDayCaptions[7] = {QStringLiteral(" Monday"),   QStringLiteral(" Tuesday"), QStringLiteral(" Wednesday"),
                                 QStringLiteral(" Thursday"), QStringLiteral(" Friday"),  QStringLiteral(" Saturday"),
                                 QStringLiteral(" Sunday")};
const QString kClearAll = QStringLiteral("Clear All");
const QString kSelectAll = QStringLiteral("Select All");
const QString kBallCaptions[6] = {QStringLiteral("Ball 1"), QStringLiteral("Ball 2"), QStringLiteral("Ball 3"),
                                  QStringLiteral("Ball 4"), QStringLiteral("Ball 5"), QStringLiteral("Ball 6")};
const QString kStore = QStringLiteral("Store");
const QString kClearBallValues = QStringLiteral("Clear Ball Values");

const QString kLimitBefore = QStringLiteral("Your limit is ");
const QString kLimitAfter = QStringLiteral(" entries.");
const QString kCountBefore = QStringLiteral("This user has ");
const QString kCountAfter = QStringLiteral(" entries stored.");
const QString kNoEntriesStored = QStringLiteral("This user has no entries stored.");

const QString kNoUserProfile = QStringLiteral("You cannot store entries until you have created a user profile.");
const QString kUpToLimit = QStringLiteral("This user is up to the spend limit.");
const QString kUpToLimitNotStored =
    QStringLiteral("This user is up to the spend limit, so this entry has NOT been stored.");
const QString kGoToUserDetails =
    QStringLiteral("Go to 'User Details' to change the spend limit, or choose another user.");
const QString kMainBallRange = QStringLiteral("Ball values must be between 1 and 49");
const QString kThunderMainBallRange = QStringLiteral("Main ball values must be between 1 and 34");
const QString kThunderballRange = QStringLiteral("Thunderball value must be between 1 and 14");
const QString kErrorInData1 = QStringLiteral("Error detected in the data that you entered.");
const QString kErrorInData2 = QStringLiteral("Please re-check and press 'Store' again.");
const QString kNoDrawDay = QStringLiteral("You must specify at least ONE draw day. Please retry.");
const QString kEntryStored = QStringLiteral("This entry has been stored.");

// The program's own message for an entry the database refused.
const QString kEntryNotStored =
    QStringLiteral("This entry could not be stored, so nothing has been added. The numbers and days are kept.");

constexpr int KeyEnter = 13;

// The two layouts of the ball row: Left of discs, boxes and captions 1 to 6.
constexpr int kMainDiscs[6] = {705, 1590, 2475, 3360, 4245, 5130};
constexpr int kMainBoxes[6] = {780, 1662, 2544, 3426, 4308, 5190};
constexpr int kMainCaptions[6] = {830, 1715, 2600, 3475, 4350, 5230};
constexpr int kThunderDiscs[6] = {495, 1380, 2265, 3150, 4035, 5295};
constexpr int kThunderBoxes[6] = {570, 1455, 2340, 3210, 4095, 5370};
constexpr int kThunderCaptions[6] = {615, 1500, 2370, 3255, 4155, 5130};
constexpr int DiscTop = 4155, BoxTop = 4350, CaptionTop = 3870;

// The entry-limit rule: k new entries fit when the count plus k does not exceed the limit.
bool EntriesFit(int count, int k, double limit) { return count + k <= limit; }

// A number in 1 to max; a comparison that also refuses a value that is no number.
bool InRange(double v, double max) { return v >= 1 && v <= max; }

}  // namespace

AddEntryScreen::AddEntryScreen(app::frmmain& main) : ScreenPanel(&main, ScreenNumber), main(main) {
    using namespace app;
    const QFont caption = Arial(8.25, Bold);
    const QFont listFont = Arial(9.75, Bold);

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(16)"), kTitle, 2055, 270, 2490, 360, Arial(14.25, Bold),
                           Qt::AlignHCenter | Qt::AlignTop);
    labeltitle->setWordWrap(false);

    F18label2 = MakeLabel(this, QStringLiteral("F18label2"), kUserName, 480, 1065, 960, 225, caption);
    F18user = new QComboBox(this);
    F18user->setObjectName(QStringLiteral("F18user"));
    F18user->setFont(listFont);
    PlaceTw(F18user, 420, 1305, 2925, 390);
    F18user->setAccessibleName(kUserName);

    const int userdataLefts[3] = {105, 90, 105}, userdataTops[3] = {1755, 1995, 2235};
    for (int k = 0; k < 3; ++k) {
        F18userdata[size_t(k)] = MakeLabel(this, QStringLiteral("F18userdata(%1)").arg(k), QString(), userdataLefts[k],
                                           userdataTops[k], 3540, 225, caption);
        F18userdata[size_t(k)]->setWordWrap(false);
    }
    F18userdata[2]->setText(kAlterLimitHint);

    F18label3 = MakeLabel(this, QStringLiteral("F18label3"), kDrawType, 480, 2715, 900, 225, caption);
    F18type = new QComboBox(this);
    F18type->setObjectName(QStringLiteral("F18type"));
    F18type->setFont(listFont);
    PlaceTw(F18type, 420, 2955, 2925, 390);
    F18type->setAccessibleName(kDrawType);

    F18label4 = MakeLabel(this, QStringLiteral("F18label4"), kDrawDayForThisEntry, 3975, 1035, 1920, 225, caption);
    Shape1 = new app::Shape(app::Shape::RoundedRectangle, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    PlaceTw(Shape1, 3720, 1275, 2475, 2385);

    const int dayTops[7] = {1470, 1735, 2030, 2325, 2620, 2915, 3210};
    for (int k = 0; k < 7; ++k) {
        auto* day = new QCheckBox(kDayCaptions[k], this);
        day->setObjectName(QStringLiteral("F18day(%1)").arg(k));
        day->setFont(caption);
        const int width = k == 2 ? 1710 : k == 3 ? 1515 : 1290;
        PlaceTw(day, 3855, dayTops[k], width, k == 0 ? 195 : 225);
        F18day[size_t(k)] = day;
    }
    F18clearday =
        MakeButton(this, QStringLiteral("F18clearday"), kClearAll, 5175, 2700, 915, 390, PanelColour, caption);
    F18selallday =
        MakeButton(this, QStringLiteral("F18selallday"), kSelectAll, 5160, 3120, 915, 390, PanelColour, caption);

    // Discs first, so that each box stands on its disc.
    for (int i = 1; i <= 6; ++i) {
        auto* disc = new app::Shape(app::Shape::Circle, this);
        disc->setObjectName(QStringLiteral("F18ball(%1)").arg(i));
        PlaceTw(disc, kMainDiscs[i - 1], DiscTop, 720, 720);
        F18ball[size_t(i)] = disc;
    }
    for (int i = 1; i <= 6; ++i) {
        F18blab[size_t(i)] = MakeLabel(this, QStringLiteral("F18blab(%1)").arg(i), kBallCaptions[i - 1],
                                       kMainCaptions[i - 1], CaptionTop, 480, 225, caption);
        F18blab[size_t(i)]->setWordWrap(false);
        auto* box = new NumberBox(this);
        box->setObjectName(QStringLiteral("F18ent(%1)").arg(i));
        box->setFont(Arial(12, Bold));
        PlaceTw(box, kMainBoxes[i - 1], BoxTop, 570, 375);
        box->setAccessibleName(kBallCaptions[i - 1]);
        F18ent[size_t(i)] = box;
        connect(box, &NumberBox::lostFocus, this, [this, i]() { F18ent_LostFocus(i); });
        connect(box, &NumberBox::enterPressed, this, [this, i]() { F18ent_KeyPress(i, KeyEnter); });
    }

    const QFont buttonFont = Arial(9.75, Bold);
    F18store = MakeButton(this, QStringLiteral("F18store"), kStore, 765, 5325, 2325, 525, ButtonColour, buttonFont);
    F18reset =
        MakeButton(this, QStringLiteral("F18reset"), kClearBallValues, 3525, 5325, 2325, 525, ButtonColour, buttonFont);

    std::vector<QWidget*> order{F18user, F18type};
    for (int i = 1; i <= 6; ++i) order.push_back(F18ent[size_t(i)]);
    order.push_back(F18store);
    order.push_back(F18reset);
    for (QCheckBox* day : F18day) order.push_back(day);
    order.push_back(F18clearday);
    order.push_back(F18selallday);
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);

    // The user's picks; where the code sets an index it calls the handler itself.
    connect(F18user, &QComboBox::activated, this, [this](int) { F18user_Click(); });
    connect(F18type, &QComboBox::activated, this, [this](int) { F18type_Click(); });
    connect(F18reset, &QPushButton::clicked, this, &AddEntryScreen::F18reset_Click);
    connect(F18clearday, &QPushButton::clicked, this, &AddEntryScreen::F18clearday_Click);
    connect(F18selallday, &QPushButton::clicked, this, &AddEntryScreen::F18selallday_Click);
    connect(F18store, &QPushButton::clicked, this, &AddEntryScreen::F18store_Click);

    for (int i = 1; i <= 6; ++i) GreyBall(i);
}

bool AddEntryScreen::MainChosen() const { return F18type->currentText() == kMain; }

double AddEntryScreen::BallNumber(int index) const { return app::TextToNumber(F18ent[size_t(index)]->text()); }

void AddEntryScreen::PaintBall(int index, const QColor& colour, const QColor& textColour) {
    F18ball[size_t(index)]->SetFill(colour);
    app::SetColours(F18ent[size_t(index)], colour, textColour);
}

void AddEntryScreen::GreyBall(int index) { PaintBall(index, app::EmptyBallColour, Qt::white); }

void AddEntryScreen::SetupAddEntryScreen() {
    main.mLastDrawType.clear();
    F18user->clear();

    store::Recordset& users = *main.Mm().UsersRs;
    if (users.IsBOF() && users.IsEOF()) {
        main.Suboption1_Click();
        ShowMessage(kNoUserProfile);
        return;
    }
    for (users.MoveFirst(); !users.IsEOF(); users.MoveNext()) F18user->addItem(users.Fields(UserNameColumn).toString());
    F18user->setCurrentIndex(0);
    F18user_Click();

    F18type->clear();
    F18type->addItem(kMain);
    F18type->addItem(kThunderball);
    F18type->setCurrentIndex(0);
    F18type_Click();

    ClearDrawDays();
    show();
}

void AddEntryScreen::F18user_Click() {
    store::ModMain& mm = main.Mm();
    store::Recordset& users = *mm.UsersRs;
    const QString name = F18user->currentText();
    if (users.IsBOF() && users.IsEOF()) return;
    users.MoveFirst();
    while (!users.IsEOF() && users.Fields(UserNameColumn).toString() != name) users.MoveNext();
    if (users.IsEOF()) return;  // the list always comes from the table
    main.mUserId = users.Fields(UserIdColumn).toLongLong();
    main.mUserLimit = users.Fields(EntryLimitColumn).toDouble();
    F18userdata[1]->setText(kLimitBefore + app::NumberText(main.mUserLimit) + kLimitAfter);

    store::Recordset& entries = *mm.EntriesRs;
    main.mUserEntryCount = 0;
    if (!(entries.IsBOF() && entries.IsEOF())) {
        for (entries.MoveFirst(); !entries.IsEOF(); entries.MoveNext())
            if (entries.Fields(EntryUserIdColumn).toLongLong() == main.mUserId) ++main.mUserEntryCount;
    }
    F18userdata[0]->setText(main.mUserEntryCount > 0
                                ? kCountBefore + QString::number(main.mUserEntryCount) + kCountAfter
                                : kNoEntriesStored);

    if (!EntriesFit(main.mUserEntryCount, 1, main.mUserLimit)) ShowMessage(kUpToLimit + mm.CrLf + kGoToUserDetails);
}

void AddEntryScreen::F18type_Click() {
    const QString type = F18type->currentText();
    if (type == main.mLastDrawType) return;
    main.mLastDrawType = type;
    for (int i = 1; i <= 6; ++i) {
        GreyBall(i);
        F18ent[size_t(i)]->setText(QString());
    }
    ClearDrawDays();
    if (type == kMain)
        LayoutMainEntryBalls();
    else
        LayoutThunderballEntryBalls();
}

void AddEntryScreen::PlaceBalls(const int (&discs)[6], const int (&boxes)[6], const int (&captions)[6]) {
    for (int i = 1; i <= 6; ++i) {
        app::SetTopTw(F18ball[size_t(i)], DiscTop);
        app::SetTopTw(F18ent[size_t(i)], BoxTop);
    }
    for (int i = 1; i <= 6; ++i) {
        app::SetLeftTw(F18ball[size_t(i)], discs[i - 1]);
        app::SetLeftTw(F18ent[size_t(i)], boxes[i - 1]);
        app::SetLeftTw(F18blab[size_t(i)], captions[i - 1]);
    }
}

void AddEntryScreen::LayoutMainEntryBalls() {
    PlaceBalls(kMainDiscs, kMainBoxes, kMainCaptions);
    app::ResizeTw(F18blab[6], 480, 225);
    F18blab[6]->setText(kBallCaptions[5]);
    F18ent[6]->setAccessibleName(kBallCaptions[5]);
}

void AddEntryScreen::LayoutThunderballEntryBalls() {
    for (int i = 1; i <= 6; ++i) app::SetTopTw(F18blab[size_t(i)], CaptionTop);
    PlaceBalls(kThunderDiscs, kThunderBoxes, kThunderCaptions);
    app::ResizeTw(F18blab[6], 1020, 225);
    F18blab[6]->setText(kThunderball);
    F18ent[6]->setAccessibleName(kThunderball);
}

void AddEntryScreen::F18ent_LostFocus(int index) {
    app::NumberBox* box = F18ent[size_t(index)];
    if (box->text().isEmpty()) {
        GreyBall(index);
        return;
    }
    const double v = BallNumber(index);
    if (MainChosen()) {
        if (!InRange(v, app::MainBallMax)) {
            GreyBall(index);
            ShowMessage(kMainBallRange);
            box->setText(QString());
            box->setFocus();
            return;
        }
        PaintBall(index, app::BallBandColour(v, F18ball[size_t(index)]->Fill()), Qt::black);
        return;
    }
    if (index == 6 && v > 0 && v < app::ThunderballMax + 1) {
        PaintBall(index, app::ThunderballColour, Qt::black);
    } else if (index < 6 && v > 0 && v < app::ThunderMainBallMax + 1) {
        PaintBall(index, app::ThunderMainBallColour, Qt::white);
    } else {
        ShowMessage(index == 6 ? kThunderballRange : kThunderMainBallRange);
        box->setText(QString());
        GreyBall(index);
        box->setFocus();
    }
}

void AddEntryScreen::F18ent_KeyPress(int index, int keyAscii) {
    if (keyAscii != KeyEnter) return;
    if (index < 6)
        F18ent[size_t(index + 1)]->setFocus();
    else
        F18store->setFocus();
}

void AddEntryScreen::F18reset_Click() {
    for (int i = 1; i <= 6; ++i) {
        F18ent[size_t(i)]->setText(QString());
        F18ent[size_t(i)]->repaint();
    }
    F18ent[1]->setFocus();
    for (int i = 1; i <= 6; ++i) GreyBall(i);
}

void AddEntryScreen::F18clearday_Click() {
    for (QCheckBox* day : F18day) day->setChecked(false);
}

void AddEntryScreen::F18selallday_Click() {
    for (QCheckBox* day : F18day) day->setChecked(true);
}

void AddEntryScreen::ClearDrawDays() { F18clearday_Click(); }

void AddEntryScreen::F18store_Click() {
    store::ModMain& mm = main.Mm();
    if (!EntriesFit(main.mUserEntryCount, 1, main.mUserLimit)) {
        ShowMessage(kUpToLimitNotStored + mm.CrLf + kGoToUserDetails);
        return;
    }

    store::Recordset& entries = *mm.EntriesRs;

    const bool mainDraw = MainChosen();
    const int mainBalls = mainDraw ? 6 : 5;
    const double max = mainDraw ? app::MainBallMax : app::ThunderMainBallMax;

    // Check: every main ball in range and none repeated, compared as numbers; for Thunderball the
    // thunderball in its own range (it may equal a main ball).
    std::vector<double> balls;
    for (int i = 1; i <= mainBalls; ++i) balls.push_back(BallNumber(i));
    bool error = !app::AllInRangeAndDistinct(balls, max);
    if (!mainDraw && !InRange(BallNumber(6), app::ThunderballMax)) error = true;
    if (error) {
        ShowMessage(kErrorInData1 + mm.CrLf + kErrorInData2);
        return;
    }

    // Sort the main balls by exchanging the texts of neighbouring boxes, as typed.
    app::SortBoxTexts({F18ent.begin() + 1, F18ent.begin() + 1 + mainBalls});

    if (mainDraw)
        for (int i = 1; i <= 6; ++i)
            PaintBall(i, app::BallBandColour(BallNumber(i), F18ball[size_t(i)]->Fill()), Qt::black);

    bool anyDay = false;
    for (QCheckBox* day : F18day) anyDay = anyDay || day->isChecked();
    if (!anyDay) {
        ShowMessage(kNoDrawDay);
        return;
    }

    try {
        const qint64 key = store::NewKey(entries);
        entries.AddNew();
        entries.SetField(EntryIdColumn, key);
        entries.SetField(EntryUserIdColumn, main.mUserId);
        entries.SetField(DrawTypeColumn, mainDraw ? MainDrawType : ThunderballDrawType);
        for (int i = 1; i <= 6; ++i) entries.SetField(Ball1Column + i - 1, BallNumber(i));
        for (int k = 0; k < 7; ++k) entries.SetField(DrawMondayColumn + k, F18day[size_t(k)]->isChecked());
        entries.Update();
    } catch (const store::StoreError& e) {
        entries.CancelUpdate();
        ShowMessage(kEntryNotStored + mm.CrLf + e.Message());
        return;
    }

    ShowMessage(kEntryStored);
    F18user_Click();
    main.mLastDrawType.clear();
    F18type_Click();
}

}  // namespace entries
