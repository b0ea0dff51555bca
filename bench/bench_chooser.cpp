// The Civilization Chooser: Match over the 64 boxes and the 16 rows, and
// choosing a civilization, whose box changes each run the box handling
// nested inside them.
#include "chooser/hoofdform.h"

#include "app/opstartform.h"
#include "core/civavailability.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>

using namespace tw;

namespace {

HoofdControls& openChooser()
{
    form<OpstartForm>().Show();
    form<HoofdForm>().Show();
    return form<HoofdForm>().ui();
}

// The table alone: the civilizations that have every ticked item.
void BM_MatchTable(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        ChooserTicks ticked = civItems(int(i++ % kCivilizationCount));
        ticked.flip(i % kChooserItemCount);
        benchmark::DoNotOptimize(matchCivilizations(ticked));
    }
}
BENCHMARK(BM_MatchTable);

// The "&Match" button with the same ticks each time: read the 64 boxes, find
// the colours already in place.
void BM_MatchCommand(benchmark::State& state)
{
    HoofdControls& c = openChooser();
    form<HoofdForm>().CivCheck_Click(11);
    for (auto _ : state)
        form<HoofdForm>().MatchCommand_Click();
    benchmark::DoNotOptimize(c.CivCheck(11)->palette());
}
BENCHMARK(BM_MatchCommand)->Unit(benchmark::kMicrosecond);

// Match when the marks change: Legion ticked and unticked in turn, so each
// click turns ten civilizations white or green again.
void BM_MatchCommandMarksChange(benchmark::State& state)
{
    HoofdControls& c = openChooser();
    form<HoofdForm>().ClearCommand_Click();
    for (auto _ : state) {
        state.PauseTiming();
        c.InfantryCheck(2)->setValue(!c.InfantryCheck(2)->value());
        state.ResumeTiming();
        form<HoofdForm>().MatchCommand_Click();
    }
}
BENCHMARK(BM_MatchCommandMarksChange)->Unit(benchmark::kMicrosecond);

// Choosing a civilization with every box set against its row: 64 changes,
// each with its look and the deselection of all sixteen civilizations.
void BM_ChooseAllBoxesChange(benchmark::State& state)
{
    HoofdControls& c = openChooser();
    int civ = 0;
    for (auto _ : state) {
        state.PauseTiming();
        civ = (civ + 1) % kCivilizationCount;
        for (int p = 1; p <= kChooserItemCount; ++p)
            c.boxAt(p)->setValue(!civHasItem(civ, p));
        state.ResumeTiming();
        c.CivCheck(civ)->setValue(true);
    }
}
BENCHMARK(BM_ChooseAllBoxesChange)->Unit(benchmark::kMicrosecond);

// Choosing one civilization after another, as a player does: only the boxes
// in which the two rows differ change.
void BM_ChooseOneAfterAnother(benchmark::State& state)
{
    HoofdControls& c = openChooser();
    int civ = 0;
    for (auto _ : state) {
        civ = (civ + 7) % kCivilizationCount;
        c.CivCheck(civ)->setValue(true);
    }
}
BENCHMARK(BM_ChooseOneAfterAnother)->Unit(benchmark::kMicrosecond);

// Choosing and then drawing the window, which is what the player waits for.
void BM_ChooseAndDraw(benchmark::State& state)
{
    HoofdControls& c = openChooser();
    int civ = 0;
    for (auto _ : state) {
        civ = (civ + 7) % kCivilizationCount;
        c.CivCheck(civ)->setValue(true);
        benchmark::DoNotOptimize(form<HoofdForm>().window()->grab());
    }
}
BENCHMARK(BM_ChooseAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
