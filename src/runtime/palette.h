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
// The shade of a palette colour for text on a dark ground: the same hue,
// light enough to read on black and on the program's dark pictures.
QColor paletteColorOnDark(int index);
// The index of a palette colour or of its shade for dark grounds, -1 when
// the colour is neither.
int paletteIndexOf(const QColor& color);

// Marks a control whose text stands on a dark ground: palette colours are
// written to it in their shades for dark grounds.
void standsOnDark(QWidget* w);

// Text colour of a label, check box, option button or frame caption.
void setForeColor(QWidget* w, const QColor& color);
void setForeColor(QWidget* w, int index);
QColor foreColor(const QWidget* w);
inline int foreColorIndex(const QWidget* w) { return paletteIndexOf(foreColor(w)); }

// Background colour; the widget fills its background from then on.
void setBackColor(QWidget* w, const QColor& color);
inline void setBackColor(QWidget* w, int index) { setBackColor(w, paletteColor(index)); }
QColor backColor(const QWidget* w);

// Named colours the tables use besides the palette.
inline QColor orange() { return QColor(255, 128, 0); }

} // namespace tw
