#pragma once

#include <QRect>
#include <QVariant>
#include <QWidget>

// Positions and sizes stay in twips in the code, as the layouts give them; this is the one conversion.
// Fifteen twips are one pixel at 96 dots per inch. A widget placed here remembers its twips, so that code
// reading a position back (Top of a label, say) gets the exact value it set, not one rounded through pixels.
namespace kit {

inline constexpr int TwipsPerPixel = 15;

constexpr int Tw(double twips) { return int(twips >= 0 ? twips / TwipsPerPixel + 0.5 : twips / TwipsPerPixel - 0.5); }

inline QRect TwRect(int left, int top, int width, int height) { return {Tw(left), Tw(top), Tw(width), Tw(height)}; }

inline void PlaceTw(QWidget* w, int left, int top, int width, int height) {
    w->setProperty("twLeft", left);
    w->setProperty("twTop", top);
    w->setProperty("twWidth", width);
    w->setProperty("twHeight", height);
    w->setGeometry(TwRect(left, top, width, height));
}

inline void MoveTw(QWidget* w, int left, int top) {
    w->setProperty("twLeft", left);
    w->setProperty("twTop", top);
    w->move(Tw(left), Tw(top));
}

inline void SetTopTw(QWidget* w, int top) {
    MoveTw(w, w->property("twLeft").isValid() ? w->property("twLeft").toInt() : w->x() * TwipsPerPixel, top);
}
inline void SetLeftTw(QWidget* w, int left) {
    MoveTw(w, left, w->property("twTop").isValid() ? w->property("twTop").toInt() : w->y() * TwipsPerPixel);
}

inline void ResizeTw(QWidget* w, int width, int height) {
    w->setProperty("twWidth", width);
    w->setProperty("twHeight", height);
    w->resize(Tw(width), Tw(height));
}

inline int TwipsOf(const QWidget* w, const char* name, int pixels) {
    const QVariant v = w->property(name);
    return v.isValid() ? v.toInt() : pixels * TwipsPerPixel;
}
inline int LeftTw(const QWidget* w) { return TwipsOf(w, "twLeft", w->x()); }
inline int TopTw(const QWidget* w) { return TwipsOf(w, "twTop", w->y()); }
inline int WidthTw(const QWidget* w) { return TwipsOf(w, "twWidth", w->width()); }
inline int HeightTw(const QWidget* w) { return TwipsOf(w, "twHeight", w->height()); }

}  // namespace kit
