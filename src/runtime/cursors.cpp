/*
 * Holds one program-wide switch and applies it to a list of controls: with it on they share the
 * cursor read from a registered source, with it off they and their window show the arrow.
 */
#include "cursors.h"

#include "art.h"

namespace tw {

namespace {
bool g_multipleCursors = true;
std::function<QCursor()> g_aboutSource;
} // namespace

bool multipleCursors() { return g_multipleCursors; }
void setMultipleCursors(bool on) { g_multipleCursors = on; }

QCursor programCursor()
{
    // A local static, so the picture is made on the first call and not at program start. The hot
    // spot is the pixel (1, 1).
    static const QCursor cursor(artPicture(QStringLiteral("cursor/program"), QSize(32, 32)), 1, 1);
    return cursor;
}

QCursor buttonCursor()
{
    static const QCursor cursor(artPicture(QStringLiteral("cursor/button"), QSize(32, 32)), 6, 1);
    return cursor;
}

void setAboutCursorSource(std::function<QCursor()> source)
{
    g_aboutSource = std::move(source);
}

QCursor aboutButtonCursor()
{
    // An empty function counts as no source.
    return g_aboutSource ? g_aboutSource() : buttonCursor();
}

void applyMultipleCursors(QWidget* window, const std::vector<QWidget*>& listed)
{
    if (g_multipleCursors) {
        const QCursor cursor = aboutButtonCursor();
        for (QWidget* w : listed)
            if (w)
                w->setCursor(cursor);
    } else {
        if (window)
            window->setCursor(Qt::ArrowCursor);
        for (QWidget* w : listed)
            if (w)
                w->setCursor(Qt::ArrowCursor);
    }
}

bool showsArrow(const QWidget* w)
{
    return w->cursor().shape() == Qt::ArrowCursor;
}

} // namespace tw
