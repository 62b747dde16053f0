#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

namespace kit {

// A command button of the program's windows. A captioned button is drawn in the graphical style of the
// platform: its face colour, the caption in its font, the raised edges (light top and left, dark bottom and
// right; pressed, the other way round, with the caption one pixel down and right) and a dotted frame while it
// has the focus. A picture button shows only its picture. Enter (and the keypad's Enter), like Space, presses
// the button that has the focus; a disabled or hidden button never has the focus, so it is never pressed.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    void SetFace(const QColor& face);
    QColor Face() const { return mFace; }

    // Makes it a picture button: the picture instead of face, edges and caption.
    void SetPicture(const QPixmap& picture);

    // Lets a caption wider than the button wrap at its blanks onto further lines ("Go Back Without Storing").
    void SetWrapCaption(bool wrap);

    // The colours of the raised edges, outer and inner; pressed, the outer and the inner change sides.
    static QColor OuterLight() { return {223, 223, 223}; }
    static QColor InnerLight() { return {255, 255, 255}; }
    static QColor InnerShadow() { return {128, 128, 128}; }
    static QColor OuterShadow() { return {0, 0, 0}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mFace;
    QPixmap mPicture;
    bool mWrapCaption = false;
};

}  // namespace kit
