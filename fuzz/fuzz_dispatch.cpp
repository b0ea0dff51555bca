// The dispatch-table parser and the checker: any table loads or gives a
// fault, the checker ends, and every dispatch through a loaded table ends.
#include "fuzzbytes.h"

#include "core/articlereport.h"
#include "core/errors.h"
#include "core/strategycatalogue.h"
#include "core/strategylists.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tw;

namespace {

class Host : public DispatchHost {
public:
    QString title, chapter;
    QString titleText(int) override { return title; }
    QString chapterText() override { return chapter; }
    void showArticle(const StrategyArticle&, bool) override {}
    void showWindow(const QString&) override {}
    void reportError(const RuntimeError&) override {}
};

// The table goes in the folder of the title list it reads first, so that a
// table of any category is read as its own.
QString folderFor(const QByteArray& table)
{
    static const QRegularExpression reads(QStringLiteral("reads title (\\d)"));
    const QRegularExpressionMatch m = reads.match(QString::fromLatin1(table.left(4096)));
    const int category = m.hasMatch() ? m.captured(1).toInt() : 0;
    return categoryFolder(category < kCategoryCount ? category : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root;
    const QByteArray table = fuzz::bytesOf(data, size);
    QDir(root.path()).removeRecursively();
    const QString folder = root.path() + u'/' + folderFor(table);
    QDir().mkpath(folder);
    {
        QFile f(folder + u'/' + kDispatchTableName);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(table);
    }

    checkLibrary(root.path());

    std::unique_ptr<StrategyData> library;
    try {
        library = std::make_unique<StrategyData>(root.path());
    } catch (const ArticleFormatError&) {
        return 0;
    }
    // Every key as the title and as the chapter, through every block.
    QStringList keys;
    for (const Dispatcher& d : library->catalogue().dispatchers())
        for (const CatalogueEntry& e : d.entries)
            keys << e.listTitle;
    keys = keys.mid(0, 24);
    Host host;
    for (const QString& title : keys)
        for (const QString& chapter : keys) {
            host.title = title;
            host.chapter = chapter;
            for (const QString& block : showStrategyBlocks()) {
                try {
                    runDispatcher(*library, block, host);
                } catch (const RuntimeError&) {
                    // raised to Show Strategy's handler
                }
            }
        }
    return 0;
}
