// Marking the technology tree for a civilization: the button's reset of all
// four screens and one civilization entry, with the screens preloaded as the
// splash leaves them.
#include "reference/fulltechtree.h"
#include "reference/fulltechtreemenu.h"

#include "app/opstartform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>

using namespace tw;

namespace {

const char* const kCivilizations[] = {
    "Assyrian", "Babylonian", "Carthaginian", "Choson", "Egyptian", "Greek", "Hittite", "Macedonian",
    "Minoan", "Palmyran", "Persian", "Phoenician", "Roman", "Shang", "Sumerian", "Yamato",
};

void preload()
{
    form<OpstartForm>().Show();
    for (int s = 1; s <= kTreeScreens; ++s)
        treeScreen(s).Load();
}

// The frame writes alone: reset every frame, thin one civilization's items.
void BM_ResetAndThin(benchmark::State& state)
{
    preload();
    std::size_t i = 0;
    for (auto _ : state) {
        resetTreeFrames();
        thinTreeFrames(QString::fromLatin1(kCivilizations[i++ % 16]));
    }
}
BENCHMARK(BM_ResetAndThin)->Unit(benchmark::kMicrosecond);

// What the player waits for: the button's reset, the entry's marking (screen
// 1 shown, WelkeCiv written) and all four screens drawn anew (rendered into
// an image, so the drawing is measured whatever the platform exposes).
void BM_MarkAndDrawAllScreens(benchmark::State& state)
{
    preload();
    for (int s = 1; s <= kTreeScreens; ++s)
        treeScreen(s).Show();
    std::size_t i = 0;
    for (auto _ : state) {
        resetTreeFrames();
        markTreeFor(QString::fromLatin1(kCivilizations[i++ % 16]));
        for (int s = 1; s <= kTreeScreens; ++s)
            benchmark::DoNotOptimize(treeScreen(s).window()->grab());
    }
}
BENCHMARK(BM_MarkAndDrawAllScreens)->Unit(benchmark::kMicrosecond);

} // namespace
