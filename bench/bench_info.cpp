// Opening and filling the information window: all 148 subjects in turn, for
// Gaia and for a civilization from the tree; and the row interpreter alone.
#include "core/civcontext.h"
#include "core/showinforoutines.h"
#include "core/subjectrows.h"
#include "reference/fulltechtree.h"
#include "reference/infoform.h"
#include "reference/showinfo.h"
#include "runtime/msgbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>

using namespace tw;

namespace {

void openAll(benchmark::State& state, const QString& civ)
{
    msgbox_seam::setRecording(true);
    auto& tree = form<FullTechTree>().ui();
    tree.WelkeCiv->setCaption(civ);
    tree.HebbenCheck->setValue(!civ.isEmpty());
    const auto& routines = info::showInfoRoutines();
    for (auto _ : state) {
        for (const info::ShowInfoRoutine& r : routines) {
            showInfoSubject(QString::fromUtf8(r.key));
            // The age layout unticks the tree's box; keep the context for the next subject.
            tree.HebbenCheck->setValue(!civ.isEmpty());
            // What the event loop does between two openings: deliver the
            // posted events and delete the closed window.
            QCoreApplication::processEvents();
            purgeRetiredWindows();
        }
    }
    state.counters["subjects"] = double(routines.size());
    state.counters["per subject"] =
        benchmark::Counter(double(routines.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    form<InfoForm>().Unload();
}

void BM_OpenAllSubjectsGaia(benchmark::State& state) { openAll(state, {}); }
void BM_OpenAllSubjectsGreek(benchmark::State& state) { openAll(state, QStringLiteral("Greek")); }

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

BENCHMARK(BM_OpenAllSubjectsGaia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllSubjectsGreek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandUnitRowWrites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllRowWrites)->Unit(benchmark::kMicrosecond);
