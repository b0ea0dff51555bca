#pragma once
// Shared test fixture: a fresh program folder, message boxes recorded, no
// random or ended state left from another test, every form destroyed after.
#include <gtest/gtest.h>

#include "core/random.h"
#include "runtime/form.h"
#include "runtime/msgbox.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QMargins>
#include <QString>
#include <QTemporaryDir>

#include <set>

namespace tw::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's folder for this test (empty at start).
    QString folder() const { return dir_.path(); }
    QString pathOf(const QString& name) const { return dir_.path() + u'/' + name; }
    void writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;
    bool fileExists(const QString& name) const;
    // A bmps folder with these files copied from the fixtures folder.
    void makeBmps(const QStringList& fixtureFiles = {});
    static QString fixture(const QString& name);

    const std::vector<MsgBoxCall>& boxes() const { return msgbox_seam::calls(); }

private:
    QTemporaryDir dir_;
};

// Contrast as WCAG measures it: the relative luminance of a colour, and the
// ratio of two (1 to 21).
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);
// The lowest contrast of a control's text colour against the ground it
// stands on: the window as it is drawn without the control, under area (in
// the control's coordinates).
double lowestContrastOnGround(QWidget* control, const QRect& area);

// Frames as a window manager draws them, on the offscreen platform: a window
// has no known frame until it is framed, then these margins (tool windows
// their own, with a lower title bar). Back to the platform's at the end.
class FakeFrames {
public:
    explicit FakeFrames(QMargins normal = {3, 24, 3, 5}, QMargins tool = {2, 18, 2, 4});
    ~FakeFrames();
    FakeFrames(const FakeFrames&) = delete;
    FakeFrames& operator=(const FakeFrames&) = delete;

    // The window manager frames one window, or every window from now on;
    // the runtime hears of it as it would from the display.
    void frame(const QWidget* window);
    void frameAll();
    QMargins of(const QWidget* window) const;

    const QMargins normal, tool;

private:
    std::set<const QWidget*> framed_;
    bool all_ = false;
};

} // namespace tw::test
