// Opening, filling and painting the information window: every one of the 148
// subjects in turn, for Gaia and for a civilization from the tree; and the
// row interpreter alone.
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_info
// An opening is timed from the routine's call until the window has painted
// (the paint events of the window are counted and waited for). The counters
// give the slowest subject's median and minimum over the rounds (its key is
// the label) and the median of all openings.
#include "core/civcontext.h"
#include "core/showinforoutines.h"
#include "core/subjectrows.h"
#include "figures.h"
#include "painting.h"
#include "reference/fulltechtree.h"
#include "reference/infoform.h"
#include "reference/showinfo.h"
#include "runtime/msgbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <map>

using namespace tw;

namespace {

void openFillPaint(benchmark::State& state, const QString& civ)
{
    using Clock = std::chrono::steady_clock;
    msgbox_seam::setRecording(true);
    auto& tree = form<FullTechTree>().ui();
    tree.WelkeCiv->setCaption(civ);
    const auto& routines = info::showInfoRoutines();
    // The window loaded hidden, as the splash leaves it.
    form<InfoForm>().Load();

    std::map<std::string, std::vector<double>> times;  // ms per subject
    std::vector<double> all;
    int paints = 0, openings = 0;
    auto round = [&](bool timed) {
        for (const info::ShowInfoRoutine& r : routines) {
            // The age layout unticks the tree's box: the context for every subject.
            tree.HebbenCheck->setValue(!civ.isEmpty());
            // What the event loop has done before the player's next click.
            QCoreApplication::processEvents();
            const auto start = Clock::now();
            showInfoSubject(QString::fromUtf8(r.key));
            bench::PaintCounter counter(form<InfoForm>().window());
            const int seen = bench::waitForPaint(counter, 0);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (timed) {
                times[r.key].push_back(ms);
                all.push_back(ms);
                paints += seen;
                ++openings;
            }
        }
    };
    round(false);  // the first build, the pictures drawn once
    for (auto _ : state)
        round(true);

    std::string slowest;
    double slowestMedian = -1;
    for (const auto& [key, v] : times)
        if (const double m = bench::median(v); m > slowestMedian) {
            slowestMedian = m;
            slowest = key;
        }
    const auto& sv = times[slowest];
    state.counters["slowest median ms"] = slowestMedian;
    state.counters["slowest min ms"] = bench::minimum(sv);
    state.counters["median ms"] = bench::median(all);
    state.counters["paints per opening"] = openings ? double(paints) / openings : 0;
    state.SetLabel(slowest);
    form<InfoForm>().Unload();
}

void BM_OpenFillPaintGaia(benchmark::State& state) { openFillPaint(state, {}); }
void BM_OpenFillPaintGreek(benchmark::State& state) { openFillPaint(state, QStringLiteral("Greek")); }

void BM_LandUnitRowWrites(benchmark::State& state)
{
    const info::CivContext ctx = info::Eigenschappen(QStringLiteral("Macedonian"));
    for (auto _ : state)
        for (const info::SubjectRow& r : info::landUnitRows())
            benchmark::DoNotOptimize(info::rowWrites(r, ctx));
}

// Every row of every table, as the fillers read them.
void BM_AllRowWrites(benchmark::State& state)
{
    using info::RowTable;
    const info::CivContext ctx = info::Eigenschappen(QStringLiteral("Greek"));
    std::size_t n = 0;
    for (auto _ : state) {
        n = 0;
        for (RowTable t : {RowTable::UnitChain, RowTable::Towers, RowTable::Buildings, RowTable::Ages,
                           RowTable::RiseOfRome, RowTable::Technologies, RowTable::HeroesCheats})
            for (const info::SubjectRow& r : info::rows(t)) {
                benchmark::DoNotOptimize(info::rowWrites(r, ctx));
                ++n;
            }
    }
    state.counters["rows"] = double(n);
}

} // namespace

// Each iteration is one round of the 148 subjects.
BENCHMARK(BM_OpenFillPaintGaia)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_OpenFillPaintGreek)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_LandUnitRowWrites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllRowWrites)->Unit(benchmark::kMicrosecond);
