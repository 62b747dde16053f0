#pragma once

#include <QString>
#include <vector>

#include "kit/Widgets.h"

namespace kit {
class ScreenHost;
struct FormVariables;
}  // namespace kit

namespace analysis {

class Thumbnail;

// What an analysis menu shows: its heading, its title and description labels, the hint and loading labels, and
// its thumbnails, each with its place, title and description: those of its charts from the chart table, in the
// table's order, and last the one that opens the ball data screen.
struct MenuThumbnail {
    int left, top, width, height;
    QString title;
    QString description;
    int chartId;  // the chart it opens; 0 for the ball data screen
};

struct MenuLayout {
    int number;  // the screen number: the controls are named F plus it plus a role
    QString heading;
    int headingElement;
    int headingLeft, headingWidth;
    int titleLeft;
    int labelLeft;
    int hintLeft;
    int loadingLeft, loadingTop;
    MenuThumbnail ballData;
};

// An analysis menu (screens 21 and 22): the thumbnails of its charts and of its ball data screen. The pointer
// arriving over a thumbnail puts the navy highlight behind it and its title and description in the middle; a
// click on it, or on that title or description, opens the chart in the chart window, or the ball data screen.
// What is last pointed at is the host's mHoveredScreenshot, which both menus share. Each menu names these
// handlers after its own controls.
class AnalysisMenuScreen : public kit::ScreenPanel {
    Q_OBJECT
protected:
    AnalysisMenuScreen(kit::ScreenHost& host, MenuLayout layout);

    // The set-up: nothing pointed at, the highlight and loading label hidden, the title and the hint shown.
    void SetupMenu(const QString& title);
    void ScreenMouseMove(int index);
    // A click on a thumbnail acts on the one last pointed at.
    void ScreenClick();
    void TitleOrLabelClick();

    // Opens the ball data screen over the menu.
    virtual void ShowBallDataScreen() = 0;

    kit::ScreenHost& mHost;
    kit::FormVariables& mVars;
    const MenuLayout mLayout;
    const std::vector<MenuThumbnail> mThumbnails;  // from index 1: the charts', then the ball data thumbnail

    kit::ClickLabel* mTitle = nullptr;
    kit::ClickLabel* mLabel = nullptr;
    QLabel* mLoading = nullptr;
    kit::Shape* mShape = nullptr;
    std::vector<Thumbnail*> mScreens;  // index 0 is thumbnail 1
};

}  // namespace analysis
