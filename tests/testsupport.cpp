/*
 * Gives each test a temporary program folder and resets the process-wide state it shares with
 * other tests: recorded message boxes, injected random numbers, the ended flag and window margins.
 * File helpers resolve names inside that folder, and fixtures are copied in from a fixed
 * directory. The contrast functions build on each other, from one colour's luminance to the worst
 * pixel behind a control. FakeFrames answers margin queries through a global hook for as long as
 * it lives.
 */
#include "testsupport.h"

#include "core/programfolder.h"
#include "runtime/cursors.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <QFile>

namespace tw::test {

void ProgramTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    setProgramFolder(dir_.path());
    setWorkingFolder(dir_.path());
    msgbox_seam::setRecording(true);
    msgbox_seam::clear();
    msgbox_seam::setOnShow({});
    resetProgramEnded();
    rng().clearInjected();
    setMultipleCursors(true);
}

void ProgramTest::TearDown()
{
    // Forms go first, while the margins and folders they ran with are still set.
    forms().destroyAll();
    frame_seam::setMargins({});
    resetProgramEnded();
    msgbox_seam::clear();
    setProgramFolder({});
    setWorkingFolder({});
}

void ProgramTest::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(pathOf(name));
    // A failed assertion returns from this helper only; the calling test carries on, marked as
    // failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    f.write(bytes);
}

QByteArray ProgramTest::readFile(const QString& name) const
{
    QFile f(pathOf(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool ProgramTest::fileExists(const QString& name) const
{
    return QFile::exists(pathOf(name));
}

QString ProgramTest::fixture(const QString& name)
{
    return QStringLiteral(TORNWICK_FIXTURES) + u'/' + name;
}

void ProgramTest::makeBmps(const QStringList& fixtureFiles)
{
    QDir(dir_.path()).mkpath(QStringLiteral("bmps"));
    for (const QString& f : fixtureFiles) {
        // An entry "a.bmp=b.bmp" copies fixture b.bmp to bmps/a.bmp; without "=", both sections
        // give the whole name.
        const QString from = fixture(f.section(u'=', -1));
        const QString to = pathOf(QStringLiteral("bmps/") + f.section(u'=', 0, 0));
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
}

double relativeLuminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double lowestContrastOnGround(QWidget* control, const QRect& area)
{
    QWidget* window = control->window();
    const QRect inWindow(control->mapTo(window, area.topLeft()), area.size());
    const bool shown = control->isVisible();
    // Hidden during the grab so its own pixels don't count as ground.
    control->hide();
    const QImage ground = window->grab(inWindow).toImage();
    control->setVisible(shown);
    const QColor text = control->palette().color(QPalette::WindowText);
    // Starts at the highest possible ratio, which is also the result when the image has no pixels.
    double lowest = 21;
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            lowest = std::min(lowest, contrastRatio(text, ground.pixelColor(x, y)));
    return lowest;
}

FakeFrames::FakeFrames(QMargins normal, QMargins tool) : normal(normal), tool(tool)
{
    // The hook captures this, so the destructor must clear it.
    frame_seam::setMargins([this](const QWidget* w) -> std::optional<QMargins> {
        if (!all_ && framed_.count(w) == 0)
            return std::nullopt;
        return of(w);
    });
}

FakeFrames::~FakeFrames()
{
    frame_seam::setMargins({});
}

QMargins FakeFrames::of(const QWidget* window) const
{
    return window->windowType() == Qt::Tool ? tool : normal;
}

void FakeFrames::frame(const QWidget* window)
{
    // Recorded before the notification, so a margin query made in response already finds the
    // frame.
    framed_.insert(window);
    frame_seam::framesChanged();
}

void FakeFrames::frameAll()
{
    all_ = true;
    frame_seam::framesChanged();
}

} // namespace tw::test
