// The figures the written articles give against the program's own tables:
// costs written as "Cavalry (70 food, 80 gold)", "the Storage Pit (125 wood)"
// or "Toolworking upgrade (100 food)"; hit points and attack written as "a 25
// hit point villager", "the Scout's 60 hit points", "Hoplites have 17 attack"
// or "Hoplites (60 food, 40 gold, 120 hit points, 17 attack)"; and the age in
// "Nobility (Bronze Age, Government Center)".
#include "core/articleformat.h"
#include "core/strategyarticle.h"
#include "core/subjectrows.h"
#include "reference/fulltechtree.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>

using namespace tw;
using namespace tw::info;
using namespace Qt::StringLiterals;

namespace {

using Cost = std::map<QString, int>;  // "food" -> 70

// "Food 70, Gold 80"; resources without a figure are left out.
Cost parseCostCell(QStringView cell)
{
    static const QRegularExpression part(QStringLiteral("(Food|Wood|Gold|Stone) (\\d+)"));
    Cost c;
    for (const QRegularExpressionMatch& m : part.globalMatch(cell.toString()))
        c[m.captured(1).toLower()] = m.captured(2).toInt();
    return c;
}

// "(Upgrade from Clubman cost 100F)", "(Research cost 120F and 50G)",
// "Upgrade from Watch Tower cost 120F and 50S".
Cost parseResearchCost(QStringView result)
{
    static const QRegularExpression paren(
        QStringLiteral("(?:Upgrade|Research)[^()]*?costs?:?\\s*((?:\\d+[FWGS](?:\\s*(?:,|and)\\s*)?)+)"));
    static const QRegularExpression part(QStringLiteral("(\\d+)([FWGS])"));
    Cost c;
    const QRegularExpressionMatch m = paren.match(result.toString());
    if (!m.hasMatch())
        return c;
    static const std::map<QChar, QString> names = {
        {u'F', QStringLiteral("food")}, {u'W', QStringLiteral("wood")}, {u'G', QStringLiteral("gold")}, {u'S', QStringLiteral("stone")}};
    for (const QRegularExpressionMatch& p : part.globalMatch(m.captured(1)))
        c[names.at(p.captured(2).at(0))] = p.captured(1).toInt();
    return c;
}

QString costText(const Cost& c)
{
    QStringList parts;
    for (const auto& [resource, amount] : c)
        parts << QStringLiteral("%1 %2").arg(amount).arg(resource);
    return parts.join(QStringLiteral(", "));
}

// A name as the articles and the tables write it, compared without letter
// case, articles and filler words.
QString normalName(QString name)
{
    name = name.toLower();
    name.replace(QRegularExpression(QStringLiteral("[’']s\\b")), QString());
    static const QRegularExpression filler(
        QStringLiteral("\\b(the|a|an|for|of|your|his|her|their|our|my|each|every|one|upgrade|research|technology)\\b"));
    name.replace(filler, QStringLiteral(" "));
    return name.simplified();
}

// Names of the articles that differ from the tables' keys.
const std::map<QString, QString>& aliases()
{
    static const std::map<QString, QString> a = {
        {QStringLiteral("toolworking"), QStringLiteral("Tool Working")},
        {QStringLiteral("metalworking"), QStringLiteral("Metal Working")},
        {QStringLiteral("town center"), QStringLiteral("Towncenter")},
        {QStringLiteral("town centre"), QStringLiteral("Towncenter")},
        {QStringLiteral("battle axe"), QStringLiteral("Axeman")},
        {QStringLiteral("short sword"), QStringLiteral("Short Swordsman")},
        {QStringLiteral("broad sword"), QStringLiteral("Broad Swordsman")},
        {QStringLiteral("long sword"), QStringLiteral("Long Swordsman")},
        {QStringLiteral("axemen"), QStringLiteral("Axeman")},
        {QStringLiteral("clubmen"), QStringLiteral("Clubman")},
        {QStringLiteral("improved bow"), QStringLiteral("Improved Bowman")},
        {QStringLiteral("composite bow"), QStringLiteral("Composite Bowman")},
    };
    return a;
}

struct Subject {
    QString key;
    std::vector<Cost> costs;  // its own, per civilization, and the upgrade or research that leads to it
    std::set<int> hitPoints;
    std::set<int> attack;     // its own, per civilization, and fully upgraded
    std::set<QString> ages;   // its row's age and the bands of its tree items
};

// "8+7/8+4 Metallurgy": 8, and 15 and 12 upgraded; "0/10": 0 and 10.
std::set<int> parseAttackCell(QStringView cell)
{
    static const QRegularExpression value(QStringLiteral("(?:^|/)\\s*(\\d+)(?:\\s*\\+\\s*(\\d+))?"));
    std::set<int> out;
    for (const QRegularExpressionMatch& m : value.globalMatch(cell.toString())) {
        const int base = m.captured(1).toInt();
        out.insert(base);
        if (m.hasCaptured(2))
            out.insert(base + m.captured(2).toInt());
    }
    return out;
}

// The age whose band of the tree holds an item: the last age picture at or
// above the item's top.
QString ageOfTreeItem(const TreeScreenDesign& screen, const TreeItem& item)
{
    static const char* const names[] = {"Stone Age", "Tool Age", "Bronze Age", "Iron Age"};
    int age = 0;
    for (int i = 0; i < 4; ++i)
        if (screen.ageTops[i] <= item.top)
            age = i;
    return QString::fromLatin1(names[age]);
}

class Tables {
public:
    Tables()
    {
        for (RowTable t : {RowTable::Buildings, RowTable::Ages, RowTable::RiseOfRome, RowTable::Technologies,
                           RowTable::UnitChain, RowTable::Towers, RowTable::HeroesCheats})
            for (const SubjectRow& row : rows(t))
                add(row);
        for (int screen = 1; screen <= kTreeScreens; ++screen) {
            const TreeScreenDesign& design = treeScreenDesign(screen);
            for (const TreeItem& item : design.items) {
                const auto it = byName_.find(normalName(QString::fromUtf8(item.subject)));
                if (it != byName_.end())
                    subjects_[it->second].ages.insert(ageOfTreeItem(design, item));
            }
        }
        for (const auto& [alias, key] : aliases())
            byName_[alias] = byName_.at(normalName(key));
    }

    const Subject* find(const QString& name) const
    {
        const auto it = byName_.find(normalName(name));
        return it == byName_.end() ? nullptr : &subjects_[it->second];
    }
    // Every subject whose name ends in this word: "catapult" is a Catapult
    // or a Heavy Catapult.
    std::vector<const Subject*> line(const QString& word) const
    {
        std::vector<const Subject*> out;
        for (const Subject& s : subjects_)
            if (normalName(s.key).section(u' ', -1) == word)
                out.push_back(&s);
        return out;
    }

private:
    void add(const SubjectRow& row)
    {
        Subject s;
        s.key = QString::fromUtf8(row.key);
        const Cost own = row.costs ? parseCostCell(QString::fromUtf8(row.costs)) : Cost{};
        if (!own.empty())
            s.costs.push_back(own);
        static const QRegularExpression hp(QStringLiteral("(?:^|HP2? )(\\d+)(?= /|$|,)"));
        for (const char* cell : {row.hp, row.hp2})
            if (cell)
                for (const QRegularExpressionMatch& m : hp.globalMatch(QString::fromUtf8(cell)))
                    s.hitPoints.insert(m.captured(1).toInt());
        if (row.attack)
            s.attack = parseAttackCell(QString::fromUtf8(row.attack));
        if (row.age && QString::fromUtf8(row.age).endsWith(QStringLiteral(" Age")))
            s.ages.insert(QString::fromUtf8(row.age));
        for (const char* civ : row.civ) {
            const QString text = QString::fromUtf8(civ).section(u':', 1);
            static const QRegularExpression civAttack(QStringLiteral("Attack (\\d+)"));
            for (const QRegularExpressionMatch& m : civAttack.globalMatch(text))
                s.attack.insert(m.captured(1).toInt());
            const Cost changed = parseCostCell(text);
            if (!changed.empty()) {
                Cost c = own;
                for (const auto& [resource, amount] : changed)
                    c[resource] = amount;
                s.costs.push_back(c);
            }
            static const QRegularExpression civHp(QStringLiteral("HP2? (\\d+)"));
            for (const QRegularExpressionMatch& m : civHp.globalMatch(text))
                s.hitPoints.insert(m.captured(1).toInt());
        }
        if (row.result) {
            const Cost research = parseResearchCost(QString::fromUtf8(row.result));
            if (!research.empty())
                s.costs.push_back(research);
        }
        const QString name = normalName(s.key);
        if (byName_.count(name))
            return;  // a subject in two tables (a building and its tower) counts once
        byName_[name] = subjects_.size();
        subjects_.push_back(std::move(s));
    }

    std::vector<Subject> subjects_;
    std::map<QString, std::size_t> byName_;
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// A written paragraph: the pieces joined with nothing put together.
struct Paragraph {
    QString file;
    int line = 0;
    QString text;
};

std::vector<Paragraph> paragraphs(const QString& file, const StrategyArticle& a)
{
    std::vector<Paragraph> out;
    for (const ArticlePiece& p : a.pieces) {
        if (p.separator == Separator::Nothing && !out.empty())
            out.back().text += p.text;
        else
            out.push_back({file, p.line, p.text});
        if (p.unwritten)
            out.back().text.clear();  // nothing to check until it is written
    }
    return out;
}

// The candidate names before a figure: the last words, longest first.
QStringList namesBefore(const QString& text, qsizetype end)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z’'-]*$"));
    QStringList words;
    QString rest = text.left(end).trimmed();
    while (words.size() < 6) {
        const QRegularExpressionMatch m = word.match(rest);
        if (!m.hasMatch())
            break;
        words.prepend(m.captured(0));
        rest = rest.left(m.capturedStart()).trimmed();
        if (rest.endsWith(u',') || rest.endsWith(u'.') || rest.endsWith(u':') || rest.endsWith(u';'))
            break;
    }
    QStringList names;
    for (qsizetype i = 0; i < words.size(); ++i)
        names << words.mid(i).join(u' ');
    return names;
}

// The subjects a name may mean. A capitalised name is one subject; a plain
// noun ("catapults", "a villager") any subject of its line.
std::vector<const Subject*> subjectsNamed(const QString& name)
{
    QStringList spellings{name};
    if (name.endsWith(QStringLiteral("men")))
        spellings << name.chopped(3) + QStringLiteral("man");  // Axemen
    else if (name.endsWith(u's'))
        spellings << name.chopped(1);  // Slingers
    for (const QString& n : spellings) {
        const bool plainNoun = !n.contains(u' ') && n.at(0).isLower();
        if (plainNoun) {
            std::vector<const Subject*> all = tables().line(normalName(n));
            if (!all.empty())
                return all;
        }
        if (const Subject* s = tables().find(n))
            return {s};
    }
    return {};
}

// How many of a thing a count before its name says: "six Slingers", "2 axemen".
int countBefore(const QString& text)
{
    static const QStringList words = {u"two"_s,   u"three"_s,  u"four"_s,  u"five"_s,    u"six"_s,
                                      u"seven"_s, u"eight"_s,  u"nine"_s,  u"ten"_s,     u"eleven"_s,
                                      u"twelve"_s, u"thirteen"_s, u"fourteen"_s, u"fifteen"_s, u"sixteen"_s,
                                      u"seventeen"_s, u"eighteen"_s, u"nineteen"_s, u"twenty"_s};
    static const QRegularExpression last(QStringLiteral("\\b([A-Za-z]+|\\d+)\\s*$"));
    const QRegularExpressionMatch m = last.match(text);
    if (!m.hasMatch())
        return 1;
    bool number = false;
    const int n = m.captured(1).toInt(&number);
    if (number)
        return n > 1 ? n : 1;
    const qsizetype i = words.indexOf(m.captured(1).toLower());
    return i < 0 ? 1 : int(i) + 2;
}

struct Named {
    std::vector<const Subject*> subjects;  // empty: no subject we know
    int count = 1;                          // a count before the name
    bool plainNoun = false;                 // "a boat", not "the Fishing Ship"
};

// The subject named right before a figure. A name after "at", "of", "in" ...
// is where the thing is bought or what it upgrades ("Small Wall at the
// Granary (50 food)"), so the figure is not its own: no subject.
Named subjectBefore(const QString& text, qsizetype end)
{
    static const QRegularExpression place(
        QStringLiteral("\\b(at|of|in|from|to|on|into|by|with)( the| a| an| your| his)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression filler(
        QStringLiteral("^(the|a|an|for|of|your|his|her|their|our|my|each|every|one|upgrade|research|technology)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : namesBefore(text, end)) {
        if (filler.match(name).hasMatch())
            continue;  // the shorter name without it comes next
        std::vector<const Subject*> subjects = subjectsNamed(name);
        if (subjects.empty())
            continue;
        const QString before = text.left(text.left(end).trimmed().size() - name.size());
        if (place.match(before).hasMatch())
            return {};
        return {std::move(subjects), countBefore(before), !name.contains(u' ') && name.at(0).isLower()};
    }
    return {};
}

// Every cost, hit-point, attack and age claim of one paragraph that disagrees with the tables.
QStringList wrongFigures(const Paragraph& p)
{
    QStringList faults;
    const QString where = QStringLiteral("%1:%2: ").arg(p.file).arg(p.line);

    static const QRegularExpression cost(QStringLiteral(
        "\\(\\s*(\\d+)\\s+(food|wood|gold|stone)((?:\\s*(?:,|and|,\\s*and|plus)\\s*\\d+\\s+(?:food|wood|gold|stone))*)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression more(QStringLiteral("(\\d+)\\s+(food|wood|gold|stone)"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& m : cost.globalMatch(p.text)) {
        const Named named = subjectBefore(p.text, m.capturedStart());
        Cost claim;
        for (const QRegularExpressionMatch& part : more.globalMatch(m.captured(0)))
            claim[part.captured(2).toLower()] = part.captured(1).toInt() ;
        QStringList known;
        bool agrees = false;
        // After a count the figure may be each one's or all of them together.
        for (const Subject* s : named.subjects)
            for (const Cost& each : s->costs) {
                Cost all = each;
                for (auto& [resource, amount] : all)
                    amount *= named.count;
                agrees = agrees || each == claim || all == claim;
                known << costText(each);
            }
        if (!agrees && !known.isEmpty())
            faults << where + QStringLiteral("\"%1\" says %2 costs %3; the tables say %4")
                                  .arg(m.captured(0), named.subjects.front()->key, costText(claim),
                                       known.join(QStringLiteral(" or ")));
    }

    // Hit points and attack against the values a subject may have: after a
    // count, each one's or all of them together.
    auto checkStat = [&](const Named& named, bool attack, int claimed, const QString& said) {
        QStringList known;
        bool agrees = false;
        for (const Subject* s : named.subjects)
            for (int value : attack ? s->attack : s->hitPoints) {
                agrees = agrees || value == claimed || value * named.count == claimed;
                known << QString::number(value);
            }
        if (!agrees && !known.isEmpty())
            faults << where + QStringLiteral("\"%1\" gives %2 %3 %4; the tables say %5")
                                  .arg(said, named.subjects.front()->key)
                                  .arg(claimed)
                                  .arg(attack ? QStringLiteral("attack") : QStringLiteral("hit points"),
                                       known.join(QStringLiteral(" or ")));
    };

    // "a 25 hit point villager", "25-hit-point Villagers"
    static const QRegularExpression hpBefore(
        QStringLiteral("\\b(\\d+)[ -][Hh]it[ -][Pp]oints?[ -]([A-Za-z]+)(?: ([A-Z][a-z]+))?"));
    for (const QRegularExpressionMatch& m : hpBefore.globalMatch(p.text)) {
        std::vector<const Subject*> s;
        if (m.hasCaptured(3))
            s = subjectsNamed(m.captured(2) + u' ' + m.captured(3));
        checkStat({s.empty() ? subjectsNamed(m.captured(2)) : s}, false, m.captured(1).toInt(), m.captured(0));
    }
    // "the Scout's 60 hit points", "Cavalry has 150 hit points", "Hoplites have
    // 17 attack". The name ends where "has", "have" or "'s" begins. Only a
    // subject's own name counts here: "a boat has 75 hit points" may follow
    // its upgrade, and "a tower has 6 attack" any tower.
    static const QRegularExpression statAfter(
        QStringLiteral("(?:\\bhas |\\bhave |’s |'s )(\\d+) (hit points|attack)\\b(?! (?:with|after|once|when|if|against|vs|bonus))"));
    for (const QRegularExpressionMatch& m : statAfter.globalMatch(p.text)) {
        const Named named = subjectBefore(p.text, m.capturedStart());
        if (named.count == 1 && !named.plainNoun)
            checkStat(named, m.captured(2) == u"attack", m.captured(1).toInt(), m.captured(0));
    }

    // A subject's figures in parentheses after its name: "Hoplites (60 food,
    // 40 gold, 120 hit points, 17 attack, 5 armour)", "War Galleys (160 hit
    // points, 8 attack)", "Nobility (Bronze Age, Government Center)". Each
    // item stands alone between commas or semicolons; qualified ones ("10
    // attack with Toolworking") and costs among other figures are not read.
    static const QRegularExpression paren(QStringLiteral("\\(([^()]*)\\)"));
    static const QRegularExpression statItem(
        QStringLiteral("^(\\d+) (hit points|attack)(?: each| a segment)?$"));
    static const QRegularExpression ageItem(QStringLiteral("^(Stone|Tool|Bronze|Iron) Age$"));
    for (const QRegularExpressionMatch& m : paren.globalMatch(p.text)) {
        const Named named = subjectBefore(p.text, m.capturedStart());
        if (named.subjects.empty())
            continue;
        for (QString item : m.captured(1).split(QRegularExpression(QStringLiteral("[,;]|\\band\\b")))) {
            item = item.simplified();
            if (const QRegularExpressionMatch stat = statItem.match(item); stat.hasMatch())
                checkStat(named, stat.captured(2) == u"attack", stat.captured(1).toInt(), m.captured(0));
            if (const QRegularExpressionMatch age = ageItem.match(item); age.hasMatch()) {
                QStringList known;
                bool agrees = false;
                for (const Subject* s : named.subjects)
                    for (const QString& a : s->ages) {
                        agrees = agrees || a == item;
                        known << a;
                    }
                if (!agrees && !known.isEmpty())
                    faults << where + QStringLiteral("\"%1\" puts %2 in the %3; the tables say %4")
                                          .arg(m.captured(0), named.subjects.front()->key, item,
                                               known.join(QStringLiteral(" or ")));
            }
        }
    }
    return faults;
}

QStringList wrongFiguresIn(const QString& root, const QString& shownRoot)
{
    QStringList faults;
    QDirIterator it(root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = shownRoot + path.mid(root.size());
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        StrategyArticle a;
        try {
            a = parseArticle(f.readAll(), file);
        } catch (const ArticleFormatError&) {
            continue;  // the format tests report it
        }
        for (const Paragraph& p : paragraphs(file, a))
            faults << wrongFigures(p);
    }
    return faults;
}

} // namespace

TEST(ArticleFigures, EveryWrittenFigureAgreesWithTheTables)
{
    QStringList faults = wrongFiguresIn(QStringLiteral(TORNWICK_ARTICLES_DIR), QStringLiteral("articles"));
    faults << wrongFiguresIn(QStringLiteral(TORNWICK_SOURCE_DIR "/src/core/resourcearticles"),
                             QStringLiteral("src/core/resourcearticles"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " figures disagree:\n"
                                  << faults.join(u'\n').toStdString();
}

TEST(ArticleFigures, PlantedWrongFiguresAreFound)
{
    struct Case {
        const char* text;
        bool wrong;
    };
    const Case cases[] = {
        {"Cavalry (70 food, 80 gold) outruns most things.", false},
        {"Cavalry (70 food, 60 gold) outruns most things.", true},
        {"Cavalry (70 food) is cheap.", true},  // half a cost is a wrong cost
        {"Build the Storage Pit (125 wood) by the trees.", false},
        {"Build the Storage Pit (120 wood) by the trees.", true},
        {"The Toolworking upgrade (100 food) comes first.", false},
        {"The Toolworking upgrade (150 food) comes first.", true},
        {"Battle Axe upgrade (100 food) turns clubmen into axemen.", false},
        {"Axemen (50 food) in numbers.", false},
        {"The Roman Storage Pit (102 wood) is cheaper.", false},
        {"Tool Age (500 food) at fourteen minutes.", false},
        {"A Market (150 wood) and a lot of bananas (40 food) later.", false},  // bananas are no subject
        {"a 25 hit point villager dies in three blows", false},
        {"a 30 hit point villager dies in three blows", true},
        {"the Scout's 60 hit points", false},
        {"the Scout's 90 hit points", true},
        {"Your losses = one Watch Tower (150 stone) and two Axemen (100 food).", false},
        {"six Slingers (240 food, 60 stone)", false},
        {"six Slingers (240 food, 50 stone)", true},
        {"each chariot has 137 hit points", false},  // a Scythe Chariot
        {"Keep four or five chariots (40 food, 60 wood) with the group", false},
        {"six Cavalry (70 food, 80 gold) straight away", false},
        {"Upgraded to a Fishing Ship, a boat has 75 hit points", false},
        {"three legions with 720 hit points between them", false},
        {"Hoplites have 17 attack and 5 armour.", false},
        {"Hoplites have 15 attack and 5 armour.", true},
        {"the Cavalry's 15 attack after every upgrade", false},
        {"the Cavalry's 9 attack", true},
        {"Cavalry has 10 attack with Toolworking", false},  // a qualified figure is not read
        {"Hoplites (60 food, 40 gold, 120 hit points, 17 attack, 5 armour) hold.", false},
        {"Hoplites (60 food, 40 gold, 100 hit points, 17 attack, 5 armour) hold.", true},
        {"Hoplites (60 food, 40 gold, 120 hit points, 12 attack, 5 armour) hold.", true},
        {"Six Cavalry (70 food, 80 gold each, 150 hit points, 8 attack)", false},
        {"Nobility (Bronze Age, Government Center) +15% hit points", false},
        {"Nobility (Tool Age, Government Center) +15% hit points", true},
        {"Metalworking (Bronze Age, Storage Pit) +2 attack", false},  // the age from the tree's bands
        {"Metalworking (Iron Age, Storage Pit) +2 attack", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const QStringList faults = wrongFigures({QStringLiteral("fixture.txt"), 1, QString::fromUtf8(k.text)});
        EXPECT_EQ(!faults.isEmpty(), k.wrong) << faults.join(u'\n').toStdString();
        if (k.wrong && !faults.isEmpty())
            EXPECT_TRUE(faults[0].startsWith(QStringLiteral("fixture.txt:1: "))) << faults[0].toStdString();
    }
}
