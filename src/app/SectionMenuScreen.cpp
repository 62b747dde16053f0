#include "app/SectionMenuScreen.h"

#include <vector>

#include "app/Sections.h"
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
    QString text;
    int width;  // of a description
};

// The labels of a section's menu from top to bottom: the description at its head, then each option's title and
// description.
std::vector<MenuLabel> MenuLabels(const Section& section) {
    std::vector<MenuLabel> labels{{section.introIndex, section.introTop, false, section.intro, section.introWidth}};
    for (const SectionOption& o : section.options) {
        labels.push_back({o.titleIndex, o.titleTop, true, o.caption, 0});
        labels.push_back({o.descriptionIndex, o.descriptionTop, false, o.description, o.descriptionWidth});
    }
    return labels;
}

constexpr int kLabelLeft = 1215;
constexpr int kStemLeft = 600;
constexpr int kWidestLabel = 6615 - kLabelLeft - 60;

}  // namespace

SectionMenuScreen::SectionMenuScreen(frmmain& main, int section) : ScreenPanel(&main, section) {
    const Section& menu = SectionOf(section);
    MakeLabel(this, QStringLiteral("labeltitle(%1)").arg(section), menu.name, menu.titleLeft, 480, menu.titleWidth, 510,
              Arial(21.75, Bold), Qt::AlignHCenter);

    const std::vector<MenuLabel> labels = MenuLabels(menu);
    std::vector<int> branchHeights;
    for (size_t n = 0; n < labels.size(); ++n) {
        const MenuLabel& m = labels[n];
        auto* label = new ClickLabel(m.text, this);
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
            const int room = (n + 1 < labels.size() ? labels[n + 1].top : 5865) - m.top;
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
