// The strategy library from the command line:
//   tornwick_articles check  [folder]   every fault of the tables and articles
//   tornwick_articles report [folder]   per article: pieces and pieces still to write
// Without a folder it reads the articles compiled into the program; give the
// source folder (articles/) to check files before building.
#include "core/articlereport.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || (args[0] != u"check" && args[0] != u"report") || args.size() > 2) {
        err << "usage: tornwick_articles check|report [articles folder]\n";
        return 2;
    }
    const QString root = args.size() == 2 ? args[1] : tw::kCompiledArticles;
    if (args[0] == u"check") {
        const QStringList faults = tw::checkLibrary(root);
        for (const QString& f : faults)
            out << f << '\n';
        out << (faults.isEmpty() ? "no faults\n" : QStringLiteral("%1 faults\n").arg(faults.size()));
        return faults.isEmpty() ? 0 : 1;
    }
    try {
        const tw::StrategyData data(root);
        out << tw::formatContentReport(tw::contentReport(data));
    } catch (const tw::ArticleFormatError& e) {
        err << e.text() << '\n';
        return 1;
    }
    return 0;
}
