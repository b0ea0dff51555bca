// Files the program writes survive kills and failed saves; names taken by a
// pipe, a folder or an unreadable file never hang or crash a reader; a huge
// tips file is read only as far as a tips file goes.
#include "testsupport.h"

#include "app/loginform.h"
#include "app/opstartform.h"
#include "core/articlereport.h"
#include "core/optionsfile.h"
#include "core/programfolder.h"
#include "core/tips.h"
#include "quickref/tipsform.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tw;

namespace {

// Permissions bind root only through another user: as root, the scope runs
// as nobody. The folder takes the mode first (open to all by default).
class AsUnprivilegedUser {
public:
    explicit AsUnprivilegedUser(const QString& folder, mode_t mode = 0777) : folder_(QFile::encodeName(folder))
    {
        ::chmod(folder_.constData(), mode);
        // Real and effective ids both (access() checks the real one); the saved
        // id stays root, so the scope can switch back.
        if (geteuid() == 0)
            switched_ = setresuid(65534, 65534, 0) == 0;
    }
    ~AsUnprivilegedUser()
    {
        if (switched_)
            (void)setresuid(0, 0, 0);
        ::chmod(folder_.constData(), 0755);
    }

private:
    QByteArray folder_;
    bool switched_ = false;
};

enum class Odd { Pipe, Folder, Unreadable, Loop };

const char* oddName(Odd odd)
{
    switch (odd) {
    case Odd::Pipe:
        return "a named pipe";
    case Odd::Folder:
        return "a folder";
    case Odd::Unreadable:
        return "an unreadable file";
    case Odd::Loop:
        return "a link that loops";
    }
    return "";
}

// Puts something odd in place of path.
void makeOdd(Odd odd, const QString& path)
{
    QFile::remove(path);
    const QByteArray p = QFile::encodeName(path);
    switch (odd) {
    case Odd::Pipe:
        ASSERT_EQ(::mkfifo(p.constData(), 0666), 0);
        break;
    case Odd::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    case Odd::Unreadable: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("'Options\r\nShowLogin = True\r\n");
        f.close();
        ASSERT_EQ(::chmod(p.constData(), 0), 0);
        break;
    }
    case Odd::Loop:
        ASSERT_EQ(::symlink(p.constData(), p.constData()), 0);
        break;
    }
}

class FilesTest : public test::ProgramTest {
protected:
    QString optionsPath() const { return pathOf(QStringLiteral("options.txt")); }
    // A file outside the program folder with these bytes.
    QString bytesFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = scratch_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void start()
    {
        LoginForm& login = form<LoginForm>();
        login.Load();
        if (!programEnded() && login.isLoaded())
            login.Show();
    }

    QTemporaryDir scratch_;
};

QProcessEnvironment saverEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
}

} // namespace

// ------------------------------------------------------------ saving

TEST_F(FilesTest, KilledSaveLeavesTheOldFileOrTheNew)
{
    // The new file is large, so that many kills land in the middle of writing it.
    const QByteArray oldBytes = optionsFileBytes(true, true);
    QByteArray newBytes = optionsFileBytes(false, false);
    while (newBytes.size() < 512 * 1024)
        newBytes += "'padding line of a large file\r\n";
    const QString a = bytesFile(QStringLiteral("a"), oldBytes), b = bytesFile(QStringLiteral("b"), newBytes);
    writeFile(QStringLiteral("options.txt"), oldBytes);

    QRandomGenerator random(20261219);
    int interrupted = 0;
    for (int run = 0; run < 300; ++run) {
        QProcess saver;
        saver.setProcessEnvironment(saverEnvironment());
        saver.start(QStringLiteral(TORNWICK_SAVEFILE), {optionsPath(), a, b});
        ASSERT_TRUE(saver.waitForStarted());
        ::usleep(random.bounded(40000));
        saver.kill();
        saver.waitForFinished();
        interrupted += saver.exitStatus() == QProcess::CrashExit;
        const QByteArray now = readFile(QStringLiteral("options.txt"));
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "run " << run << ": " << now.size() << " bytes";
        // A killed save may leave its temporary file behind; the next save does not mind.
        for (const QString& name : QDir(folder()).entryList(QDir::Files))
            if (name != u"options.txt")
                QFile::remove(pathOf(name));
    }
    EXPECT_GT(interrupted, 250);
}

TEST_F(FilesTest, FailedSaveLeavesTheOldFileAsItWas)
{
    const QByteArray oldBytes = optionsFileBytes(true, true);
    const QByteArray newBytes = optionsFileBytes(true, false);
    {
        SCOPED_TRACE("a full disk");
        writeFile(QStringLiteral("options.txt"), oldBytes);
        // The file size limit fails every write past 8 bytes as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 8;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_THROW(writeFileBytes(optionsPath(), newBytes), RuntimeError);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(readFile(QStringLiteral("options.txt")), oldBytes);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("options.txt")});
    }
    {
        SCOPED_TRACE("a read-only folder");
        writeFile(QStringLiteral("options.txt"), oldBytes);
        ASSERT_EQ(::chmod(QFile::encodeName(optionsPath()).constData(), 0666), 0);
        {
            AsUnprivilegedUser user(folder(), 0555);
            // Through the dialog: the failure is reported and the run goes on.
            start();
            ASSERT_TRUE(form<LoginForm>().visible());
            form<LoginForm>().ui().OptionCursorsNO->setValue(true);
            form<LoginForm>().ui().Command1->click();
        }
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
        EXPECT_EQ(readFile(QStringLiteral("options.txt")), oldBytes);
    }
}

// ------------------------------------------------------------ odd names

TEST_F(FilesTest, OddOptionsFileNeitherHangsNorIsReplaced)
{
    for (Odd odd : {Odd::Pipe, Odd::Folder, Odd::Unreadable}) {
        SCOPED_TRACE(oddName(odd));
        forms().destroyAll();
        msgbox_seam::clear();
        QDir(folder()).rmdir(QStringLiteral("options.txt"));
        makeOdd(odd, optionsPath());
        form<OpstartForm>().Load();  // its drawing is no part of the file's time
        QElapsedTimer clock;
        clock.start();
        {
            AsUnprivilegedUser user(folder());
            // The load step carries on with the defaults; Normal Start cannot save.
            start();
            ASSERT_TRUE(form<LoginForm>().visible());
            EXPECT_TRUE(boxes().empty());
            form<LoginForm>().ui().Command1->click();
        }
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
        const QFileInfo info(optionsPath());
        EXPECT_EQ(info.isDir(), odd == Odd::Folder);
        EXPECT_EQ(info.isFile(), odd == Odd::Unreadable);
        QFile::remove(optionsPath());
    }
}

TEST_F(FilesTest, OddTipsFileShowsItsLineWithinASecond)
{
    const QString path = pathOf(QStringLiteral("TIPS.TXT"));
    const struct {
        Odd odd;
        QString line;
    } cases[] = {
        {Odd::Pipe, tipsFileUnreadableText(path)},
        {Odd::Folder, tipsFileNotFoundText(path)},
        {Odd::Unreadable, tipsFileUnreadableText(path)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(oddName(k.odd));
        QDir(folder()).rmdir(QStringLiteral("TIPS.TXT"));
        makeOdd(k.odd, path);
        form<OpstartForm>().Show();
        QElapsedTimer clock;
        clock.start();
        {
            AsUnprivilegedUser user(folder());
            form<TipsForm>().setCaption(QStringLiteral("AoE Tips"));
            form<TipsForm>().Show();
        }
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(form<TipsForm>().ui().TipText->caption(), k.line);
        EXPECT_TRUE(form<TipsForm>().Tips.isEmpty());
        form<TipsForm>().Unload();
        QFile::remove(path);
    }
}

TEST_F(FilesTest, HugeTipsFileIsReadOnlyAsFarAsTheLimit)
{
    // 200 MB: a megabyte and a half of tips, then a sparse tail of NUL bytes
    // that the reader never reaches.
    const QString path = pathOf(QStringLiteral("TIPS.TXT"));
    const QByteArray line = "a villager walks faster than a tip is read\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (qint64 written = 0; written < kTipsReadLimit * 3 / 2; written += line.size())
            f.write(line);
        ASSERT_TRUE(f.resize(200LL * 1024 * 1024));
    }
    form<OpstartForm>().Show();
    QElapsedTimer clock;
    clock.start();
    form<TipsForm>().setCaption(QStringLiteral("AoE Tips"));
    form<TipsForm>().Show();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(form<TipsForm>().ui().TipText->caption(),
              QStringLiteral("That a villager walks faster than a tip is read"));
    // Whole lines only: the line cut by the limit is left out.
    EXPECT_EQ(form<TipsForm>().Tips.size(), kTipsReadLimit / line.size());
}

TEST_F(FilesTest, OddArticleOrTableIsAFaultNamedWithItsFile)
{
    // A copy of the library with one file replaced.
    const QString root = scratch_.filePath(QStringLiteral("articles"));
    QDirIterator it(QStringLiteral(TORNWICK_ARTICLES_DIR), QDir::Files, QDirIterator::Subdirectories);
    const QString from = QStringLiteral(TORNWICK_ARTICLES_DIR) + u'/';
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = root + u'/' + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target));
    }
    // An odd file costs the check no more than a sound library does (a pipe
    // is not waited on, a loop not followed).
    QElapsedTimer sound;
    sound.start();
    ASSERT_TRUE(checkLibrary(root).isEmpty());
    const qint64 soundMs = sound.elapsed();

    const struct {
        const char* file;
        Odd odd;
        const char* fault;
    } cases[] = {
        {"beginner/farming.txt", Odd::Pipe, "beginner/farming.txt: is not a regular file"},
        {"beginner/farming.txt", Odd::Folder, "beginner/farming.txt: is a folder, not a file"},
        {"beginner/farming.txt", Odd::Unreadable, "beginner/farming.txt: cannot be read: "},
        {"beginner/farming.txt", Odd::Loop, "beginner/farming.txt: is a link that leads to no file (or loops)"},
        {"death_match/dispatch.table", Odd::Pipe, "death_match/dispatch.table: is not a regular file"},
        {"death_match/dispatch.table", Odd::Folder, "death_match/dispatch.table: is a folder, not a file"},
        {"death_match/dispatch.table", Odd::Unreadable, "death_match/dispatch.table: cannot be read: "},
        {"death_match/dispatch.table", Odd::Loop, "death_match/dispatch.table: is a link that leads to no file (or loops)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.file) + ", " + oddName(k.odd));
        const QString path = root + u'/' + QString::fromUtf8(k.file);
        const QByteArray original = [&] {
            QFile f(QStringLiteral(TORNWICK_ARTICLES_DIR) + u'/' + QString::fromUtf8(k.file));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        makeOdd(k.odd, path);
        QElapsedTimer clock;
        clock.start();
        QStringList faults;
        {
            AsUnprivilegedUser user(scratch_.path());
            faults = checkLibrary(root);
        }
        EXPECT_LT(clock.elapsed(), 3 * soundMs + 1000);
        EXPECT_FALSE(faults.filter(QString::fromUtf8(k.fault)).isEmpty()) << faults.join(u'\n').toStdString();
        QDir(path).removeRecursively();
        QFile::remove(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
}
