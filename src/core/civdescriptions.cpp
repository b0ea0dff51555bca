#include "civdescriptions.h"

#include "civavailability.h"

#include <array>
#include <vector>

namespace tw {

// The history content (civhistories.cpp): one text per civilization, the
// title on the first line, "## " before each heading, a blank line between
// pieces and each paragraph on one line.
const char* civHistorySource(int civ);

namespace {

enum Speed { Fast, FastSlow, Slow };

struct CivRow {
    Speed speed;
    const char* extension;
    HistoryWriter writer;
    std::vector<const char*> bonuses;
};

using W = HistoryWriter;

const std::array<CivRow, kCivilizationCount>& rows()
{
    static const std::array<CivRow, kCivilizationCount> table = {{
        {Fast, ".jpg", W::Activation, {"+40% Archery Range unit fire rate.", "Villagers 30% faster."}},
        {Slow, ".jpg", W::MouseDown,
         {"Double wall and tower hit points.", "+30% Priest rejuvenation rate.", "+30% stone mining."}},
        {Slow, ".gif", W::Activation,
         {"Transports 30% faster.", "Fire Galley +25% attack.", "Academy and elephant units +25% hit points."}},
        {Slow, ".jpg", W::MouseDown,
         {"+80 Long Swordsman and Legion hit points", "+2 tower range.", "-30% Priest cost."}},
        {Slow, ".jpg", W::MouseDown,
         {"+20% gold mining.", "+33% Chariot, Scythe Chariot and Chariot Archer hit points.", "+3 Priest range."}},
        {Slow, ".jpg", W::MouseDown, {"Hoplite, Phalanx, and Centurion 30% faster.", "War ships 30% faster."}},
        {Slow, ".gif", W::MouseDown,
         {"Double Stone Thrower, Catapult, Heavy Catapult hit points.", "+1 Archery Range unit attack.",
          "+4 war ships range. (Accept Fire Galley)"}},
        {Slow, ".gif", W::Activation,
         {"Academy units +2 armor vs missile weapons, Slinger, Ballista, Helepolis.",
          "Units with no range +2 line of sight.", "Siege Workshop units cost 50% less.",
          "Units 4 times more resistant to conversion."}},
        {Slow, ".jpg", W::MouseDown, {"-30% Ship cost.", "+2 Composite Bowman range.", "+25% Farm production."}},
        {Slow, ".gif", W::Activation,
         {"Free tribute.", "Gold per trade trip doubled.", "Villagers cost 50% more, have armor, and work 20% faster."}},
        {Slow, ".gif", W::MouseDown,
         {"+30% Hunting.", "-30% Farm production. (No farming penalty in RoR)",
          "War Elephant, Armored Elephant and Elephant Archer 50% faster.", "+50% Trireme fire rate."}},
        {FastSlow, ".gif", W::MouseDown,
         {"-25% War Elephant and Elephant Archer cost.", "+65% Catapult Trireme and Juggernaught fire rate.",
          "+30% Woodcutting"}},
        {Slow, ".gif", W::Activation,
         {"Buildings cost 15% less accept walls, towers and wonders.", "Towers cost 50% less.",
          "Swordsmen attack 33% faster."}},
        {Fast, ".jpg", W::MouseDown, {"-30% vilager cost.", "Double wall hit points."}},
        {Slow, ".jpg", W::MouseDown,
         {"+15% villager hit points.", "+50% Stone Thrower, Catapult, Heavy Catapult fire rate.",
          "Double Farm production."}},
        {Fast, ".jpg", W::InitialText,
         {"-25% Horse Archers, Scout, Cavalry, Heavy Cavalry, Cataphract cost.", "Villagers 30% faster.",
          "+30% ship hit points."}},
    }};
    return table;
}

const CivRow& row(int civ)
{
    return rows()[std::size_t(civ)];
}

const QString kLfCr = QStringLiteral("\n\r");
const QString kCrLf = QStringLiteral("\r\n");
const QString kBlank = QStringLiteral("\r\n\r\n");

CivHistory parseHistory(const char* source)
{
    CivHistory history;
    const QStringList lines = QString::fromLatin1(source).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (history.title.isEmpty())
            history.title = line;
        else if (line.startsWith(QStringLiteral("## ")))
            history.sections.push_back({line.mid(3), {}});
        else if (history.sections.empty())
            history.opening << line;
        else
            history.sections.back().paragraphs << line;
    }
    return history;
}

QString buildHistory(const CivHistory& h, bool egyptian)
{
    QStringList pieces = h.opening;
    for (const CivHistorySection& s : h.sections) {
        pieces << s.heading;
        pieces << s.paragraphs;
    }
    QString text = h.title + kBlank + pieces.join(kBlank);
    if (egyptian)
        text += kBlank;
    return text;
}

QString buildInitialText(const CivHistory& h)
{
    QStringList pieces;
    pieces << h.title;
    auto paragraph = [&](const QString& p) { pieces << wrapParagraph(p, 60, 66).join(kCrLf); };
    for (const QString& p : h.opening)
        paragraph(p);
    for (const CivHistorySection& s : h.sections) {
        pieces << s.heading;
        for (const QString& p : s.paragraphs)
            paragraph(p);
    }
    return pieces.join(kBlank) + kCrLf;
}

} // namespace

QString civTitleSuffix(int civ)
{
    switch (row(civ).speed) {
    case Fast:
        return QStringLiteral(" (Fast Civilization)");
    case FastSlow:
        return QStringLiteral(" (Fast / Slow Civilization)");
    case Slow:
        break;
    }
    return QStringLiteral(" (Slow Civilization)");
}

QString civPictureExtension(int civ)
{
    return QString::fromLatin1(row(civ).extension);
}

HistoryWriter civHistoryWriter(int civ)
{
    return row(civ).writer;
}

QStringList civBonusLines(int civ)
{
    QStringList lines;
    for (const char* line : row(civ).bonuses)
        lines << QString::fromLatin1(line);
    return lines;
}

QString civBonusText(int civ)
{
    return civBonusLines(civ).join(kLfCr);
}

QString fastCivilizationsNote()
{
    static const std::array<const char*, 9> lines = {
        "The fast Civilizations are Assyrian, Shang and Yamato.",
        "Assyrian and Yamato are fast because their villagers are 30% faster.",
        "Shang is fast because their villagers cost 30% less.",
        "Sometimes Phoenician is also considered as a fast civilization.(+30% woodcutting)",
        "It is better to learn to play with a fast and a slow civilization. (And Phoenician)",
        "Rise Of Rome",
        "All new civilizations in RoR are slow civs. But...",
        "-Roman buildings cost a bit less. (15%)",
        "-Macedonian have +2 line of sight.",
    };
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += QString::fromLatin1(lines[i]) + kLfCr;
        if (i == 3 || i == 4)
            text += kLfCr;
    }
    return text;
}

const CivHistory& civHistory(int civ)
{
    static const std::array<CivHistory, kCivilizationCount> histories = [] {
        std::array<CivHistory, kCivilizationCount> h;
        for (int c = 0; c < kCivilizationCount; ++c)
            h[std::size_t(c)] = parseHistory(civHistorySource(c));
        return h;
    }();
    return histories[std::size_t(civ)];
}

QString civHistoryText(int civ)
{
    const CivHistory& h = civHistory(civ);
    if (row(civ).writer == HistoryWriter::InitialText)
        return buildInitialText(h);
    return buildHistory(h, civilizationName(civ) == u"Egyptian");
}

QStringList wrapParagraph(const QString& paragraph, int shortest, int longest)
{
    const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
    const int n = int(words.size());
    auto lengthOf = [&](int from, int to) {  // words [from, to) on one line
        int length = to - from - 1;
        for (int i = from; i < to; ++i)
            length += int(words[i].size());
        return length;
    };
    // cost[i]: the least cost of setting words [i, n); next[i]: where the line
    // that starts at word i ends.
    constexpr long long kNone = -1;
    std::vector<long long> cost(std::size_t(n) + 1, kNone);
    std::vector<int> next(std::size_t(n) + 1, n);
    cost[std::size_t(n)] = 0;
    for (int i = n - 1; i >= 0; --i) {
        for (int j = i + 1; j <= n; ++j) {
            const int length = lengthOf(i, j);
            if (length > longest)
                break;
            const bool last = j == n;
            if (!last && length < shortest)
                continue;
            if (cost[std::size_t(j)] == kNone)
                continue;
            const long long slack = last ? 0 : longest - length;
            const long long total = slack * slack + cost[std::size_t(j)];
            if (cost[std::size_t(i)] == kNone || total < cost[std::size_t(i)]) {
                cost[std::size_t(i)] = total;
                next[std::size_t(i)] = j;
            }
        }
    }
    QStringList lines;
    if (n > 0 && cost[0] != kNone) {
        for (int i = 0; i < n; i = next[std::size_t(i)])
            lines << QStringList(words.mid(i, next[std::size_t(i)] - i)).join(u' ');
        return lines;
    }
    QString line;
    for (const QString& word : words) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > longest) {
            lines << line;
            line.clear();
        }
        line += line.isEmpty() ? word : u' ' + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace tw
