// The information window's data without a window: civilization context,
// the subject-row interpreter, the land-unit rows, their content, and the
// show-information routines and layouts as data.
#include <gtest/gtest.h>

#include "core/civcontext.h"
#include "core/errors.h"
#include "core/infomenus.h"
#include "core/showinforoutines.h"
#include "core/subjectrows.h"

#include <QStringEncoder>

#include <set>

using namespace tw;
using namespace tw::info;

namespace {

// Builds a page the way the tests below need it: the key picks a row of the unit chain, the
// civilization name becomes a context, the row and context become a list of writes, and the writes
// fill a fresh model. The check inside is EXPECT because gtest's ASSERT macros need a function
// returning void. A missing key therefore records a failure and still returns an empty model, in
// which the caller's lookups must expect to find nothing.
PageModel page(const char* key, const QString& civ)
{
    const SubjectRow* row = findRow(RowTable::UnitChain, QString::fromUtf8(key));
    EXPECT_NE(row, nullptr) << key;
    PageModel p;
    if (row)
        applyToModel(p, rowWrites(*row, Eigenschappen(civ)));
    return p;
}

} // namespace

// ------------------------------------------------------------ context

TEST(CivContext, EigenschappenSetsCountsAndFlagsOfTheDescribedCivilization)
{
    const CivContext persian = Eigenschappen(QStringLiteral("Persian"));
    // Rangelengte shows up again as the second part of the archers' range: the Bowman pages
    // further down expect "5+1" for Persian and "5+3" for Gaia, whose context keeps the default of
    // 3.
    EXPECT_EQ(persian.Rangelengte, 1);
    EXPECT_EQ(persian.Shield, 3);
    for (Tech t : {Tech::Wheel, Tech::Aristocracy, Tech::Ballistics, Tech::Siegecraft})
        EXPECT_FALSE(persian.has(t)) << techName(t).toStdString();
    EXPECT_TRUE(persian.has(Tech::Alchemy));

    const CivContext assyrian = Eigenschappen(QStringLiteral("Assyrian"));
    // Shield feeds the piercing armour part of a foot unit's page. With 0 the part is left out
    // altogether, so the Egyptian Clubman shows "0" and not "0+0", while the default of 3 gives
    // the Hoplite "0+3".
    EXPECT_EQ(assyrian.Shield, 0);
    // Later tests lean on these two gaps: without Architecture the walls' second hit-point label
    // is hidden, and without Chain Mail the Assyrian Bowman's armour reads "0+4".
    EXPECT_FALSE(assyrian.has(Tech::Architecture));
    EXPECT_FALSE(assyrian.has(Tech::ChainMail));

    // Names that are not one of the sixteen keep every default, case counts.
    for (const char* other : {"Gaia", "RoR Review", "greek", "Greek ", ""}) {
        // The name has to match exactly, a trailing space included, so "Greek " gets the defaults
        // instead of the Greek values. A padded caption must lose its padding before it is used
        // here.
        const CivContext c = Eigenschappen(QString::fromLatin1(other));
        EXPECT_EQ(c.Rangelengte, 3) << other;
        EXPECT_EQ(c.Shield, 3) << other;
        // With every flag on, a default context stands for a civilization that lacks nothing. That
        // is why Gaia pages serve below as the baseline with full upgrades.
        for (int i = 0; i < kTechCount; ++i)
            EXPECT_TRUE(c.CivTechFlags[i]) << other << " flag " << i;
    }
}

TEST(CivContext, NaamCivPrefersTheTreeThenTheChooserAndFallsBackToGaia)
{
    // The rows fix the order of precedence. A name in welke wins over a selected caption when one
    // of the boxes is ticked, as the first and last rows show. With no box ticked or nothing to
    // take a name from, the current caption stays, and an empty one turns into "Gaia".
    struct Case {
        const char* welke;
        int selected;  // -1 none
        bool treeHas, chooserHas;
        // The caption the window already shows. It is an input because the result can depend on an
        // earlier activation: "Hittite" survives when nothing new is selected.
        const char* current;
        const char* expected;
    } cases[] = {
        {"Greek", 10, true, false, "Gaia", "Greek"},           // the tree wins over the Chooser
        {"Greek", -1, false, false, "Gaia", "Gaia"},           // neither box ticked
        {"", 10, false, true, "Gaia", "Persian      "},        // padded Chooser caption kept
        {"", -1, true, false, "Gaia", "Gaia"},                 // nothing selected keeps the caption
        {"", -1, false, true, "Hittite", "Hittite"},           // a later activation keeps its name
        {"", -1, true, true, "", "Gaia"},                      // empty becomes Gaia
        {"RoR Review", 3, false, true, "Gaia", "RoR Review"},
    };
    for (const Case& c : cases) {
        NaamCivInputs in;
        in.welkeCiv = QString::fromLatin1(c.welke);
        // The captions are padded with six spaces to show that the padding comes through
        // unchanged: index 10 is Persian, and the third row expects its name with all six spaces.
        for (int i = 0; i < 16; ++i)
            in.civCaptions[i] = civilizations()[i] + QStringLiteral("      ");
        // The value -1 means no selection and must not be used as an index.
        if (c.selected >= 0)
            in.civSelected[c.selected] = true;
        in.treeHas = c.treeHas;
        in.chooserHas = c.chooserHas;
        in.current = QString::fromLatin1(c.current);
        EXPECT_EQ(NaamCiv(in), QString::fromLatin1(c.expected)) << c.welke << " " << c.selected;
    }
    // Trimming is a separate step from choosing the name. It turns the padded result above into
    // the bare "Persian" that the exact lookup in Eigenschappen can match.
    EXPECT_EQ(trimSpaces(QStringLiteral("  Persian   ")), QStringLiteral("Persian"));
}

// ------------------------------------------------------------ pages

TEST(LandUnitRows, PagesShowTheValuesAndColoursOfTheDescribedCivilization)
{
    // Each row checks one control on one page. Rows for the same unit are meant to be read against
    // its Gaia row: the Hoplite's attack is "17+7" there and "17+4" for the Greek, so the missing
    // technology takes 3 off the second part and leaves the first alone.
    struct Expect {
        const char* key;
        const char* civ;
        const char* control;
        const char* caption;
        // The colour marks a civilization bonus, not just any difference from Gaia. The Macedonian
        // Hoplite's "2+3" is drawn in 9 because its first number was raised from 0, while a value
        // that is lower for want of a technology, such as the Greek "17+4", keeps -1.
        int color;  // 9 bonus colour, -1 not written
    } cases[] = {
        {"Hoplite", "Gaia", "AttackSkill", "17+7", -1},
        {"Hoplite", "Gaia", "Armor", "5+6", -1},
        {"Hoplite", "Gaia", "Range", "0+3", -1},
        {"Hoplite", "Gaia", "LOS", "4", -1},
        {"Hoplite", "Gaia", "Health(0)", "120 / 120", -1},
        {"Hoplite", "Gaia", "Food", "60", -1},
        {"Hoplite", "Gaia", "Gold", "40", -1},
        {"Hoplite", "Greek", "AttackSkill", "17+4", -1},  // the Greek lack Metallurgy
        {"Hoplite", "Macedonian", "Range", "2+3", 9},
        {"Hoplite", "Macedonian", "LOS", "6", 9},
        {"Hoplite", "Carthaginian", "Health(0)", "150", 9},
        {"Clubman", "Macedonian", "LOS", "6", 9},
        {"Clubman", "Gaia", "LOS", "4", -1},
        {"Clubman", "Gaia", "AttackSkill", "3+7", -1},
        {"Clubman", "Gaia", "Armor", "0+6", -1},
        {"Clubman", "Egyptian", "Range", "0", -1},         // Shield 0: no shield part
        {"Legion", "Choson", "Health(0)", "240", 9},
        {"Legion", "Greek", "AttackSkill", "13+4", -1},
        {"Long Swordsman", "Choson", "Health(0)", "160", 9},
        {"Bowman", "Gaia", "Range", "5+3", -1},
        {"Bowman", "Gaia", "LOS", "7+3", -1},
        {"Bowman", "Gaia", "AttackSkill", "3+1", -1},
        {"Bowman", "Hittite", "AttackSkill", "4+1", 9},
        {"Bowman", "Assyrian", "AttackSkill", "3", -1},    // no Alchemy
        {"Bowman", "Assyrian", "Armor", "0+4", -1},        // no Chain Mail
        {"Bowman", "Persian", "Range", "5+1", -1},
        {"Composite Bowman", "Minoan", "Range", "9+3", 9},
        {"Composite Bowman", "Minoan", "LOS", "11+3", 9},
        {"Composite Bowman", "Gaia", "Range", "7+3", -1},
        {"Chariot Archer", "Egyptian", "Health(0)", "93", 9},
        {"Chariot Archer", "Egyptian", "Health(1)", "106", 9},
        {"Chariot Archer", "Hittite", "AttackSkill", "5+1", 9},
        {"Elephant Archer", "Phoenician", "Food", "135", 9},
        {"Elephant Archer", "Carthaginian", "Health(0)", "750", 9},
        {"Stone Thrower", "Macedonian", "Range", "10", -1},  // no Engineering
        {"Stone Thrower", "Macedonian", "LOS", "12", -1},
        {"Stone Thrower", "Macedonian", "Wood", "90", 9},
        {"Stone Thrower", "Gaia", "Range", "10+2", -1},
        {"Stone Thrower", "Hittite", "Health(0)", "150", 9},
        {"Ballista", "Gaia", "AttackSkill", "40+2", -1},
        {"Scout", "Gaia", "LOS", "10+4", -1},
        {"Scout", "Macedonian", "LOS", "12+4", 9},
        {"Scout", "Yamato", "Food", "75", 9},
        {"Heavy Cavalry", "Gaia", "Range", "1", -1},
        {"Cataphract", "Yamato", "Gold", "60", 9},
        {"War Elephant", "Gaia", "AttackSkill", "15", -1},
        {"Chariot", "Egyptian", "Health(0)", "133 / 133", 9},
        {"Chariot", "Egyptian", "Health(1)", "152 / 152", 9},
    };
    for (const Expect& e : cases) {
        // The model is built anew for each row, so an override written for one civilization cannot
        // carry over into the next check.
        const PageModel p = page(e.key, QString::fromLatin1(e.civ));
        const PageField* f = p.find(QString::fromLatin1(e.control));
        // ASSERT stops the test here, since the next lines dereference the pointer.
        ASSERT_NE(f, nullptr) << e.key << " " << e.civ << " " << e.control;
        EXPECT_EQ(f->caption, QString::fromLatin1(e.caption)) << e.key << " " << e.civ << " " << e.control;
        EXPECT_EQ(f->color, e.color) << e.key << " " << e.civ << " " << e.control;
    }
}

TEST(LandUnitRows, SecondHitPointLinesFollowNobility)
{
    // Two different reasons lead to a hidden second line. The Assyrian Cavalry is hidden where the
    // Gaia one is shown, so the civilization decides; Clubman and Hoplite are hidden even for
    // Gaia, which has every technology, so the row itself decides.
    struct Case {
        const char* key;
        const char* civ;
        const char* caption;  // nullptr: hidden
    } cases[] = {
        {"Chariot Archer", "Gaia", "80 / 80"},       {"Horse Archer", "Gaia", "68 / 68"},
        {"Heavy Horse Archer", "Gaia", "103 / 103"}, {"Chariot", "Gaia", "114 / 114"},
        {"Cavalry", "Gaia", "172 / 172"},            {"Heavy Cavalry", "Greek", "172 / 172"},
        {"Cataphract", "Gaia", "206 / 206"},         {"Cavalry", "Assyrian", nullptr},
        {"Cataphract", "Choson", nullptr},           {"Clubman", "Gaia", nullptr},
        {"Hoplite", "Gaia", nullptr},
    };
    for (const Case& c : cases) {
        const PageModel p = page(c.key, QString::fromLatin1(c.civ));
        const PageField* f = p.find(QStringLiteral("Health(1)"));
        // A hidden line still has to be present in the model, because hiding is itself a write. A
        // control that no write touched would not be found at all.
        ASSERT_NE(f, nullptr) << c.key;
        if (c.caption) {
            // The check is "not 0" instead of "is 1" because a shown label may simply never have
            // had its visibility written, in which case it stays at -1.
            EXPECT_NE(f->visible, 0) << c.key << " " << c.civ;
            EXPECT_EQ(f->caption, QString::fromLatin1(c.caption)) << c.key;
            EXPECT_EQ(f->tooltip, QStringLiteral("HP with Nobility upgrade.")) << c.key;
        } else {
            EXPECT_EQ(f->visible, 0) << c.key << " " << c.civ;
        }
    }
    // The Egyptian override comes after the Nobility rule: a label hidden for
    // want of Nobility would stay hidden and still carry the override.
    CivContext noNobility = Eigenschappen(QStringLiteral("Egyptian"));
    // Nobility is switched off by hand to get an Egyptian bonus and a missing technology in the
    // same context, which is what makes the order of the two rules visible.
    noNobility.CivTechFlags[static_cast<int>(Tech::Nobility)] = false;
    PageModel p;
    applyToModel(p, rowWrites(*findRow(RowTable::UnitChain, u"Chariot Archer"), noNobility));
    // Visibility and caption are independent: the label is hidden, yet it holds the same "106"
    // that the page table above expects for the ordinary Egyptian page. An override that also made
    // the label visible would fail here.
    EXPECT_EQ(p.find(QStringLiteral("Health(1)"))->visible, 0);
    EXPECT_EQ(p.find(QStringLiteral("Health(1)"))->caption, QStringLiteral("106"));
}

TEST(LandUnitRows, TextsMembersAndPiercingArmourDisplay)
{
    const PageModel greek = page("Hoplite", QStringLiteral("Greek"));
    // The members are stored as text, not as numbers, so they are compared with strings. Both
    // Greek values lie 0.3 above the Gaia ones: 1.2 against 0.9, and 1.45 against 1.15.
    EXPECT_EQ(greek.members[0], QStringLiteral("1.2"));
    EXPECT_EQ(greek.members[1], QStringLiteral("1.45"));
    const PageModel gaia = page("Hoplite", QStringLiteral("Gaia"));
    EXPECT_EQ(gaia.members[0], QStringLiteral("0.9"));
    EXPECT_EQ(gaia.members[1], QStringLiteral("1.15"));
    EXPECT_EQ(page("War Elephant", QStringLiteral("Persian")).members[0], QStringLiteral("1.4"));
    EXPECT_EQ(gaia.find(QStringLiteral("BuildingPicture"))->tooltip, QStringLiteral("Hotkey at Academy is 'T'"));
    EXPECT_EQ(gaia.find(QStringLiteral("BuildingPicture"))->picture, QStringLiteral("T2:20"));
    EXPECT_EQ(gaia.find(QStringLiteral("ResultOfTechnologie"))->caption, QStringLiteral("Produce at Academy."));
    EXPECT_EQ(gaia.find(QStringLiteral("METijdProduction"))->caption, QStringLiteral("Production: 0:36 min"));
    // For this unit the range box is reused to show piercing armour: picture and tooltip are
    // replaced together, so the Hoplite's "0+3" in the page table is armour and not a distance.
    EXPECT_EQ(gaia.find(QStringLiteral("RangeImage"))->picture, QStringLiteral("PiercingArmorImage"));
    EXPECT_EQ(gaia.find(QStringLiteral("Range"))->tooltip, QStringLiteral("Piercing Armor."));
    // The row has to switch the box on explicitly, because the layout starts with it hidden. Here
    // 1 is a real write, unlike the -1 of an untouched control.
    EXPECT_EQ(gaia.find(QStringLiteral("Range"))->visible, 1);

    // The tooltip is copied into a QString within this one statement, while the temporary model
    // that holds the field is still alive. Keeping the field pointer instead would leave it
    // dangling.
    const QString scoutHotkey = page("Scout", QStringLiteral("Gaia")).find(QStringLiteral("BuildingPicture"))->tooltip;
    EXPECT_EQ(scoutHotkey, QStringLiteral("Hotkey at Stable is 'S'  ('T' in RoR)"));

    // Prerequisites, then the description and the family notes in order.
    const QString upgr = gaia.find(QStringLiteral("UpgrReq"))->text;
    // This checks the opening on its own, up to the blank line that closes the prerequisites; the
    // comparison after it covers the whole text.
    EXPECT_TRUE(upgr.startsWith(QStringLiteral("Prerequisites: Build Town Center, build Barracks, build Stable, build "
                                               "Academy.\r\n\r\n")));
    // The expected text is put together from the same lookups the page uses, so rewording a
    // description or note does not break this test. What it fixes is the order of the parts and
    // the single blank line between them.
    EXPECT_EQ(upgr, QStringLiteral("Prerequisites: Build Town Center, build Barracks, build Stable, build Academy.") +
                        QStringLiteral("\r\n\r\n") + subjectDescription(u"Hoplite") + QStringLiteral("\r\n\r\n") +
                        familyNote(u"U-ACAD"));
    const QString scout = page("Scout", QStringLiteral("Gaia")).find(QStringLiteral("UpgrReq"))->text;
    EXPECT_TRUE(scout.endsWith(familyNote(u"U-CAV") + QStringLiteral("\r\n\r\n") + familyNote(u"X-SCOUTLOS")));

    // A cavalry row without a range cell leaves the layout's hidden range box.
    EXPECT_EQ(page("Cavalry", QStringLiteral("Gaia")).find(QStringLiteral("Range")), nullptr);
}

TEST(LandUnitRows, EveryRowHasItsContentAndEveryCellParsesForEveryCivilization)
{
    const auto& rows = landUnitRows();
    // These 27 rows are fewer than the 44 of the whole unit chain, which the table tests at the
    // end cover. The count is asserted so that a lost row cannot pass unnoticed through the loop.
    ASSERT_EQ(rows.size(), 27u);
    QStringList contexts = civilizations();
    contexts << QStringLiteral("Gaia") << QStringLiteral("RoR Review");
    for (const SubjectRow& r : rows) {
        const QString key = QString::fromUtf8(r.key);
        EXPECT_GE(subjectDescription(key).size(), 150) << r.key;
        EXPECT_GE(subjectHistory(key).size(), 150) << r.key;
        for (const QString& civ : contexts) {
            // Declared outside the macro so that the writes can be used after it. If rowWrites
            // throws, the failure is recorded, the list stays empty and the loop goes on with the
            // next civilization.
            Writes w;
            EXPECT_NO_THROW(w = rowWrites(r, Eigenschappen(civ))) << r.key << " " << civ.toStdString();
            PageModel p;
            applyToModel(p, w);
            for (const auto& [name, field] : p.fields) {
                // Four line breaks in a row are what an empty part leaves behind: parts are joined
                // by two breaks, so nothing between two joints gives 2 + 2 = 4.
                EXPECT_FALSE(field.text.contains(QStringLiteral("\r\n\r\n\r\n\r\n"))) << r.key;
                // Besides ASCII, only the middle dot and the en dash may appear in captions and
                // texts, so any other typographic character pasted into a text is caught here.
                for (QChar ch : field.caption + field.text)
                    EXPECT_TRUE(ch.unicode() < 0x80 || ch == u'\u00B7' || ch == u'\u2013') << r.key;
            }
        }
    }
    const QStringList paragraphs = subjectHistory(u"Chariot Archer").split(QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(paragraphs.size(), 2);
    // A history of a single paragraph must have no carriage return anywhere, not even at its end.
    EXPECT_FALSE(subjectHistory(u"Hoplite").contains(u'\r'));
    // The codes are listed here by hand, so each note is checked whether or not a row in this
    // table refers to it. A new family note has to be added to the list to be covered.
    for (const char* code : {"U-INF", "U-ACAD", "X-SIEGE", "U-CATSHIP", "X-ARCH", "U-ARCH", "U-MARCH", "U-CAV",
                             "X-SCOUTLOS", "U-ELE", "X-WAR", "U-SHIP", "U-VILL", "U-PRIEST", "X-REJUV", "X-WALL",
                             "X-TOWER", "U-TOWER"})
        EXPECT_GE(familyNote(QString::fromLatin1(code)).size(), 60) << code;
    // The last line is compared character for character, spelling and spacing included, so any
    // change to the stored text has to be made here too.
    EXPECT_TRUE(familyNote(u"X-REJUV").endsWith(
        QStringLiteral("\r\nBabylonain Priest Rejuvination Rate w/ Fanaticism :24")));
    EXPECT_TRUE(architectureNote().contains(QStringLiteral("Architecture")));
}

// ------------------------------------------------------------ notation

TEST(RowNotation, OperationsAndHooksYieldTheirWrites)
{
    PageModel p;
    // The operations are applied in order to one model. The last two entries are hooks, named by
    // their first word: Capacity takes its next word as the picture for AttackImage and the rest
    // of the line as the tooltip for AttackSkill.
    applyToModel(p, opWrites({"hide WhatFrame", "copy StandGroundPic -> PictureOfTechnologie", "tip Armor =",
                              "caption BuildingLabel = Market", "Capacity PopImage Transport capacity.",
                              "TimeMenuHidden"}));
    EXPECT_EQ(p.find(QStringLiteral("WhatFrame"))->visible, 0);
    EXPECT_EQ(p.find(QStringLiteral("PictureOfTechnologie"))->picture, QStringLiteral("StandGroundPic"));
    // A copy brings the tooltip along with the picture. The source control was never written in
    // this model, so its tooltip has to come from the design data.
    EXPECT_EQ(p.find(QStringLiteral("PictureOfTechnologie"))->tooltip, QStringLiteral("Stand Ground (D)"));
    // An empty right-hand side is a real write that clears the tooltip. QString treats null and
    // empty as equal, so this comparison accepts either.
    EXPECT_EQ(p.find(QStringLiteral("Armor"))->tooltip, QString());
    EXPECT_EQ(p.find(QStringLiteral("BuildingLabel"))->caption, QStringLiteral("Market"));
    EXPECT_EQ(p.find(QStringLiteral("AttackImage"))->picture, QStringLiteral("PopImage"));
    EXPECT_EQ(p.find(QStringLiteral("AttackSkill"))->tooltip, QStringLiteral("Transport capacity."));
    EXPECT_EQ(p.find(QStringLiteral("METijdProduction"))->visible, 0);

    const Writes hour = opWrites({"Hourglass"});
    // The hook yields a list of writes, and the test looks for the first offset in it without
    // relying on its position.
    const auto off = std::find_if(hour.begin(), hour.end(), [](const Write& w) { return w.kind == Write::Offset; });
    // Guards the dereference below, since end() must not be read.
    ASSERT_NE(off, hour.end());
    EXPECT_EQ(off->target, QStringLiteral("AttackSkill"));
    EXPECT_EQ(off->n[0], -50);

    const Writes placed = opWrites({"place UpgrReq 120,240,6375,3390", "left 4890", "untick FullTechTree.HebbenCheck"});
    // Each of the three operations must yield exactly one write, which is what allows the fixed
    // indices that follow.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].kind, Write::Geometry);
    // The four numbers keep the order in which they are written, so index 3 is the last of them,
    // 3390.
    EXPECT_EQ(placed[0].n[3], 3390);
    EXPECT_EQ(placed[1].kind, Write::WindowLeft);
    EXPECT_EQ(placed[2].kind, Write::Untick);

    // Malformed operations must throw instead of being skipped, so that a typing error in a table
    // surfaces when its row is parsed. The copy here, for example, lacks the arrow used in the
    // valid one above. Each string is run on its own, so one failure cannot hide another.
    for (const char* bad : {"frobnicate X", "copy A B", "offset X 1", "Nohook"})
        EXPECT_THROW(opWrites({bad}), RuntimeError) << bad;

    // A bonus cell and an HP2 cell of the walls' kind, as later rows write them.
    SubjectRow wall{.key = "Test Wall", .hp = "200 / 200", .hp2 = "240 / 240, hidden unless Architecture",
                    .civ = {"Babylonian or Shang: HP 400 / 400, HP2 480 / 480"}};
    PageModel babylonian;
    applyToModel(babylonian, rowWrites(wall, Eigenschappen(QStringLiteral("Babylonian"))));
    EXPECT_EQ(babylonian.find(QStringLiteral("Health(1)"))->caption, QStringLiteral("480 / 480"));
    EXPECT_EQ(babylonian.find(QStringLiteral("Health(1)"))->color, 9);
    // A condition that is met writes nothing: "hidden unless Architecture" only ever hides, so for
    // a civilization that has it the visibility stays at the unwritten -1.
    EXPECT_EQ(babylonian.find(QStringLiteral("Health(1)"))->visible, -1);
    PageModel assyrian;
    applyToModel(assyrian, rowWrites(wall, Eigenschappen(QStringLiteral("Assyrian"))));
    EXPECT_EQ(assyrian.find(QStringLiteral("Health(1)"))->visible, 0);
    // The star after a value asks for the bonus colour and is not part of the caption: "22+7*"
    // gives "22+7" in colour 9. The conditional part of the LOS cell is dropped whole when its
    // technology is missing, so the Hittite page shows a plain "12".
    SubjectRow hero{.key = "Test Hero", .attack = "22+7*", .los = "12, +3 if Afterlife"};
    PageModel h;
    applyToModel(h, rowWrites(hero, Eigenschappen(QStringLiteral("Hittite"))));
    EXPECT_EQ(h.find(QStringLiteral("AttackSkill"))->caption, QStringLiteral("22+7"));
    EXPECT_EQ(h.find(QStringLiteral("AttackSkill"))->color, 9);
    EXPECT_EQ(h.find(QStringLiteral("LOS"))->caption, QStringLiteral("12"));
}

// ------------------------------------------------------------ routines

TEST(ShowInfoRoutines, TableHasOneRoutinePerSubjectAndEveryStepParses)
{
    const auto& routines = showInfoRoutines();
    ASSERT_EQ(routines.size(), 148u);
    std::set<QString> keys, names;
    int menu = 0;
    for (const ShowInfoRoutine& r : routines) {
        // insert reports false in second when the value was already there, so a repeated key or
        // name fails at the routine that repeats it.
        EXPECT_TRUE(keys.insert(QString::fromUtf8(r.key)).second) << r.key;
        EXPECT_TRUE(names.insert(QString::fromUtf8(r.name)).second) << r.name;
        EXPECT_TRUE(QString::fromUtf8(r.name).startsWith(QStringLiteral("ShowInfo")));
        EXPECT_NO_THROW(opWrites(layoutSteps(r))) << r.name;
        // The list is split and its entries compared whole, so a caller whose name merely contains
        // an M is not counted.
        if (QString::fromLatin1(r.callers).split(QStringLiteral(", ")).contains(QStringLiteral("M")))
            ++menu;
    }
    EXPECT_EQ(menu, 132);
    // These keys end in a space, which is part of the key. They must be found as they stand, so
    // neither the table nor the lookup may trim them.
    for (const char* spaced : {"Priest ", "Helepolis ", "Nuke Trooper "})
        EXPECT_NE(routineByKey(QString::fromLatin1(spaced)), nullptr) << spaced;
    // The name is a C string, so the characters have to be compared; EXPECT_EQ would compare
    // pointers.
    EXPECT_STREQ(routineByKey(u"Priest ")->name, "ShowInfoCheatHoyohoyo");
    EXPECT_TRUE(routineByKey(u"Priest ")->after.empty());
    EXPECT_EQ(routineByKey(u"Priest ")->then, Layout::None);
    EXPECT_EQ(layoutTemplates().size(), 14u);
    // The technology templates name their building and end in the common one.
    EXPECT_EQ(layoutTemplate(Layout::MarketTechnology).then, Layout::Technology);
    PageModel p;
    // Only the layout steps are applied here, without any row. That shows the building label and
    // picture come from the templates the routine ends in, starting with the one for its building.
    applyToModel(p, opWrites(layoutSteps(*routineByKey(u"Wheel"))));
    EXPECT_EQ(p.find(QStringLiteral("BuildingLabel"))->caption, QStringLiteral("Market"));
    EXPECT_EQ(p.find(QStringLiteral("BuildingPicture"))->picture, QStringLiteral("T3:2"));
    EXPECT_EQ(p.find(QStringLiteral("BuildingPicture"))->tooltip, QStringLiteral("Click to see all buildings."));
}

// ------------------------------------------------------------ all tables

namespace {

struct TableInfo {
    RowTable table;
    std::size_t size;
};
// The sizes add up to 148 (44 + 3 + 15 + 4 + 9 + 40 + 33), the number of routines and of distinct
// keys expected elsewhere in these tests. Adding a subject means changing its table size here and
// both of those totals.
constexpr TableInfo kTables[] = {
    {RowTable::UnitChain, 44}, {RowTable::Towers, 3},       {RowTable::Buildings, 15},    {RowTable::Ages, 4},
    {RowTable::RiseOfRome, 9}, {RowTable::Technologies, 40}, {RowTable::HeroesCheats, 33},
};

// The civilizations plus two names outside that list, for which Eigenschappen returns the default
// context.
QStringList contexts()
{
    QStringList c = civilizations();
    c << QStringLiteral("Gaia") << QStringLiteral("RoR Review");
    return c;
}

// The paragraphs a row's Notes cell names, resolved as the interpreter does.
std::vector<std::pair<QString, QString>> notesOf(const SubjectRow& r)
{
    std::vector<std::pair<QString, QString>> out;
    if (!r.notes)
        return out;
    const QString key = QString::fromUtf8(r.key);
    for (QString item : QString::fromUtf8(r.notes).split(QStringLiteral(", "))) {
        // A leading plus sign is a mark on the item, not part of the note's name, and has to go
        // before the name is compared.
        if (item.startsWith(u'+'))
            item.remove(0, 1);
        // An item takes one of four forms: "D" for the row's own description, "D of " and a key
        // for another subject's, a code with a hyphen as second character such as "U-CAV" for a
        // family note, and anything else for a note stored under the row's key, such as "allows"
        // for an age. The size test keeps at(1) within the string.
        QString text;
        if (item == u"D")
            text = subjectDescription(key);
        else if (item.startsWith(QLatin1String("D of ")))
            text = subjectDescription(item.mid(5));
        else if (item.size() > 2 && item.at(1) == u'-')
            text = familyNote(item);
        else
            text = subjectNote(key, item);
        // Texts are returned with their names and not judged here, so that the caller can report
        // which one is too short.
        out.emplace_back(item, text);
    }
    return out;
}

// The history a row's Hist cell names.
QString historyOf(const SubjectRow& r)
{
    const QString h = QString::fromUtf8(r.hist);
    // The cell either says "own" or has three leading characters before the key of the subject
    // whose history it shares. The key is cut out as a view into h, which outlives the call.
    return h == u"own" ? subjectHistory(QString::fromUtf8(r.key)) : subjectHistory(QStringView(h).mid(3));
}

} // namespace

TEST(SubjectRows, EverySubjectHasItsRowInTheTableItsFillerReads)
{
    // One set spans all the tables, so a key may not appear in two of them any more than twice in
    // one.
    std::set<QString> keys;
    for (const TableInfo& t : kTables) {
        EXPECT_EQ(rows(t.table).size(), t.size) << int(t.table);
        for (const SubjectRow& r : rows(t.table))
            EXPECT_TRUE(keys.insert(QString::fromUtf8(r.key)).second) << r.key;  // no key twice
    }
    ASSERT_EQ(keys.size(), 148u);
    // Together with the uniqueness of the routine keys checked earlier and the equal totals of
    // 148, this makes routines and rows match one to one.
    for (const ShowInfoRoutine& r : showInfoRoutines())
        EXPECT_EQ(keys.count(QString::fromUtf8(r.key)), 1u) << r.key;
    // The trailing spaces count: the cheat units are not the units.
    EXPECT_NE(findRow(RowTable::HeroesCheats, u"Priest "), nullptr);
    EXPECT_EQ(findRow(RowTable::HeroesCheats, u"Priest"), nullptr);
    EXPECT_NE(findRow(RowTable::UnitChain, u"Priest"), nullptr);
    // Keys are matched letter for letter. The table holds this technology as "Mysticim", so that
    // spelling has to be used wherever the row is looked up.
    EXPECT_EQ(findRow(RowTable::Technologies, u"Mysticism"), nullptr);
    EXPECT_NE(findRow(RowTable::Technologies, u"Mysticim"), nullptr);
}

TEST(SubjectRows, EveryRowParsesForEveryCivilizationAndNamesTextsThatExist)
{
    for (const TableInfo& t : kTables) {
        for (const SubjectRow& r : rows(t.table)) {
            // Adds the row's key to every failure message raised in this scope, so the checks
            // below need to name only the note, field or civilization.
            SCOPED_TRACE(r.key);
            for (const auto& [name, text] : notesOf(r))
                EXPECT_GE(text.size(), 40) << name.toStdString();
            if (r.hist)
                EXPECT_GE(historyOf(r).size(), 150);
            // The length of 150 is asked of descriptions in these four tables only; a short
            // description in the other tables passes if it meets the 40 asked of any note.
            if (t.table == RowTable::UnitChain || t.table == RowTable::Towers || t.table == RowTable::Buildings ||
                t.table == RowTable::RiseOfRome)
                if (r.notes && QString::fromUtf8(r.notes).split(QStringLiteral(", ")).contains(QStringLiteral("D")))
                    EXPECT_GE(subjectDescription(QString::fromUtf8(r.key)).size(), 150);
            for (const QString& civ : contexts()) {
                Writes w;
                ASSERT_NO_THROW(w = rowWrites(r, Eigenschappen(civ))) << civ.toStdString();
                PageModel p;
                applyToModel(p, w);
                for (const auto& [name, field] : p.fields) {
                    const QString all = field.caption + field.text + field.tooltip;
                    // This is stricter than the check on the land units: three breaks in a row
                    // already fail, so a page can have at most one empty line between paragraphs.
                    EXPECT_FALSE(all.contains(QStringLiteral("\r\n\r\n\r\n"))) << name.toStdString();
                    EXPECT_FALSE(field.text.startsWith(u'\r') || field.text.endsWith(u'\n')) << name.toStdString();
                    // Equal counts mean that each carriage return is followed by a line feed, and
                    // the next check says the reverse. A text such as "a\nb" has one line feed and
                    // no pair, so 1 against 0 fails.
                    EXPECT_EQ(all.count(u'\r'), all.count(QStringLiteral("\r\n"))) << name.toStdString();
                    EXPECT_EQ(all.count(u'\n'), all.count(QStringLiteral("\r\n"))) << name.toStdString();
                    EXPECT_FALSE(all.contains(u'\t'));
                    // A new encoder is made for each field because its error state lasts beyond
                    // one call; sharing one would blame later fields for an earlier bad character.
                    // The encoded bytes are of no interest, only whether all characters fit the
                    // code page.
                    QStringEncoder cp1252("windows-1252");
                    (void)cp1252.encode(all);
                    EXPECT_FALSE(cp1252.hasError()) << name.toStdString();
                }
            }
        }
    }
}

TEST(SubjectRows, SharedTextsAreSharedAndTheAgesFollowTheirForm)
{
    const auto wallHistory = [](const char* key) {
        return historyOf(*findRow(RowTable::UnitChain, QString::fromLatin1(key)));
    };
    EXPECT_EQ(wallHistory("Medium Wall"), wallHistory("Small Wall"));
    EXPECT_NE(wallHistory("Fortification"), wallHistory("Small Wall"));
    const char* towers[] = {"Watch Tower", "Sentry Tower", "Guard Tower", "Ballista Tower"};
    const QString first = subjectHistory(QString::fromLatin1(towers[0]));
    std::set<QString> endings;
    for (const char* t : towers) {
        const QString h = subjectHistory(QString::fromLatin1(t));
        // Counts the characters the two histories have in common from the start. The lengths are
        // tested before indexing, so the loop ends at the shorter text. The first tower is
        // compared with itself and so counts its whole length.
        qsizetype same = 0;
        while (same < h.size() && same < first.size() && h[same] == first[same])
            ++same;
        EXPECT_GE(same, 100) << t;  // the same opening passage
        endings.insert(h);
    }
    EXPECT_EQ(endings.size(), 4u);  // and each ends differently

    // One history for each armour, shared by its technologies.
    for (const char* armour : {"Leather Armor", "Scale Armor", "Chain Mail"}) {
        const QString a = QString::fromLatin1(armour);
        // The key is the armour's name followed by the kind with its leading space, as in "Scale
        // Armor Archers". The row is dereferenced without a check, so renaming one of these keys
        // means changing this test too.
        const auto hist = [](const QString& key) { return historyOf(*findRow(RowTable::Technologies, key)); };
        for (const char* kind : {" Cavalry", " Archers"})
            EXPECT_EQ(hist(a + QString::fromLatin1(kind)), hist(a + QStringLiteral(" Infantry"))) << armour << kind;
    }
    std::set<QString> techHistories;
    for (const SubjectRow& r : technologyRows())
        techHistories.insert(historyOf(r));
    // The set folds shared texts together, so this counts different histories and not rows. Giving
    // one armour technology a text of its own would raise the number; letting two others share one
    // would lower it.
    EXPECT_EQ(techHistories.size(), 33u);

    // The ages: one history in four paragraphs ending with a lead-in, and a
    // characterisation line in its fixed form.
    const QStringList paragraphs = subjectHistory(u"Stone Age").split(QStringLiteral("\r\n\r\n"));
    // Asserted because the fourth paragraph is read by index below.
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[3].endsWith(u':'));
    EXPECT_FALSE(paragraphs[3].contains(QStringLiteral(". ")));
    for (const char* age : {"Stone Age", "Tool Age", "Bronze Age", "Iron Age"}) {
        const QString a = QString::fromLatin1(age);
        EXPECT_EQ(subjectHistory(a), subjectHistory(u"Stone Age"));
        const QString line = subjectNote(a, u"characterisation");
        EXPECT_TRUE(line.startsWith(QStringLiteral("\u00B7   ") + a + QStringLiteral(" \u2013 Characterized by ")))
            << age;
        EXPECT_TRUE(line.endsWith(u'.'));
        // With the full stop required at the end, the absence of one followed by a space elsewhere
        // makes the line a single sentence.
        EXPECT_EQ(line.count(QStringLiteral(". ")), 0) << age;  // one sentence
        PageModel p;
        // The empty braces give a default context, so no civilization bonus comes into play.
        applyToModel(p, rowWrites(*findRow(RowTable::Ages, a), {}));
        // The two notes are joined by a single line break here, not by the blank line that
        // separates the parts of a unit's page.
        EXPECT_EQ(p.find(QStringLiteral("UpgrReq"))->text, line + QStringLiteral("\r\n") + subjectNote(a, u"allows"));
    }
}

TEST(SubjectRows, TechnologyPagesAreTheSameForEveryCivilizationButTheArchitectureLine)
{
    for (const SubjectRow& r : technologyRows()) {
        PageModel gaia;
        applyToModel(gaia, rowWrites(r, {}));
        // The text has to equal the prerequisites alone, so a note added to a technology row would
        // fail here.
        EXPECT_EQ(gaia.find(QStringLiteral("UpgrReq"))->text, QString::fromUtf8(r.prereq)) << r.key;  // no notes
        for (const QString& civ : civilizations()) {
            const CivContext ctx = Eigenschappen(civ);
            PageModel p;
            applyToModel(p, rowWrites(r, ctx));
            for (const auto& [name, field] : p.fields) {
                EXPECT_NE(field.color, 9) << r.key << " " << name.toStdString();
                // The one control that may differ between civilizations is set aside here and
                // checked on its own after the loop.
                if (name == u"Health(1)")
                    continue;
                const PageField* g = gaia.find(name);
                // A civilization's page may not write a control that the default page leaves
                // alone, even if its value would look harmless.
                ASSERT_NE(g, nullptr);
                EXPECT_EQ(field.caption, g->caption);
                EXPECT_EQ(field.visible, g->visible);
            }
            const PageField* second = p.find(QStringLiteral("Health(1)"));
            // A civilization with Architecture may have no write for this control at all, so a
            // missing field is counted as -1, the same as one whose visibility was never written.
            // Without Architecture the field must exist and be 0.
            EXPECT_EQ(second ? second->visible : -1, ctx.has(Tech::Architecture) ? -1 : 0) << r.key;
        }
    }
    PageModel chain;
    applyToModel(chain, rowWrites(*findRow(RowTable::Technologies, u"Chain Mail"), {}));
    EXPECT_EQ(chain.find(QStringLiteral("PictureOfTechnologie"))->tooltip, QStringLiteral("Chain Mail Infantry"));
    EXPECT_EQ(chain.find(QStringLiteral("BijPicture(0)"))->picture, QStringLiteral("T2:112"));
    EXPECT_EQ(chain.find(QStringLiteral("BijPicture(1)"))->picture, QStringLiteral("T2:113"));
    EXPECT_EQ(chain.find(QStringLiteral("BijPicture(1)"))->visible, 1);
    EXPECT_EQ(chain.find(QStringLiteral("ResultOfTechnologie")), nullptr);
}

TEST(SubjectRows, HeroValuesAreDrawnInTheBonusColourForEveryCivilization)
{
    // The colour comes from the row and not from comparing values: Hannibal and Hector both show a
    // range of "1", but only Hannibal's is in the bonus colour. It can even be written without a
    // caption, as for the Mercenary's hit points.
    struct Case {
        const char* key;
        const char* control;
        const char* caption;
        int color;
    } cases[] = {
        {"Hero Alexander", "AttackSkill", "22+7", 9}, {"Hero Alexander", "Health(1)", "459 / 459", 9},
        {"Hero Scipio", "AttackSkill", "12+7", -1},   {"Hero Hannibal", "Health(0)", "600 / 600", -1},
        {"Hero Hannibal", "Range", "1", 9},           {"Hero Hector", "Range", "1", -1},
        {"Hero Mark Antony", "Range", "6+3", 9},      {"Mercenary", "Health(0)", "", 9},
        {"Hero Tiberius", "Armor", "0", -1},          {"Invisible Demon", "Armor", "0", 9},
        {"Flying Dutchman", "AttackSkill", "40+1", 9}, {"Helepolis ", "Range", "100", 9},
        {"Helepolis ", "AttackSkill", "40+2", -1},    {"Priest ", "Health(1)", "1200/1200", 9},
    };
    // These contexts change ordinary units: the Greek Hoplite falls to "17+4" and the Yamato Scout
    // costs less food. Alexander keeps "22+7" under all three, so the heroes' upgrade parts are
    // fixed in their rows.
    for (const char* civ : {"Gaia", "Greek", "Yamato"}) {
        for (const Case& c : cases) {
            PageModel p;
            applyToModel(p, rowWrites(*findRow(RowTable::HeroesCheats, QString::fromLatin1(c.key)),
                                      Eigenschappen(QString::fromLatin1(civ))));
            const PageField* f = p.find(QString::fromLatin1(c.control));
            ASSERT_NE(f, nullptr) << c.key << " " << c.control;
            EXPECT_EQ(f->caption, QString::fromLatin1(c.caption)) << c.key << " " << c.control;
            EXPECT_EQ(f->color, c.color) << c.key << " " << c.control << " " << civ;
        }
    }
    // Hero pages write no speed menu of their own; their unknown speed is a text.
    PageModel demon;
    applyToModel(demon, rowWrites(*findRow(RowTable::HeroesCheats, u"Invisible Demon"), {}));
    EXPECT_EQ(demon.members[0], QStringLiteral("'Unknown'"));
    EXPECT_EQ(demon.find(QStringLiteral("METijdProduction"))->visible, 0);
}

TEST(RowNotation, OverridesOfEmptyCellsAndTheDesignSecondHitPoints)
{
    // The row has no armour cell of its own, so the override has to create the value instead of
    // replacing one.
    SubjectRow r{.key = "Test", .hp2 = "design, hidden unless Architecture", .civ = {"Palmyran: Armor 1"}};
    PageModel palmyran;
    applyToModel(palmyran, rowWrites(r, Eigenschappen(QStringLiteral("Palmyran"))));
    EXPECT_EQ(palmyran.find(QStringLiteral("Armor"))->caption, QStringLiteral("1"));
    EXPECT_EQ(palmyran.find(QStringLiteral("Armor"))->color, 9);
    EXPECT_EQ(palmyran.find(QStringLiteral("Health(1)")), nullptr);  // the design caption, untouched
    PageModel greek;
    applyToModel(greek, rowWrites(r, Eigenschappen(QStringLiteral("Greek"))));
    // For a civilization the override does not name, the empty cell writes nothing, and the
    // control is missing from the model altogether.
    EXPECT_EQ(greek.find(QStringLiteral("Armor")), nullptr);
    PageModel assyrian;
    applyToModel(assyrian, rowWrites(r, Eigenschappen(QStringLiteral("Assyrian"))));
    EXPECT_EQ(assyrian.find(QStringLiteral("Health(1)"))->visible, 0);
    // The field exists here only because hiding wrote to it; the word "design" must not end up as
    // its caption.
    EXPECT_TRUE(assyrian.find(QStringLiteral("Health(1)"))->caption.isEmpty());

    // The Slinger's table of Siegecraft and Alchemy.
    struct Case {
        // The attack's second part is 1 plus one for each of the two technologies, so either alone
        // gives "2+2" and both give "2+3". LOS and range follow Siegecraft only: "5+2" and "4+2"
        // with it, "5+1" and "4+1" without.
        bool siege, alchemy;
        const char *attack, *los, *range;
    } cases[] = {{true, true, "2+3", "5+2", "4+2"},
                 {true, false, "2+2", "5+2", "4+2"},
                 {false, true, "2+2", "5+1", "4+1"},
                 {false, false, "2+1", "5+1", "4+1"}};
    for (const Case& c : cases) {
        CivContext ctx;
        ctx.CivTechFlags[int(Tech::Siegecraft)] = c.siege;
        ctx.CivTechFlags[int(Tech::Alchemy)] = c.alchemy;
        PageModel p;
        // The context is passed along because a hook may depend on the civilization. Only the two
        // flags set above vary; the others keep their default of true.
        applyToModel(p, opWrites({"SlingerStats"}, ctx));
        EXPECT_EQ(p.find(QStringLiteral("AttackSkill"))->caption, QString::fromLatin1(c.attack));
        EXPECT_EQ(p.find(QStringLiteral("LOS"))->caption, QString::fromLatin1(c.los));
        EXPECT_EQ(p.find(QStringLiteral("Range"))->caption, QString::fromLatin1(c.range));
    }
}

// ------------------------------------------------------------ menus as data

TEST(InfoMenus, SpeedClassesSpecialFactsRatesAndBuildingPictures)
{
    // An empty title means that the label has no speed class. "Priest " with its trailing space is
    // the cheat unit, so it must not pick up the class of the Priest.
    struct Speed {
        const char* label;
        const char* title;
    } speeds[] = {{"Priest", "Slow Speed Unit"},     {"Armored Elephant", "Slow Speed Unit"},
                  {"Slinger", "Medium Speed Unit"},  {"Villager", "Medium Speed Unit"},
                  {"Fire Galley", "Fast Speed Unit"}, {"Heavy Transport", "Fast Speed Unit"},
                  {"Priest ", ""},                   {"Market", ""},
                  {"Hero Caesar", ""},               {"Stone Age", ""}};
    for (const Speed& s : speeds)
        EXPECT_EQ(speedClass(QString::fromLatin1(s.label)), QString::fromLatin1(s.title)) << s.label;

    EXPECT_EQ(specialFactRowCount(), 43);
    // The function returns an optional, and comparing it with a string fails if it is empty, so
    // this checks both that a fact exists and what it says.
    EXPECT_EQ(specialFacts(QStringLiteral("Heavy Cavalry"), QStringLiteral("Gaia")),
              QStringLiteral("+5 attack vs. infantry."));
    EXPECT_EQ(specialFacts(QStringLiteral("House"), QStringLiteral("Gaia")),
              QStringLiteral("Increases the population capacity with 4."));
    EXPECT_EQ(specialFacts(QStringLiteral("Farm"), QStringLiteral("sumerian")),
              QStringLiteral("A farm contains 250 food with can be gathered by villagers at a fixed gathering speed."));
    // A subject without a fact gives an empty optional, not an empty string as the other lookups
    // in this test do. The trailing space in the next check shows that labels are not trimmed here
    // either.
    EXPECT_FALSE(specialFacts(QStringLiteral("Mysticism"), QStringLiteral("Gaia")).has_value());
    EXPECT_FALSE(specialFacts(QStringLiteral("Cavalry "), QStringLiteral("Gaia")).has_value());

    // The line is a fixed sentence with civilization and subject inserted as given and the rate
    // shown with two decimals. The key "Helepolis " brings its own trailing space, hence the two
    // spaces before "attacks". A subject without a rate gives an empty line.
    struct Rate {
        const char* subject;
        const char* civ;
        const char* line;
    } rates[] = {
        {"Priest", "Gaia", "A Gaia Priest attacks ones every 1.50 seconds"},
        {"Helepolis ", "Sumerian", "A Sumerian Helepolis  attacks ones every 1.50 seconds"},
        {"Big Bertha", "Sumerian", "A Sumerian Big Bertha attacks ones every 3.30 seconds"},
        {"Flying Dutchman", "Phoenician", "A Phoenician Flying Dutchman attacks ones every 3.00 seconds"},
        {"Fire Galley", "Gaia", "A Gaia Fire Galley attacks ones every 1.00 seconds"},
        {"Elephant Archer", "Assyrian", "A Assyrian Elephant Archer attacks ones every 1.10 seconds"},
        {"War Galley", "Roman", "A Roman War Galley attacks ones every 1.70 seconds"},
        {"Ballista Tower", "Gaia", "A Gaia Ballista Tower attacks ones every 3.00 seconds"},
        {"Fortification", "Gaia", ""},
        {"Hero Caesar", "Gaia", ""},
    };
    for (const Rate& r : rates)
        EXPECT_EQ(attackRateLine(QString::fromLatin1(r.subject), QString::fromLatin1(r.civ)),
                  QString::fromLatin1(r.line))
            << r.subject;

    // Labels are matched whole: "Watch Tower" and "Ballista Tower" share one picture, but
    // "Zenobia's Tower" gets none, so looking for the word Tower would not do. An empty result
    // also covers buildings without a picture, such as House and Farm.
    struct Picture {
        const char* label;
        const char* file;
    } pictures[] = {{"Market", "\\bmps\\market.gif"},        {"Governement Center", "\\bmps\\gover.gif"},
                    {"Watch Tower", "\\bmps\\towers.gif"},   {"Ballista Tower", "\\bmps\\towers.gif"},
                    {"Medium Wall", "\\bmps\\wall.gif"},     {"Archery Range", "\\bmps\\archeryrange.gif"},
                    {"Towncenter", "\\bmps\\towncenter.gif"}, {"House", ""},
                    {"Farm", ""},                            {"Zenobia's Tower", ""},
                    {"Wheel", ""}};
    for (const Picture& p : pictures)
        EXPECT_EQ(buildingPictureFile(QString::fromLatin1(p.label)), QString::fromLatin1(p.file)) << p.label;
}
