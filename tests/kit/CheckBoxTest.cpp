// Every check box of the program takes a click anywhere in its rectangle, out to its right edge beside the
// caption, and no click beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "app/frmmain.h"
#include "generator/RandomSource.h"
#include "generator/frmday.h"
#include "generator/frmnumsel.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"
#include "support/ProgramFixture.h"

using namespace testing_support;

namespace {

// A click of the mouse at a point of a window or panel, on whichever control lies there.
void ClickAt(QWidget* parent, QPoint at) {
    QWidget* target = parent->childAt(at);
    if (!target) target = parent;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(parent, at));
}

// Where the style draws the mark and the caption of a box, in the box.
QRect MarkAndCaption(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
}

// Clicks each box at the right end of its rectangle (ticking or unticking it), at its bottom right (back as it
// was), and just beside it, to the right or, where another control lies there, to the left (nothing changes).
// Gives how many boxes were clicked where their mark and caption do not reach.
int ClickBeside(const std::vector<QCheckBox*>& boxes) {
    int besideCaption = 0;
    for (QCheckBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        QWidget* parent = box->parentWidget();
        const QRect g = box->geometry();
        const QPoint farRight(g.right(), g.center().y());
        QPoint outside(g.right() + 2, g.center().y());
        if (parent->childAt(outside)) outside = QPoint(g.left() - 2, g.center().y());
        if (parent->childAt(outside)) {
            ADD_FAILURE() << "other controls lie on both sides";
            continue;
        }
        if (!MarkAndCaption(box).contains(farRight - g.topLeft())) ++besideCaption;
        const bool was = box->isChecked();
        ClickAt(parent, farRight);
        EXPECT_EQ(!was, box->isChecked()) << "a click at the right end of the box";
        ClickAt(parent, QPoint(g.right() - 1, g.bottom()));
        EXPECT_EQ(was, box->isChecked()) << "a click at its bottom right";
        ClickAt(parent, outside);
        EXPECT_EQ(was, box->isChecked()) << "a click beside the box";
    }
    return besideCaption;
}

std::vector<QCheckBox*> Boxes(QWidget* root, const QString& pattern, int from, int to) {
    std::vector<QCheckBox*> boxes;
    for (int i = from; i <= to; ++i) boxes.push_back(Find<QCheckBox>(root, pattern.arg(i)));
    return boxes;
}

class CheckBoxes : public ProgramWithDemoUsers {
protected:
    // Shows the dialog and clicks its boxes of that name pattern.
    int InDialog(QDialog& dialog, const QString& pattern, int from, int to) {
        int beside = 0;
        OnNextModal([&](QWidget* modal) {
            Settle(modal);
            beside = ClickBeside(Boxes(modal, pattern, from, to));
            static_cast<QDialog*>(modal)->done(QDialog::Rejected);
        });
        dialog.exec();
        return beside;
    }
};

TEST_F(CheckBoxes, AClickAnywhereInTheRectangleTicksOrUnticksIt) {
    // The add-entries screen.
    ClickOn(W<QPushButton>("Button3"));
    ClickOn(W<QWidget>("Suboption2"));
    EXPECT_EQ(7, ClickBeside(Boxes(win->Frame(18), "F18day(%1)", 0, 6)));

    // The entry editor.
    ClickOn(W<QPushButton>("Button3"));
    ClickOn(W<QWidget>("Suboption3"));
    PickFromList(W<QComboBox>("F13user"), "Alex Morgan");
    ClickGridRow(W<kit::Grid>("F13grid"), 1);
    ClickOn(W<QPushButton>("F13edit"));
    ASSERT_TRUE(win->Frame(20)->isVisible());
    // Its small type leaves a blank beside every caption but the widest ("Wednesday").
    EXPECT_LE(6, ClickBeside(Boxes(win->Frame(20), "F20day(%1)", 0, 6)));

    // The two pickers of the generator.
    store::ModMain& mm = program.Mm();
    generator::frmday days(mm, win);
    EXPECT_EQ(7, InDialog(days, "check1(%1)", 0, 6));
    mm.NumbersToChoose = 2;
    generator::RandomSource random;
    generator::frmnumsel numbers(mm, random, win);
    EXPECT_EQ(49, InDialog(numbers, "n(%1)", 1, 49));
}

}  // namespace
