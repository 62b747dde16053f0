#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "lottery/BallKind.h"

class QLabel;
class QWidget;

// The ball boxes of the draw and entry screens: a number box standing on a filled disc, with the caption above
// it, holding a ball of one kind. A screen's boxes form one row, which checks each box as it loses the focus.
namespace kit {

class LostFocusCheck;
class NumberBox;
class Shape;

// A colour of a box and its disc, with the colour of the box's text.
struct BallLook {
    QColor colour;
    QColor text;
};

// How the boxes of one screen are checked and coloured when they lose the focus.
struct BallBoxRules {
    // An empty or refused box and its disc; nothing leaves both as they are.
    std::optional<BallLook> emptyLook;
    // An accepted box and its disc take the colour of its kind and value; false leaves them as they are.
    bool colourAccepted = true;
    // The add screens' check of the Thunderball boxes: a value above 0 and below the largest plus 1 passes (so
    // 0.5 passes here and the store refuses it), and a refused box shows the message before it is emptied and
    // coloured. Main balls, and every box of the other screens, pass from 1 to the largest and are coloured
    // before the message.
    bool addScreenThunderballCheck = false;
    // The range message of a kind, where the screen has its own wording; empty for the usual one.
    std::function<QString(lottery::BallKind)> rangeMessage;
};

// The usual rules: empty and refused boxes dark grey with white text, accepted boxes in their kind's colour.
BallBoxRules GreyEmptyBalls();

class BallBox {
public:
    BallBox(QWidget* parent, lottery::BallKind kind, const QString& discName, const QString& boxName);

    Shape* Disc() const { return mDisc; }
    NumberBox* Box() const { return mBox; }

    lottery::BallKind Kind() const { return mKind; }
    void SetKind(lottery::BallKind kind) { mKind = kind; }

    // The caption above the box; its text also names the box for screen readers.
    void SetCaption(QLabel* caption);
    void SetCaptionText(const QString& text);
    // A name for screen readers where the box has no caption of its own.
    void SetAccessibleName(const QString& name);

    QString Text() const;
    void SetText(const QString& text);
    // The box's number as every typed number is read.
    double Value() const;

    // The box and its disc in one colour, with that text colour.
    void Paint(const BallLook& look);
    // The colour the kind gives the box's value (the band colour of a main ball).
    void PaintAccepted();
    QColor Colour() const;

private:
    lottery::BallKind mKind;
    Shape* mDisc;
    NumberBox* mBox;
    QLabel* mCaption = nullptr;
};

// The ball boxes of one screen by the screen's own index. One focus-loss guard serves them all: while a check
// shows its message or hands the focus back, no other box is checked, and a mouse press that took the focus
// from a refused box is dropped.
class BallRow : public QObject {
    Q_OBJECT
public:
    BallRow(QWidget* screen, BallBoxRules rules);
    ~BallRow() override;

    // Makes box index (its disc first, so that the box stands on it) inside parent.
    BallBox& Add(int index, QWidget* parent, lottery::BallKind kind, const QString& discName, const QString& boxName);
    BallBox& operator[](int index) const;

    // The check of box index when it has lost the focus: an empty box takes the empty look; a value out of its
    // kind's range takes it too, gives the range message, is emptied and gets the focus back; any other value
    // takes its kind's colour.
    void Check(int index);

    void PaintEmpty(int index);
    void PaintAccepted(int index);

    // The numbers of boxes first to last.
    std::vector<double> Values(int first, int last) const;
    // Puts the numbers of boxes first to last into ascending order by exchanging the texts of neighbouring
    // boxes until a pass exchanges nothing. Only the texts move, as typed (07 stays 07); each box keeps its
    // colour.
    void SortTexts(int first, int last);

signals:
    void enterPressed(int index);
    void lostFocus(int index);
    void gotFocus(int index);

private:
    BallBoxRules mRules;
    LostFocusCheck* mFocusCheck;
    std::vector<std::unique_ptr<BallBox>> mBoxes;
};

}  // namespace kit
