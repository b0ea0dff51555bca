/*
 * Saves how the controls of a freshly built window stand and puts them back later. take() walks
 * the window's children, parents first, and copies their properties beside pointers that turn null
 * when an object is deleted. restore() goes through the same lists in the same order and writes a
 * property where it differs. take() must run before other code alters the controls, since what it
 * finds becomes the design.
 */
#include "designrecord.h"

#include "controls.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

namespace tw {

namespace {

bool named(const QObject* o)
{
    // Qt names its own helper objects with the prefix qt_, so those and unnamed actions stay out
    // of the record.
    const QString n = o->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

// A control with state of its own that the record does not hold: a choice,
// or the ends of a line or shape.
bool cannotRecord(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const LineControl*>(w) ||
           qobject_cast<const ShapeControl*>(w);
}

// The text box shows its text from the top, with no selection.
bool atDesignPlace(const TextBox* t)
{
    const QTextCursor cursor = t->textCursor();
    return cursor.position() == 0 && !cursor.hasSelection() && t->verticalScrollBar()->value() == 0 &&
           t->horizontalScrollBar()->value() == 0;
}

bool samePalette(const QPalette& a, const QPalette& b)
{
    // Two palettes can hold equal colours and still differ in which ones were set explicitly, so
    // the masks must match too. Equal cache keys mean shared data and spare the full comparison.
    return a.resolveMask() == b.resolveMask() && (a.cacheKey() == b.cacheKey() || a == b);
}

// A widget whose children are controls placed in it by the form.
bool holdsControls(const QWidget* w)
{
    // The first test is exact: a QWidget subclass with its own meta object is not entered unless
    // it is one of the other two.
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const ImageBox*>(w);
}

void controlsIn(QWidget* container, std::vector<QWidget*>& out)
{
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        out.push_back(w);
        if (holdsControls(w))
            controlsIn(w, out);
    }
}

} // namespace

void DesignRecord::take(QWidget* window)
{
    controls_.clear();
    actions_.clear();
    std::vector<QWidget*> widgets;  // parents before their children
    controlsIn(window, widgets);
    for (QWidget* w : widgets) {
        // Stops the program when the record is taken, before a later restore could leave this
        // state behind.
        if (cannotRecord(w))
            qFatal("A kept window cannot record the state of a %s", w->metaObject()->className());
        Control c;
        c.widget = w;
        c.geometry = w->geometry();
        // isHidden(), not isVisible(): the latter is false for every child while the window itself
        // has not been shown.
        c.hidden = w->isHidden();
        c.disabled = w->testAttribute(Qt::WA_Disabled);
        c.toolTip = w->toolTip();
        // The own flags tell a value set on the control from one inherited from its parent, which
        // restore() must not pin to the control.
        c.ownPalette = w->testAttribute(Qt::WA_SetPalette);
        c.palette = w->palette();
        c.ownFont = w->testAttribute(Qt::WA_SetFont);
        c.font = w->font();
        c.ownCursor = w->testAttribute(Qt::WA_SetCursor);
        c.cursor = w->cursor();
        if (auto* l = qobject_cast<QLabel*>(w))
            c.text = l->text();
        else if (auto* t = qobject_cast<TextBox*>(w))
            c.text = t->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            c.text = b->text();
        else if (auto* i = qobject_cast<ImageBox*>(w))
            c.picture = i->picture();
        controls_.push_back(std::move(c));
    }
    for (QAction* a : window->findChildren<QAction*>())
        if (named(a))
            actions_.push_back({a, a->text(), a->isVisible(), a->isEnabled()});
}

void DesignRecord::restore(const Control& c)
{
    QWidget* w = c.widget;
    if (!w)
        return;
    // The content first: an auto-sized control takes its size from it.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text() != c.text)
            l->setText(c.text);
    } else if (auto* t = qobject_cast<TextBox*>(w)) {
        if (t->text() != c.text || !atDesignPlace(t))
            t->setText(c.text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != c.text)
            b->setText(c.text);
    } else if (auto* i = qobject_cast<ImageBox*>(w)) {
        // Copies of a pixmap share its key, so this detects a replaced picture without comparing
        // pixels.
        if (i->picture().cacheKey() != c.picture.cacheKey())
            i->setPicture(c.picture);
    }
    if (w->geometry() != c.geometry)
        w->setGeometry(c.geometry);
    // A default palette, like the default font below, clears the control's own setting and lets it
    // inherit again.
    if (w->testAttribute(Qt::WA_SetPalette) != c.ownPalette || !samePalette(w->palette(), c.palette))
        w->setPalette(c.ownPalette ? c.palette : QPalette());
    if (w->testAttribute(Qt::WA_SetFont) != c.ownFont || w->font() != c.font ||
        w->font().resolveMask() != c.font.resolveMask())
        w->setFont(c.ownFont ? c.font : QFont());
    if (w->testAttribute(Qt::WA_SetCursor) != c.ownCursor || !(w->cursor() == c.cursor)) {
        if (c.ownCursor)
            w->setCursor(c.cursor);
        else
            w->unsetCursor();
    }
    if (w->toolTip() != c.toolTip)
        w->setToolTip(c.toolTip);
    // Parents come first in the list, so a container's change has already reached this child when
    // its flag is compared.
    if (w->testAttribute(Qt::WA_Disabled) != c.disabled)
        w->setEnabled(!c.disabled);
    if (w->isHidden() != c.hidden)
        w->setVisible(!c.hidden);
}

void DesignRecord::restore() const
{
    for (const Control& c : controls_)
        restore(c);
    for (const Action& a : actions_) {
        if (!a.action)
            continue;
        if (a.action->text() != a.text)
            a.action->setText(a.text);
        if (a.action->isEnabled() != a.enabled)
            a.action->setEnabled(a.enabled);
        if (a.action->isVisible() != a.visible)
            a.action->setVisible(a.visible);
    }
}

} // namespace tw
