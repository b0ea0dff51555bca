/*
 * Counts a widget's paint events through an event filter and runs the event loop, under one-second
 * deadlines, until a window is exposed or painted.
 */
#include "painting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWindow>

namespace tw::bench {

PaintCounter::PaintCounter(QWidget* widget) : widget_(widget)
{
    widget_->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    // The raw pointer is used here, so the widget must outlive the counter.
    widget_->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == widget_ && e->type() == QEvent::Paint)
        ++count_;
    // False passes the event on, so the widget still paints.
    return false;
}

void showExposed(QWidget* window)
{
    window->show();
    const QDeadlineTimer deadline(1000);
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

int waitForPaint(const PaintCounter& counter, int before)
{
    const QDeadlineTimer deadline(1000);
    while (counter.count() == before && !deadline.hasExpired())
        QCoreApplication::processEvents();
    // Zero after a timeout; before 3 and count 5 give 2.
    return counter.count() - before;
}

} // namespace tw::bench
