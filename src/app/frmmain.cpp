/*
 * Runs the main window: a navigation column on the left and a stack of screen panels beside it.
 * The shared state is mVars.mSection, the open section or 0 for the start page, and
 * mVars.mScreenToShow, an index into mFrames. Section buttons and the logo go through
 * ChooseSection and ShowSectionMenu, sub-options and menu titles through SuboptionClick, and both
 * paths end in ShowScreen. The constructor builds the column and the screens before Form_Load,
 * which needs both. Leaving by Exit or by closing the window compacts the databases and ends the
 * program.
 */
#include "app/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtDebug>

#include "analysis/AnalysisScreens.h"
#include "app/Pictures.h"
#include "app/ProgramEnd.h"
#include "app/SectionMenuScreen.h"
#include "app/Sections.h"
#include "app/StartScreen.h"
#include "app/frmabout.h"
#include "app/frmadvanced.h"
#include "draws/DrawScreens.h"
#include "draws/LinksScreen.h"
#include "entries/EntryScreens.h"
#include "generator/GeneratorScreens.h"
#include "kit/Captions.h"
#include "kit/Colours.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "store/DatabaseFiles.h"
#include "store/StoreError.h"

namespace app {

using namespace kit;

namespace {

// The sub-options stand at this Left, right of the option mark, and end at least the margin before the screens.
constexpr int SuboptionLeft = 600;
constexpr int SuboptionMargin = 30;

// The click handlers of the section buttons and of the sub-options, in their order.
using Handler = void (frmmain::*)();
// Entry k belongs to section k + 1, so the order has to match the section numbers.
const std::array<Handler, SectionCount> kButtonClicks{&frmmain::Button1_Click, &frmmain::Button2_Click,
                                                      &frmmain::Button3_Click, &frmmain::Button4_Click,
                                                      &frmmain::Button5_Click};
const std::array<Handler, MaxSuboptions> kSuboptionClicks{&frmmain::Suboption1_Click, &frmmain::Suboption2_Click,
                                                          &frmmain::Suboption3_Click, &frmmain::Suboption4_Click};

}  // namespace

frmmain::frmmain(store::ModMain& mm) : QWidget(nullptr), mm(mm) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(AppTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Tw(9135), Tw(6240));
    SetColours(this, Qt::white, Qt::black);

    BuildNavigationColumn();
    BuildScreens();
    CentreOnScreen(this);
    Form_Load();
}

frmmain::~frmmain() = default;

void frmmain::BuildNavigationColumn() {
    mLeftframe = new QWidget(this);
    mLeftframe->setObjectName(QStringLiteral("Leftframe"));
    PlaceTw(mLeftframe, 0, 0, 2535, 6255);
    SetColours(mLeftframe, NavyColour, Qt::white);

    auto* logo = new ClickLabel(QString(), mLeftframe);
    logo->setObjectName(QStringLiteral("Logo"));
    PlaceTw(logo, 240, 120, 2055, 1095);
    logo->setPixmap(LogoPicture(logo->size()));
    logo->setAccessibleName(QStringLiteral("Kadrimo logo: start page"));
    logo->setCursor(Qt::PointingHandCursor);
    connect(logo, &ClickLabel::clicked, this, &frmmain::Logo_Click);

    (new Line(mLeftframe, 240, 1320, 2280, 1320, QColor(192, 192, 255)))->setObjectName(QStringLiteral("Line2"));

    for (int k = 0; k < SectionCount; ++k) {
        // Sections count from 1 and k from 0: k = 2 gives section 3, Button3 and the top 1440 +
        // 960 = 2400.
        const QString& name = SectionOf(k + 1).name;
        mButtons[size_t(k)] = MakePictureButton(mLeftframe, QStringLiteral("Button%1").arg(k + 1),
                                                SectionButtonPicture(name, QSize(Tw(2055), Tw(375))), name, 240,
                                                1440 + 480 * k, 2055, 375);
        connect(mButtons[size_t(k)], &QPushButton::clicked, this, kButtonClicks[size_t(k)]);
    }

    // These four labels are shared by all the sections. They start empty and hidden, and
    // ShowSectionMenu gives them the captions and tops of the open section.
    for (int k = 0; k < MaxSuboptions; ++k) {
        auto* s = new ClickLabel(QString(), mLeftframe);
        s->setObjectName(QStringLiteral("Suboption%1").arg(k + 1));
        s->setFont(Arial(9, Bold));
        SetTextColour(s, Qt::white);
        s->setCursor(Qt::PointingHandCursor);
        MoveTw(s, SuboptionLeft, 0);
        s->hide();
        mSuboptions[size_t(k)] = s;
        connect(s, &ClickLabel::clicked, this, kSuboptionClicks[size_t(k)]);
    }

    mOptionmark = new Shape(Shape::Circle, mLeftframe);
    mOptionmark->setObjectName(QStringLiteral("Optionmark"));
    mOptionmark->SetFill(Qt::white);
    mOptionmark->SetBorder(Qt::white);
    PlaceTw(mOptionmark, 360, 0, 135, 135);
    mOptionmark->hide();

    auto* exit = MakePictureButton(mLeftframe, QStringLiteral("Exit"), ExitButtonPicture(QSize(Tw(375), Tw(375))),
                                   QStringLiteral("Exit"), 240, 5640, 375, 375);
    connect(exit, &QPushButton::clicked, this, &frmmain::Exit_Click);
}

void frmmain::BuildScreens() {
    // The loading panel lies below every screen panel and shows whenever none of them is visible.
    mLoadingframe = new QWidget(this);
    mLoadingframe->setObjectName(QStringLiteral("Loadingframe"));
    // The panel starts at 2520, 15 inside the column that ends at 2535, and reaches 2520 + 6615 =
    // 9135, the width of the window. Created after the column, it lies above it.
    PlaceTw(mLoadingframe, 2520, 0, 6615, 6255);
    SetColours(mLoadingframe, PanelColour, Qt::black);
    MakeLabel(mLoadingframe, QStringLiteral("LFlabel1"), QStringLiteral("Loading Data"), 1800, 1560, 3060, 555,
              Arial(24, Bold), Qt::AlignHCenter | Qt::AlignTop);
    MakeLabel(mLoadingframe, QStringLiteral("LFlabel2"), QStringLiteral("Please wait"), 2160, 2400, 2250, 495,
              Arial(21.75), Qt::AlignHCenter | Qt::AlignTop);
    mLoadingframe->hide();

    mFrames[0] = new StartScreen(*this);
    for (int k = 1; k <= 5; ++k) mFrames[size_t(k)] = new SectionMenuScreen(*this, k);
    // Each section makes its screens in the order of their numbers, so that an overlay lies above its parent
    // screen; the panels of no section stay empty.
    for (auto* make : {draws::MakeDrawScreens, entries::MakeEntryScreens, generator::MakeGeneratorScreens,
                       analysis::MakeAnalysisScreens})
        for (ScreenPanel* panel : make(*this)) mFrames[size_t(panel->Index())] = panel;
    // Fills each index that no section has claimed, so that Form_Load and ShowScreen can walk
    // mFrames without testing for null. It has to run after the makers, whose panels it must not
    // displace.
    for (int i = 6; i < ScreenCount; ++i)
        if (!mFrames[size_t(i)]) mFrames[size_t(i)] = new ScreenPanel(this, i, i == 10 ? 6225 : 6255);
    mFrames[size_t(draws::LinksScreen::ScreenNumber)]->LayOver(*mFrames[0]);
}

void frmmain::Form_Load() {
    // The style answers in pixels while the layout is kept in twips, hence the conversion; the
    // result has to fit in 16 bits.
    mVars.mScrollBarWidth = qint16(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * TwipsPerPixel);
    for (ScreenPanel* f : mFrames) f->hide();
    mLoadingframe->show();
    mVars.mSection = 0;
    mVars.mScreenToShow = 0;
    ShowSectionMenu();
}

void frmmain::ShowSectionMenu() {
    mOptionmark->hide();
    for (ClickLabel* s : mSuboptions) s->hide();

    SetTopTw(mButtons[0], 1440);
    for (int k = 2; k <= 5; ++k) {
        int top = 1440 + 480 * (k - 1);
        // Buttons after the open section move down to make room for its sub-options. With section
        // 2 open, button 2 stays at 1920 because 2 > 1, while button 3 fails 2 > 2 and goes to
        // 2400 + 1680 = 4080. With section 0 or 5 none of them moves.
        if (!(mVars.mSection == 0 || mVars.mSection > k - 1)) top += 1680;
        SetTopTw(mButtons[size_t(k - 1)], top);
    }

    // Section 0 has no entry in the table, and SectionOf must not be called with it.
    if (mVars.mSection >= 1 && mVars.mSection <= SectionCount) {
        const std::vector<SectionOption>& options = SectionOf(mVars.mSection).options;
        for (size_t k = 0; k < options.size(); ++k) {
            // at() throws if a section has more options than there are labels.
            ClickLabel* label = mSuboptions.at(k);
            label->setText(options[k].caption);
            // The label has to take the width of its new caption before KeepLeftOf looks at where
            // it ends. The move in between undoes any shift left over from another section's
            // caption.
            label->adjustSize();
            // A caption too wide for the column from that Left moves left, to end clear of the screens that lie
            // over the column's right edge.
            MoveTw(label, SuboptionLeft, options[k].suboptionTop);
            KeepLeftOf(label, LeftTw(mFrames[0]) - SuboptionMargin);
            label->show();
        }
    }

    // Screen 0 is the start page and screens 1 to 5 are the section menus, so the section number
    // serves as the screen number.
    mVars.mScreenToShow = mVars.mSection;
    // Shown before ShowScreen hides the previous panel, so that the loading panel does not come
    // through in between.
    mFrames[size_t(mVars.mSection)]->show();
    ShowScreen();
}

// Hides the other panels and sets up the chosen one, but does not call show() on it.
// ShowSectionMenu has already shown a menu; a sub-option's panel that was not open is still hidden
// when Setup begins, so the loading panel is in view at that moment.
void frmmain::ShowScreen() {
    for (int i = 0; i < ScreenCount; ++i)
        if (i != mVars.mScreenToShow) mFrames[size_t(i)]->hide();
    // repaint() draws at once, where update() would wait for the event loop and so for the end of
    // this click.
    repaint();
    mFrames[size_t(mVars.mScreenToShow)]->Setup();
}

void frmmain::ChooseSection(int section) {
    mVars.mSection = section;
    ShowSectionMenu();
}

void frmmain::Button1_Click() { ChooseSection(1); }
void frmmain::Button2_Click() { ChooseSection(2); }
void frmmain::Button3_Click() { ChooseSection(3); }
void frmmain::Button4_Click() { ChooseSection(4); }
void frmmain::Button5_Click() { ChooseSection(5); }
void frmmain::Logo_Click() { ChooseSection(0); }
void frmmain::main_Click(int) { Logo_Click(); }

void frmmain::SuboptionClick(int k) {
    ClickLabel* label = mSuboptions[size_t(k - 1)];
    SetTopTw(mOptionmark, TopTw(label) + 30);
    mOptionmark->show();
    if (mVars.mSection < 1 || mVars.mSection > SectionCount) return;
    const std::vector<SectionOption>& options = SectionOf(mVars.mSection).options;
    // Section 4 has one option, so k = 2 stops here and does not read past the end of the vector.
    if (k > int(options.size())) return;
    // mSection stays as it is, so the column keeps its section open. Sub-option 2 of section 3,
    // for example, leads to screen 18.
    mVars.mScreenToShow = options[size_t(k - 1)].screen;
    ShowScreen();
}

void frmmain::Suboption1_Click() { SuboptionClick(1); }
void frmmain::Suboption2_Click() { SuboptionClick(2); }
void frmmain::Suboption3_Click() { SuboptionClick(3); }
void frmmain::Suboption4_Click() { SuboptionClick(4); }

// Label 13 yields sub-option 2, and the screen is then looked up in mVars.mSection, not in the
// section the label came from. The two agree as long as the title clicked belongs to the menu of
// the open section.
void frmmain::lab_Click(int index) {
    // An option title acts as its sub-option; a description does nothing.
    if (const std::optional<int> k = SuboptionOfMenuLabel(index)) (this->*kSuboptionClicks[size_t(*k - 1)])();
}

void frmmain::about_Click() {
    frmabout box(this);
    box.exec();
}
void frmmain::advanced_Click() {
    frmadvanced dialog(mm, this);
    dialog.exec();
}
void frmmain::F0links_Click() {
    if (auto* links = qobject_cast<draws::LinksScreen*>(Frame(draws::LinksScreen::ScreenNumber)))
        links->ShowLinksScreen();
}
void frmmain::Exit_Click() {
    // Any answer other than No leads on to the exit.
    if (ShowMessage(QStringLiteral("Are you sure you want to exit?"), MsgButtons::YesNo) == MsgAnswer::No) return;
    CompactAndExit();
}

// Each database is closed before its file is compacted, and each file has its own try, so that a
// store error on the draw file does not keep the user file from its turn.
void frmmain::CompactAndExit() {
    // A compaction that fails leaves its live file as it was; the program ends all the same.
    mm.CloseDrawDb();
    try {
        store::CompactFile(store::DrawFile(mm));
    } catch (const store::StoreError& e) {
        qWarning().noquote() << "the draw database was not compacted:" << e.Message();
    }
    mm.CloseUserDb();
    try {
        store::CompactFile(store::UserFile(mm));
    } catch (const store::StoreError& e) {
        qWarning().noquote() << "the user database was not compacted:" << e.Message();
    }
    EndProgram(0);
}

void frmmain::closeEvent(QCloseEvent* event) {
    event->accept();
    // The test prevents a second compaction if the window closes after EndProgram has run, from
    // Exit or from a failed reopening. Closing by the title bar comes here without the question
    // that Exit asks.
    if (!ProgramHasEnded()) CompactAndExit();
}

}  // namespace app
