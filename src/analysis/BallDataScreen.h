#pragma once

#include <QString>
#include <array>

#include "kit/Widgets.h"

namespace kit {
class ScreenHost;
}

namespace analysis {

// Where the controls of a ball data screen lie; the two screens differ only a little.
struct BallDataLayout {
    int number;  // the screen number: the controls are named F plus it plus a role
    int headingElement, headingTop;
    QString drawName;
    int drawNameLeft, drawNameTop, drawNameWidth;
    int label1Top, label2Top, enterTop;
    int boxLeft, boxTop;
    std::array<int, 4> dataTops;
    int backTop;
    int largestBall;  // the numbers 1 to this are filled; any other text in the box is ignored
};

// A ball data screen (screens 23 and 24): an overlay on its analysis menu where the user types a ball number and
// reads when and how often that ball was drawn. What it shows is recomputed from the draw list at every fill.
class BallDataScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    // The character Enter sends to the box.
    static constexpr int KeyEnter = 13;

protected:
    BallDataScreen(kit::ScreenHost& host, const BallDataLayout& layout);

    // The opening: the box set to "1" (which fills the screen for ball 1), the fill once more, the box emptied,
    // the panel laid over the menu and the focus in the box.
    void Open();
    // Hides the panel; the menu beneath shows as it was left.
    void Back();
    // Enter fills the screen for the text, then empties the box.
    void EnterKeyPress(int keyAscii);
    // The box's text changed: a number from 1 to the largest ball (its whole part) fills the screen for it.
    void EnterChange();
    // Fills the screen for ball n, a whole number from 1 to the largest ball.
    virtual void Fill(int n) = 0;

    // A label over a ball's circle, showing the ball's number.
    QLabel* MakeNumberLabel(const QString& name, int left, int top, const QColor& text);
    kit::Shape* MakeBall(const QString& name, int left, int top, const QColor& fill);

    kit::ScreenHost& mHost;
    const BallDataLayout mLayout;
    kit::NumberBox* mEnter = nullptr;
    std::array<QLabel*, 4> mData{};
    QPushButton* mBack = nullptr;
};

}  // namespace analysis
