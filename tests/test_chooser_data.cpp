// The Chooser's tables without a window: availability and Match, positions,
// orders, group menus, and the description window's texts.
#include <gtest/gtest.h>

#include "core/civavailability.h"
#include "core/civdescriptions.h"
#include "core/textcodec.h"

#include <QRegularExpression>

#include <set>

using namespace tw;

namespace {

// Compares each caption with those at positions 1 to kChooserItemCount. Positions count from 1 and
// bits from 0, so "Hoplite" at position 4 sets bit 3. Of two equal captions the later position
// would win.
ChooserTicks ticksOf(std::initializer_list<const char*> captions)
{
    ChooserTicks t;
    for (const char* caption : captions) {
        int found = 0;
        for (int p = 1; p <= kChooserItemCount; ++p)
            if (chooserCaption(p) == QLatin1String(caption))
                found = p;
        // The test goes on after an unknown caption, so the check that follows is needed: with
        // found still 0, found - 1 would become a huge index and set would throw.
        EXPECT_NE(found, 0) << caption;
        if (found)
            t.set(std::size_t(found - 1));
    }
    return t;
}

CivilizationSet civs(std::initializer_list<const char*> names)
{
    CivilizationSet s;
    for (const char* name : names)
        for (int c = 0; c < kCivilizationCount; ++c)
            if (civilizationName(c) == QLatin1String(name))
                s.set(std::size_t(c));
    // A misspelled name sets no bit and a repeated one sets the same bit twice. Either way the
    // count falls short, and the bad expectation shows up here instead of in the caller.
    EXPECT_EQ(s.count(), names.size());
    return s;
}

} // namespace

// Checks the table from two sides: the number of ones in a row, and what matchCivilizations makes
// of that row. The second fails as soon as another civilization has everything this one has, even
// with more items besides.
TEST(ChooserData, MatchRowsHoldTheirItemCountsAndEachIsMatchedByItsCivilizationAlone)
{
    const int counts[kCivilizationCount] = {42, 46, 46, 40, 43, 44, 42, 37, 42, 41, 43, 51, 47, 45, 40, 38};
    for (int c = 0; c < kCivilizationCount; ++c) {
        const std::string_view row = matchRow(c);
        ASSERT_EQ(row.size(), 64u) << c;
        EXPECT_EQ(row.find_first_not_of("01"), std::string_view::npos) << c;
        EXPECT_EQ(int(civItems(c).count()), counts[c]) << civilizationName(c).toStdString();
        CivilizationSet only;
        only.set(std::size_t(c));
        EXPECT_EQ(matchCivilizations(civItems(c)), only) << civilizationName(c).toStdString();
    }
    // Greek: of the infantry only Hoplite, Phalanx and Centurion.
    EXPECT_EQ(matchRow(5).substr(0, 6), "000111");
    // civHasItem counts items from 1 while the row is indexed from 0: item 4 is row[3], a "1", and
    // item 3 is row[2], a "0". Counted from 0, item 3 would be row[3] and the second check would
    // fail.
    EXPECT_TRUE(civHasItem(5, 4));
    EXPECT_FALSE(civHasItem(5, 3));
}

// A civilization stays in the result while its row has a one at each ticked position, so no ticks
// leave them all. Legion leaves six and Fire Galley seven; Assyrian and Babylonian are the two
// names in both lists, which is what ticking both must give.
TEST(ChooserData, MatchMarksTheCivilizationsThatHaveEveryTickedItem)
{
    struct Case {
        const char* name;
        ChooserTicks ticked;
        CivilizationSet expected;
    };
    // With all 64 ticks set no civilization can remain, since the fullest row, Phoenician, has 51
    // items.
    ChooserTicks everything;
    everything.set();
    CivilizationSet all;
    all.set();
    const Case cases[] = {
        {"nothing ticked", {}, all},
        {"everything ticked", everything, {}},
        {"Legion", ticksOf({"Legion"}),
         civs({"Assyrian", "Babylonian", "Choson", "Persian", "Phoenician", "Roman"})},
        {"Fire Galley", ticksOf({"Fire Galley"}),
         civs({"Assyrian", "Babylonian", "Carthaginian", "Hittite", "Palmyran", "Shang", "Sumerian"})},
        {"Legion and Fire Galley", ticksOf({"Legion", "Fire Galley"}), civs({"Assyrian", "Babylonian"})},
        {"all of Rise of Rome",
         ticksOf({"Armored Elephant", "Camel Rider", "Fire Galley", "Scythe Chariot", "Slinger", "Logistics",
                  "Martyrdom", "Medicine", "Tower Shield"}),
         {}},
        {"Juggernaught and Jihad", ticksOf({"Juggernaught", "Jihad"}), civs({"Egyptian", "Persian", "Phoenician", "Roman"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchCivilizations(c.ticked), c.expected) << c.name;
}

TEST(ChooserData, PositionsCaptionsAndTooltips)
{
    using G = ChooserGroup;
    for (int p = 1; p <= kChooserItemCount; ++p)
        EXPECT_EQ(chooserPosition(chooserBoxAt(p)), p);
    // A position is the group's offset plus the index plus 1. Archers follow six Infantry boxes,
    // so Archers 3 is 6 + 3 + 1 = 10; Technologies have offset 31, so their box 23 is 55.
    EXPECT_EQ(chooserPosition({G::Archers, 0}), 7);
    EXPECT_EQ(chooserPosition({G::Archers, 3}), 10);
    EXPECT_EQ(chooserPosition({G::Siege, 3}), 21);
    EXPECT_EQ(chooserPosition({G::Technologies, 23}), 55);
    EXPECT_EQ(chooserPosition({G::RiseOfRome, 2}), 58);
    EXPECT_EQ(chooserCaption({G::Archers, 3}), QStringLiteral("Elephant Archer"));
    EXPECT_EQ(chooserCaption({G::Siege, 3}), QStringLiteral("Heavy Catapult"));
    EXPECT_EQ(chooserCaption({G::Technologies, 4}), QStringLiteral("Mysticim"));
    EXPECT_EQ(chooserCaption({G::Technologies, 23}), QStringLiteral("Siegecraft"));
    EXPECT_EQ(chooserCaption({G::Boats, 5}), QStringLiteral("Juggernaught"));
    EXPECT_EQ(chooserCaption({G::RiseOfRome, 8}), QStringLiteral("Tower Shield"));
    // A running total over the groups in table order. Each offset has to equal the boxes counted
    // so far, so the groups leave no gap and do not overlap.
    int boxes = 0;
    for (const ChooserGroupInfo& g : chooserGroups()) {
        EXPECT_EQ(g.offset, boxes) << g.frameCaption;
        boxes += g.boxes;
    }
    EXPECT_EQ(boxes, kChooserItemCount);

    EXPECT_EQ(chooserTooltip({G::Infantry, 3}), QStringLiteral("Hoplite. Right click for more information."));
    EXPECT_EQ(chooserTooltip({G::Technologies, 13}), QStringLiteral("Chain Mail. Right click for more information."));
    const char* ror[] = {
        "Armored Elephant. Right click for more information. (Stable Unit)",
        "Camel Rider. Right click for more information. (Stable Unit)",
        "Fire Galley. Right click for more information. (Dock Unit)",
        "Scythe Chariot. Right click for more information. (Stable Unit)",
        "Slinger. Right click for more information. (Barrack Unit)",
        "Logistics. Right click for more information. (Governement Center Technology)",
        "Martyrdom. Right click for more information. (Temple Technology)",
        "Medicine. Right click for more information. (Temple Technology)",
        "Tower Shield. Right click for more information. (Storage Pit Technology)",
    };
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(chooserTooltip({G::RiseOfRome, i}), QString::fromLatin1(ror[i]));
}

TEST(ChooserData, ChoosingAndClearingSetEveryBoxOnceInTheirOrder)
{
    using G = ChooserGroup;
    for (const auto* order : {&choosingOrder(), &clearingOrder()}) {
        // Both sizes are needed: 64 entries could still repeat one box and leave out another, but
        // 64 entries with 64 different positions cannot.
        std::set<int> seen;
        for (const ChooserBox& b : *order)
            seen.insert(chooserPosition(b));
        EXPECT_EQ(order->size(), 64u);
        EXPECT_EQ(seen.size(), 64u);
    }
    const auto& choosing = choosingOrder();
    EXPECT_EQ(choosing[0], (ChooserBox{G::RiseOfRome, 0}));
    EXPECT_EQ(choosing[8], (ChooserBox{G::RiseOfRome, 8}));
    EXPECT_EQ(choosing[9], (ChooserBox{G::Infantry, 0}));
    EXPECT_EQ(choosing[63], (ChooserBox{G::Technologies, 23}));
    const auto& clearing = clearingOrder();
    // Clearing does not begin group by group: the first three entries are the first boxes of three
    // groups. The last entry is a Rise of Rome box, the group that comes first when choosing.
    EXPECT_EQ(clearing[0], (ChooserBox{G::Infantry, 0}));
    EXPECT_EQ(clearing[1], (ChooserBox{G::Archers, 0}));
    EXPECT_EQ(clearing[2], (ChooserBox{G::Boats, 0}));
    EXPECT_EQ(clearing[18], (ChooserBox{G::Buildings, 0}));
    EXPECT_EQ(clearing[19], (ChooserBox{G::Siege, 0}));
    EXPECT_EQ(clearing[26], (ChooserBox{G::Technologies, 0}));
    EXPECT_EQ(clearing[63], (ChooserBox{G::RiseOfRome, 8}));
}

// The menus are a flat list of rows in which Menu opens a level and EndMenu closes it. The loop
// replays the nesting with a depth counter and tallies the select and unselect entries of each
// pair number.
TEST(ChooserData, GroupMenusHoldTwentyPairsOfSelectAndUnselectEntries)
{
    std::set<std::string> members;
    std::vector<int> selects(20), unselects(20);
    int depth = 0, entries = 0;
    for (const GroupMenuRow& row : groupMenuRows()) {
        switch (row.kind) {
        case GroupMenuRowKind::Menu:
            ++depth;
            EXPECT_TRUE(members.insert(row.member).second) << row.member;
            break;
        case GroupMenuRowKind::EndMenu:
            --depth;
            // An EndMenu without an open Menu would take the depth below 0. The final depth alone
            // could miss it, because a later Menu would bring the sum back to 0.
            ASSERT_GE(depth, 0);
            break;
        case GroupMenuRowKind::Separator:
            break;
        case GroupMenuRowKind::Entry:
            ++entries;
            EXPECT_TRUE(members.insert(row.member).second) << row.member;
            // Both bounds must hold before the pair number indexes the vectors of 20 elements,
            // hence ASSERT, which leaves the test at once.
            ASSERT_GE(row.pair, 0);
            ASSERT_LT(row.pair, 20);
            ++(row.select ? selects : unselects)[std::size_t(row.pair)];
            // An & marks the shortcut letter and may stand inside the word, so it is removed
            // before the comparison. Captions that start with Unselect must have select false, the
            // others true.
            EXPECT_EQ(QString::fromLatin1(row.caption).remove(u'&').startsWith(QLatin1String("Unselect")), !row.select)
                << row.member;
            break;
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(entries, 40);
    // Forty entries would also fit a pair with two select entries and another with none, so each
    // pair number must have exactly one of either kind.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(selects[std::size_t(i)], 1) << i;
        EXPECT_EQ(unselects[std::size_t(i)], 1) << i;
    }
    // The Slinger is in three pairs; Academy and Fortification in none.
    int slinger = 0, academyOrFort = 0;
    for (const auto& pair : groupMenuPairs())
        for (const ChooserBox& b : pair) {
            slinger += b == ChooserBox{ChooserGroup::RiseOfRome, 4};
            academyOrFort += b.group == ChooserGroup::Buildings && b.index < 2;
        }
    EXPECT_EQ(slinger, 4);  // all infantry, barracks, archers, all units
    EXPECT_EQ(academyOrFort, 0);
}

TEST(ChooserData, TitleSuffixesPicturesBonusesAndTheNote)
{
    const char* fast = " (Fast Civilization)";
    const char* slow = " (Slow Civilization)";
    for (int c = 0; c < kCivilizationCount; ++c) {
        const QString name = civilizationName(c);
        const bool isFast = name == u"Assyrian" || name == u"Shang" || name == u"Yamato";
        if (name == u"Phoenician")
            EXPECT_EQ(civTitleSuffix(c), QStringLiteral(" (Fast / Slow Civilization)"));
        else
            EXPECT_EQ(civTitleSuffix(c), QString::fromLatin1(isFast ? fast : slow)) << name.toStdString();
        const bool gif = QStringList{"Carthaginian", "Hittite", "Macedonian", "Palmyran", "Persian", "Roman",
                                     "Phoenician"}
                             .contains(name);
        EXPECT_EQ(civPictureExtension(c), gif ? QStringLiteral(".gif") : QStringLiteral(".jpg"));
        const QStringList lines = civBonusLines(c);
        EXPECT_GE(lines.size(), 2);
        EXPECT_LE(lines.size(), 4);
        // The bonus lines are joined by line feed and then carriage return, the reverse of the
        // order in the histories. The break stands between lines, not after the last one.
        EXPECT_EQ(civBonusText(c), lines.join(QStringLiteral("\n\r")));
        EXPECT_FALSE(civBonusText(c).endsWith(u'\r'));
    }
    EXPECT_EQ(civBonusText(0), QStringLiteral("+40% Archery Range unit fire rate.\n\rVillagers 30% faster."));
    EXPECT_EQ(civBonusText(13), QStringLiteral("-30% vilager cost.\n\rDouble wall hit points."));
    EXPECT_EQ(civBonusLines(7).size(), 4);
    EXPECT_EQ(civBonusLines(10).size(), 4);

    const QString note = fastCivilizationsNote();
    EXPECT_EQ(note,
              QStringLiteral("The fast Civilizations are Assyrian, Shang and Yamato.\n\r"
                             "Assyrian and Yamato are fast because their villagers are 30% faster.\n\r"
                             "Shang is fast because their villagers cost 30% less.\n\r"
                             "Sometimes Phoenician is also considered as a fast civilization.(+30% woodcutting)\n\r\n\r"
                             "It is better to learn to play with a fast and a slow civilization. (And Phoenician)\n\r\n\r"
                             "Rise Of Rome\n\r"
                             "All new civilizations in RoR are slow civs. But...\n\r"
                             "-Roman buildings cost a bit less. (15%)\n\r"
                             "-Macedonian have +2 line of sight.\n\r"));
}

TEST(ChooserData, HistoriesHaveTheirTitlesHeadingsAndLayout)
{
    const QStringList full = {"Location", "Capital", "Rise to power", "Economy", "Religion and culture",
                              "Government", "Architecture", "Military", "Decline and fall", "Legacy"};
    // Takes the headings by value, so full stays whole for the next row. A heading that is not in
    // the list is passed over silently and shows up later as a difference.
    auto without = [&](QStringList headings, std::initializer_list<const char*> drop) {
        for (const char* d : drop)
            headings.removeAll(QString::fromLatin1(d));
        return headings;
    };
    struct Expected {
        const char* title;
        QStringList headings;
    };
    // The insertion comes first because it needs the place of Architecture. The list keeps ten
    // headings, with Diplomacy between Government and Military.
    QStringList hittite = full;
    hittite.insert(hittite.indexOf(QStringLiteral("Architecture")), QStringLiteral("Diplomacy"));
    hittite.removeAll(QStringLiteral("Architecture"));
    const Expected expected[kCivilizationCount] = {
        {"Assyrian culture (1800 to 600 BC)", full},
        {"Babylonian culture (1900 to 539 BC)", without(full, {"Capital"})},
        {"Carthaginian civilization (800 BC to 146 BC)", {}},
        {"Choson culture (450 BC to 108 BC)", without(full, {"Architecture"})},
        {"Egyptian culture (5000 to 30 BC)", without(full, {"Architecture"})},
        {"Greek culture (2100 to 146 BC)", full},
        {"Hittite culture (2000 to 1200 BC)", hittite},
        {"Macedonian civilization (323 BC to 146 BC)", {}},
        {"Minoan culture (2200 to 1200 BC)", without(full, {"Architecture"})},
        {"Palmyran civilization (64 BC to 273 AD)", {}},
        {"Persian culture (700 to 332 BC)", without(full, {"Architecture"})},
        {"Phoenician culture (1200 BC to 146 BC)", without(full, {"Capital", "Government", "Architecture"})},
        {"Roman civilization (750 BC to 476 AD)", {}},
        {"Shang culture (1800 BC to 1000 BC)", without(full, {"Location"})},
        {"Sumerian culture (5000 to 2230 BC)", full},
        {"Yamato culture (300 to 800 AD)", without(full, {"Decline and fall"})},
    };
    const QString blank = QStringLiteral("\r\n\r\n");
    for (int c = 0; c < kCivilizationCount; ++c) {
        const std::string name = civilizationName(c).toStdString();
        const CivHistory& h = civHistory(c);
        EXPECT_EQ(h.title, QString::fromLatin1(expected[c].title)) << name;
        QStringList headings;
        QStringList pieces = h.opening;
        for (const CivHistorySection& s : h.sections) {
            headings << s.heading;
            EXPECT_FALSE(s.paragraphs.isEmpty()) << name << " " << s.heading.toStdString();
            pieces << s.heading << s.paragraphs;
        }
        EXPECT_EQ(headings, expected[c].headings) << name;
        if (name == "Persian")
            EXPECT_TRUE(h.opening.isEmpty());
        else if (headings.isEmpty())
            EXPECT_GE(h.opening.size(), 4) << name;  // a history of paragraphs alone
        else
            EXPECT_TRUE(h.opening.size() == 1 || h.opening.size() == 2) << name;
        // The pieces hold no breaks, tabs or outer spaces, so the layout comes from the way they
        // are joined and the rebuild below can reproduce it.
        for (const QString& piece : pieces) {
            EXPECT_FALSE(piece.contains(QRegularExpression(QStringLiteral("[\\r\\n\\t]")))) << name;
            EXPECT_EQ(piece, piece.trimmed()) << name;
            EXPECT_TRUE(fitsWin1252(piece)) << name;
        }

        const QString text = civHistoryText(c);
        // The Yamato text has breaks within its paragraphs and could not equal the plain join
        // below; the next test takes it apart.
        if (civHistoryWriter(c) == HistoryWriter::InitialText)
            continue;
        // A history with title T, opening O, heading H and paragraph P must read T, O, H, P with
        // an empty line between neighbours and nothing after P. The Egyptian one has one more
        // blank at its end.
        QString built = h.title + blank + pieces.join(blank);
        if (name == "Egyptian")
            built += blank;
        EXPECT_EQ(text, built) << name;
    }
    EXPECT_TRUE(civHistoryText(4).endsWith(QStringLiteral(".\r\n\r\n")));
    EXPECT_FALSE(civHistoryText(1).endsWith(u'\n'));
}

TEST(ChooserData, TheYamatoHistoryIsBrokenIntoLinesOfSixtyToSeventyCharacters)
{
    const CivHistory& h = civHistory(15);
    const QString text = civHistoryText(15);
    // One single break ends the text. It is cut off by chopped(2) below, since otherwise the last
    // piece would gain an empty line and its join would end in a space.
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(text.startsWith(h.title + QStringLiteral("\r\n\r\n")));
    // The text is the pieces joined by blank lines, each paragraph broken by
    // single line breaks that only replace spaces.
    const QStringList pieces = text.chopped(2).split(QStringLiteral("\r\n\r\n"));
    QStringList expected = QStringList{h.title} + h.opening;
    for (const CivHistorySection& s : h.sections)
        expected << s.heading << s.paragraphs;
    ASSERT_EQ(pieces.size(), expected.size());
    int paragraphs = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringList lines = pieces[i].split(QStringLiteral("\r\n"));
        // Joining with single spaces must give back the stored piece, so a break replaces one
        // space and no word is cut or lost.
        EXPECT_EQ(lines.join(u' '), expected[i]);
        // Stops before the last line, which holds the rest of a paragraph and may be shorter than
        // 60. A piece of one line has nothing to check.
        for (qsizetype l = 0; l + 1 < lines.size(); ++l) {
            EXPECT_GE(lines[l].size(), 60) << lines[l].toStdString();
            EXPECT_LE(lines[l].size(), 70) << lines[l].toStdString();
        }
        paragraphs += lines.size() > 1;
        EXPECT_FALSE(pieces[i].contains(u'\r') && !pieces[i].contains(QStringLiteral("\r\n")));
    }
    // If the paragraphs came as single long lines, the length checks above would have nothing to
    // look at and would pass; this count prevents that.
    EXPECT_GE(paragraphs, 10);
}

TEST(ChooserData, WrappingKeepsLinesInRangeAndFallsBackWhenItCannot)
{
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
                                        "omicron pi rho sigma tau upsilon phi chi psi omega");
    // 20 and 24 are the shortest and longest line allowed, the last line excepted. "alpha beta
    // gamma delta" has 22 characters; without delta it has 16 and with epsilon 30, so the first
    // line must end there.
    const QStringList lines = wrapParagraph(text, 20, 24);
    EXPECT_EQ(lines.join(u' '), text);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_GE(lines[i].size(), 20);
        EXPECT_LE(lines[i].size(), 24);
    }
    // A word longer than the range: greedy lines, nothing lost.
    const QString odd = QStringLiteral("a incomprehensibilities b");
    // The long word has 21 letters, so a line holding it cannot stay within 12. The test therefore
    // asks just that the words survive in order.
    EXPECT_EQ(wrapParagraph(odd, 10, 12).join(u' '), odd);
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(wrapParagraph(QString(), 10, 12), QStringList());
}
