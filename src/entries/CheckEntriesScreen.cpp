/*
 * Checks the stored lottery entries of one user or of all users against a draw and writes the
 * outcome as a text report. The constructor builds the controls, and setup refills the user list
 * and resets the options; nothing is evaluated until Check Now. That click copies the entries into
 * mEntries, then goes user by user through ReportUserEntries into CheckEntries, which handles both
 * kinds of draw from a CheckDrawKind table. FindCheckDraw hands its result over in two shared
 * places: the date in mVars and the current row of the draw list. The users recordset's current
 * row matters too, as the report takes the user's name from it.
 */
#include "entries/CheckEntriesScreen.h"

#include <QComboBox>
#include <QRadioButton>

#include "entries/EntryTexts.h"
#include "kit/Colours.h"
#include "kit/DatePicker.h"
#include "kit/Dates.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/ReportBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Walks.h"

namespace entries {
namespace {

using kit::Arial;
using kit::Bold;

const QString kTitle = QStringLiteral("Check Entries");
const QString kDateCaption = QStringLiteral("Date");
const QString kBoth = QStringLiteral("Both");
const QString kSelectDate = QStringLiteral("Select Date");
const QString kLatestDraw = QStringLiteral("Latest Draw");
const QString kCheckNow = QStringLiteral("Check Now");
const QString kClear = QStringLiteral("Clear");
const QString kPrint = QStringLiteral("Print");
const QString kReportName = QStringLiteral("Report");

// Serves both as the first item of the user list and as the text F12check_Click compares with, so
// the two uses must stay the same string.
const QString kAllUsers = QStringLiteral("All Users");
const QString kNoUserLine1 = QStringLiteral("You cannot check entries until you have");
const QString kNoUserLine2 = QStringLiteral("created a user profile and created entries.");

const QString kHeader = QStringLiteral("Kadrimo v3.0");
const QString kNoEntriesStored = QStringLiteral("There are no user entries stored.");
const QString kUserPrefix = QStringLiteral("User: ");
const QString kEntryIndent = QStringLiteral("   ");
const QString kEntryNumberEnd = QStringLiteral(">");
const QString kDateEnd = QStringLiteral(")");
const QString kWin = QStringLiteral("<<WIN>>");
const QString kMainBalls = QStringLiteral(" main balls");
const QString kNoExtra = QStringLiteral(". ");

}  // namespace

// What tells a main-draw section of the report from a Thunderball section.
struct CheckDrawKind {
    // CheckEntries turns this into a string for FindCheckDraw, which treats "m" as the main draw
    // and anything else as Thunderball.
    const char* find;       // the kind FindCheckDraw takes
    int drawType;           // DrawType of the entries listed
    // Must not exceed 6, the size of the drawBalls array in CheckEntries.
    int mainBalls;          // balls compared in pairs: entry and draw Ball1 onwards
    int extraDrawColumn;    // the draw's bonus or thunderball
    bool extraFromAnyBall;  // the bonus may be any of the entry's six balls; the thunderball is Ball6
    QString noDraw, heading, noEntries;
    // matchesLead is one space shorter than the indent of noMatch and oneMatch, because the text
    // from SignedNumberText follows it directly.
    QString noMatch, oneMatch, matchesLead;  // result texts
    QString extra;                           // suffix when the bonus or thunderball is held
    bool extraWinsSmallMatches;              // 1 or 2 matches with the thunderball win
};

namespace {

// The static object is built on the first call and lives until the program ends, so the returned
// pointer stays valid. The initialisers are positional: a field added to or moved in CheckDrawKind
// must be changed here and in ThunderballKind as well.
const CheckDrawKind* MainKind() {
    static const CheckDrawKind kind{"m",
                                    lottery::MainDrawType,
                                    lottery::MainDrawBalls,
                                    store::MainCol::Bonus,
                                    true,
                                    QStringLiteral("  No main draw on this date."),
                                    QStringLiteral("  Draw type: Main ("),
                                    QStringLiteral("    No main entries on this date."),
                                    QStringLiteral("  0 main balls"),
                                    QStringLiteral("  1 main ball"),
                                    QStringLiteral(" "),
                                    QStringLiteral(" + bonus. "),
                                    false};
    return &kind;
}

const CheckDrawKind* ThunderballKind() {
    static const CheckDrawKind kind{"t",
                                    lottery::ThunderballDrawType,
                                    lottery::ThunderballDrawBalls,
                                    store::ThunderCol::Thunderball,
                                    false,
                                    QStringLiteral("  No thunderball draw on this date."),
                                    QStringLiteral("  Draw type: Thunderball ("),
                                    QStringLiteral("    No thunderball entries on this date."),
                                    QStringLiteral("    0 main balls"),
                                    QStringLiteral("    1 main ball"),
                                    QStringLiteral("   "),
                                    QStringLiteral(" + thunderball. "),
                                    true};
    return &kind;
}

}  // namespace

CheckEntriesScreen::CheckEntriesScreen(kit::ScreenHost& host)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mVars(host.Vars()) {
    using kit::MakeButton;
    using kit::MakeLabel;
    using kit::PlaceTw;
    const QFont font = Arial(9.75, Bold);

    MakeLabel(this, QStringLiteral("labeltitle(10)"), kTitle, 2385, 195, 1965, 330, Arial(14.25, Bold),
              Qt::AlignHCenter | Qt::AlignTop);
    MakeLabel(this, QStringLiteral("F12label1"), UserCaption, 180, 1005, 435, 240, font);

    F12user = new QComboBox(this);
    F12user->setObjectName(QStringLiteral("F12user"));
    F12user->setEditable(false);
    F12user->setFont(font);
    F12user->setAccessibleName(UserCaption);
    PlaceTw(F12user, 90, 1245, 2445, 360);

    auto makeFrame = [this](const QString& name, int left, int top, int width, int height) {
        auto* frame = new QFrame(this);
        frame->setObjectName(name);
        frame->setFrameShape(QFrame::NoFrame);
        PlaceTw(frame, left, top, width, height);
        return frame;
    };
    // The option captions are plain, so that the longest of them fits its box beside the mark.
    auto makeOption = [](QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height) {
        auto* option = new QRadioButton(caption, parent);
        option->setObjectName(name);
        option->setFont(Arial(9.75));
        PlaceTw(option, left, top, width, height);
        return option;
    };

    // Radio buttons with the same parent exclude one another. The separate frames therefore keep
    // the draw-type choice and the date choice independent; with one common parent, picking a date
    // option would clear the draw type.
    QFrame* frame1 = makeFrame(QStringLiteral("F12frame1"), 45, 1770, 2505, 1335);
    MakeLabel(frame1, QStringLiteral("F12label2"), DrawTypeCaption, 120, 0, 1035, 240, font);
    auto* shape1 = new kit::Shape(kit::Shape::RoundedRectangle, frame1);
    shape1->setObjectName(QStringLiteral("F12shape1"));
    PlaceTw(shape1, 30, 255, 2415, 960);
    F12typeb = makeOption(frame1, QStringLiteral("F12typeb"), kBoth, 315, 855, 750, 255);
    F12typet = makeOption(frame1, QStringLiteral("F12typet"), kit::ThunderballCaption, 315, 608, 1350, 255);
    F12typem = makeOption(frame1, QStringLiteral("F12typem"), MainTypeCaption, 315, 360, 720, 255);
    F12typeb->setChecked(true);

    QFrame* frame2 = makeFrame(QStringLiteral("F12frame2"), 45, 3165, 2505, 1575);
    MakeLabel(frame2, QStringLiteral("F12label3"), kDateCaption, 120, 0, 465, 240, font);
    F12shape2 = new kit::Shape(kit::Shape::RoundedRectangle, frame2);
    F12shape2->setObjectName(QStringLiteral("F12shape2"));
    PlaceTw(F12shape2, 30, 225, 2415, 765);
    F12dateselect = makeOption(frame2, QStringLiteral("F12dateselect"), kSelectDate, 315, 630, 1290, 255);
    F12datelatest = makeOption(frame2, QStringLiteral("F12datelatest"), kLatestDraw, 315, 345, 1365, 255);
    F12datelatest->setChecked(true);
    F12cal = new kit::DatePicker(frame2);
    F12cal->setObjectName(QStringLiteral("F12cal"));
    F12cal->setAccessibleName(kDateCaption);
    F12cal->setFont(Arial(9.75));
    PlaceTw(F12cal, 105, 975, 2235, 360);
    // Matches the initial choice of Latest Draw, which needs no date; F12dateselect_Click brings
    // the picker up.
    F12cal->SetVisible(false);

    F12check = MakeButton(this, QStringLiteral("F12check"), kCheckNow, 345, 4860, 1845, 615, kit::ButtonColour, font);
    F12clear = MakeButton(this, QStringLiteral("F12clear"), kClear, 2910, 5490, 1695, 390, kit::ButtonColour, font);
    F12print = MakeButton(this, QStringLiteral("F12print"), kPrint, 4605, 5490, 1695, 390, kit::ButtonColour, font);

    F12text = new kit::ReportBox(this);
    F12text->setObjectName(QStringLiteral("F12text"));
    F12text->setFont(Arial(9));
    kit::SetColours(F12text, Qt::white, Qt::black);
    F12text->setAccessibleName(kReportName);
    PlaceTw(F12text, 2685, 1065, 3840, 4410);

    QWidget* order[] = {F12user, F12typeb, F12typet, F12typem, F12dateselect, F12datelatest,
                        F12cal,  F12check, F12clear, F12print, F12text};
    // Links neighbours pair by pair, so the array order is the keyboard order; a new control has
    // to be put into the array at its place.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The user list, the draw-type options and the date picker have no handlers: they are read by Check Now.
    // Print has no action.
    connect(F12datelatest, &QRadioButton::clicked, this, &CheckEntriesScreen::F12datelatest_Click);
    connect(F12dateselect, &QRadioButton::clicked, this, &CheckEntriesScreen::F12dateselect_Click);
    connect(F12check, &QPushButton::clicked, this, &CheckEntriesScreen::F12check_Click);
    connect(F12clear, &QPushButton::clicked, this, &CheckEntriesScreen::F12clear_Click);
}

// Brings the screen to its starting state each time it is set up. Without users it passes control
// to the host's Suboption1_Click, shows the message and returns before show().
void CheckEntriesScreen::SetupCheckEntriesScreen() {
    store::ModMain& mm = mHost.Mm();
    if (mm.UsersRs->IsEmpty()) {
        mHost.Suboption1_Click();
        kit::ShowMessage(kNoUserLine1 + mm.CrLf + kNoUserLine2);
        return;
    }
    FillCheckUserList();
    F12typeb->setChecked(true);
    F12datelatest->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to hide the picker and
    // shrink its outline after an earlier visit with Select Date.
    F12datelatest_Click();
    F12text->SetText(QString());
    F12clear->hide();
    F12print->hide();
    show();
}

// Rebuilds the list from the users recordset, so profiles added or removed since the last setup
// are reflected. The all-users item goes in first, which makes index 0 valid even with no users.
// The walk leaves the recordset past its last row.
void CheckEntriesScreen::FillCheckUserList() {
    store::Recordset& users = *mHost.Mm().UsersRs;
    F12user->clear();
    F12user->addItem(kAllUsers);
    if (!users.IsEmpty())
        for (users.MoveFirst(); !users.IsEOF(); users.MoveNext())
            F12user->addItem(users.Fields(store::UserCol::UserName).toString());
    F12user->setCurrentIndex(0);
}

// The outline shrinks to 765 high. From its top at 225 it then ends at 990, just below the two
// options.
void CheckEntriesScreen::F12datelatest_Click() {
    F12cal->SetVisible(false);
    kit::ResizeTw(F12shape2, 2415, 765);
}

// Sets the picker to today on each click, even if the option was already selected, so a date
// chosen before is replaced. The outline grows to 1290 and ends at 225 + 1290 = 1515, enclosing
// the picker, which ends at 975 + 360 = 1335.
void CheckEntriesScreen::F12dateselect_Click() {
    F12cal->SetVisible(true);
    F12cal->SetValue(QDate::currentDate());
    kit::ResizeTw(F12shape2, 2415, 1290);
}

// Empties the report and hides the report buttons again, but leaves the user, draw type and date
// choices as they are.
void CheckEntriesScreen::F12clear_Click() {
    F12text->SetText(QString());
    F12clear->hide();
    F12print->hide();
}

void CheckEntriesScreen::F12check_Click() {
    store::ModMain& mm = mHost.Mm();
    F12clear->show();
    F12print->show();

    // The report is gathered and goes into the box in one step when the check ends.
    struct Batch {
        kit::ReportBox* box;
        explicit Batch(kit::ReportBox* b) : box(b) { box->BeginBatch(); }
        // Ending the batch in the destructor covers the early return for an empty entries table as
        // well as the normal end.
        ~Batch() { box->EndBatch(); }
    } batch(F12text);

    F12text->SetText(QString());
    F12text->SetSelBold(true);
    F12text->SetText(kHeader + mm.CrLf + mm.CrLf);
    F12text->SetSelBold(false);
    // Moves the insertion point behind the header, so that the pieces that follow are added after
    // it.
    F12text->SetSelStart(F12text->TextLength());

    if (mm.EntriesRs->IsEmpty()) {
        Append(kNoEntriesStored);
        return;
    }
    // Must come before either branch, since CheckEntries reads mEntries and not the recordset. One
    // copy serves all users and both kinds of draw.
    ReadEntries();
    if (F12user->currentText() == kAllUsers)
        CheckAllUsers();
    else
        CheckSelectedUser();
}

void CheckEntriesScreen::ReadEntries() {
    store::Recordset& entries = *mHost.Mm().EntriesRs;
    // Drops the rows of the previous check, which would otherwise be listed again beside the fresh
    // ones.
    mEntries.clear();
    mEntries.reserve(size_t(entries.RecordCount()));
    for (entries.MoveFirst(); !entries.IsEOF(); entries.MoveNext())
        mEntries.push_back(store::EntryRow::Current(entries));
}

void CheckEntriesScreen::CheckAllUsers() {
    store::Recordset& users = *mHost.Mm().UsersRs;
    if (users.IsEmpty()) return;
    // The loop and ReportUserEntries share this recordset's current row, so nothing called from
    // here may move it; otherwise users would be skipped or repeated.
    for (users.MoveFirst(); !users.IsEOF(); users.MoveNext())
        ReportUserEntries(store::KeyValue(users.Fields(store::UserCol::UserId)));
}

void CheckEntriesScreen::CheckSelectedUser() {
    store::Recordset& users = *mHost.Mm().UsersRs;
    // A successful search leaves the recordset on the user found, which both the id read here and
    // the name read in ReportUserEntries rely on. If the name is not found, the report ends after
    // its header.
    if (store::FindUserNamed(users, F12user->currentText()))
        ReportUserEntries(store::KeyValue(users.Fields(store::UserCol::UserId)));
}

// Expects UsersRs to stand on the row of userId, because the name is taken from the current row
// and not looked up by id. With Both, the main section comes first and the Thunderball section
// second, each finding its own draw.
void CheckEntriesScreen::ReportUserEntries(qint64 userId) {
    store::ModMain& mm = mHost.Mm();
    AppendBold(kUserPrefix + mm.UsersRs->Fields(store::UserCol::UserName).toString() + mm.CrLf);
    if (F12typem->isChecked() || F12typeb->isChecked()) CheckMainEntries(userId);
    if (F12typet->isChecked() || F12typeb->isChecked()) CheckThunderballEntries(userId);
    Append(mm.CrLf);
}

// Finds the draw to check and reports it in two ways: mCheckDrawDate gets its date, and the
// matching list is left on its row. A null date means that no draw was found.
void CheckEntriesScreen::FindCheckDraw(const QString& kind) {
    store::ModMain& mm = mHost.Mm();
    // Cleared first, so that each return without a match leaves a null date and not the one from
    // the previous section or user.
    mVars.mCheckDrawDate = QDate();
    const bool isMain = kind == QLatin1String("m");
    store::Recordset& table = isMain ? *mm.UkMainRs : *mm.UkThunderRs;
    store::Recordset& list = isMain ? *mm.UkMainListRs : *mm.UkThunderListRs;
    if (table.IsEmpty()) return;
    if (list.IsEmpty()) return;
    list.MoveFirst();
    if (F12datelatest->isChecked()) {
        // Takes the first row as the latest draw, so the list has to be ordered newest first.
        // MainCol::Date is used for both lists, which requires the date to be in the same column
        // in each.
        mVars.mCheckDrawDate = list.Fields(store::MainCol::Date).toDate();
        return;
    }
    const QDate wanted = F12cal->Value();
    while (!list.IsEOF()) {
        if (list.Fields(store::MainCol::Date).toDate() == wanted) {
            mVars.mCheckDrawDate = wanted;
            // Returns before MoveNext, so the list stays on the draw whose balls CheckEntries
            // reads next.
            return;
        }
        list.MoveNext();
    }
}

void CheckEntriesScreen::CheckMainEntries(qint64 userId) { CheckEntries(*MainKind(), userId); }

void CheckEntriesScreen::CheckThunderballEntries(qint64 userId) { CheckEntries(*ThunderballKind(), userId); }

// Writes one section of the report for one user and one kind of draw. The differences between the
// draws come from kind, so a change here affects both.
void CheckEntriesScreen::CheckEntries(const CheckDrawKind& kind, qint64 userId) {
    store::ModMain& mm = mHost.Mm();
    FindCheckDraw(QLatin1String(kind.find));
    // Leaving here also protects the reads below: after a failed date search the list stands past
    // its end and has no current row.
    if (mVars.mCheckDrawDate.isNull()) {
        Append(kind.noDraw + mm.CrLf);
        return;
    }
    Append(kind.heading + kit::ShortDate(mVars.mCheckDrawDate) + kDateEnd + mm.CrLf);

    // The draw's balls are read once; the list stays on the draw being checked.
    const store::Recordset& draw = kind.drawType == lottery::MainDrawType ? *mm.UkMainListRs : *mm.UkThunderListRs;
    double drawBalls[6] = {};
    // Ball1 + j is applied to both lists, so their balls must be in consecutive columns starting
    // at the same position. The bonus or thunderball column is taken from kind instead.
    for (int j = 0; j < kind.mainBalls; ++j) drawBalls[j] = store::NumberValue(draw.Fields(store::MainCol::Ball1 + j));
    const double drawExtra = store::NumberValue(draw.Fields(kind.extraDrawColumn));

    const size_t day = size_t(lottery::WeekdayMondayFirst(mVars.mCheckDrawDate));
    // Numbers the listed entries, not the stored ones: if the user's second of three entries does
    // not play that day, the other two appear as 1 and 2. It starts again for each section, and a
    // value still at 1 after the loop means nothing was listed.
    int n = 1;
    for (const store::EntryRow& entry : mEntries) {
        // An entry must belong to the user, be of this draw type and have the flag set for the
        // draw's weekday, not today's.
        if (entry.userId != userId || entry.drawType != kind.drawType || !entry.days[day]) continue;
        QString line = kEntryIndent + lottery::SignedNumberText(n) + kEntryNumberEnd;
        ++n;

        int matches = 0;
        // Compares each entry ball with each drawn ball, so the order of the numbers does not
        // matter: 3, 8, 15, 22, 31, 40 against 8, 9, 22, 30, 31, 45 gives 3. The numbers within an
        // entry must differ, as a repeated one would count twice.
        for (int i = 0; i < kind.mainBalls; ++i)
            for (int j = 0; j < kind.mainBalls; ++j)
                if (entry.balls[size_t(i)] == drawBalls[j]) ++matches;
        bool extra = false;
        if (kind.extraFromAnyBall) {
            // Stops at the first hit, so that a later ball that differs cannot overwrite it.
            for (size_t i = 0; i < 6 && !extra; ++i) extra = entry.balls[i] == drawExtra;
        } else {
            // Index 5 is the entry's sixth ball, which holds the thunderball. It lies outside the
            // pairs counted above, so a main ball with the same number does not count as the
            // thunderball.
            extra = entry.balls[5] == drawExtra;
        }

        if (matches == 0)
            line += kind.noMatch;
        else if (matches == 1)
            line += kind.oneMatch;
        else
            line += kind.matchesLead + lottery::SignedNumberText(matches) + kMainBalls;
        line += extra ? kind.extra : kNoExtra;
        // Three matches win in either draw. Two matches with the bonus get no mark in the main
        // draw, while one match with the thunderball does get it in the Thunderball draw.
        if (matches >= 3 || (kind.extraWinsSmallMatches && extra && matches >= 1)) line += kWin;
        Append(line + mm.CrLf);
    }
    if (n == 1) Append(kind.noEntries + mm.CrLf);
}

void CheckEntriesScreen::Append(const QString& piece) {
    // Moves to the end first, so the piece is added after the existing text wherever the insertion
    // point was.
    F12text->SetSelStart(F12text->TextLength());
    F12text->SetSelText(piece);
}

void CheckEntriesScreen::AppendBold(const QString& piece) {
    F12text->SetSelStart(F12text->TextLength());
    // Bold is switched on after the move and before the insertion so that it applies to this
    // piece, and off afterwards so that pieces from Append stay plain.
    F12text->SetSelBold(true);
    F12text->SetSelText(piece);
    F12text->SetSelBold(false);
}

}  // namespace entries
