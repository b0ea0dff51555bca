// The program's own pictures: the built-in library behind artPicture and the
// generated bmps folder.
#include "testsupport.h"

#include "art/bmpsart.h"
#include "art/builtin.h"
#include "art/gifwriter.h"
#include "art/subjects.h"
#include "art/woodtables.h"
#include "core/bmpsfiles.h"
#include "core/errors.h"
#include "core/programfolder.h"
#include "core/treeitems.h"
#include "runtime/art.h"
#include "runtime/pictures.h"
#include "runtime/picturesahead.h"
#include "runtime/twips.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace tw;

namespace {

// The conversion to ARGB32 makes equal pixels hash alike whatever format the image came in. At
// four bytes a pixel its rows carry no padding, so no stray bytes enter the hash. Width and height
// are not hashed, and a null image hashes as empty data, so two null images count as the same
// picture.
QByteArray imageHash(const QImage& image)
{
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Text may be rasterised a shade differently the first time a glyph is
// drawn, so the same picture drawn twice is compared with a small tolerance.
bool samePicture(const QImage& a, const QImage& b)
{
    // The sizes must match first: the loop below reads both images with coordinates taken from the
    // first one only.
    if (a.size() != b.size())
        return false;
    // Counts pixels that differ slightly. Large differences never reach this count, because they
    // end the comparison at once.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The largest difference among the four channels decides, so a shift in alpha alone
            // weighs as much as one in red, green or blue.
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // One pixel more than 24 steps off in one channel is enough to reject the picture,
            // however well the rest agrees.
            if (d > 24)
                return false;
            differing += d > 0 ? 1 : 0;
        }
    // Up to one pixel in twenty may be slightly off. The division is in integers: a 50 by 50 tile
    // has 2500 pixels and allows 125, a 32 by 32 cursor has 1024 and allows 51.
    return differing <= a.width() * a.height() / 20;
}

// Counts exact ARGB values, alpha included, so two shades one step apart are two colours. The
// tests use the result as a sign that something was drawn: a plain sheet gives 1.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            colours.insert(i.pixel(x, y));
    return int(colours.size());
}

// Relative luminance from 0 for black to 1 for white. Alpha is ignored. Pure yellow has full red
// and green and no blue, which gives 0.2126 + 0.7152 = 0.9278.
double luminance(QRgb c)
{
    // Undoes the sRGB curve for one channel before the weighting. The weights apply to linear
    // light, so raw channel values would give wrong contrast ratios.
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

// The picture files the program opens by name: string literals of the code
// that are a file name or a path ending in one ("dragon.jpg",
// "\\bmps\\market.gif"), and the picture lines of the article files.
QSet<QString> pictureNamesInSources()
{
    // An escaped character is consumed as a pair, so \" inside a literal does not end it. The
    // newline is excluded so that a stray quote cannot pair up with one on a later line. The
    // captured text still holds the escapes as they are written in the source.
    const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    // The whole literal must be a file name, with or without folders before it, and only the name
    // is captured. At least one character is needed before the dot, so a bare ".gif" that the code
    // appends to a name is not taken for a picture.
    const QRegularExpression fileName(QStringLiteral(R"(^(?:.*[\\/])?([A-Za-z0-9_]+\.(?:gif|jpg))$)"),
                                      QRegularExpression::CaseInsensitiveOption);
    // Takes the second word after @picture. Multiline mode lets ^ match at the start of each line,
    // not just at the start of the file.
    const QRegularExpression pictureLine(QStringLiteral(R"(^@picture\s+\S+\s+(\S+))"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> names;
    // A file that cannot be opened reads as empty text and so adds no names. Latin-1 maps each
    // byte to one character, so decoding cannot fail on odd bytes.
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    QDirIterator code(QStringLiteral(TORNWICK_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                      QDir::Files, QDirIterator::Subdirectories);
    while (code.hasNext()) {
        const QString text = read(code.next());
        for (const auto& m : literal.globalMatch(text)) {
            QString value = m.captured(1);
            // Turns the doubled backslash of source text into the single one the running program
            // sees: \\bmps\\market.gif becomes \bmps\market.gif, from which the pattern captures
            // market.gif.
            value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            const auto f = fileName.match(value);
            if (f.hasMatch())
                names.insert(f.captured(1));
        }
    }
    QDirIterator articles(QStringLiteral(TORNWICK_SOURCE_DIR "/articles"), QDir::Files, QDirIterator::Subdirectories);
    while (articles.hasNext()) {
        const QString path = articles.next();
        // Markdown files in the articles folder are skipped, so a @picture line in one of them
        // does not count as a picture in use.
        if (path.endsWith(u".md"))
            continue;
        for (const auto& m : pictureLine.globalMatch(read(path)))
            names.insert(m.captured(1));
    }
    // The names keep the letter case they were written in, so two spellings of one file are two
    // entries here. Callers look them up through findBmpsFile, which ignores case.
    return names;
}

} // namespace

// ---- The bmps folder -------------------------------------------------------

TEST(BmpsSet, NamesAreUniqueAndCivilizationPicturesHaveTheirFormats)
{
    // Names are compared in lower case because findBmpsFile ignores case: two entries that differ
    // only in case could not both be reached by name.
    QSet<QString> seen;
    for (const BmpsFile& f : bmpsFiles()) {
        EXPECT_FALSE(seen.contains(f.name.toLower())) << qPrintable(f.name);
        seen.insert(f.name.toLower());
        EXPECT_TRUE(f.name.endsWith(u".gif") || f.name.endsWith(u".jpg")) << qPrintable(f.name);
    }
    // The description window loads Name + ".gif" for these seven and
    // Name + ".jpg" for the other nine.
    const QStringList gif = {QStringLiteral("Carthaginian"), QStringLiteral("Hittite"), QStringLiteral("Macedonian"),
                             QStringLiteral("Palmyran"),     QStringLiteral("Persian"), QStringLiteral("Roman"),
                             QStringLiteral("Phoenician")};
    const QStringList jpg = {QStringLiteral("Assyrian"), QStringLiteral("Babylonian"), QStringLiteral("Choson"),
                             QStringLiteral("Egyptian"), QStringLiteral("Greek"),      QStringLiteral("Minoan"),
                             QStringLiteral("Shang"),    QStringLiteral("Sumerian"),   QStringLiteral("Yamato")};
    // The 7 gif and 9 jpg names make 16. The lookups below prove that each of them is present, and
    // this count keeps a further entry from being marked as a civilization.
    int civs = 0;
    for (const BmpsFile& f : bmpsFiles())
        if (f.kind == BmpsKind::Civilization)
            ++civs;
    EXPECT_EQ(civs, 16);
    for (const QString& c : gif) {
        const BmpsFile* f = findBmpsFile(c + QStringLiteral(".gif"));
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(f, nullptr) << qPrintable(c);
        EXPECT_EQ(f->name, c + QStringLiteral(".gif"));  // the letter case the window builds
    }
    for (const QString& c : jpg) {
        const BmpsFile* f = findBmpsFile(c + QStringLiteral(".jpg"));
        ASSERT_NE(f, nullptr) << qPrintable(c);
        EXPECT_EQ(f->name, c + QStringLiteral(".jpg"));
    }
    // The lookup accepts a name in capitals, and gives null for a name outside the set instead of
    // a substitute.
    EXPECT_NE(findBmpsFile(QStringLiteral("FARM01.JPG")), nullptr);
    EXPECT_EQ(findBmpsFile(QStringLiteral("valid.gif")), nullptr);
}

TEST(BmpsSet, HoldsEveryPictureTheWindowsAndArticlesOpen)
{
    // The files the windows and articles open, the three farm tables the
    // farming article points the player to and the fifteen woodcutting
    // tables of "Woodcutting".
    const char* const expected[] = {
        "market.gif", "gover.gif", "pit.gif", "granary.gif", "academy.gif", "towers.gif", "wall.gif", "temple.gif",
        "towncenter.gif", "barracks.gif", "dock.gif", "wonder.gif", "stable.gif", "siege.gif", "archeryrange.gif",
        "otherbuildings.jpg", "Assyrian.jpg", "Babylonian.jpg", "Carthaginian.gif", "Choson.jpg", "Egyptian.jpg",
        "Greek.jpg", "Hittite.gif", "Macedonian.gif", "Minoan.jpg", "Palmyran.gif", "Persian.gif", "Phoenician.gif",
        "Roman.gif", "Shang.jpg", "Sumerian.jpg", "Yamato.jpg", "medusa.jpg", "nuketrooper.jpg", "flyingdutchman.jpg",
        "bigdaddy.jpg", "blackrider.jpg", "darkrain.jpg", "emc2trooper.jpg", "jackbenimble.jpg", "dragon.jpg",
        "pow.jpg", "saint.jpg", "robot.jpg", "BigMomma.gif", "continental.gif", "hillcountry.gif", "meditteranean.gif",
        "narrows.gif", "food.jpg", "resources.jpg", "trading.gif", "farm01.jpg", "smurf.gif", "peon.jpg",
        "foodgathering.jpg", "longberries.jpg", "power.jpg", "dockblock.jpg", "scouting.gif", "dmtribes.jpg",
        "dmtribes2.jpg", "ships.jpg", "yamato1.jpg", "assychar.gif", "phoe3.jpg", "bowmenvsslinger.jpg",
        "towersde.jpg", "2slingervstower.jpg", "slingerwall.jpg", "1on2_1_1.jpg", "Farm02.jpg", "Farm03.jpg",
        "Farm04.jpg", "Table01.jpg", "Table02.jpg", "Table03.jpg", "Table04.jpg", "Table05.jpg", "Table06.jpg",
        "Table07.jpg", "Table08.jpg", "Table09.jpg", "Table10.jpg", "Table11.jpg", "Table12.jpg", "Table13.jpg",
        "Table14.jpg", "Table15.jpg",
    };
    // The comparison runs both ways. The first loop finds a listed picture that is missing from
    // the set, the second a picture in the set that is not listed here. Adding or dropping a
    // picture therefore means editing this list as well.
    QSet<QString> wanted;
    for (const char* name : expected) {
        wanted.insert(QString::fromLatin1(name).toLower());
        EXPECT_NE(findBmpsFile(QString::fromLatin1(name)), nullptr) << name;
    }
    for (const BmpsFile& f : bmpsFiles())
        EXPECT_TRUE(wanted.contains(f.name.toLower())) << qPrintable(f.name) << " is generated but never opened";
}

TEST(BmpsSet, EveryPictureNamedInTheProgramIsInTheSet)
{
    const QSet<QString> names = pictureNamesInSources();
    // The table itself is among the sources, so this is never vacuous.
    EXPECT_GE(names.size(), qsizetype(bmpsFiles().size()));
    // A literal passes in whatever letter case it is written. This is the direction that catches a
    // picture newly named in code or in an article without an entry in the set.
    for (const QString& n : names)
        EXPECT_NE(findBmpsFile(n), nullptr) << qPrintable(n) << " is named in the program but not generated";
}

// ---- The woodcutting tables ------------------------------------------------

TEST(BmpsWoodTables, EachTableFileNameGivesItsNumber)
{
    // A table name has exactly two digits from 01 to 15 and the ending .jpg, in either letter
    // case. The result is 0 for other names, so "Table7.jpg" with one digit and "Table16.jpg" past
    // the end both count as no table.
    const struct {
        const char* name;
        int number;
    } cases[] = {{"Table01.jpg", 1}, {"table07.jpg", 7}, {"TABLE15.JPG", 15}, {"Table16.jpg", 0},
                 {"Table00.jpg", 0}, {"Table7.jpg", 0},  {"Table07.gif", 0}, {"farm01.jpg", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(art::wood::tableNumber(QString::fromLatin1(c.name)), c.number) << c.name;
    // Every table of the set has its own drawing, not the blank fallback sheet.
    for (const BmpsFile& f : bmpsFiles())
        if (f.name.startsWith(u"Table"))
            EXPECT_GE(art::wood::drawTable(art::wood::tableNumber(f.name)).width(), 600) << qPrintable(f.name);
}

TEST(BmpsWoodTables, TripModelOrdersUpgradesGroupsAndDistances)
{
    using namespace art::wood;
    for (Group g : {Group::Regular, Group::Yassy, Group::Phoenician}) {
        // The upgrade index packs two things: the number of woodcutting upgrades times two, plus
        // one with the Wheel. Index 5 is 2 * 2 + 1, two upgrades and the Wheel. One step up from
        // an even index therefore adds the Wheel, and two steps up add a woodcutting upgrade.
        for (int i = 0; i < kUpgradeCount; ++i) {
            // A longer walk always costs wood; the Wheel and each woodcutting
            // upgrade always add some.
            EXPECT_GT(trip(g, upgrades(i), 2).rate(), trip(g, upgrades(i), 8).rate()) << upgradeName(i).toStdString();
            // Only an entry without the Wheel has its Wheel counterpart at i + 1. From an entry
            // with the Wheel, the next index drops the Wheel and gains an upgrade, which is a
            // different comparison.
            if (!upgrades(i).wheel)
                EXPECT_GT(trip(g, upgrades(i + 1), 4).rate(), trip(g, upgrades(i), 4).rate());
            // Stops before the last two entries, which have no further woodcutting upgrade above
            // them. Index 3 is compared with 5, for example: one upgrade against two, both with
            // the Wheel.
            if (i + 2 < kUpgradeCount)
                EXPECT_GT(trip(g, upgrades(i + 2), 4).rate(), trip(g, upgrades(i), 4).rate());
            EXPECT_GT(trip(Group::Phoenician, upgrades(i), 4).rate(), trip(Group::Yassy, upgrades(i), 4).rate());
        }
    }
    // Pins the index layout with one entry: the name, the number of upgrades and the Wheel must
    // agree. Reordering the entries would shift the meaning of the upgrade numbers in the tests
    // that pass them as plain integers.
    EXPECT_EQ(upgradeName(5), QStringLiteral("ArWh"));
    EXPECT_EQ(upgrades(5).woodcutting, 2);
    EXPECT_TRUE(upgrades(5).wheel);
    // The villager speed bonus is worth exactly a Wheel.
    EXPECT_DOUBLE_EQ(trip(Group::Yassy, upgrades(0), 5).rate(), trip(Group::Regular, upgrades(1), 5).rate());
    // Lone trees are felled more often than forest trees.
    EXPECT_LT(trip(Group::Regular, upgrades(0), 4, 40).rate(), trip(Group::Regular, upgrades(0), 4).rate());
}

TEST(BmpsWoodTables, FiguresTheWoodcuttingArticleQuotes)
{
    using namespace art::wood;
    // Expected rates to three decimals, so the tolerance of 0.0005 is half of the last digit. The
    // rows also agree with each other: Yassy without upgrades at 4 tiles gives 0.415, the same as
    // Regular with index 1, the Wheel.
    const struct {
        Group group;
        int upgrade;
        double tiles;
        int treeWood;
        double rate;
    } cases[] = {
        // Regular, the base line of the tables.
        {Group::Regular, 0, 1, 75, 0.492},    {Group::Regular, 0, 4, 75, 0.388},   {Group::Regular, 0, 10, 75, 0.272},
        {Group::Regular, 1, 4, 75, 0.415},    {Group::Regular, 7, 6, 75, 0.421},   {Group::Regular, 7, 10, 75, 0.367},
        {Group::Regular, 0, 10, 40, 0.268},
        // Yassy: a free Wheel.
        {Group::Yassy, 0, 4, 75, 0.415},      {Group::Yassy, 1, 4, 75, 0.438},     {Group::Yassy, 1, 10, 75, 0.342},
        // Phoenician.
        {Group::Phoenician, 0, 1, 75, 0.657}, {Group::Phoenician, 0, 4, 75, 0.515}, {Group::Phoenician, 0, 10, 75, 0.360},
        {Group::Phoenician, 7, 4, 75, 0.596}, {Group::Phoenician, 7, 10, 75, 0.472},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(trip(c.group, upgrades(c.upgrade), c.tiles, c.treeWood).rate(), c.rate, 0.0005)
            << int(c.group) << " " << upgradeName(c.upgrade).toStdString() << " at " << c.tiles;
    // One regular trip at 4 tiles, taken apart as the article does.
    const Trip t = trip(Group::Regular, upgrades(0), 4);
    // Each part is rounded to one decimal, hence the tolerance of 0.05. The rounded parts add up
    // to 25.9 while the total is 25.8, which is rounding and not an error. Rate times time, 0.388
    // * 25.8, comes to about 10, the wood brought in by one trip.
    EXPECT_NEAR(t.chop, 17.9, 0.05);
    EXPECT_NEAR(t.walk, 7.3, 0.05);
    EXPECT_NEAR(t.felling, 0.7, 0.05);
    EXPECT_NEAR(t.total(), 25.8, 0.05);
}

// The folder is generated once for the suite and shared by its tests, so a test here must only
// read the files. One that changed or deleted a picture would disturb whichever test runs after
// it.
class BmpsFolder : public test::ProgramTest {
protected:
    static void SetUpTestSuite()
    {
        // The temporary folder has to exist before the generator runs, since the target path is
        // built from it. The list of problems is kept for a test to check, because a failure to
        // write is reported there.
        dir_ = new QTemporaryDir;
        problems_ = new QStringList(art::writeBmpsFolder(dir_->path() + QStringLiteral("/bmps")));
    }
    // Deleting the QTemporaryDir also removes the generated files from disk. The pointers are
    // cleared so that a repeated run of the suite starts from null and not from dangling
    // addresses.
    static void TearDownTestSuite()
    {
        delete problems_;
        delete dir_;
        problems_ = nullptr;
        dir_ = nullptr;
    }
    static QString bmpsPath() { return dir_->path() + QStringLiteral("/bmps"); }
    // Static, because the suite's set-up runs before a fixture object exists and each test gets a
    // new object. Pointers let the set-up and tear-down decide when the folder is made and
    // removed.
    static QTemporaryDir* dir_;
    static QStringList* problems_;
};
QTemporaryDir* BmpsFolder::dir_ = nullptr;
QStringList* BmpsFolder::problems_ = nullptr;

TEST_F(BmpsFolder, GeneratorWritesEveryFileAsARealPictureOfItsFormat)
{
    // Each problem the generator reported is printed on a line of its own. This comes first, so a
    // failed write shows its cause before the checks on single files.
    EXPECT_TRUE(problems_->isEmpty()) << qPrintable(problems_->join(u'\n'));
    for (const BmpsFile& f : bmpsFiles()) {
        const QString path = bmpsPath() + u'/' + f.name;
        ASSERT_TRUE(QFile::exists(path)) << qPrintable(f.name);
        QImageReader reader(path);
        // Without this the reader could go by the file's ending. Looking at the content catches a
        // JPEG that was saved under a .gif name, and the other way round.
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        EXPECT_EQ(format, f.name.endsWith(u".gif") ? QByteArray("gif") : QByteArray("jpeg")) << qPrintable(f.name);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << qPrintable(f.name) << ": " << qPrintable(reader.errorString());
        // Width must lie between 150 and 800 and height must be at least 120. Height has no upper
        // limit here, so a long table may be as tall as it needs.
        EXPECT_GE(image.width(), 150) << qPrintable(f.name);
        EXPECT_GE(image.height(), 120) << qPrintable(f.name);
        EXPECT_LE(image.width(), 800) << qPrintable(f.name);
        // The default scaling is the fast kind, which picks existing pixels and does not blend
        // them. The reduction to 64 by 64 therefore invents no colours, and a blank sheet cannot
        // pass through it.
        EXPECT_GT(distinctColours(image.scaled(64, 64)), 40) << qPrintable(f.name) << " looks empty";
    }
    // The civilization pictures fit the description window's picture box.
    QImage civ(bmpsPath() + QStringLiteral("/Yamato.jpg"));
    EXPECT_EQ(civ.size(), QSize(187, 137));
}

TEST_F(BmpsFolder, TheProgramLoadsEveryGeneratedPicture)
{
    // The loader is given the folder above bmps, not bmps itself, and finds the pictures below it.
    setProgramFolder(dir_->path());
    for (const BmpsFile& f : bmpsFiles()) {
        QPixmap picture;
        // The assignment sits inside the macro, so after an exception the pixmap is still null and
        // the next check fails too.
        EXPECT_NO_THROW(picture = loadBmpsPicture(f.name)) << qPrintable(f.name);
        EXPECT_FALSE(picture.isNull()) << qPrintable(f.name);
    }
    // Looked up without regard to letter case, as the program does.
    EXPECT_NO_THROW(loadBmpsPicture(QStringLiteral("farm01.jpg")));
}

TEST_F(BmpsFolder, EachFileShowsItsOwnPicture)
{
    // The hashes cover decoded pixels and not file bytes, so one drawing saved under two names is
    // found out even if the files differ. Each pair that matches leaves the set one short of the
    // number of files.
    QSet<QByteArray> hashes;
    for (const BmpsFile& f : bmpsFiles())
        hashes.insert(imageHash(QImage(bmpsPath() + u'/' + f.name)));
    EXPECT_EQ(hashes.size(), qsizetype(bmpsFiles().size()));
}

TEST(GifWriter, KeepsColoursAndReducesRichPicturesTo256)
{
    // Two flat halves: the left 20 columns are blue and the right 20 red. Two colours fit easily
    // in a GIF palette, so both must come back exactly, with no tolerance.
    QImage flat(40, 30, QImage::Format_RGB32);
    flat.fill(QColor(200, 30, 40));
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 30; ++y)
            flat.setPixelColor(x, y, QColor(10, 120, 250));
    const QByteArray bytes = art::encodeGif(flat);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    QImage back = QImage::fromData(bytes, "GIF");
    ASSERT_EQ(back.size(), flat.size());
    // One sample from each half, at x = 5 and x = 35. Together they also show that the picture was
    // not mirrored.
    EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(10, 120, 250));
    EXPECT_EQ(QColor(back.pixel(35, 25)), QColor(200, 30, 40));

    // Red and blue follow x and green follows y, which gives 256 * 64 = 16384 different colours. A
    // GIF palette holds 256, so the writer has to merge them and an exact match is impossible.
    QImage rich(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            rich.setPixelColor(x, y, QColor(x, y * 4, 255 - x));
    const QImage decoded = QImage::fromData(art::encodeGif(rich), "GIF");
    ASSERT_EQ(decoded.size(), rich.size());
    // The source pixel here is (128, 128, 127), as 32 * 4 is 128 and 255 - 128 is 127. A drift of
    // up to 24 a channel is accepted as the cost of the reduced palette.
    const QColor c = decoded.pixelColor(128, 32);
    EXPECT_NEAR(c.red(), 128, 24);
    EXPECT_NEAR(c.green(), 128, 24);
    EXPECT_NEAR(c.blue(), 127, 24);

    QString why;
    // A null image is a reported failure, not a crash: the result is empty and the text goes to
    // the second argument. That argument is optional, as the calls above leave it out.
    EXPECT_TRUE(art::encodeGif(QImage(), &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
}

// ---- Built-in pictures -------------------------------------------------------

TEST(ArtPicture, SameNameAndSizeGiveTheSamePixmap)
{
    const QPixmap a = artPicture(QStringLiteral("item/Hoplite"), QSize(50, 50));
    const QPixmap b = artPicture(QStringLiteral("item/Hoplite"), QSize(50, 50));
    const QPixmap c = artPicture(QStringLiteral("item/Hoplite"), QSize(51, 50));
    // Copies of one pixmap share a cache key, while a fresh drawing gets a new one even if its
    // pixels are equal. Equal keys thus show that the second call was served from the cache, and a
    // width one pixel larger must miss it.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_NE(a.cacheKey(), c.cacheKey());
    EXPECT_EQ(a.size(), QSize(50, 50));
    EXPECT_EQ(c.size(), QSize(51, 50));
    EXPECT_NE(a.cacheKey(), artPicture(QStringLiteral("item/Phalanx"), QSize(50, 50)).cacheKey());
}

TEST(ArtPicture, TheStartsPicturesAreDrawnByTheBuildAsTheProgramDrawsThem)
{
    // The sizes the options dialog, the program's icon and its cursors ask for.
    const struct {
        const char* name;
        QSize size;
    } start[] = {
        {"background/login", twipsSize(5610, 4815)},
        {"icon/program", QSize(32, 32)},
        {"cursor/program", QSize(32, 32)},
        {"cursor/button", QSize(32, 32)},
    };
    for (const auto& s : start) {
        SCOPED_TRACE(s.name);
        const QString name = QString::fromLatin1(s.name);
        // The prepared picture is looked up by name and exact size. At 15 twips a pixel the login
        // background of 5610 by 4815 twips is 374 by 321 pixels, so the request for 375 by 321
        // further down misses by a single column.
        const QImage ahead = pictureDrawnAhead(name, s.size);
        ASSERT_FALSE(ahead.isNull());
        // Draws the picture afresh, without the prepared copy or the cache. The two are compared
        // with the tolerance of samePicture, because text may come out slightly different from one
        // drawing to the next.
        const QImage drawn = art::drawBuiltin(name, s.size);
        EXPECT_EQ(ahead.format(), drawn.format());
        EXPECT_TRUE(samePicture(ahead, drawn));
        // An exact comparison this time, since the program must hand out the prepared image itself
        // and not a new drawing. The conversion undoes a change of format made on the way through
        // the pixmap.
        EXPECT_EQ(artPicture(name, s.size).toImage().convertToFormat(ahead.format()), ahead);  // what the program shows
    }
    // Together with the loop this fixes the list at these four pictures. A picture added to the
    // prepared ones needs a row in the table above.
    EXPECT_EQ(art::picturesDrawnAhead().size(), std::size(start));
    // Another size, or a picture a start does not show, is drawn when asked for.
    EXPECT_TRUE(pictureDrawnAhead(QStringLiteral("background/login"), QSize(375, 321)).isNull());
    EXPECT_TRUE(pictureDrawnAhead(QStringLiteral("background/main"), twipsSize(12000, 9000)).isNull());
}

TEST(ArtPicture, EveryTreeItemHasADistinctTileForItsSubject)
{
    // The tree has 117 places but 110 subjects, as some subjects appear in more than one place.
    // Both numbers change when the tree does.
    ASSERT_EQ(treeItems().size(), 117u);
    QSet<QString> subjects;
    QHash<QByteArray, QString> bySubject;
    for (const TreeItem& t : treeItems()) {
        const QString subject = QString::fromLatin1(t.subject);
        const QString tooltip = QString::fromLatin1(t.tooltip);
        subjects.insert(subject);
        ASSERT_NE(art::findSubject(subject), nullptr) << qPrintable(subject);
        // The tree's own tooltip finds the same subject (spelling quirks and all).
        if (!tooltip.isEmpty()) {
            const art::Subject* s = art::findSubject(tooltip);
            // Fatal, because the key of the found subject is read next. Empty tooltips are skipped
            // before this, as they name nothing to look up.
            ASSERT_NE(s, nullptr) << qPrintable(tooltip);
            EXPECT_EQ(s->key, subject) << qPrintable(tooltip);
        }
        const QImage byName = art::drawBuiltin(QStringLiteral("item/") + subject, QSize(50, 50));
        // The same tile is asked for by its screen and index in the tree. Both ways of naming it
        // must lead to one drawing.
        const QImage byPlace = art::drawBuiltin(QStringLiteral("tree/%1/%2").arg(t.screen).arg(t.index), QSize(50, 50));
        EXPECT_TRUE(samePicture(byName, byPlace)) << qPrintable(subject);
        // The picture's hash is the key and the subject the value. Two subjects drawn with the
        // same pixels overwrite each other, which brings the final count below 110.
        bySubject.insert(imageHash(byName), subject);
    }
    EXPECT_EQ(subjects.size(), 110);
    EXPECT_EQ(bySubject.size(), 110);  // no two subjects share a picture
}

TEST(ArtPicture, SubjectsAreFoundByKeyTooltipOrRoutineName)
{
    EXPECT_EQ(art::subjects().size(), 148u);
    // The accepted spellings: a suffix in brackets, a doubled space, words run together, and other
    // forms of a name. The key column holds the stored spelling, so keys such as "Mysticim" must
    // stay as they are. A trailing space counts too: "Priest " and "Priest" are different
    // subjects.
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Hoplite", "Hoplite"},
        {"Phalanx (Upgrade)", "Phalanx"},
        {"Towncenter  (Tech)", "Towncenter"},
        {"Town Center", "Towncenter"},
        {"WoodWorking", "Wood Working"},
        {"Woodworking (Research)", "Wood Working"},
        {"LeatherArmorArchers", "Leather Armor Archers"},
        {"Fanactism (Research)", "Fanaticism"},
        {"Mysticism", "Mysticim"},
        {"GovernementCenter", "Governement Center"},
        {"HeroCleopatrasBarge", "Cleopatra's Barge"},
        {"CheatHoyohoyo", "Priest "},
        {"Priest ", "Priest "},
        {"Priest", "Priest"},
        {"Nuke Trooper ", "Nuke Trooper "},
        {"Helepolis", "Helepolis"},
    };
    for (const auto& c : cases) {
        const art::Subject* s = art::findSubject(QString::fromUtf8(c.name));
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->key, QString::fromUtf8(c.key)) << c.name;
    }
    // The space at the end separates the cheat from the ordinary Priest. Trimming names before the
    // lookup would merge the two.
    EXPECT_EQ(art::findSubject(QStringLiteral("Priest "))->family, art::Family::Cheat);
    EXPECT_EQ(art::findSubject(QStringLiteral("Priest"))->family, art::Family::Special);
    EXPECT_EQ(art::findSubject(QStringLiteral("Siege Ram")), nullptr);
}

TEST(ArtPicture, UnknownNamesStillDrawALabelledPictureOfTheirFamily)
{
    // None of these checks tests for a missing subject, since subjectFor answers with one even
    // where findSubject gives null. The family or emblem must suit the name, and a suffix such as
    // "(RoR)" is left out of the label.
    EXPECT_EQ(art::subjectFor(QStringLiteral("Siege Ram")).family, art::Family::Siege);
    EXPECT_EQ(art::subjectFor(QStringLiteral("Mirror Galley")).family, art::Family::Ship);
    EXPECT_EQ(art::subjectFor(QStringLiteral("Stone Tower")).emblem, art::Emblem::Tower);
    EXPECT_EQ(art::subjectFor(QStringLiteral("Elite Horse Archer (RoR)")).label, QStringLiteral("Elite Horse Archer"));
    for (const char* name : {"item/Siege Ram", "nonsense/Whatever It Is", "picture/New Thing", "button/Strange",
                             "logo/Somewhere", "background/some window"}) {
        const QImage img = art::drawBuiltin(QString::fromUtf8(name), QSize(120, 60));
        // The size asked for is kept even when it is not square, and a prefix the program does not
        // know, such as "nonsense/", still yields a full picture.
        EXPECT_EQ(img.size(), QSize(120, 60)) << name;
        EXPECT_GT(distinctColours(img), 30) << name;
    }
    // Without a size a picture gets one that suits its family.
    EXPECT_EQ(artPicture(QStringLiteral("item/Scout")).size(), QSize(50, 50));
    EXPECT_EQ(artPicture(QStringLiteral("cursor/program")).size(), QSize(32, 32));
}

TEST(ArtPicture, AgesCommandsAndStatisticsAreDistinct)
{
    QSet<QByteArray> hashes;
    // Counts the pictures drawn, so the number of hashes equals it only if no two are alike: 4
    // ages, 7 commands and 11 statistics make 22. A name added to one of the lists is counted
    // without further editing.
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const QImage byName = art::drawBuiltin(QStringLiteral("age/") + art::ageName(i), QSize(50, 50));
        // An age can be named by its title or by its number from 0 to 3, with the same picture
        // either way.
        EXPECT_TRUE(samePicture(byName, art::drawBuiltin(QStringLiteral("age/%1").arg(i), QSize(50, 50))));
        hashes.insert(imageHash(byName));
        ++count;
    }
    for (const char* n : {"Stand Ground", "Attack Ground", "Build", "Repair", "Heal", "Convert", "Unload"}) {
        hashes.insert(imageHash(art::drawBuiltin(QStringLiteral("command/") + QString::fromUtf8(n), QSize(54, 54))));
        ++count;
    }
    for (const char* n : {"food", "wood", "gold", "stone", "population", "attack", "armor", "piercing armor", "range",
                          "line of sight", "hourglass"}) {
        const QImage icon = art::drawBuiltin(QStringLiteral("stat/") + QString::fromUtf8(n), QSize(33, 23));
        // Statistic icons sit on the black panel and the cost bar: clear ground.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << n;
        hashes.insert(imageHash(icon));
        ++count;
    }
    EXPECT_EQ(hashes.size(), count);
}

TEST(ArtPicture, CursorsAreClearAroundTheirHotSpots)
{
    const QImage arrow = art::drawBuiltin(QStringLiteral("cursor/program"), QSize(32, 32));
    const QImage hand = art::drawBuiltin(QStringLiteral("cursor/button"), QSize(32, 32));
    ASSERT_EQ(arrow.size(), QSize(32, 32));
    ASSERT_EQ(hand.size(), QSize(32, 32));
    // The hot spots the cursors are made with: the arrow's tip at (1, 1),
    // the pointing finger at (6, 1).
    EXPECT_GT(qAlpha(arrow.pixel(1, 2)), 128);
    // The pixel sampled is one below the hot spot and must be more than half opaque, so the point
    // that clicks lies on the visible shape and not beside it.
    EXPECT_GT(qAlpha(hand.pixel(6, 2)), 128);
    for (const QImage* img : {&arrow, &hand}) {
        // The right-hand corners lie away from both hot spots. They must be fully clear, or the
        // cursor would drag a visible square along.
        EXPECT_EQ(qAlpha(img->pixel(31, 0)), 0);
        EXPECT_EQ(qAlpha(img->pixel(31, 31)), 0);
    }
    const QImage icon = art::drawBuiltin(QStringLiteral("icon/program"), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

TEST(ArtPicture, BackgroundsKeepWhiteAndYellowCaptionsLegible)
{
    for (const char* name : {"background/main", "background/ror", "background/hotkeys"}) {
        const QImage img = art::drawBuiltin(QString::fromUtf8(name), QSize(728, 503));
        std::vector<double> lum;
        // Every third pixel in both directions gives 243 * 168 = 40824 samples, enough to judge
        // the brightness without reading the whole image.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                lum.push_back(luminance(img.pixel(x, y)));
        std::sort(lum.begin(), lum.end());
        // With the samples in rising order, 40824 * 98 / 100 gives index 40007, and 816 samples
        // lie above it. A few bright specks therefore do not decide the result. Multiplying before
        // dividing matters, as 98 / 100 alone is 0 in integers.
        const double bright = lum[lum.size() * 98 / 100];
        // Contrast ratio of white and of yellow against the brightest 2 %.
        const double white = 1.05 / (bright + 0.05);
        // A contrast ratio is the lighter luminance plus 0.05 over the darker plus 0.05. White has
        // luminance 1, hence the 1.05 above.
        const double yellow = (luminance(qRgb(255, 255, 0)) + 0.05) / (bright + 0.05);
        // A ratio of 7 allows a background luminance of up to 0.10 under white, as 1.05 / 7 is
        // 0.15, but only about 0.09 under yellow. Yellow is the tighter limit when a background is
        // made lighter.
        EXPECT_GE(white, 7.0) << name;
        EXPECT_GE(yellow, 7.0) << name;
        EXPECT_GT(distinctColours(img.scaled(100, 70)), 100) << name << " is not textured";
    }
}
