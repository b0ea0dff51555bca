// Writes the bmps folder beside the program: every picture file the program
// opens, drawn by our own code.
//   tornwick_makebmps <folder>            write the set into folder
//   tornwick_makebmps --sheets <folder>   also write contact sheets (PNG) of the
//                                         built-in pictures, for looking at them
//   tornwick_makebmps --icons <folder> <name>  write the program's icon as a hicolor
//                                         theme folder (<size>x<size>/apps/...)
//   tornwick_makebmps --ahead <file.cpp>  write the pictures drawn ahead
//                                         (art/builtin.h) as a C++ source of the
//                                         program (src/runtime/picturesahead.h)
#include "art/bmpsart.h"
#include "art/builtin.h"
#include "art/painting.h"
#include "art/subjects.h"
#include "core/bmpsfiles.h"
#include "core/treeitems.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

using namespace tw::art;

// Pictures laid out in a grid with their names under them.
QImage contactSheet(const QList<QPair<QString, QImage>>& pictures, int columns, int cellW, int cellH)
{
    // Rounds up, so that a partly filled last row still gets its height: 13 pictures in 12 columns
    // give (13 + 11) / 12 = 2 rows. An empty list gives 0 rows and so a null image, whose save()
    // returns false.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(64, 64, 64));
    QPainter p(&sheet);
    for (int i = 0; i < pictures.size(); ++i) {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        const QImage& img = pictures[i].second;
        // Nothing is clipped or scaled here. The picture starts 4 pixels below the cell's top and
        // the name takes the lowest 14, so a cell must be at least 18 pixels higher than its
        // picture to keep the two apart: a 50 pixel tile in a 70 pixel cell ends at 54 and its
        // name starts at 56.
        p.drawImage(x + (cellW - img.width()) / 2, y + 4, img);
        p.setPen(Qt::white);
        p.setFont(sansFont(9, false));
        p.drawText(QRect(x, y + cellH - 14, cellW, 14), Qt::AlignCenter, pictures[i].first);
    }
    return sheet;
}

bool writeSheets(const QString& folder)
{
    // A folder that can't be made is not reported here, but shows as failed saves below. The
    // function goes on after a failed save and returns true only if each one succeeded.
    QDir().mkpath(folder);
    QList<QPair<QString, QImage>> items;
    for (const tw::TreeItem& t : tw::treeItems())
        items.append({QString::fromLatin1(t.subject),
                      drawBuiltin(QStringLiteral("tree/%1/%2").arg(t.screen).arg(t.index), QSize(50, 50))});
    bool ok = contactSheet(items, 12, 96, 70).save(folder + QStringLiteral("/items.png"));
    // The same tiles at three times their size, pixel for pixel.
    for (int part = 0; part * 40 < items.size(); ++part) {
        QList<QPair<QString, QImage>> zoom;
        // Forty tiles to a sheet, which fill 5 rows of 8. With 90 tiles the parts hold 40, 40 and
        // 10, the minimum stopping the last one at the end of the list, and the files are numbered
        // from 1 to 3.
        for (int i = part * 40; i < std::min<int>(items.size(), part * 40 + 40); ++i)
            zoom.append({items[i].first, items[i].second.scaled(150, 150)});
        // The save stands to the left of && so that it still runs when ok is already false. The
        // other way round, the first failure would suppress every later file.
        ok = contactSheet(zoom, 8, 156, 172).save(folder + QStringLiteral("/items-zoom%1.png").arg(part + 1)) && ok;
    }

    QList<QPair<QString, QImage>> large;
    // The blank at the end of "Priest " is passed on as part of the name that drawBuiltin looks
    // at, so trimming it would ask for a different name.
    for (const char* n : {"Hoplite", "Leather Armor Cavalry", "Towncenter", "Hero Caesar", "Priest ", "Juggernaught"})
        large.append({QString::fromUtf8(n), drawBuiltin(QStringLiteral("item/") + QString::fromUtf8(n), QSize(150, 150))});
    ok = contactSheet(large, 6, 160, 172).save(folder + QStringLiteral("/items-large.png")) && ok;

    QList<QPair<QString, QImage>> others;
    for (const tw::art::Subject& s : subjects())
        if (s.family == Family::Hero || s.family == Family::Cheat)
            others.append({s.key, drawBuiltin(QStringLiteral("item/") + s.key, QSize(50, 50))});
    for (const char* n : {"Siege Ram", "Unknown Thing", "Elite Guard", "Frigate"})
        others.append({QString::fromUtf8(n), drawBuiltin(QStringLiteral("item/") + QString::fromUtf8(n), QSize(50, 50))});
    ok = contactSheet(others, 12, 96, 70).save(folder + QStringLiteral("/heroes-cheats.png")) && ok;

    QList<QPair<QString, QImage>> icons;
    for (int i = 0; i < 4; ++i)
        icons.append({ageName(i), drawBuiltin(QStringLiteral("age/") + ageName(i), QSize(50, 50))});
    for (const char* n : {"Stand Ground", "Attack Ground", "Build", "Repair", "Heal", "Convert", "Unload"})
        icons.append({QString::fromUtf8(n), drawBuiltin(QStringLiteral("command/") + QString::fromUtf8(n), QSize(54, 54))});
    for (const char* n : {"food", "wood", "gold", "stone", "population", "attack", "armor", "piercing armor", "range",
                          "line of sight", "hourglass"}) {
        // The picture is laid on black at its own size, so that whatever it leaves transparent
        // shows black and not the sheet's grey, and only then doubled to 66 x 46.
        QImage on(33, 23, QImage::Format_ARGB32_Premultiplied);
        on.fill(Qt::black);
        // The unnamed painter is gone at the end of this statement, so it has let go of the image
        // before scaled() reads it.
        QPainter(&on).drawImage(0, 0, drawBuiltin(QStringLiteral("stat/") + QString::fromUtf8(n), QSize(33, 23)));
        icons.append({QString::fromUtf8(n), on.scaled(66, 46)});
    }
    for (const char* n : {"Wood", "Stone", "Gold", "Berries", "Gazelle", "Elephant", "Lion", "Alligator", "Fish"})
        icons.append({QString::fromUtf8(n), drawBuiltin(QStringLiteral("resource/") + QString::fromUtf8(n), QSize(50, 50))});
    icons.append({QStringLiteral("icon"), drawBuiltin(QStringLiteral("icon/program"), QSize(32, 32)).scaled(64, 64)});
    icons.append({QStringLiteral("cursor"), drawBuiltin(QStringLiteral("cursor/program"), QSize(32, 32)).scaled(64, 64)});
    icons.append({QStringLiteral("button cursor"), drawBuiltin(QStringLiteral("cursor/button"), QSize(32, 32)).scaled(64, 64)});
    for (const char* n : {"next", "previous", "main", "question", "go back", "exit", "ok"})
        icons.append({QString::fromUtf8(n), drawBuiltin(QStringLiteral("button/") + QString::fromUtf8(n), QSize(57, 57))});
    icons.append({QStringLiteral("tree next"), drawBuiltin(QStringLiteral("button/next"), QSize(81, 35))});
    ok = contactSheet(icons, 10, 96, 84).save(folder + QStringLiteral("/icons.png")) && ok;

    // This table is used twice: the small pictures go together on one contact sheet, and then each
    // entry, small or large, is saved as a file of its own at the size given here.
    const struct {
        const char* name;
        QSize size;
    } big[] = {
        {"background/main", QSize(728, 503)},   {"background/login", QSize(374, 321)},
        {"background/splash", QSize(638, 478)}, {"background/about", QSize(514, 284)},
        {"background/ror", QSize(575, 373)},    {"picture/main", QSize(201, 382)},
        {"logo/tornwick", QSize(243, 60)},      {"logo/Age of Empires", QSize(243, 60)},
        {"logo/Rise of Rome", QSize(259, 60)},  {"picture/zone", QSize(121, 65)},
        {"splash/image3", QSize(177, 42)},      {"splash/image2", QSize(80, 37)},
        {"splash/image1", QSize(52, 36)},       {"bar/cost", QSize(455, 20)},
        {"bar/hit points", QSize(50, 7)},       {"background/age strip", QSize(65, 537)},
    };
    QList<QPair<QString, QImage>> small;
    // Keeps out what would overrun the 300 x 100 cells by far. The logos at 60 pixels high pass,
    // while picture/main is narrow enough but fails on its height of 382.
    for (const auto& b : big)
        if (b.size.width() < 300 && b.size.height() < 120)
            small.append({QString::fromUtf8(b.name), drawBuiltin(QString::fromUtf8(b.name), b.size)});
    ok = contactSheet(small, 4, 300, 100).save(folder + QStringLiteral("/misc.png")) && ok;
    for (const auto& b : big) {
        QString file = QString::fromUtf8(b.name);
        // Without this the slash would point into a subfolder that nobody has made. "bar/hit
        // points" becomes bar-hit-points.png.
        file.replace(u'/', u'-').replace(u' ', u'-');
        ok = drawBuiltin(QString::fromUtf8(b.name), b.size).save(folder + u'/' + file + QStringLiteral(".png")) && ok;
    }
    {
        // Screen 1 of the tree as its window will show it, to judge the tiles
        // on the main background under the coloured frames.
        QImage screen = drawBuiltin(QStringLiteral("background/main"), QSize(422, 526));
        QPainter p(&screen);
        p.drawImage(0, 0, drawBuiltin(QStringLiteral("background/age strip"), QSize(65, 537)));
        // Window positions are kept in twips, 15 to the pixel, and divided where they are used:
        // 120, 1440, 2760 and 5160 become 8, 96, 184 and 344.
        const int ageTops[] = {120, 1440, 2760, 5160};
        for (int i = 0; i < 4; ++i) {
            p.drawImage(8, ageTops[i] / 15, drawBuiltin(QStringLiteral("age/%1").arg(i), QSize(50, 50)));
            p.setPen(QPen(Qt::white, 2));
            p.drawRect(8, ageTops[i] / 15, 50, 50);
        }
        // The index is the last part of the name tree/1/<index> and has gaps, so it is not the
        // position in this array. Tile 10 at 4200, 2760 lands on pixel 280, 184.
        const struct {
            int index, left, top;
            QColor frame;
        } items[] = {{0, 2040, 1440, Qt::blue},   {1, 2040, 2760, Qt::blue},   {2, 2040, 3960, Qt::blue},
                     {3, 1080, 2760, Qt::blue},   {4, 1080, 5160, Qt::blue},   {5, 2040, 5160, Qt::blue},
                     {6, 2040, 6360, Qt::blue},   {7, 4680, 1440, Qt::white},  {10, 4200, 2760, Qt::blue},
                     {11, 4200, 5160, Qt::blue},  {12, 4200, 6360, Qt::blue},  {13, 3360, 5160, Qt::blue},
                     {14, 3360, 6360, Qt::blue},  {20, 1080, 120, Qt::red},    {21, 4680, 120, Qt::red},
                     {22, 1080, 1440, Qt::red},   {23, 3360, 2760, Qt::red},   {30, 5520, 120, Qt::blue},
                     {31, 5520, 1440, Qt::blue},  {32, 5520, 2760, Qt::blue},  {33, 5520, 3960, Qt::blue},
                     {34, 5520, 5160, Qt::blue},  {35, 5520, 6360, Qt::blue}};
        // The lines fall into the gaps between the ages: the first row's tiles end at pixel 58,
        // the line is at 1080 / 15 = 72 and the next row starts at 96. They begin at x = 72 to
        // stay clear of the 65 pixel strip.
        for (int y : {1080, 2520, 4920, 7200}) {
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(72, y / 15, 416, y / 15);
        }
        for (const auto& it : items) {
            p.drawImage(it.left / 15, it.top / 15,
                        drawBuiltin(QStringLiteral("tree/1/%1").arg(it.index), QSize(50, 50)));
            p.setPen(QPen(it.frame, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(it.left / 15, it.top / 15, 50, 50);
        }
        p.drawImage(72, 488, drawBuiltin(QStringLiteral("button/main"), QSize(81, 35)));
        p.drawImage(248, 488, drawBuiltin(QStringLiteral("button/next"), QSize(81, 35)));
        // The painter would otherwise live until the end of the block, so it is ended by hand to
        // finish the picture before it is saved.
        p.end();
        ok = screen.save(folder + QStringLiteral("/mock-tree.png")) && ok;
    }
    {
        // The information window's cost bar and bottom panel as they will
        // stand, with a Hoplite's values.
        auto t = [](int twips) { return twips / 15; };
        QImage info = drawBuiltin(QStringLiteral("background/main"), QSize(455, 539));
        QPainter p(&info);
        p.drawImage(0, 0, drawBuiltin(QStringLiteral("bar/cost"), QSize(455, 20)));
        p.setPen(Qt::white);
        p.setFont(serifFont(13, false));
        // drawText takes the baseline and not the top of the text, so about the height of the
        // letters is added to the position: t(25) + 13 = 1 + 13 = 14. The division in t drops the
        // remainder.
        p.drawText(t(500), t(25) + 13, QStringLiteral("0"));
        p.drawText(t(1500), t(25) + 13, QStringLiteral("60"));
        p.drawText(t(2500), t(25) + 13, QStringLiteral("40"));
        p.drawText(t(3480), t(30) + 13, QStringLiteral("0"));
        p.drawText(QRect(t(5280), 0, t(1455), t(255)), Qt::AlignCenter, QStringLiteral("Bronze Age"));
        p.drawImage(0, t(6000), drawBuiltin(QStringLiteral("background/info panel"), QSize(456, 139)));
        p.fillRect(QRect(t(120), t(6120), t(1808), t(1850)), Qt::black);
        // Origin of the black box, pixel 8, 408. What stands inside the box is placed relative to
        // it, so moving the box means changing these values together with the rectangle above.
        const int ox = t(120), oy = t(6120);
        p.drawText(ox + t(75), oy + t(25) + 12, QStringLiteral("Greek"));
        p.drawText(ox + t(75), oy + t(240) + 14, QStringLiteral("Hoplite"));
        p.drawImage(ox + t(75), oy + t(480), drawBuiltin(QStringLiteral("item/Hoplite"), QSize(50, 50)));
        p.drawImage(ox + t(75), oy + t(1275), drawBuiltin(QStringLiteral("bar/hit points"), QSize(50, 7)));
        p.setFont(serifFont(11, false));
        p.drawText(QRect(ox + t(75), oy + t(1375), 50, 17), Qt::AlignCenter, QStringLiteral("120 / 120"));
        // Both top and w are in twips, unlike the fixed height of 23 pixels: a w of 495 gives 33
        // pixels, 510 gives 34 and 345 gives 23. The tops count from the box's origin.
        const struct {
            const char* stat;
            int top, w;
            const char* value;
        } stats[] = {{"attack", 450, 495, "17+7"}, {"armor", 750, 495, "5+6"}, {"piercing armor", 1080, 510, "0"},
                     {"line of sight", 1440, 345, "4"}};
        for (const auto& st : stats) {
            p.drawImage(ox + t(840), oy + t(st.top),
                        drawBuiltin(QStringLiteral("stat/") + QString::fromUtf8(st.stat), QSize(t(st.w), 23)));
            p.drawText(ox + t(1440), oy + t(st.top) + 16, QString::fromUtf8(st.value));
        }
        p.drawImage(t(2040), t(6120), drawBuiltin(QStringLiteral("command/Stand Ground"), QSize(54, 54)));
        p.drawImage(t(2880), t(6120), drawBuiltin(QStringLiteral("command/Attack Ground"), QSize(54, 54)));
        p.drawImage(t(5880), t(7200), drawBuiltin(QStringLiteral("button/exit"), QSize(57, 57)));
        p.end();
        ok = info.save(folder + QStringLiteral("/mock-info.png")) && ok;
    }
    QList<QPair<QString, QImage>> bmps;
    QDir().mkpath(folder + QStringLiteral("/bmps"));
    for (const tw::BmpsFile& f : tw::bmpsFiles()) {
        bmps.append({f.name, drawBmpsPicture(f)});
        ok = bmps.last().second.save(folder + QStringLiteral("/bmps/") + f.name + QStringLiteral(".png")) && ok;
    }
    ok = contactSheet(bmps, 6, 540, 440).save(folder + QStringLiteral("/bmps.png")) && ok;
    // These kinds also get a sheet each in which the pictures have room at their full size, since
    // the cell is measured from the pictures themselves.
    for (tw::BmpsKind kind : {tw::BmpsKind::Civilization, tw::BmpsKind::Cheat, tw::BmpsKind::Map}) {
        QList<QPair<QString, QImage>> group;
        for (const tw::BmpsFile& f : tw::bmpsFiles())
            if (f.kind == kind)
                group.append({f.name, drawBmpsPicture(f)});
        // The first picture sets the cell for the whole group, so the group must not be empty and
        // its pictures should share one size. The extra 8 leaves 4 pixels on either side; the
        // extra 24 holds the 4 above, the name's 14 and a gap of 6.
        const int cw = group.first().second.width() + 8, ch = group.first().second.height() + 24;
        ok = contactSheet(group, 4, cw, ch).save(folder + QStringLiteral("/bmps-kind%1.png").arg(int(kind))) && ok;
    }
    return ok;
}

// The desktop's icon theme takes one PNG per size.
bool writeIcons(const QString& folder, const QString& name)
{
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // arg() replaces both %1 marks with the same number, so 48 gives 48x48/apps.
        const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(size);
        ok = QDir().mkpath(dir) && ok;
        // Each size is drawn anew instead of being scaled from a larger one, so drawBuiltin can
        // suit the detail to the size.
        ok = drawBuiltin(QStringLiteral("icon/program"), QSize(size, size)).save(dir + u'/' + name + QStringLiteral(".png")) && ok;
    }
    return ok;
}

// Each picture drawn ahead as its pixels, exactly as drawn (format, size and
// the bytes of its lines, as they stand in memory, so that the program wraps
// them without unpacking or copying), with the function that returns them.
bool writePicturesAhead(const QString& file)
{
    // The source is put together in memory and the file is opened only at the end, so a picture
    // that is refused below leaves an existing file as it was. The table grows separately because
    // its entries name arrays that must be declared before it.
    QByteArray out = "// Written by tornwick_makebmps --ahead from art/builtin.cpp: the pictures drawn ahead.\n"
                     "#include \"runtime/picturesahead.h\"\n\n"
                     "namespace {\n\n";
    QByteArray table;
    int n = 0;
    for (const PictureAhead& a : picturesDrawnAhead()) {
        const QImage img = drawBuiltin(QString::fromLatin1(a.name), a.size);
        // The loop below and the generated code both count 4 bytes to a pixel, and the generated
        // lookup compares the size asked for, so a picture of another depth or size can't be
        // stored.
        if (img.depth() != 32 || img.size() != a.size)
            return false;
        // QImage wants pixels it wraps to be aligned to at least 4 bytes, which a plain array of
        // unsigned char does not promise.
        out += "alignas(16) const unsigned char kPicture" + QByteArray::number(n) + "[] = {";
        qsizetype i = 0;
        // The count i runs on across the picture's lines, so the text breaks after 24 values
        // wherever a line of pixels ends. The bytes keep this machine's order within a pixel, so
        // the program must run on one with the same byte order.
        for (int y = 0; y < img.height(); ++y) {
            const uchar* line = img.constScanLine(y);
            for (int x = 0; x < img.width() * 4; ++x, ++i)
                out += (i == 0 ? "\n    " : i % 24 ? "," : ",\n    ") + QByteArray::number(line[x]);
        }
        out += "\n};\n\n";
        // The format is stored as the number of Qt's enum value and cast back by the generated
        // code, so both sides must agree on that numbering. The name goes between quotes unescaped
        // and must hold no quote or backslash.
        table += "    {\"" + QByteArray(a.name) + "\", " + QByteArray::number(img.width()) + ", " +
                 QByteArray::number(img.height()) + ", " + QByteArray::number(int(img.format())) + ", kPicture" +
                 QByteArray::number(n) + "},\n";
        ++n;
    }
    // The generated function answers only when name and size both match exactly, and otherwise
    // returns a null image. Its line length of width * 4 relies on the depth check above.
    out += "struct Picture {\n    const char* name;\n    int width, height, format;\n"
           "    const unsigned char* pixels;\n};\n\n"
           "const Picture kPictures[] = {\n" + table + "};\n\n} // namespace\n\n"
           "namespace tw {\n\n"
           "QImage pictureDrawnAhead(const QString& name, QSize size)\n{\n"
           "    for (const Picture& p : kPictures) {\n"
           "        if (name != QLatin1String(p.name) || size != QSize(p.width, p.height))\n"
           "            continue;\n"
           "        // Read-only: the image copies the pixels before anything changes them.\n"
           "        return QImage(p.pixels, p.width, p.height, p.width * 4, QImage::Format(p.format));\n"
           "    }\n"
           "    return {};\n}\n\n} // namespace tw\n";
    QFile f(file);
    // write() returns the number of bytes taken, or -1, so a short write counts as a failure too.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(out) == out.size();
}

} // namespace

// A mode is chosen by its word and the number of arguments together. The exit code is 0 for
// success, 1 when something could not be written or drawn, and 2 for a wrong call.
int main(int argc, char** argv)
{
    // The generator draws without a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable must be set before it. The
    // object must also exist before fonts are used in drawing.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--sheets")
        return writeSheets(args[2]) ? 0 : 1;
    if (args.size() == 4 && args[1] == u"--icons")
        return writeIcons(args[2], args[3]) ? 0 : 1;
    if (args.size() == 3 && args[1] == u"--ahead")
        return writePicturesAhead(args[2]) ? 0 : 1;
    // An option with the wrong number of arguments ends here as well: --icons with a folder but no
    // name makes 3 arguments and matches none of the cases above.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tornwick_makebmps <folder> | --sheets <folder> | --icons <folder> <name> | "
                             "--ahead <file.cpp>\n");
        return 2;
    }
    // An empty list means success; otherwise each line tells one problem and goes to stderr.
    const QStringList problems = writeBmpsFolder(args[1]);
    for (const QString& line : problems)
        std::fprintf(stderr, "tornwick_makebmps: %s\n", qPrintable(line));
    return problems.isEmpty() ? 0 : 1;
}
