#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn by its own code: nothing is loaded from a file.
namespace app {

// The banner of the start page and the splash window: lottery balls and the product name (400 x 150).
QPixmap BannerPicture(QSize size = {400, 150});

// The product name Kadrimo as the logo of the navigation column (137 x 73).
QPixmap LogoPicture(QSize size = {137, 73});

// A section button: the section name in white bold italic on a blue gradient.
QPixmap SectionButtonPicture(const QString& sectionName, QSize size);

// The exit button: a white cross on blue.
QPixmap ExitButtonPicture(QSize size);

// The window icon: a lottery ball.
QIcon WindowIcon();

}  // namespace app
