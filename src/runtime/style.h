#pragma once
// The program's style: Fusion, with plain scroll bars and cheap frames.
// Fusion draws a scroll bar's groove, slider and buttons with gradients,
// which the raster engine hands out to a thread pool band by band of lines;
// the program draws them with flat fills and one-pixel bevels. A text box's
// frame is Fusion's line, drawn as four fills rather than a stroked outline.
// Sizes and hit areas stay Fusion's.
#include <QProxyStyle>

namespace tw {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The one-pixel border of r (its outermost rows and columns), drawn as four
// fills: an outlined rectangle is stroked pixel by pixel.
void outline(QPainter& p, const QRect& r, const QColor& color);

} // namespace tw
