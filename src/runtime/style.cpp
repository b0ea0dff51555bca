/*
 * Draws scroll bars and plain frames with solid rectangle fills and leaves other controls and
 * elements to Fusion. A scroll bar is painted back to front: groove, held page area, line buttons
 * with their arrows, then the slider. The rectangles of its parts come from the inherited
 * subControlRect, so the painting follows Fusion's layout. Colours and pressed state are read from
 * the style option on each call; nothing is kept between calls.
 */
#include "style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>

namespace tw {

namespace {

// A raised (or pressed) button face with a one-pixel bevel.
void bevel(QPainter* p, const QRect& r, const QPalette& pal, bool sunken)
{
    // Below two pixels the opposite edges would fall on the same line.
    if (r.width() < 2 || r.height() < 2)
        return;
    p->fillRect(r, pal.button());
    const QColor light = sunken ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor dark = sunken ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p->fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    // Painted after the first two edges, so this colour takes the top-right and bottom-left
    // corners.
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

// A small solid triangle pointing along the scroll direction: forward is
// down or right.
void arrow(QPainter* p, const QRect& r, Qt::Orientation o, bool forward, const QColor& color)
{
    // A 17 by 17 button gives size 5: forward, the lines are 9, 7, 5, 3 and 1 pixels long at
    // offsets -2 to 2 from the centre; backward, they grow from 1 to 9. The minimum of 2 keeps an
    // arrow on a tiny button.
    const int size = std::max(2, std::min(r.width(), r.height()) / 3);
    const QPoint c = r.center();
    for (int i = 0; i < size; ++i) {
        const int half = forward ? size - 1 - i : i;  // row i from the top or column i from the left
        const int at = i - size / 2;
        if (o == Qt::Vertical)
            p->fillRect(QRect(c.x() - half, c.y() + at, 2 * half + 1, 1), color);
        else
            p->fillRect(QRect(c.x() + at, c.y() - half, 1, 2 * half + 1), color);
    }
}

} // namespace

void outline(QPainter& p, const QRect& r, const QColor& color)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

// The proxy style takes ownership of the Fusion style created here.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                                      const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, p, widget);
        return;
    }
    const QPalette& pal = bar->palette;
    const bool enabled = bar->state & State_Enabled;
    // State_Sunken does not tell which part is held, so the active subcontrol has to match too.
    auto pressed = [bar](SubControl sc) { return (bar->activeSubControls & sc) && (bar->state & State_Sunken); };
    auto rect = [&](SubControl sc) { return subControlRect(CC_ScrollBar, bar, sc, widget); };

    // The groove, darker where a page step is held down.
    p->fillRect(bar->rect, pal.color(QPalette::Midlight));
    for (SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage})
        if (pressed(page))
            p->fillRect(rect(page), pal.color(QPalette::Mid));

    const QColor ink = pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const QRect sub = rect(SC_ScrollBarSubLine), add = rect(SC_ScrollBarAddLine);
    bevel(p, sub, pal, pressed(SC_ScrollBarSubLine));
    arrow(p, sub, bar->orientation, false, ink);
    bevel(p, add, pal, pressed(SC_ScrollBarAddLine));
    arrow(p, add, bar->orientation, true, ink);
    // With an empty range or a disabled bar there is nothing to drag, and the groove stays bare.
    if (enabled && bar->maximum > bar->minimum)
        bevel(p, rect(SC_ScrollBarSlider), pal, false);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                                 const QWidget* widget) const
{
    // A texture brush has no single colour to darken, so Fusion draws that frame, as it does for a
    // combo box's popup container.
    const bool plainFrame = element == PE_Frame && option->palette.window().style() != Qt::TexturePattern &&
                            !(widget && widget->inherits("QComboBoxPrivateContainer"));
    if (!plainFrame) {
        QProxyStyle::drawPrimitive(element, option, p, widget);
        return;
    }
    // Fusion's frame line: the window colour darkened, a shade lighter.
    outline(*p, option->rect, option->palette.window().color().darker(140).lighter(108));
}

} // namespace tw
