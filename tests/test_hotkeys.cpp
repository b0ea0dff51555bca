// The hotkeys window.
#include "testsupport.h"
#include "printqt.h"

#include "app/opstartform.h"
#include "quickref/hotkeysform.h"
#include "runtime/cursors.h"
#include "runtime/twips.h"

#include <QTest>

using namespace tw;

namespace {

// One scroll bar drives both texts: CheatLabel(0) holds the keys to press and CheatLabel(1) what
// they do, so each test moves HScroll1 and reads the pair.
class HotkeysTest : public test::ProgramTest {
protected:
    HotkeysFormControls& c() { return form<HotkeysForm>().ui(); }
    QString key() { return c().CheatLabel(0)->caption(); }
    QString action() { return c().CheatLabel(1)->caption(); }
};

} // namespace

TEST_F(HotkeysTest, OpensOnRowOneWithItsDesign)
{
    form<OpstartForm>().Load();
    form<HotkeysForm>().Show();
    EXPECT_EQ(form<HotkeysForm>().caption(), QStringLiteral("Hotkeys"));
    EXPECT_EQ(c().Label2(0)->caption(), QStringLiteral("Press:"));
    EXPECT_EQ(c().Label2(1)->caption(), QStringLiteral("To:"));
    EXPECT_TRUE(c().Label2(0)->underline());
    EXPECT_EQ(key(), QStringLiteral("CTRL + H"));
    EXPECT_EQ(action(), QStringLiteral("SELECT AND VIEW TOWN CENTER"));
    EXPECT_EQ(c().HScroll1->minimum(), 1);
    EXPECT_EQ(c().HScroll1->maximum(), 24);
    EXPECT_EQ(c().HScroll1->value(), 1);
    // With plain text Qt shows the caption as written and does not look for markup in it.
    EXPECT_EQ(c().CheatLabel(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(form<HotkeysForm>().picture().cacheKey(), mainScreenPicture().cacheKey());
    EXPECT_FALSE(showsArrow(form<HotkeysForm>().window()));
    EXPECT_TRUE(showsArrow(c().HScroll1));
}

// The scroll value counts from 1 and the table from 0, so value 9 shows table[8]. The last sample
// goes back from 24 to 1, which checks that the rows can be reached in both directions.
TEST_F(HotkeysTest, TheScrollBarShowsEveryRow)
{
    struct Row {
        int value;
        const char* key;
        const char* action;
    };
    // A few rows as the player reads them; every row through the bar below.
    const Row rows[] = {
        {9, "+", "INCREASE GAME SPEED"},
        {17, "ALT + 1 - 9", "SELECT GROUP AND ASSIGNED TO THIS NUMBER AND CENTER VIEW ON IT"},
        {19, "SHIFT + TAB", "IF MULTIPLE UNITS SELECTED, DISPLAY PREVIOUS UNIT IN LOWER - LEFT STATUS BOX"},
        {23, "SHIFT + F1", "? HELP"},
        {24, "F3, PAUSE", "PAUSE / UNPAUSE"},
        {1, "CTRL + H", "SELECT AND VIEW TOWN CENTER"},
    };
    form<HotkeysForm>().Show();
    for (const Row& r : rows) {
        c().HScroll1->setValue(r.value);
        EXPECT_EQ(key(), QString::fromUtf8(r.key)) << r.value;
        EXPECT_EQ(action(), QString::fromUtf8(r.action)) << r.value;
    }

    // The player's arrow clicks walk the table to the end and stop there.
    const auto& table = HotkeysForm::table();
    // Both the bar's maximum and this size must be 24. A row added to the table alone could not be
    // reached with the bar.
    ASSERT_EQ(table.size(), 24u);
    c().HScroll1->setValue(1);
    for (std::size_t row = 1; row <= table.size(); ++row) {
        EXPECT_EQ(key(), table[row - 1].key) << row;
        EXPECT_EQ(action(), table[row - 1].action) << row;
        // The step comes after the checks, so pass 1 reads row 1. In the 24th pass it would lead
        // to 25, and the slider holds the value at its maximum, which is what the lines after the
        // loop check.
        c().HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    EXPECT_EQ(c().HScroll1->value(), 24);
    EXPECT_EQ(key(), QStringLiteral("F3, PAUSE"));
}

TEST_F(HotkeysTest, EveryNewLoadStartsAtRowOne)
{
    form<OpstartForm>().Show();
    form<HotkeysForm>().Show();
    // The bar is moved away from 1 before unloading, otherwise the value 1 after the new load
    // could just be the old one.
    c().HScroll1->setValue(12);
    form<HotkeysForm>().Unload();
    form<HotkeysForm>().Show();
    EXPECT_EQ(c().HScroll1->value(), 1);
    EXPECT_EQ(key(), QStringLiteral("CTRL + H"));
}

TEST_F(HotkeysTest, WithoutMultipleCursorsTheWindowShowsTheArrow)
{
    setMultipleCursors(false);
    form<HotkeysForm>().Show();
    EXPECT_TRUE(showsArrow(form<HotkeysForm>().window()));
}

// What counts is whether the start window is showing when the hotkeys window closes: with it
// visible the program goes on, and with it hidden no window is left to return to and the program
// ends.
TEST_F(HotkeysTest, ClosingEndsTheProgramOnlyAfterAQuickStart)
{
    form<OpstartForm>().Show();
    form<HotkeysForm>().Show();
    form<HotkeysForm>().window()->close();
    EXPECT_FALSE(form<HotkeysForm>().isLoaded());
    EXPECT_FALSE(programEnded());

    form<OpstartForm>().Hide();
    form<HotkeysForm>().Show();
    form<HotkeysForm>().window()->close();
    EXPECT_TRUE(programEnded());
}
