#pragma once
// Painting in the benchmarks: a window is exposed before it is measured, and
// a measurement waits for the paint events it is about, so that painting is
// part of every figure (repainting a window that was never exposed paints
// nothing).
#include <QObject>
#include <QWidget>

namespace tw::bench {

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget);
    ~PaintCounter() override;
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* widget_;
    int count_ = 0;
};

// Shows the window and delivers events until the platform has exposed it.
void showExposed(QWidget* window);

// Delivers events until the counter has seen a paint event after `before`
// (at most a second); returns the paint events seen since `before`.
int waitForPaint(const PaintCounter& counter, int before);

} // namespace tw::bench
