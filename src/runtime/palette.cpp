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
} // namespace

QColor paletteColor(int index)
{
    if (index < 0 || index >= int(kPalette.size()))
        return QColor(kPalette[0]);
    return QColor(kPalette[std::size_t(index)]);
}

int paletteIndexOf(const QColor& color)
{
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        if (kPalette[i] == color.rgb())
            return int(i);
    return -1;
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
    w->setAutoFillBackground(true);
}

QColor backColor(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace tw
