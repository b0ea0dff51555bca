// The resource-article window and its four articles: the articles' headings
// and separators, what each picture of the gathering-speed window opens,
// when an article is built, and the food picture's errors.
#include "printqt.h"
#include "testsupport.h"

#include "core/articleformat.h"
#include "core/resourcearticles.h"
#include "reference/gatheringratesform.h"
#include "reference/resourcesform.h"
#include "reference/showinfo.h"
#include "runtime/buildingsform.h"
#include "runtime/twips.h"

#include <QTest>

#include <functional>

using namespace tw;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The lines of a text split at CR LF.
QStringList linesOf(const QString& text)
{
    // Empty parts are kept, so an empty line in the text becomes an empty string here and can be
    // matched by "" in the expected lines.
    return text.split(kCrLf);
}

// Checks each article twice: the parsed form against its declared shape, and the finished text
// line by line against a separately written pattern.
TEST(ResourceArticles, EachArticleHasItsHeadingsAndSeparators)
{
    struct Case {
        const char* key;
        // The lines after the title: "" an empty line, "P" a paragraph, any other text a heading.
        std::vector<const char*> lines;
    };
    // Appends n paragraph marks to the given opening lines, so paragraphs(2, {"", "Trading"})
    // gives an empty line, the heading and two paragraphs.
    auto paragraphs = [](int n, std::vector<const char*> before = {}) {
        for (int i = 0; i < n; ++i)
            before.push_back("P");
        return before;
    };
    auto join = [](std::vector<const char*> a, const std::vector<const char*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Stone is an empty line and four paragraphs, 5 entries, so its text has 6 lines with the
    // title. Changing the number of paragraphs in an article means changing it here too.
    const Case cases[] = {
        {"Wood", join(paragraphs(9, {""}), paragraphs(1, {"", "How to attack woodcutters?"}))},
        {"Gold", join(join(paragraphs(1, {""}), paragraphs(6, {"", "Mining"})), paragraphs(2, {"", "Trading"}))},
        {"Stone", paragraphs(4, {""})},
        {"Food", join(join(join(join(join(paragraphs(1, {""}), paragraphs(3, {"", "Berries"})),
                                     paragraphs(4, {"", "Shore fish"})),
                                paragraphs(5, {"", "Fish (ocean)"})),
                           paragraphs(6, {"", "Hunting"})),
                      paragraphs(7, {"", "Farming"}))},
    };
    // Headings are gathered from all the articles, so a heading that slips into the place of a
    // paragraph is noticed even if it belongs to another article.
    QStringList headings;
    for (const auto& s : resources::shapes())
        for (const auto& section : s.sections)
            headings << section.heading;
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(c.key);
        const ArticlePtr a = resources::article(key);
        ASSERT_TRUE(a);
        EXPECT_EQ(resources::checkShape(*a, *resources::shape(key)), QStringList());
        const QString text = resources::articleText(key);
        // A closing line break would add an empty last line and upset the count below.
        EXPECT_FALSE(text.endsWith(kCrLf));
        const QStringList lines = linesOf(text);
        // ASSERT keeps the loop from reading past the end when an article is too short. The extra
        // 1 is the title line.
        ASSERT_EQ(lines.size(), qsizetype(c.lines.size() + 1));
        EXPECT_EQ(lines[0], key);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const QString line = lines[qsizetype(i + 1)];
            const QString want = QString::fromLatin1(c.lines[i]);
            if (want == u"P") {
                // A paragraph of real content: a sentence or more, never a heading.
                EXPECT_GE(line.size(), 120) << i;
                EXPECT_TRUE(line.endsWith(u'.')) << line.toStdString();
                EXPECT_FALSE(headings.contains(line));
            } else {
                EXPECT_EQ(line, want) << i;
            }
            // Splitting removes only complete CR LF pairs, so a single CR or LF would remain
            // inside a line and be found here.
            EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n') || line.contains(u'\t'));
            EXPECT_FALSE(line.contains(QStringLiteral("{{")));
        }
    }
    // The key has to match exactly: another case or a space at the end finds nothing, and the
    // answer is a null article or an empty text rather than an error.
    EXPECT_EQ(resources::article(QStringLiteral("wood")), nullptr);
    EXPECT_EQ(resources::articleText(QStringLiteral("Wood ")), QString());
}

// Each faulty text differs from the first, fitting one in a single place, so the message can be
// tied to that change.
TEST(ResourceArticles, ShapeCheckNamesWhatIsWrong)
{
    // An empty heading marks the opening section, here with two paragraphs; "Mining" follows with
    // one.
    const resources::ArticleShape shape{QStringLiteral("Gold"),
                                        {{{}, 2}, {QStringLiteral("Mining"), 1}}};
    struct Case {
        const char* file;
        const char* fault;  // nullptr: the article fits
    };
    const Case cases[] = {
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining|\n| Three.|\n", nullptr},
        {"T Gold|\n|| One, joined|\n+  to its end.|\n| Two.|\n|| Mining|\n| Three.|\n", nullptr},
        {"T Gold |\n|| One.|\n| Two.|\n|| Mining|\n| Three.|\n", "the title line is \"Gold \""},
        {"T Gold|\n| One.|\n| Two.|\n|| Mining|\n| Three.|\n", "paragraph 1 of the opening section stands after \"|\""},
        {"T Gold|\n|| One.|\n|| Two.|\n|| Mining|\n| Three.|\n", "paragraph 2 of the opening section stands after \"||\""},
        {"T Gold|\n|| One.|\n| Two.|\n| Mining|\n| Three.|\n", "the heading \"Mining\" stands after \"|\""},
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining:|\n| Three.|\n", "the heading reads \"Mining:\""},
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining|\n+ more|\n| Three.|\n", "the heading reads \"Mining\""},
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining|\n|| Three.|\n", "paragraph 1 of section \"Mining\" stands after \"||\""},
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining|\n", "the article ends before paragraph 1 of section \"Mining\""},
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining|\n| Three.|\n| Four.|\n", "line 6: the article goes on after its last section"},
        {"T Gold|\n|| One.|\n| Two.|\n|| Mining|\n| Three.|\n@picture standard gold.jpg Gold|\n", "no picture"},
    };
    for (const Case& c : cases) {
        const StrategyArticle a = parseArticle(QByteArray(c.file), QStringLiteral("gold.txt"));
        const QStringList faults = resources::checkShape(a, shape);
        if (!c.fault) {
            EXPECT_EQ(faults, QStringList()) << c.file;
            continue;
        }
        ASSERT_FALSE(faults.isEmpty()) << c.file;
        // The faults are joined and searched for a part of the text, because one mistake may lead
        // to more than one message.
        EXPECT_TRUE(faults.join(u'\n').contains(QString::fromLatin1(c.fault))) << faults.join(u'\n').toStdString();
    }
}

// foodPicture() is public because the prepare functions below call it through a ResourcesTest
// reference; the test class is derived from this one and could not reach a protected member that
// way.
class ResourcesTest : public test::ProgramTest {
protected:
    ResourcesForm& articles() { return form<ResourcesForm>(); }
    GatheringRatesFormControls& rates() { return form<GatheringRatesForm>().ui(); }
    QString text() { return articles().ui().MNN->text(); }
    void click(QWidget* picture) { QTest::mouseClick(picture, Qt::LeftButton); }
    // The player leaves the article window for another window and comes back.
    void returnToArticle()
    {
        // The other window has to become active first; only then does activating the article count
        // as coming back to it.
        form<GatheringRatesForm>().activate();
        articles().activate();
    }
public:
    // A bmps folder, with food.jpg copied from fixtureFile unless it is empty.
    void foodPicture(const QString& fixtureFile)
    {
        // The folder is made even without a fixture, which separates "File not found" from the
        // "Path not found" of a missing folder.
        makeBmps();
        if (!fixtureFile.isEmpty())
            makeBmps({QStringLiteral("food.jpg=") + fixtureFile});
    }
};

// Food is left to a second loop. It opens the picture window, and after that the check that the
// other articles leave this window unloaded could no longer hold.
TEST_F(ResourcesTest, EachPictureOpensItsArticle)
{
    makeBmps({QStringLiteral("food.jpg=valid.jpg")});
    test::FakeFrames frames;
    // Gives the windows frames of known size, so the position of the picture window can be
    // calculated below.
    frames.frameAll();
    ShowInfoVillager();
    for (const auto& [picture, resource] : rates().pictures()) {
        if (resource == u"Food")
            continue;
        click(picture);
        ASSERT_TRUE(articles().visible()) << resource.toStdString();
        EXPECT_EQ(articles().caption(), resource);
        EXPECT_EQ(text(), resources::articleText(resource));
        EXPECT_TRUE(articles().ui().Option1->value());
        EXPECT_FALSE(form<Buildings>().isLoaded()) << "only the food article shows a picture";
    }
    for (const auto& [picture, resource] : rates().pictures()) {
        if (resource != u"Food")
            continue;
        click(picture);
        EXPECT_EQ(articles().caption(), QStringLiteral("Food"));
        EXPECT_EQ(text(), resources::articleText(QStringLiteral("Food")));
    }
    Buildings& b = form<Buildings>();
    ASSERT_TRUE(b.visible());
    EXPECT_EQ(b.caption(), QStringLiteral("Food Gathering Tabel"));
    // The frame in the screen's corner, the whole table inside it.
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.top(), 0);
    // The form's own position is the outer corner of its frame, while the geometry is that of the
    // area inside. With the frame at 0, 0 the inner area therefore starts one frame width in and
    // one frame height down.
    EXPECT_EQ(b.window()->geometry().topLeft(), QPoint(frames.tool.left(), frames.tool.top()));
    EXPECT_EQ(b.scaleWidth(), b.imageWidth());
    EXPECT_EQ(b.scaleHeight(), b.imageHeight());
    EXPECT_FALSE(b.ui().MyImage->picture().isNull());
    EXPECT_TRUE(boxes().empty());
}

// The article is built when a picture is clicked, not whenever the window becomes active. Text put
// in by hand shows the difference, since a rebuild would overwrite it.
TEST_F(ResourcesTest, AnArticleIsBuiltOncePerOpening)
{
    ShowInfoVillager();
    click(rates().Image8);
    ASSERT_EQ(text(), resources::articleText(QStringLiteral("Wood")));
    // Coming back leaves the text alone.
    articles().ui().MNN->setText(QStringLiteral("as the player left it"));
    returnToArticle();
    EXPECT_EQ(text(), QStringLiteral("as the player left it"));
    // Another picture rebuilds the open window.
    click(rates().Image6);
    EXPECT_EQ(articles().caption(), QStringLiteral("Gold"));
    EXPECT_EQ(text(), resources::articleText(QStringLiteral("Gold")));
    // A caption that names no article builds nothing.
    articles().Unload();
    articles().setCaption(QStringLiteral("wood"));
    articles().Show();
    // The lower-case name matches no article, so the box is empty and no message appears; the Gold
    // text from before must not come back either.
    EXPECT_EQ(text(), QString());
    EXPECT_TRUE(articles().ui().Option1->value());
    EXPECT_TRUE(boxes().empty());
}

// A failed picture costs only the picture: the article is still built, one message appears, and
// the picture window stays as it was.
TEST_F(ResourcesTest, AFoodPictureThatFailsIsReportedOncePerOpening)
{
    struct Case {
        const char* name;
        std::function<void(ResourcesTest&)> prepare;
        const char* message;
        MsgIcon icon;
    };
    // The order matters, since each case adds to what the last one left: first no folder, then an
    // empty folder, then a folder with a file that cannot be read as a picture. The last fails
    // with another text and no icon.
    const Case cases[] = {
        {"no bmps folder", [](ResourcesTest&) {}, "Error: Path not found", MsgIcon::Critical},
        {"no food.jpg", [](ResourcesTest& t) { t.foodPicture({}); }, "Error: File not found", MsgIcon::Critical},
        {"food.jpg does not decode", [](ResourcesTest& t) { t.foodPicture(QStringLiteral("corrupt.jpg")); },
         "Unexpected error", MsgIcon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        // Messages pile up over the loop, so they are cleared to let each case count from zero.
        msgbox_seam::clear();
        // The picture window keeps what another caller left in it.
        Buildings& b = form<Buildings>();
        b.Show();
        // A caption, a place and a size that the food picture would not use, so any change made
        // before the failure is seen.
        b.setCaption(QStringLiteral("Before"));
        b.move(1500, 1200);
        const QSize size = b.window()->size();

        ShowInfoVillager();
        click(rates().Image1);
        EXPECT_EQ(text(), resources::articleText(QStringLiteral("Food")));
        // ASSERT, because the next checks read the first message and would fail badly on an empty
        // list.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes()[0].icon, c.icon);
        EXPECT_TRUE(b.visible());
        EXPECT_EQ(b.caption(), QStringLiteral("Before"));
        EXPECT_EQ(b.left(), 1500);
        EXPECT_EQ(b.top(), 1200);
        EXPECT_EQ(b.window()->size(), size);

        // Coming back twice must not try the picture again, so the count stays at 1.
        returnToArticle();
        returnToArticle();
        EXPECT_EQ(boxes().size(), 1u) << "no second message on coming back";
        click(rates().Image3);  // a new opening
        // A click is a new opening even while the window is still open, so the failure is reported
        // again, making 2 in all.
        EXPECT_EQ(boxes().size(), 2u);
        // The next case must begin with a freshly loaded picture window.
        b.Unload();
    }
}

} // namespace
