/*
 * Builds the modal box that frmmain::about_Click runs. Nearly all the work is in the constructor,
 * where the order of creation matters: siblings created later lie above earlier ones, so the foot
 * band comes first, then the strip, the texts and the button.
 */
#include "app/frmabout.h"

#include <QLabel>
#include <QPushButton>

#include "kit/Colours.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"

namespace app {

using namespace kit;

namespace {

const QString kTitle = QStringLiteral("Kadrimo 3 --- About...");

QLabel* TitleLabel(QWidget* parent, int index, const QString& caption, int left, int top, int width, int height,
                   double points) {
    QLabel* label = MakeLabel(parent, QStringLiteral("Label(%1)").arg(index), caption, left, top, width, height,
                              Arial(points, Bold | Italic));
    label->setWordWrap(false);
    // Sets the rectangle again once wrapping is off, so that the label ends up where the caller
    // asked.
    PlaceTw(label, left, top, width, height);
    return label;
}

}  // namespace

frmabout::frmabout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(kTitle);
    kit::PrepareDialog(this, 6060, 3240);

    // The band along the foot lies under the strip down the left edge.
    shape[0] = new Shape(Shape::Rectangle, this);
    shape[0]->setObjectName(QStringLiteral("shape(0)"));
    shape[0]->SetFill(ButtonColour);
    shape[0]->SetBorder(QColor());
    // The band reaches 1155 + 5025 = 6180 across and 2115 + 1200 = 3315 down, past the dialog's
    // 6060 by 3240, so it leaves no gap at the edges. The strip, which ends at 1230, covers its
    // first 75.
    PlaceTw(shape[0], 1155, 2115, 5025, 1200);

    shape[1] = new Shape(Shape::Rectangle, this);
    shape[1]->setObjectName(QStringLiteral("shape(1)"));
    shape[1]->SetFill(NavyColour);
    shape[1]->SetBorder(QColor());
    PlaceTw(shape[1], -15, -30, 1245, 3315);

    Label[1] = TitleLabel(this, 1, QStringLiteral("Halvane's"), 1365, 255, 2535, 510, 18);
    Label[0] = TitleLabel(this, 0, ProductName, 1710, 675, 3930, 750, 27.75);
    // Label[2] stays null, so code that walks the array has to test for it.
    Label[3] = TitleLabel(this, 3, QStringLiteral("v3.01"), 4905, 1170, 915, 480, 18);

    back = MakeButton(this, QStringLiteral("back"), BackCaption, 120, 2745, 960, 300, ButtonColour, Arial(9.75, Bold));
    connect(back, &QPushButton::clicked, this, &frmabout::back_Click);

    kit::CentreOnScreen(this);
}

void frmabout::back_Click() { close(); }

}  // namespace app
