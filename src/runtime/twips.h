#pragma once
// Twips: the unit of every place and size in the window tables.
// 15 twips make one logical pixel; Qt scales logical pixels for high DPI.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace tw {

inline constexpr int kTwipsPerPixel = 15;

inline int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }
inline QPoint twipsPoint(int left, int top) { return QPoint(px(left), px(top)); }

// Places a control inside its container.
inline void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left, top, width, height));
}
inline void placeAt(QWidget* w, int left, int top) { w->move(twipsPoint(left, top)); }

// A control's place and size in twips.
inline int leftOf(const QWidget* w) { return toTwips(w->x()); }
inline int topOf(const QWidget* w) { return toTwips(w->y()); }
inline int widthOf(const QWidget* w) { return toTwips(w->width()); }
inline int heightOf(const QWidget* w) { return toTwips(w->height()); }

} // namespace tw
