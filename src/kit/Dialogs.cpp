#include "kit/Dialogs.h"

#include <QDialog>
#include <QKeyEvent>
#include <QScreen>

#include "kit/Colours.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"

namespace kit {
namespace {

// Stops Enter that reaches the dialog itself. A focused command button takes Enter before it gets there; any
// other control passes it on to its window, where the dialog would press its default button (the first
// auto-default button of its Tab order, or the one that last had the focus).
class NoDefaultButton : public QObject {
public:
    explicit NoDefaultButton(QDialog* dialog) : QObject(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        key->accept();
        return true;
    }
};

}  // namespace

void PrepareDialog(QDialog* dialog, int widthTw, int heightTw) {
    dialog->setModal(true);
    dialog->setFixedSize(Tw(widthTw), Tw(heightTw));
    SetColours(dialog, PanelColour, Qt::black);
    dialog->installEventFilter(new NoDefaultButton(dialog));
}

void CentreOnScreen(QWidget* window) {
    const QWidget* parent = window->parentWidget();
    if (QScreen* s = parent ? parent->screen() : window->screen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

}  // namespace kit
