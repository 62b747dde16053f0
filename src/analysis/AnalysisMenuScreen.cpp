/*
 * Builds an analysis menu: thumbnails of the charts belonging to it plus one for the ball data,
 * with a title and description for the one last pointed at. Pointer movement stores a 1-based
 * index in the host's shared variables, and every click acts on that index, whether it lands on a
 * thumbnail or on the texts. A click then opens either the ball data screen or a modal chart
 * window. SetupMenu clears the index, so nothing opens until the pointer has moved over a
 * thumbnail.
 */
#include "analysis/AnalysisMenuScreen.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/ChartTable.h"
#include "analysis/Thumbnail.h"
#include "analysis/frmgraph.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Twips.h"
#include "store/ModMain.h"

namespace analysis {

using kit::Arial;
using kit::Bold;

namespace {

// The highlight behind a thumbnail: larger than a thumbnail by this margin on every side of a full-width one.
constexpr int HighlightMargin = 150;
// A thumbnail 1500 wide plus 150 on both sides gives 1800; likewise a height of 1005 gives 1305.
constexpr int HighlightWidth = 1800;
constexpr int HighlightHeight = 1305;

// A centred label that wraps its caption within its box and reports a click.
kit::ClickLabel* MakeClickLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                                const QFont& font) {
    auto* l = new kit::ClickLabel(QString(), parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    kit::PlaceTw(l, left, top, width, height);
    return l;
}

// The thumbnails of a menu: its charts from the chart table, then the ball data thumbnail.
std::vector<MenuThumbnail> ThumbnailsOf(const MenuLayout& layout) {
    // The order fixes the numbering used on screen: entry 0 here is thumbnail 1, and the ball data
    // thumbnail takes the last number.
    std::vector<MenuThumbnail> thumbnails;
    for (const Chart& chart : Charts()) {
        const ChartThumbnail& t = chart.thumbnail;
        if (t.menu == layout.number)
            thumbnails.push_back({t.left, t.top, t.width, t.height, t.title, t.description, chart.id});
    }
    thumbnails.push_back(layout.ballData);
    return thumbnails;
}

}  // namespace

// The base class reads layout.number before the layout is moved into mLayout, because bases are
// initialised ahead of members.
AnalysisMenuScreen::AnalysisMenuScreen(kit::ScreenHost& host, MenuLayout layout)
    : ScreenPanel(host.Window(), layout.number), mHost(host), mVars(host.Vars()), mLayout(std::move(layout)),
      mThumbnails(ThumbnailsOf(mLayout)) {
    const QString f = QStringLiteral("F%1").arg(mLayout.number);

    kit::MakeLabel(this, QStringLiteral("labeltitle(%1)").arg(mLayout.headingElement), mLayout.heading,
                   mLayout.headingLeft, 345, mLayout.headingWidth, 480, Arial(20.25, Bold),
                   Qt::AlignHCenter | Qt::AlignTop);

    // The highlight lies beneath the thumbnails, so that it shows as a frame around the one it is behind.
    mShape = new kit::Shape(kit::Shape::Rectangle, this);
    mShape->setObjectName(f + QStringLiteral("shape"));
    mShape->SetFill(kit::NavyColour);
    mShape->SetBorder(QColor());
    kit::PlaceTw(mShape, 0, 0, HighlightWidth, HighlightHeight);
    mShape->hide();

    for (size_t i = 0; i < mThumbnails.size(); ++i) {
        const MenuThumbnail& t = mThumbnails[i];
        auto* screen =
            new Thumbnail(this, QStringLiteral("%1screen(%2)").arg(f).arg(i + 1), t.left, t.top, t.width, t.height);
        // An entry for which no chart is found gets the ball data picture instead, in the variant
        // chosen by the menu number.
        const Chart* chart = ChartOf(t.chartId);
        screen->SetPicture(chart ? ChartPicture(*chart, screen->size())
                                 : BallDataPicture(mLayout.number == 22, screen->size()));
        screen->setAccessibleName(t.title);
        screen->setToolTip(t.title);
        mScreens.push_back(screen);
    }

    mTitle = MakeClickLabel(this, f + QStringLiteral("title"), mLayout.titleLeft, 1815, 2775, 240, Arial(9.75, Bold));
    mLabel = MakeClickLabel(this, f + QStringLiteral("label"), mLayout.labelLeft, 2130, 2775, 2265, Arial(9.75));
    auto* hint = kit::MakeLabel(this, f + QStringLiteral("hint"), ClickOnAScreen, mLayout.hintLeft, 4155, 1665, 240,
                                Arial(9.75, Bold), Qt::AlignHCenter | Qt::AlignTop);
    // Mouse events pass through the hint to whatever lies beneath it.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    mLoading = kit::MakeLabel(this, f + QStringLiteral("loading"), LoadingText, mLayout.loadingLeft, mLayout.loadingTop,
                              1395, 330, Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);
    mLoading->hide();

    for (size_t i = 0; i < mScreens.size(); ++i) {
        const int index = int(i) + 1;
        // The index is captured by value and starts at 1, since 0 stands for no thumbnail.
        connect(mScreens[i], &Thumbnail::pointerMoved, this, [this, index]() { ScreenMouseMove(index); });
        connect(mScreens[i], &Thumbnail::clicked, this, &AnalysisMenuScreen::ScreenClick);
    }
    connect(mTitle, &kit::ClickLabel::clicked, this, &AnalysisMenuScreen::TitleOrLabelClick);
    connect(mLabel, &kit::ClickLabel::clicked, this, &AnalysisMenuScreen::TitleOrLabelClick);
}

void AnalysisMenuScreen::SetupMenu(const QString& title) {
    // Forgets the thumbnail pointed at on an earlier showing, so that a click on the texts does
    // nothing until another is chosen.
    mVars.mHoveredScreenshot = 0;
    mLoading->hide();
    mShape->hide();
    mTitle->setText(title);
    mLabel->setText(MenuHint);
    show();
}

void AnalysisMenuScreen::ScreenMouseMove(int index) {
    // Moves within the same thumbnail arrive repeatedly; only a change of thumbnail updates the
    // highlight and texts.
    if (index == mVars.mHoveredScreenshot) return;
    if (index < 1 || index > int(mThumbnails.size())) return;
    mVars.mHoveredScreenshot = qint16(index);
    const MenuThumbnail& t = mThumbnails[size_t(index - 1)];
    mShape->show();
    // Offset up and left by the margin, so a thumbnail at 1000, 700 has its highlight at 850, 550
    // and the frame shows evenly around a full-width one.
    kit::MoveTw(mShape, t.left - HighlightMargin, t.top - HighlightMargin);
    mTitle->setText(t.title);
    mLabel->setText(kit::DisplayText(t.description));
}

void AnalysisMenuScreen::ScreenClick() {
    // The click signal carries no index, so the one stored by the last pointer move decides what
    // opens.
    const int index = mVars.mHoveredScreenshot;
    if (index < 1 || index > int(mThumbnails.size())) return;
    mLoading->show();
    // Paints the notice at once; a plain show would wait for the event loop, which does not run
    // again until the work below lets it.
    mLoading->repaint();
    store::ModMain& mm = mHost.Mm();
    // Cleared before the chart is prepared, so that a value left by an earlier chart cannot keep
    // this window from opening.
    mm.NoDrawsToChart = 0;
    const int chartId = mThumbnails[size_t(index - 1)].chartId;
    if (chartId == 0) {
        ShowBallDataScreen();
    } else {
        frmgraph window(mm, mHost.Window());
        window.ShowChart(chartId);
        // The modal loop starts only if preparing the chart left the flag at 0 and did not unload
        // the window. It blocks until the window closes, so the loading notice is hidden only
        // afterwards.
        if (mm.NoDrawsToChart == 0 && !window.Unloaded()) window.exec();
    }
    mLoading->hide();
}

void AnalysisMenuScreen::TitleOrLabelClick() {
    if (mVars.mHoveredScreenshot != 0) ScreenClick();
}

}  // namespace analysis
