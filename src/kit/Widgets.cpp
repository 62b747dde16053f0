/*
 * Builds and draws the small controls of the screens and narrows what Qt's list and line edit let
 * the user do. The Make functions create a named child and place it in twips, while Shape and Line
 * paint themselves in pixels and let the mouse through. NumberBox measures text coming from the
 * user against its typing limit, mostly through Room and InsertTyped; setText from the program
 * bypasses them. Its focus signals leave out window activation and popups.
 */
#include "kit/Widgets.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "kit/Colours.h"
#include "kit/CommandButton.h"
#include "kit/Twips.h"

namespace kit {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// The signal goes out on the press, not the release, and accepting the event keeps the press from
// the parent widget.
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
    // Half a pixel comes off each side so that the one-pixel pen, centred on the outline, stays
    // inside the widget: a width of 20 gives an outline from 0.5 to 19.5.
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
    // The extra pixel each way holds the end point and gives a level or upright line its
    // thickness. From x 100 to 400 at one height the widget is 21 by 1 pixels and the line runs
    // from pixel 0 to 20.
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
        // adjustSize reads the caption and font, so both are set before it. Here height is unused
        // and no twWidth is stored, so WidthTw falls back on the pixel width times 15.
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
    // Which role a widget paints from depends on its kind, so the three background roles are set
    // alike, and so are the three text roles.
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
    // Either flag could take the picked item out of the selection, so it becomes a plain pick of
    // the same item.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

// Selected characters count as gone, since typing replaces them: limit 2 with "12" and the 2
// selected leaves room for 1. A longer text set by the program would give a negative number, which
// becomes 0.
qsizetype NumberBox::Room() const {
    if (mTypingLimit <= 0) return std::numeric_limits<qsizetype>::max();
    return std::max<qsizetype>(0, mTypingLimit - (text().size() - selectedText().size()));
}

// insert removes the selection even when the cut leaves nothing to put in, so an overlong text can
// still be shortened this way.
void NumberBox::InsertTyped(const QString& typed) { insert(typed.left(Room())); }

void NumberBox::PasteTyped(bool selection) {
    const QString pasted =
        QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
    // An empty clipboard text still removes a selection; with neither there is nothing to do.
    if (!pasted.isEmpty() || hasSelectedText()) InsertTyped(pasted);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (mTypingLimit > 0 && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            PasteTyped(false);
            event->accept();
            return;
        }
        const QString typed = event->text();
        const bool typing = !typed.isEmpty() && typed.at(0).isPrint() &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        // Only a key whose text does not fit is handled here: with limit 2 and "12" unselected, a
        // 3 finds room 0 and nothing changes. Keys that fit, and shortcuts with Ctrl or Meta, go
        // on to the line edit.
        if (typing && typed.size() > Room()) {
            InsertTyped(typed);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
    if (enter) emit enterPressed();
}

void NumberBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString typed = event->commitString();
    // Characters the commit replaces are added to the room: with limit 2 and "12", a commit of
    // "34" replacing one character has room 0 + 1, so "3" goes in. Without a limit Room is the
    // largest qsizetype, and adding to it could overflow.
    const qsizetype room = mTypingLimit > 0 ? Room() + std::max(0, event->replacementLength()) : 0;
    if (mTypingLimit > 0 && !isReadOnly() && typed.size() > room) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(typed.left(room), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void NumberBox::dropEvent(QDropEvent* event) {
    // A drop adds its text where it falls; one that does not fit is refused whole.
    const bool within = event->source() == this && event->dropAction() == Qt::MoveAction;
    // A move within the box keeps the length and is exempt, but a copy within it counts. With
    // limit 2, dropping "23" on "1" would make 3 and is refused.
    if (mTypingLimit > 0 && !within && event->mimeData()->hasText() &&
        text().size() + event->mimeData()->text().size() > mTypingLimit) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the text selected anywhere on the desktop, where the desktop has such a text.
    if (mTypingLimit > 0 && event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection() && rect().contains(event->position().toPoint())) {
        // Once deselected, the old selection counts as text that stays, and the paste is added
        // instead of replacing it.
        deselect();
        PasteTyped(true);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberBox::contextMenuEvent(QContextMenuEvent* event) {
    if (mTypingLimit <= 0) return QLineEdit::contextMenuEvent(event);
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    // The menu's Paste, known by the caption the line edit gives it, pastes within the limit too.
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(QLineEdit::tr("&Paste"))) continue;
        // The line edit's own paste knows nothing of the typing limit and would run as well, so it
        // is disconnected first.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { PasteTyped(false); });
    }
    // popup returns at once and the menu belongs to the caller, so it has to delete itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Focus coming back from another window or a popup is left out, matching focusOutEvent, so
// gotFocus and lostFocus stay paired.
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
