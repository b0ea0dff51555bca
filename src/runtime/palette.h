#pragma once
// The 16-colour palette, by index, and the colour writes the windows make.
#include <QColor>
#include <QWidget>

namespace tw {

enum PaletteIndex : int {
    Black = 0, Blue = 1, Green = 2, Cyan = 3, DarkRed = 4, Magenta = 5, Brown = 6, LightGrey = 7,
    Grey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13,
    Yellow = 14, White = 15,
};

QColor paletteColor(int index);
// The index of a palette colour, -1 when the colour is not in the palette.
int paletteIndexOf(const QColor& color);

// Text colour of a label, check box, option button or frame caption.
void setForeColor(QWidget* w, const QColor& color);
inline void setForeColor(QWidget* w, int index) { setForeColor(w, paletteColor(index)); }
QColor foreColor(const QWidget* w);
inline int foreColorIndex(const QWidget* w) { return paletteIndexOf(foreColor(w)); }

// Background colour; the widget fills its background from then on.
void setBackColor(QWidget* w, const QColor& color);
inline void setBackColor(QWidget* w, int index) { setBackColor(w, paletteColor(index)); }
QColor backColor(const QWidget* w);

// Named colours the tables use besides the palette.
inline QColor orange() { return QColor(255, 128, 0); }

} // namespace tw
