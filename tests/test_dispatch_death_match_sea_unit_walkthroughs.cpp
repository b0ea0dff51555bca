// The Death Match, Sea, Unit Strategies and campaign walkthrough dispatchers:
// every title and chapter they serve, through the strategy window, and the
// pictures of their articles in the error scope of each.
#include "strategywindowtest.h"
#include "printqt.h"

#include "app/opstartform.h"
#include "core/strategycatalogue.h"
#include "runtime/buildingsform.h"
#include "runtime/twips.h"
#include "strategy/showarticle.h"
#include "strategy/strategyform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace tw;

namespace {

// Drives the strategy window through four categories of articles and checks what one press leaves
// behind: the text pane, the message boxes, the picture window and the state of both main windows.
// A press carries the chosen title and chapter to a dispatcher, which looks up the article and
// shows it. Keys that the window could not offer go straight to runDispatcher with a recording
// host instead. The forms, the recorded message boxes and the strategy data root are shared by the
// steps of a test, so loops unload forms or clear boxes between cases, and useLibraryWith has to
// run before the press that is to read the changed article.
class DispatchTest : public test::StrategyWindowTest {
protected:
    // The program's own library, copied, with one article's file replaced
    // (or, for null bytes, taken away).
    void useLibraryWith(const QString& file, const QByteArray& bytes)
    {
        ASSERT_TRUE(copy_.isValid());
        const QDir from(QStringLiteral(TORNWICK_ARTICLES_DIR));
        QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = from.relativeFilePath(path);
            // Files lying directly in the library's root have no slash in their relative path and
            // stay behind; "sea/tribes.txt" is copied, a file beside the category folders is not.
            if (!rel.contains(u'/'))
                continue;
            const QString to = copy_.path() + u'/' + rel;
            // QFile::copy does not create folders, so the category folder, or the deeper campaign
            // folder, has to exist first.
            QDir().mkpath(QFileInfo(to).path());
            // QFile::copy refuses to overwrite. Within one test the helper runs several times on
            // the same folder, and removing the old copy lets each call put back the article that
            // the call before it had replaced.
            QFile::remove(to);
            ASSERT_TRUE(QFile::copy(path, to)) << rel.toStdString();
        }
        // Null and empty differ here: QByteArray() takes the file away, while an empty but
        // non-null array would leave a file of zero bytes.
        if (bytes.isNull()) {
            ASSERT_TRUE(QFile::remove(copy_.path() + u'/' + file));
            setStrategyDataRoot(copy_.path());
            return;
        }
        QFile f(copy_.path() + u'/' + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // QFile buffers its writes, so the file is closed before the data root points at it;
        // otherwise a reader could meet a file that is still empty.
        f.close();
        setStrategyDataRoot(copy_.path());
    }

private:
    // Each test gets its own fixture and so its own folder, which is deleted with the fixture.
    // Nothing written here reaches the real library or the next test.
    QTemporaryDir copy_;
};

// One row of expectations: the first three fields are what gets chosen in the window, the others
// describe the article that must appear.
struct Served {
    // The category's number as the window's lists count it: 2 Death Match, 3 Sea, 4 the campaigns,
    // 6 Unit Strategies.
    int list;
    const char* title;
    const char* chapter;  // "" for a title without chapters
    // Path relative to the library's root, the form that both strategyData().article and
    // articleText take.
    const char* file;
    const char* titleLine;  // the title line, or its start before " (credit)"
    bool credit;
    // The number of pieces the article must read into. A paragraph lost or split in the article
    // file shows up here, even though the pane would still agree with the file.
    int pieces;
};

// Every (category, title, chapter) of the four categories, with the article it shows.
const Served kServed[] = {
    // Death Match, in the order DeathMatch tests its keys.
    {2, "Tribes (4)", "", "death_match/tribes_4.txt", "RoR Civ Strenth Sheet", true, 32},
    {2, "Resources (1)", "", "death_match/resources_1.txt", "Resources", true, 16},
    {2, "Resources (2)", "", "death_match/resources_2.txt", "DeathMatch Resource Management", true, 22},
    {2, "Hit + Cho x 2", "", "death_match/hit_cho_x_2.txt", "Hit + Cho x 2", true, 19},
    {2, "Iron Age Start", "", "death_match/iron_age_start.txt", "Iron Starts", true, 31},
    {2, "Strategies", "", "death_match/strategies.txt", "DM Strategies", true, 29},
    {2, "Basics", "", "death_match/basics.txt", "The Basics:", true, 11},
    {2, "End Game Tactics", "", "death_match/end_game_tactics.txt", "End Game Tactics", true, 23},
    {2, "Starting off in AoE DM", "", "death_match/starting_off_in_aoe_dm.txt", "Starting off in Age of Empires Deathmatch", true, 41},
    {2, "Stone Age Start", "", "death_match/stone_age_start.txt", "Stone Age Starts", true, 45},
    {2, "Openings", "", "death_match/openings.txt", "DeathMatch Openings", true, 46},
    {2, "Tiny Maps", "", "death_match/tiny_maps.txt", "Tiny Maps", true, 31},
    {2, "Attacking Towers", "", "death_match/attacking_towers.txt", "Siegecraft and Towers", true, 39},
    {2, "Starts", "", "death_match/starts.txt", "DM Starts", true, 18},
    {2, "Tribes (2)", "", "death_match/tribes_2.txt", "DM Civilizations", true, 58},
    {2, "Pre-Fight", "", "death_match/pre_fight.txt", "Pre-Fight", true, 9},
    {2, "Tiny Islands", "", "death_match/tiny_islands.txt", "DM Tiny Islands", true, 109},
    {2, "Teams", "", "death_match/teams.txt", "Teams", true, 30},
    {2, "Tribes (1)", "", "death_match/tribes_1.txt", "Tribes", true, 26},
    {2, "Tribes (3)", "", "death_match/tribes_3.txt", "Rise of Rome Civ Overviews", true, 38},
    {2, "Tips", "", "death_match/tips.txt", "DM Tips", false, 18},
    // Sea.
    {3, "Island Invasions", "", "sea/island_invasions.txt", "Island Invasions", true, 25},
    {3, "Islands Strats for RoR", "", "sea/islands_strats_for_ror.txt", "Island Strats for Rise of Rome", true, 86},
    {3, "Advanced Sea Strategies", "", "sea/advanced_sea_strategies.txt", "Advanced Sea Strategies", true, 23},
    {3, "Tribes", "", "sea/tribes.txt", "The Sea Tribes", true, 15},
    {3, "Ships", "", "sea/ships.txt", "The Ships", true, 13},
    // Unit Strategies.
    {6, "Armored Elephant (1)", "", "unit/armored_elephant_1.txt", "The Armored Elephant in DM", true, 35},
    {6, "Horse Archer (1)", "", "unit/horse_archer_1.txt", "The Horse Archer in DM", true, 34},
    {6, "Evaluation of the Hoplite", "", "unit/evaluation_of_the_hoplite.txt", "An Evaluation of the Hoplite", true, 33},
    {6, "Hoplites", "", "unit/hoplites.txt", "Hoplites", true, 9},
    {6, "Towers", "", "unit/towers.txt", "Towers", true, 8},
    {6, "Horse Archer (2)", "", "unit/horse_archer_2.txt", "Horse Archers", true, 17},
    {6, "Armored Elephant (2)", "", "unit/armored_elephant_2.txt", "Pros/Cons of AEs", true, 10},
    {6, "Priests (1)", "", "unit/priests_1.txt", "Priests in Rise of Rome", true, 44},
    {6, "Priests (2)", "", "unit/priests_2.txt", "Priests", true, 8},
    {6, "Scythes", "", "unit/scythes.txt", "Scythe Chariots", true, 10},
    // Ascent Of Egypt: a credit line, then the paragraphs.
    {4, "Ascent Of Egypt", "I Hunting", "walkthrough/ascent_of_egypt/01_hunting.txt", "Hunting (8000 BCE)", false, 4},
    {4, "Ascent Of Egypt", "II Foraging", "walkthrough/ascent_of_egypt/02_foraging.txt", "Foraging (7000 BCE)", false, 4},
    {4, "Ascent Of Egypt", "III Discoveries", "walkthrough/ascent_of_egypt/03_discoveries.txt", "Discoveries (6500 BCE)", false, 4},
    {4, "Ascent Of Egypt", "IV Dawn of a New Age", "walkthrough/ascent_of_egypt/04_dawn_of_a_new_age.txt", "Dawn of a New Age (6000 BCE)", false, 4},
    {4, "Ascent Of Egypt", "V Skirmish", "walkthrough/ascent_of_egypt/05_skirmish.txt", "Skirmish (5500 BCE)", false, 2},
    {4, "Ascent Of Egypt", "VI Farming", "walkthrough/ascent_of_egypt/06_farming.txt", "Farming (5000 BCE)", false, 5},
    {4, "Ascent Of Egypt", "VII Trade", "walkthrough/ascent_of_egypt/07_trade.txt", "Trade (2000 BCE)", false, 9},
    {4, "Ascent Of Egypt", "VIII Crusade", "walkthrough/ascent_of_egypt/08_crusade.txt", "Crusade (1900 BCE)", false, 4},
    {4, "Ascent Of Egypt", "IX River Outpost", "walkthrough/ascent_of_egypt/09_river_outpost.txt", "River Outpost (1700 BCE)", false, 5},
    {4, "Ascent Of Egypt", "X Naval Battle", "walkthrough/ascent_of_egypt/10_naval_battle.txt", "Naval Battle (1650 BCE)", false, 5},
    {4, "Ascent Of Egypt", "XI A Wonder Of The World", "walkthrough/ascent_of_egypt/11_a_wonder_of_the_world.txt",
     "A Wonder of the World (1625 BCE)", false, 5},
    {4, "Ascent Of Egypt", "XII Siege In Canaan", "walkthrough/ascent_of_egypt/12_siege_in_canaan.txt", "Siege in Canaan (1450 BCE)", false, 5},
    // Voices Of Babylon.
    {4, "Voices Of Babylon", "I Holy Man", "walkthrough/voices_of_babylon/01_holy_man.txt", "Holy Man", true, 9},
    {4, "Voices Of Babylon", "II Tigris Valley", "walkthrough/voices_of_babylon/02_tigris_valley.txt", "Tigris Valley", true, 8},
    {4, "Voices Of Babylon", "III Lost", "walkthrough/voices_of_babylon/03_lost.txt", "Lost", true, 6},
    {4, "Voices Of Babylon", "IV I'll Be Back", "walkthrough/voices_of_babylon/04_ill_be_back.txt", "I'll be back", true, 7},
    {4, "Voices Of Babylon", "V The Great Hunt", "walkthrough/voices_of_babylon/05_the_great_hunt.txt", "The Great Hunt", true, 6},
    {4, "Voices Of Babylon", "VI The Caravan", "walkthrough/voices_of_babylon/06_the_caravan.txt", "The Caravan", true, 3},
    {4, "Voices Of Babylon", "VII Lord Of The Euphrates", "walkthrough/voices_of_babylon/07_lord_of_the_euphrates.txt",
     "Lord of the Euphrates", true, 12},
    {4, "Voices Of Babylon", "VIII Ninevah", "walkthrough/voices_of_babylon/08_ninevah.txt", "Ninevah", true, 16},
    // Yamato Empire Of The Rising Sun.
    {4, "Yamato Empire Of The Rising Sun", "I The Assassins", "walkthrough/yamato_empire/01_the_assassins.txt", "The Assassins", true, 4},
    {4, "Yamato Empire Of The Rising Sun", "II Island Hopping", "walkthrough/yamato_empire/02_island_hopping.txt", "Island Hopping", true, 7},
    {4, "Yamato Empire Of The Rising Sun", "III Capture", "walkthrough/yamato_empire/03_capture.txt", "Capture", true, 8},
    {4, "Yamato Empire Of The Rising Sun", "IV Mountain Temple", "walkthrough/yamato_empire/04_mountain_temple.txt", "Mountain Temple", true, 13},
    {4, "Yamato Empire Of The Rising Sun", "V The Canyon Of Death", "walkthrough/yamato_empire/05_the_canyon_of_death.txt",
     "The Canyon Of Death", true, 6},
    {4, "Yamato Empire Of The Rising Sun", "VI Oppression", "walkthrough/yamato_empire/06_oppression.txt", "Oppression", true, 8},
    {4, "Yamato Empire Of The Rising Sun", "VII A Friend In Need", "walkthrough/yamato_empire/07_a_friend_in_need.txt", "A Friend In Need", true, 5},
    {4, "Yamato Empire Of The Rising Sun", "VIII Tang Invasion", "walkthrough/yamato_empire/08_tang_invasion.txt", "Tang Invasion", true, 5},
};

// What a dispatcher does when called with texts the window could not offer.
class RecordingHost : public DispatchHost {
public:
    // Keyed by category number. A test fills in only the list that its dispatcher should read.
    std::map<int, QString> titles;
    QString chapter;
    // Holds article title lines and window names alike, so a single isEmpty() proves that neither
    // an article nor a window was shown.
    QStringList shown;
    QStringList reported;

    // The count() test keeps operator[] from adding an entry for a list that was never filled;
    // such a list reads as an empty title, like one with nothing chosen.
    QString titleText(int list) override { return titles.count(list) ? titles[list] : QString(); }
    QString chapterText() override { return chapter; }
    void showArticle(const StrategyArticle& a, bool) override { shown << a.titleLine; }
    void showWindow(const QString& name) override { shown << name; }
    void reportError(const RuntimeError& e) override { reported << e.description(); }
};

} // namespace

// The table is checked for completeness first, then each row is pressed twice, starting from a
// pane that holds other text.
TEST_F(DispatchTest, EveryTitleAndChapterShowsItsArticleAndOnlyThat)
{
    // Each entry reads "name in the bmps folder=fixture to copy". All the pictures these articles
    // use are present, so the check below for no message boxes also holds for the rows with a
    // picture.
    makeBmps({QStringLiteral("dmtribes.jpg=valid.jpg"), QStringLiteral("dmtribes2.jpg=valid.jpg"), QStringLiteral("ships.jpg=valid.jpg"),
              QStringLiteral("yamato1.jpg=valid.jpg")});
    // Every title and chapter of the four categories has its row above.
    int expected = 0;
    // These three categories have one article for each title, while the campaigns are counted by
    // chapter. The table's rows make 21 + 5 + 10 titles and 12 + 8 + 8 chapters, 64 in all; a
    // title or chapter added to the program without a row fails the comparison.
    for (int list : {2, 3, 6})
        expected += int(CategoryTitles(list).size());
    for (const char* campaign : {"Ascent Of Egypt", "Voices Of Babylon", "Yamato Empire Of The Rising Sun"})
        expected += int(ChapterTitles(QString::fromUtf8(campaign)).size());
    EXPECT_EQ(int(std::size(kServed)), expected);

    for (const Served& s : kServed) {
        SCOPED_TRACE(std::string(s.title) + " / " + s.chapter);
        const ArticlePtr a = strategyData().article(QString::fromUtf8(s.file));
        // Fatal, because the lines that follow dereference the article.
        ASSERT_TRUE(a);
        const QString title = QString::fromUtf8(s.titleLine);
        if (s.credit) {
            // The " (" belongs to the comparison so that the title has to end there: "Tribes" with
            // a credit accepts "Tribes (...)" but not a longer title that merely starts with the
            // same word.
            EXPECT_TRUE(a->titleLine.startsWith(title + QStringLiteral(" ("))) << a->titleLine.toStdString();
            EXPECT_TRUE(a->titleLine.endsWith(u')')) << a->titleLine.toStdString();
        } else {
            EXPECT_EQ(a->titleLine, title);
        }
        EXPECT_EQ(int(a->pieces.size()), s.pieces);

        // Known text and a minimised main screen come first, so that the pane and window checks
        // after the press can only pass if the press replaced the one and restored the other.
        form<OpstartForm>().setStoryText(QStringLiteral("the text before"));
        minimiseMainScreen();
        choose(s.list, QString::fromUtf8(s.title), QString::fromUtf8(s.chapter));
        press();
        EXPECT_EQ(pane(), articleText(QString::fromUtf8(s.file)));
        // Looks at the pane without going through articleText: the title line must come first,
        // followed at once by the separator stored with the first piece.
        EXPECT_TRUE(pane().startsWith(a->titleLine + separatorText(a->pieces[0].separator).toString()));
        EXPECT_TRUE(boxes().empty());
        // The picture window may be loaded only for an article that has a picture. This relies on
        // the Unload at the end of the previous round: "Tribes (4)" opens it, and "Resources (1)"
        // right after must find it closed.
        EXPECT_EQ(form<Buildings>().isLoaded(), a->picture.has_value());
        EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
        EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
        // Shown again: the same text once.
        press();
        EXPECT_EQ(pane(), articleText(QString::fromUtf8(s.file)));
        form<Buildings>().Unload();
        strategy().Unload();
    }
}

// Keys must match exactly. The rows try empty texts, other letter case, stray spaces, keys of
// another category or campaign, and title lines used in place of keys.
TEST_F(DispatchTest, TextsThatAreNoKeyOfTheDispatcherWriteNothing)
{
    struct Miss {
        const char* dispatcher;
        int list;
        const char* title;
        const char* chapter;
    };
    const Miss misses[] = {
        {"DeathMatch", 2, "", ""},
        {"DeathMatch", 2, "tribes (1)", ""},
        {"DeathMatch", 2, "Tips ", ""},
        {"DeathMatch", 2, " Basics", ""},
        {"DeathMatch", 2, "Tribes", ""},  // the Sea title
        {"DeathMatch", 2, "DM Tips", ""},  // a title line, not a key
        {"SeaStrategy", 3, "", ""},
        {"SeaStrategy", 3, "ships", ""},
        {"SeaStrategy", 3, "Tribes (1)", ""},  // a Death Match title
        {"SeaStrategy", 3, "Island Strats for Rise of Rome", ""},
        {"UnitGuides", 6, "", ""},
        {"UnitGuides", 6, "towers", ""},
        {"UnitGuides", 6, "Armored Elephant (1) ", ""},
        {"UnitGuides", 6, "Chariots", ""},  // no list offers it, and no row reads it
        {"UnitGuides", 6, "Priests", ""},
        {"ShowCommand_Click.Walkthroughs", 4, "Ascent Of Egypt", ""},
        {"ShowCommand_Click.Walkthroughs", 4, "Ascent Of Egypt", "XI A Wonder of the World"},
        {"ShowCommand_Click.Walkthroughs", 4, "Ascent Of Egypt", "I Holy Man"},
        {"ShowCommand_Click.Walkthroughs", 4, "Voices Of Babylon", ""},
        {"ShowCommand_Click.Walkthroughs", 4, "Voices Of Babylon", "IV I'll be back"},
        {"ShowCommand_Click.Walkthroughs", 4, "Voices Of Babylon", "VIII Ninevah "},
        {"ShowCommand_Click.Walkthroughs", 4, "Yamato Empire Of The Rising Sun", "IV I'll Be Back"},
        {"ShowCommand_Click.Walkthroughs", 4, "Yamato Empire Of The Rising Sun", "i the assassins"},
        {"ShowCommand_Click.Walkthroughs", 4, "Yamato Empire of the Rising Sun", "I The Assassins"},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(std::string(m.dispatcher) + ": \"" + m.title + "\" / \"" + m.chapter + "\"");
        // A fresh host for each row, so that nothing recorded for one miss can be counted against
        // the next.
        RecordingHost host;
        host.titles[m.list] = QString::fromUtf8(m.title);
        host.chapter = QString::fromUtf8(m.chapter);
        // No press stands between the test and the dispatcher here, so an exception would come out
        // directly. An unknown key has to end quietly, neither thrown nor reported.
        EXPECT_NO_THROW(runDispatcher(strategyData(), QString::fromUtf8(m.dispatcher), host));
        EXPECT_TRUE(host.shown.isEmpty()) << host.shown.join(u", ").toStdString();
        EXPECT_TRUE(host.reported.isEmpty());
    }
    // The campaign dispatchers called straight, as Show Strategy calls them.
    for (const char* name : {"AscentEgypt", "VoiceBaby", "YamEmpire"}) {
        RecordingHost host;
        host.chapter = QStringLiteral("IV I'll Be Back");
        runDispatcher(strategyData(), QString::fromUtf8(name), host);
        // One side has to be a std::string; comparing two const char* values would compare
        // addresses, not the names.
        EXPECT_EQ(host.shown.size(), name == std::string("VoiceBaby") ? 1 : 0) << name;
    }

    // Through the window: a campaign chosen again after a chapter leaves the pane alone.
    form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
    choose(4, QStringLiteral("Yamato Empire Of The Rising Sun"), QStringLiteral("III Capture"));
    pick(c().KeuzeStrategy(4), QStringLiteral("Yamato Empire Of The Rising Sun"));
    // Picking the campaign again leaves no chapter in force, yet the button stays enabled. The
    // press therefore really reaches the dispatcher, with a campaign and no matching chapter.
    ASSERT_TRUE(c().ShowCommand->isEnabled());
    press();
    EXPECT_EQ(pane(), QStringLiteral("unchanged"));
    EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
}

// The four articles with a picture: two written by their dispatcher, two by
// routines of their own. All four sit under a dispatcher that handles its
// errors, so a failed picture never ends the press.
TEST_F(DispatchTest, PicturesShowOrReportTheirFailureAndThePressEndsNormally)
{
    struct Picture {
        int list;
        const char* title;
        const char* file;
        // The name the article asks for inside the bmps folder; the fixture copied under that name
        // varies with the outcome.
        const char* bmp;
        const char* caption;
    };
    const Picture pictures[] = {
        {2, "Tribes (1)", "death_match/tribes_1.txt", "dmtribes.jpg", "The 12 AoE civs ranked for death match play"},
        {2, "Tribes (4)", "death_match/tribes_4.txt", "dmtribes2.jpg",
         "The RoR civ strength sheet: 16 civs rated for death match team games"},
        {3, "Ships", "sea/ships.txt", "ships.jpg", "The Ships"},
        {3, "Islands Strats for RoR", "sea/islands_strats_for_ror.txt", "yamato1.jpg", "Now THAT is some Yamato Stylin!"},
    };
    // One state of the bmps folder and the message it must lead to. The icon is compared only
    // where a message is expected.
    struct Outcome {
        const char* name;
        const char* fixture;  // nullptr: the file is missing
        bool folder;
        const char* message;  // nullptr: no message
        MsgIcon icon;
    };
    // A missing file and a missing folder are told apart by their messages, and both carry the
    // critical icon. A file that exists but does not decode gives the general message without an
    // icon.
    const Outcome outcomes[] = {
        {"present", "valid.jpg", true, nullptr, MsgIcon::None},
        {"missing file", nullptr, true, "Error: File not found", MsgIcon::Critical},
        {"missing folder", nullptr, false, "Error: Path not found", MsgIcon::Critical},
        {"not a picture", "corrupt.jpg", true, "Unexpected error", MsgIcon::None},
    };
    for (const Picture& p : pictures) {
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(std::string(p.title) + ", " + o.name);
            // Starts each outcome from nothing. Without this, the valid picture left by "present"
            // would still be there for "missing file", and the folder would still exist for
            // "missing folder".
            QDir(pathOf(QStringLiteral("bmps"))).removeRecursively();
            if (o.folder)
                makeBmps(o.fixture ? QStringList{QString::fromUtf8(p.bmp) + u'=' + QString::fromUtf8(o.fixture)} : QStringList{});
            msgbox_seam::clear();
            minimiseMainScreen();
            choose(p.list, QString::fromUtf8(p.title));
            press();
            // The text is whole in every case; the picture window is open.
            EXPECT_EQ(pane(), articleText(QString::fromUtf8(p.file)));
            Buildings& b = form<Buildings>();
            EXPECT_TRUE(b.visible());
            if (!o.message) {
                EXPECT_TRUE(boxes().empty());
                EXPECT_EQ(b.caption(), QString::fromUtf8(p.caption));
                // The window takes its inner size from the picture: the valid.jpg fixture is
                // expected to measure 40 by 30 pixels, converted here to twips.
                EXPECT_EQ(b.scaleWidth(), 40 * kTwipsPerPixel);
                EXPECT_EQ(b.scaleHeight(), 30 * kTwipsPerPixel);
                EXPECT_EQ(b.left(), 0);
                EXPECT_EQ(b.top(), 0);
            } else {
                // Fatal, because the next lines index the first box. Exactly one box also means
                // that the failure is not reported a second time further up.
                ASSERT_EQ(boxes().size(), 1u);
                EXPECT_EQ(boxes()[0].text, QString::fromUtf8(o.message));
                EXPECT_EQ(boxes()[0].icon, o.icon);
                EXPECT_EQ(boxes()[0].buttons, MsgButtons::OkOnly);
                EXPECT_EQ(boxes()[0].title, kProgramTitle);
                // The caption the window has before any article sets its own. A failed picture
                // leaves it alone, and the Unload below brings each round back to this starting
                // point.
                EXPECT_EQ(b.caption(), QStringLiteral("Information on Buildings"));
            }
            // Handled inside the category: Show Strategy goes on as after success.
            EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
            EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
            b.Unload();
            strategy().Unload();
        }
    }
}

// Follows one picture window through four articles without unloading it, so each step starts from
// the picture, place and caption the step before left.
TEST_F(DispatchTest, ThePictureWindowIsReusedAndKeepsItsPictureWhenTheNextOneFails)
{
    // The GIF fixture is stored under a .jpg name and is 1 pixel wide, against 40 for valid.jpg,
    // so a change of picture can be seen in the width. dmtribes2.jpg is left out on purpose for
    // the last step.
    makeBmps({QStringLiteral("ships.jpg=valid.jpg"), QStringLiteral("dmtribes.jpg=valid.gif")});
    Buildings& b = form<Buildings>();

    // "Ships" twice: the picture reloads and the window comes back to the corner.
    choose(3, QStringLiteral("Ships"));
    press();
    // Moved away from the corner first; otherwise the checks for 0, 0 would pass even if the
    // second press did not place the window.
    b.move(3000, 2000);
    strategy().setWindowState(WindowState::Normal);
    press();
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
    EXPECT_EQ(b.caption(), QStringLiteral("The Ships"));
    strategy().Unload();

    // "Tribes (1)" over it: the same window, the new picture and caption.
    choose(2, QStringLiteral("Tribes (1)"));
    press();
    EXPECT_EQ(b.caption(), QStringLiteral("The 12 AoE civs ranked for death match play"));
    // The window shrinks from 40 pixels to 1, which shows that it is sized anew for each picture
    // and does not merely grow.
    EXPECT_EQ(b.scaleWidth(), 1 * kTwipsPerPixel);
    EXPECT_EQ(b.ui().MyImage->picture().width(), 1);

    // "Teams" after it: the text changes, the picture window stays as it was.
    pick(c().KeuzeStrategy(2), QStringLiteral("Teams"));
    strategy().setWindowState(WindowState::Normal);
    press();
    EXPECT_EQ(pane(), articleText(QStringLiteral("death_match/teams.txt")));
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(b.caption(), QStringLiteral("The 12 AoE civs ranked for death match play"));
    strategy().Unload();

    // "Tribes (4)" without its picture: the earlier picture, size, place and caption stay.
    b.move(600, 450);
    const int width = b.width();
    const int height = b.height();
    choose(2, QStringLiteral("Tribes (4)"));
    press();
    EXPECT_EQ(pane(), articleText(QStringLiteral("death_match/tribes_4.txt")));
    // The boxes are not cleared during this test, so a count of one also proves that the earlier
    // presses reported nothing.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Error: File not found"));
    EXPECT_EQ(b.caption(), QStringLiteral("The 12 AoE civs ranked for death match play"));
    EXPECT_EQ(b.width(), width);
    EXPECT_EQ(b.height(), height);
    EXPECT_EQ(b.left(), 600);
    EXPECT_EQ(b.top(), 450);
    EXPECT_EQ(b.ui().MyImage->picture().width(), 1);
}

// An article that does not read stops its dispatcher. Death Match and Sea
// report it themselves and the press goes on; the Unit Strategies and the
// campaigns leave it to Show Strategy, which then leaves the window as it is.
TEST_F(DispatchTest, ErrorsStopInTheDispatcherThatHandlesThemOrEndThePress)
{
    // One article to spoil, the choices that lead to it, and which handler is expected to take the
    // error.
    struct Case {
        int list;
        const char* title;
        const char* chapter;
        const char* file;
        bool pressEnds;  // Show Strategy's handler took it
    };
    const Case cases[] = {
        {2, "Basics", "", "death_match/basics.txt", false},
        {2, "Tips", "", "death_match/tips.txt", false},
        {3, "Island Invasions", "", "sea/island_invasions.txt", false},
        {3, "Tribes", "", "sea/tribes.txt", false},
        {6, "Towers", "", "unit/towers.txt", true},
        {6, "Horse Archer (1)", "", "unit/horse_archer_1.txt", true},
        {4, "Ascent Of Egypt", "V Skirmish", "walkthrough/ascent_of_egypt/05_skirmish.txt", true},
        {4, "Voices Of Babylon", "III Lost", "walkthrough/voices_of_babylon/03_lost.txt", true},
        {4, "Yamato Empire Of The Rising Sun", "VIII Tang Invasion", "walkthrough/yamato_empire/08_tang_invasion.txt", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        // The title record lacks its closing bar, so reading the article fails. Each call copies
        // the whole library again, which repairs the article spoiled in the round before; only one
        // is broken at a time.
        useLibraryWith(QString::fromUtf8(k.file), "T A title without its closing bar\n");
        msgbox_seam::clear();
        form<OpstartForm>().setStoryText(QStringLiteral("the text before"));
        minimiseMainScreen();
        choose(k.list, QString::fromUtf8(k.title), QString::fromUtf8(k.chapter));
        press();
        // The earlier text survives whole: reading fails before anything is written to the pane,
        // whichever handler reports it.
        EXPECT_EQ(pane(), QStringLiteral("the text before"));
        // One box in either case: an error handled in the dispatcher does not reach Show
        // Strategy's handler as well.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QStringLiteral("Unexpected error"));
        EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
        // When the press is cut short, the steps that swap the windows are skipped: the strategy
        // window stays Normal and the main screen stays minimised, as it was set above. When the
        // dispatcher handles the error, the swap takes place as after a success.
        EXPECT_EQ(strategy().windowState(), k.pressEnds ? WindowState::Normal : WindowState::Minimized);
        EXPECT_EQ(form<OpstartForm>().windowState(), k.pressEnds ? WindowState::Minimized : WindowState::Normal);
        strategy().Unload();
    }
}

// A row whose article is not laid down writes nothing; the press ends as usual.
TEST_F(DispatchTest, AnArticleNotLaidDownWritesNothing)
{
    // The null array takes the article's file away instead of spoiling it.
    useLibraryWith(QStringLiteral("death_match/teams.txt"), QByteArray());
    form<OpstartForm>().setStoryText(QStringLiteral("unchanged"));
    minimiseMainScreen();
    choose(2, QStringLiteral("Teams"));
    press();
    EXPECT_EQ(pane(), QStringLiteral("unchanged"));
    // Unlike an article that does not read, an absent one is no error: no message appears, and the
    // windows still swap.
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(strategy().windowState(), WindowState::Minimized);
    EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);
}
