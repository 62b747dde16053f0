#include "kit/Widgets.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "kit/Colours.h"
#include "kit/CommandButton.h"
#include "kit/Twips.h"

namespace kit {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), mKind(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetFill(const QColor& colour) {
    mFill = colour;
    update();
}

void Shape::SetBorder(const QColor& colour) {
    mBorder = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(mBorder.isValid() ? QPen(mBorder, 1) : QPen(Qt::NoPen));
    p.setBrush(mFill.isValid() ? QBrush(mFill) : QBrush(Qt::NoBrush));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (mKind) {
        case Circle: {
            const double d = std::min(r.width(), r.height());
            p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
            break;
        }
        case Rectangle: p.drawRect(r); break;
        case RoundedRectangle: p.drawRoundedRect(r, 8, 8); break;
    }
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour) : QWidget(parent), mColour(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    PlaceTw(this, left, top, std::abs(x2 - x1) + TwipsPerPixel, std::abs(y2 - y1) + TwipsPerPixel);
    mFrom = QPoint(Tw(x1 - left), Tw(y1 - top));
    mTo = QPoint(Tw(x2 - left), Tw(y2 - top));
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(mColour, 1));
    p.drawLine(mFrom, mTo);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QColor& face, const QFont& font) {
    auto* b = new CommandButton(caption, parent);
    b->setObjectName(name);
    b->setFont(font);
    PlaceTw(b, left, top, width, height);
    SetButtonFace(b, face);
    return b;
}

void SetButtonFace(QPushButton* b, const QColor& face) {
    if (auto* command = qobject_cast<CommandButton*>(b)) {
        command->SetFace(face);
        return;
    }
    SetColours(b, face, Qt::black);
}

QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QPixmap& picture, const QString& accessible,
                               int left, int top, int width, int height) {
    auto* b = new CommandButton(QString(), parent);
    b->setObjectName(name);
    PlaceTw(b, left, top, width, height);
    b->SetPicture(picture);
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const QFont& font, Qt::Alignment alignment) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(alignment);
    if (width > 0)
        PlaceTw(l, left, top, width, height);
    else {
        MoveTw(l, left, top);
        l->adjustSize();
    }
    return l;
}

QLabel* MakeWrappedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height, const QFont& font, Qt::Alignment alignment) {
    QLabel* l = MakeLabel(parent, name, caption, left, top, width, height, font, alignment);
    l->setWordWrap(true);
    return l;
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& text) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    widget->setPalette(pal);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!event) return QListWidget::selectionCommand(index, event);  // the program's own setting
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    if (enter) emit enterPressed();
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    emit gotFocus();
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The focus leaving the window (another window, or a message box opening over it) is no move to another
    // control: the box is not checked then, so a check that shows a message does not run again.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    emit lostFocus();
}

}  // namespace kit
