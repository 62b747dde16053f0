#pragma once

#include <QFont>

namespace kit {

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// Arial (Liberation Sans where Arial is not installed, which fontconfig maps to it) at a point size.
inline QFont Arial(double points, int style = Plain) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

}  // namespace kit
