/*
 * Turns colour indexes 0 to 15 into colours and applies colours to widgets through their QPalette.
 * Two tables share the same indexes, one for ordinary grounds and one for dark ones; a property
 * set on the widget decides which of them setForeColor reads.
 */
#include "palette.h"

#include <array>

namespace tw {

namespace {
constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

// The shades for text on dark grounds: green and light blue, lightened along
// their own hue; the other colours read as they are.
constexpr std::array<QRgb, 16> kOnDark = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(40, 200, 40),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(150, 150, 255), qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

const char* const kOnDarkProperty = "tw_onDarkGround";
} // namespace

QColor paletteColor(int index)
{
    // An index outside 0 to 15 gives entry 0, black, instead of reading past the table.
    if (index < 0 || index >= int(kPalette.size()))
        return QColor(kPalette[0]);
    return QColor(kPalette[std::size_t(index)]);
}

QColor paletteColorOnDark(int index)
{
    if (index < 0 || index >= int(kOnDark.size()))
        return QColor(kOnDark[0]);
    return QColor(kOnDark[std::size_t(index)]);
}

// Looks in both tables, so a colour set on either ground gives its index back: (0, 128, 0) and
// (40, 200, 40) both return 2. A colour in neither gives -1.
int paletteIndexOf(const QColor& color)
{
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        if (kPalette[i] == color.rgb() || kOnDark[i] == color.rgb())
            return int(i);
    return -1;
}

// Call this before setForeColor with an index; a colour already set is not changed.
void standsOnDark(QWidget* w)
{
    w->setProperty(kOnDarkProperty, true);
}

void setForeColor(QWidget* w, int index)
{
    setForeColor(w, w->property(kOnDarkProperty).toBool() ? paletteColorOnDark(index) : paletteColor(index));
}

void setForeColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

QColor foreColor(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

void setBackColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
    // Without this a plain child widget does not paint its Window colour, and the parent would
    // show through.
    w->setAutoFillBackground(true);
}

QColor backColor(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace tw
