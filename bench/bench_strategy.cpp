// Show Strategy for the longest article and for a chapter.
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_strategy
// The longest article of the library has 57,535 characters in 180 pieces
// after its title line (48 after an empty line, 120 on a new line, 12 joined).
// Until it is laid down the benchmark writes one of that shape and length.
#include "app/opstartform.h"
#include "core/articleformat.h"
#include "core/programfolder.h"
#include "core/strategycatalogue.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

using namespace tw;

namespace {

constexpr int kLongestLength = 57535;
const QString kLongest = QStringLiteral("random_map/tool_warfare.txt");

// An article file of the longest article's shape and length.
QByteArray longestShape()
{
    const QByteArray title = "Tool Warfare (by Example Writer)";
    const QByteArray words = "Tool Age armies of axemen, bowmen and scouts decide the game when the enemy "
                             "villagers are caught far from their town center and their walls. ";
    // 48 empty lines, 120 line breaks, 12 joins.
    const int separators = 48 * 4 + 120 * 2;
    const int body = kLongestLength - int(title.size()) - separators;
    QByteArray file = "T " + title + "|\n";
    for (int i = 0; i < 180; ++i) {
        const int size = body / 180 + (i < body % 180 ? 1 : 0);
        QByteArray text;
        while (text.size() < size)
            text += words;
        text.truncate(size);
        const char* sep = i < 48 ? "||" : i < 168 ? "|" : "+";
        file += QByteArray(sep) + ' ' + text + "|\n";
    }
    return file;
}

StrategyArticle longestArticle()
{
    if (const ArticlePtr real = strategyData().article(kLongest))
        return *real;
    return parseArticle(longestShape(), kLongest);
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

// The first press reads the dispatch tables of all seven categories.
void BM_LoadTables(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StrategyData(kCompiledArticles));
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

void BM_ParseLongest(benchmark::State& state)
{
    const QByteArray bytes = longestShape();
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

// Composing, writing the pane once, and painting it.
void BM_ShowStrategyArticleLongest(benchmark::State& state)
{
    const StrategyArticle a = longestArticle();
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    for (auto _ : state) {
        ShowStrategyArticle(a);
        main.ui().StoryText->viewport()->repaint();
    }
    state.counters["characters"] = double(main.storyText().size());
}
BENCHMARK(BM_ShowStrategyArticleLongest)->Unit(benchmark::kMillisecond);

// The whole press of Show Strategy for the longest article: the dispatch of
// all seven blocks, the article (read once, then kept), the pane painted.
void BM_ShowStrategyLongest(benchmark::State& state)
{
    QTemporaryDir library;
    if (!strategyData().article(kLongest)) {
        // A library of the program's tables with the longest article laid down.
        for (const QString& file : ArticleSource(kCompiledArticles).files()) {
            const QString to = library.path() + u'/' + file;
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(kCompiledArticles + u'/' + file, to);
        }
        QFile out(library.path() + u'/' + kLongest);
        out.open(QIODevice::WriteOnly);
        out.write(longestShape());
        out.close();
        setStrategyDataRoot(library.path());
    }
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    for (auto _ : state) {
        pickAndPress(1, QStringLiteral("Tool Warfare"));
        main.ui().StoryText->viewport()->repaint();
    }
    state.counters["characters"] = double(main.storyText().size());
    setStrategyDataRoot({});
}
BENCHMARK(BM_ShowStrategyLongest)->Unit(benchmark::kMillisecond);

// The whole press for a chapter ("Glory Of Greece", "VI Siege of Athens").
void BM_ShowStrategyChapter(benchmark::State& state)
{
    OpstartForm& main = form<OpstartForm>();
    main.Show();
    for (auto _ : state) {
        pickAndPress(4, QStringLiteral("Glory Of Greece"), QStringLiteral("VI Siege of Athens"));
        main.ui().StoryText->viewport()->repaint();
    }
    state.counters["characters"] = double(main.storyText().size());
}
BENCHMARK(BM_ShowStrategyChapter)->Unit(benchmark::kMillisecond);

} // namespace
