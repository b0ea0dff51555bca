// Start-up: the time from starting the program until its first window (the
// options dialog) has painted, against the same time of a minimal Qt
// Widgets program built alongside it, run alternately.
//   build-bench/bin/bench_startup
// Both run on Qt's minimal platform with fonts, which with
// QT_DEBUG_BACKINGSTORE=1 reports every window it paints on its error
// output ("saving contents to outputNNNN.png"); the time is taken when that
// line arrives. The program runs from a folder of its own holding a copy of
// the executable and an options file that shows the dialog.
#include "figures.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

// Milliseconds from the start to the first painted window, -1 on failure.
double timeToFirstPaint(const QString& program, const QString& folder)
{
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal:enable_fonts"));
    env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.debug=true"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setReadChannel(QProcess::StandardError);  // what waitForReadyRead waits for
    QElapsedTimer clock;
    clock.start();
    p.start();
    QByteArray err;
    double ms = -1;
    const QDeadlineTimer deadline(10000);
    while (ms < 0 && !deadline.hasExpired() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(50);
        err += p.readAllStandardError();
        if (err.contains("saving contents to"))
            ms = double(clock.nsecsElapsed()) / 1e6;
    }
    p.kill();
    p.waitForFinished();
    return ms;
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir programDir, minimalDir;
    const QString program = programDir.path() + QStringLiteral("/tornwick");
    QFile::copy(QStringLiteral(TORNWICK_PROGRAM), program);
    QFile options(programDir.path() + QStringLiteral("/options.txt"));
    options.open(QIODevice::WriteOnly);
    options.write("'Options. You can manually change the settings here.\r\nShowLogin = True\r\nMultipleCursors = True\r\n");
    options.close();

    std::vector<double> ours, minimal;
    for (auto _ : state) {
        const double a = timeToFirstPaint(program, programDir.path());
        const double b = timeToFirstPaint(QStringLiteral(TORNWICK_MINIMAL_PROGRAM), minimalDir.path());
        if (a < 0 || b < 0) {
            state.SkipWithError("a program painted no window");
            return;
        }
        ours.push_back(a);
        minimal.push_back(b);
        state.SetIterationTime(a / 1000);
    }
    const double ourMedian = tw::bench::median(ours), minimalMedian = tw::bench::median(minimal);
    const double ourMin = tw::bench::minimum(ours), minimalMin = tw::bench::minimum(minimal);
    state.counters["program median ms"] = ourMedian;
    state.counters["program min ms"] = ourMin;
    state.counters["minimal median ms"] = minimalMedian;
    state.counters["minimal min ms"] = minimalMin;
    state.counters["ratio of medians"] = ourMedian / minimalMedian;
    state.counters["ratio of mins"] = ourMin / minimalMin;
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace
