#include "app/SectionMenuScreen.h"

#include <vector>

#include "app/frmmain.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/Twips.h"

namespace app {

using namespace kit;
namespace {

struct MenuLabel {
    int index;  // element of the label array lab
    int top;
    bool option;  // an option title; otherwise a description
    const char* text;
    int width = 4860;  // of a description
};

struct Menu {
    const char* title;
    int titleLeft, titleWidth;
    std::vector<MenuLabel> labels;
};

const Menu& MenuOf(int section) {
    static const Menu menus[5] = {
        {"Add Draw to Records",
         1125,
         4425,
         {{2, 1275, false, "This is where you can add draws, as they are drawn, to the draw records database."},
          {0, 2445, true, "Add Main Draw"},
          {3, 2820, false,
           "Add a main lottery draw to the draw records database by entering the date, machine used, set of balls "
           "used and the balls drawn."},
          {1, 3855, true, "Add Thunderball Draw"},
          {4, 4245, false,
           "Add a thunderball lottery draw to the draw records database by entering the date and the balls "
           "drawn."}}},
        {"Draw Records",
         1875,
         2925,
         {{7, 1275, false,
           "This is where you can view, edit or delete every draw from the main or thunderball draw records.", 4935},
          {9, 2175, true, "View Latest Draw"},
          {6, 2505, false, "See the latest main draw and the latest thunderball draw results.", 4815},
          {8, 3300, true, "View Any Single Draw"},
          {5, 3645, false, "Select any date, and you will be shown the main and thunderball draws from that day."},
          {26, 4470, true, "View or Edit All Draws"},
          {25, 4815, false,
           "See a list of every draw result from the main and thunderball draw, then view in detail, edit or "
           "delete any draw."}}},
        {"Your Entries",
         2025,
         2625,
         {{12, 1275, false, "This is where you store user profiles and lottery entries for those users."},
          {14, 1920, true, "User Details"},
          {11, 2265, false, "Add, edit or delete user names and spending limits."},
          {13, 2880, true, "Add New Entries"},
          {10, 3225, false,
           "Enter a new lottery entry, specify which draw and draw day, then store it under a users name.", 4980},
          {15, 3870, true, "View or Edit Entries"},
          {20, 4230, false, "See a list of entries stored by any user, then view in detail, edit or delete any entry."},
          {21, 4890, true, "Check Your Entries"},
          {22, 5235, false, "Check all entries against any draw to see if you've won."}}},
        {"Entry Generator",
         1665,
         3345,
         {{17, 1275, false,
           "This is where you can specify a user, a build method, how many lines you want or your favorite "
           "numbers, and your entries will be generated for you."},
          {19, 2910, true, "Main Draw"},
          {16, 3255, false,
           "Use any of a  number of different build methods to create entries and then store them under any "
           "user."}}},
        {"Draw Analysis",
         1860,
         2955,
         {{28, 1275, false,
           "This is where you can see how often certain numbers, colours or lottery machines etc.  get drawn or "
           "how long since it was drawn."},
          {24, 2580, true, "Main Draw"},
          {29, 2925, false, "Various data screens and charts for the main lottery draw."},
          {23, 3945, true, "Thunderball Draw"},
          {30, 4290, false, "Various data screens and charts for the thunderball lottery draw."}}},
    };
    return menus[section - 1];
}

constexpr int kLabelLeft = 1215;
constexpr int kStemLeft = 600;
constexpr int kWidestLabel = 6615 - kLabelLeft - 60;

}  // namespace

SectionMenuScreen::SectionMenuScreen(frmmain& main, int section) : ScreenPanel(&main, section) {
    const Menu& menu = MenuOf(section);
    MakeLabel(this, QStringLiteral("labeltitle(%1)").arg(section), QString::fromUtf8(menu.title), menu.titleLeft, 480,
              menu.titleWidth, 510, Arial(21.75, Bold), Qt::AlignHCenter);

    std::vector<int> branchHeights;
    for (size_t n = 0; n < menu.labels.size(); ++n) {
        const MenuLabel& m = menu.labels[n];
        auto* label = new ClickLabel(QString::fromUtf8(m.text), this);
        label->setObjectName(QStringLiteral("lab(%1)").arg(m.index));
        if (m.option) {
            label->setFont(Arial(12, Bold | Underline));
            label->setCursor(Qt::PointingHandCursor);
            MoveTw(label, kLabelLeft, m.top);
            label->adjustSize();
            branchHeights.push_back(m.top + label->height() * TwipsPerPixel / 2);
        } else {
            label->setFont(Arial(12));
            label->setWordWrap(true);
            // The text must not run into the next label. Where this font wraps a description onto one line
            // more than the layout leaves room for, the label is widened (up to the panel's edge) instead.
            const int room = (n + 1 < menu.labels.size() ? menu.labels[n + 1].top : 5865) - m.top;
            int width = m.width;
            while (label->heightForWidth(Tw(width)) * TwipsPerPixel > room && width < kWidestLabel)
                width += TwipsPerPixel;
            PlaceTw(label, kLabelLeft, m.top, width, label->heightForWidth(Tw(width)) * TwipsPerPixel);
        }
        const int index = m.index;
        connect(label, &ClickLabel::clicked, &main, [&main, index]() { main.lab_Click(index); });
    }

    // The stem runs from the left edge of the panel down past every option title, with a branch to each.
    const int first = branchHeights.front(), last = branchHeights.back();
    new Line(this, 0, first, kStemLeft, first);
    if (last != first) new Line(this, kStemLeft, first, kStemLeft, last);
    for (int y : branchHeights) new Line(this, kStemLeft, y, kLabelLeft - 60, y);

    auto* back = MakeButton(this, QStringLiteral("main(%1)").arg(section - 1), QStringLiteral("Go to Start Screen"),
                            4665, 5865, 1950, 375, ButtonColour, Arial(9.75, Bold));
    const int k = section - 1;
    connect(back, &QPushButton::clicked, &main, [&main, k]() { main.main_Click(k); });
}

}  // namespace app
