// Show Strategy for the longest article and for a chapter.
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_strategy
// The longest article of the library, "Tool Warfare", is about 57,500
// characters. The main screen is shown and exposed first; every measurement
// ends when the reading pane has painted (its paint events are counted and
// waited for).
#include "app/opstartform.h"
#include "core/articleformat.h"
#include "core/strategycatalogue.h"
#include "figures.h"
#include "painting.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

using namespace tw;

namespace {

const QString kLongest = QStringLiteral("random_map/tool_warfare.txt");

QByteArray longestBytes()
{
    QFile f(kCompiledArticles + u'/' + kLongest);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("The longest article is missing");
    return f.readAll();
}

StrategyArticle longestArticle()
{
    const ArticlePtr a = strategyData().article(kLongest);
    if (!a)
        qFatal("The longest article does not read");
    return *a;
}

void pickAndPress(int list, const QString& title, const QString& chapter = {})
{
    StrategyForm& f = form<StrategyForm>();
    f.Show();
    f.ui().Option1(list)->click();
    QComboBox* titles = f.ui().KeuzeStrategy(list);
    titles->setCurrentIndex(titles->findText(title));
    emit titles->activated(titles->currentIndex());
    if (!chapter.isEmpty()) {
        QComboBox* chapters = f.ui().WalkThrough;
        chapters->setCurrentIndex(chapters->findText(chapter));
        emit chapters->activated(chapters->currentIndex());
    }
    f.ShowCommand_Click();
}

// The main screen shown and exposed; its reading pane is what is waited for.
QWidget* exposedPane()
{
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    bench::showExposed(main.window());
    return main.ui().StoryText->viewport();
}

// Runs step in every iteration and waits for the pane's paint.
template <class Step>
void paintedEachTime(benchmark::State& state, Step step)
{
    bench::PaintCounter counter(exposedPane());
    int paints = 0;
    for (auto _ : state) {
        const int before = counter.count();
        step();
        paints += bench::waitForPaint(counter, before);
    }
    state.counters["paints per iteration"] = double(paints) / double(state.iterations());
    state.counters["characters"] = double(form<OpstartForm>().storyText().size());
}

// The first press reads the dispatch tables of all seven categories.
void BM_LoadTables(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StrategyData(kCompiledArticles));
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

void BM_ParseLongest(benchmark::State& state)
{
    const QByteArray bytes = longestBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseArticle(bytes, kLongest));
}
BENCHMARK(BM_ParseLongest)->Unit(benchmark::kMicrosecond);

void BM_ComposeLongest(benchmark::State& state)
{
    const StrategyArticle a = longestArticle();
    const QString folder = articleFolderText();
    for (auto _ : state)
        benchmark::DoNotOptimize(composeArticle(a, folder));
    state.counters["characters"] = double(composedLength(a, folder.size()));
}
BENCHMARK(BM_ComposeLongest)->Unit(benchmark::kMicrosecond);

// Composing, writing the pane once, and painting it: the goal's figure.
void BM_ShowStrategyArticleLongest(benchmark::State& state)
{
    const StrategyArticle a = longestArticle();
    paintedEachTime(state, [&a] { ShowStrategyArticle(a); });
}
BENCHMARK(BM_ShowStrategyArticleLongest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return bench::minimum(v); })
    ->ReportAggregatesOnly(false);

// The whole press of Show Strategy for the longest article: the dispatch of
// all seven blocks, the article (read once, then kept), the pane painted.
void BM_ShowStrategyLongest(benchmark::State& state)
{
    paintedEachTime(state, [] { pickAndPress(1, QStringLiteral("Tool Warfare")); });
}
BENCHMARK(BM_ShowStrategyLongest)->Unit(benchmark::kMillisecond);

// The whole press for a chapter ("Glory Of Greece", "VI Siege of Athens").
void BM_ShowStrategyChapter(benchmark::State& state)
{
    paintedEachTime(state, [] { pickAndPress(4, QStringLiteral("Glory Of Greece"), QStringLiteral("VI Siege of Athens")); });
}
BENCHMARK(BM_ShowStrategyChapter)->Unit(benchmark::kMillisecond);

} // namespace
