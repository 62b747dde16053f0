#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "kit/ScreenPanel.h"

// The small controls the screens are made of, placed in twips.
namespace kit {

// A label that reports a click of the left mouse button (sub-options, menu titles, links).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A drawn shape: a filled circle (ball discs, the option mark), a rectangle or a rounded rectangle.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Circle, Rectangle, RoundedRectangle };
    Shape(Kind kind, QWidget* parent = nullptr);
    void SetFill(const QColor& colour);    // an invalid colour leaves it unfilled
    void SetBorder(const QColor& colour);  // an invalid colour draws no border
    QColor Fill() const { return mFill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind mKind;
    QColor mFill;
    QColor mBorder{Qt::black};
};

// A thin straight line from one point to another, in twips of the parent.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour = Qt::black);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint mFrom, mTo;
    QColor mColour;
};

// A captioned command button (kit::CommandButton) in the graphical style, with that face colour and font.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QColor& face, const QFont& font);
// Gives a button of MakeButton another face colour.
void SetButtonFace(QPushButton* button, const QColor& face);
// A picture button without caption (kit::CommandButton), named for screen readers.
QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QPixmap& picture, const QString& accessible,
                               int left, int top, int width, int height);

// A label of one line with a transparent background, of exactly that size; width 0 sizes it to its caption.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// The same for a caption that wraps onto several lines within its box.
QLabel* MakeWrappedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// Gives a widget a background and text colour.
void SetColours(QWidget* widget, const QColor& background, const QColor& text);
void SetTextColour(QWidget* widget, const QColor& text);

// A list box from which the user picks one item. It keeps its pick until the user picks another item: a click
// on the empty part of the list, or Ctrl with a click or Space on the picked item, leaves the pick as it is.
// The program may still clear the pick from code.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
};

// A number box of the draw and entry screens: no keys are filtered; it reports Enter, the focus coming to it,
// and the loss of the focus to another control of the program's windows (not the window going to the
// background, nor a message box opening over it), once per loss.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // The most characters the user may type into the box; 0 for no limit. The limit holds for what the user
    // types, pastes or drops, which replaces the selection and is cut to the room left; never for a text the
    // program sets, which the box shows whole however long it is. The user may shorten such a text, but
    // typing never makes it longer.
    void SetTypingLimit(int characters) { mTypingLimit = characters; }
    int TypingLimit() const { return mTypingLimit; }

signals:
    void enterPressed();
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The line edit's own limit cuts the program's text too: a number box has its typing limit instead.
    using QLineEdit::setMaxLength;
    // How many characters typing may put in place of the selection.
    qsizetype Room() const;
    // Puts typed text in place of the selection, cut to the room left.
    void InsertTyped(const QString& typed);
    void PasteTyped(bool selection);

    int mTypingLimit = 0;
};

}  // namespace kit
