#include "kit/Dialogs.h"

#include <QDialog>
#include <QScreen>

#include "kit/Colours.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"

namespace kit {

void PrepareDialog(QDialog* dialog, int widthTw, int heightTw) {
    dialog->setModal(true);
    dialog->setFixedSize(Tw(widthTw), Tw(heightTw));
    SetColours(dialog, PanelColour, Qt::black);
}

void CentreOnScreen(QWidget* window) {
    const QWidget* parent = window->parentWidget();
    if (QScreen* s = parent ? parent->screen() : window->screen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

}  // namespace kit
