// The Civilization Chooser window: design state, box look, choosing, Match,
// Clear, the group menus, item information on a right press, going back.
#include "testsupport.h"

#include "app/opstartform.h"
#include "chooser/hoofdform.h"
#include "core/civavailability.h"
#include "reference/infoform.h"
#include "runtime/cursors.h"
#include "runtime/palette.h"
#include "runtime/twips.h"

#include <QImage>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

using namespace tw;

namespace {

// The fixture opens the chooser over the main screen and reads its state through three helpers:
// ticks() for the item boxes, selected() for the chosen civilization and colours() for the marks.
// These are kept apart because the window changes them separately: a box change drops the
// selection but leaves the marks, and Match recolours without touching ticks or selection. Tests
// act by real mouse and key events where the event path matters, and by setValue or named handlers
// elsewhere.
class ChooserTest : public test::ProgramTest {
protected:
    HoofdForm& chooser() { return form<HoofdForm>(); }
    HoofdControls& ui() { return chooser().ui(); }

    void open()
    {
        // With the main screen visible, leaving the chooser goes back to it; with it hidden,
        // leaving ends the program.
        form<OpstartForm>().Show();
        chooser().Show();
    }

    ChooserTicks ticks()
    {
        // Box positions count from 1 through all the groups, while the bits count from 0, hence
        // the p - 1.
        ChooserTicks t;
        for (int p = 1; p <= kChooserItemCount; ++p)
            t[std::size_t(p - 1)] = ui().boxAt(p)->value();
        return t;
    }

    // -1 when no civilization is selected; -2 when several are.
    int selected()
    {
        // The first selected option stores its index. A second one finds a value other than -1 and
        // stores -2, and further ones keep it at -2, so two selected options can't pass for one.
        int found = -1;
        for (int i = 0; i < kCivilizationCount; ++i)
            if (ui().CivCheck(i)->value())
                found = found == -1 ? i : -2;
        return found;
    }

    std::vector<int> colours()
    {
        std::vector<int> c;
        for (int i = 0; i < kCivilizationCount; ++i)
            c.push_back(foreColorIndex(ui().CivCheck(i)));
        return c;
    }

    // Every box shows its tick: ticked light magenta and plain, unticked white
    // and struck through.
    void expectLooksFollowTicks(const std::string& where)
    {
        for (int p = 1; p <= kChooserItemCount; ++p) {
            CheckBox* box = ui().boxAt(p);
            const bool ticked = box->value();
            EXPECT_EQ(foreColorIndex(box), ticked ? LightMagenta : White) << where << " " << p;
            EXPECT_EQ(box->strikeThrough(), !ticked) << where << " " << p;
        }
    }

    // The point lies 6 pixels from the left edge, on the indicator side. Qt's boxes and options
    // react in the area of indicator and caption, and the middle of a wide control with a short
    // caption may lie outside it.
    void leftClick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    void press(QWidget* w, Qt::MouseButton b) { QTest::mousePress(w, b, {}, QPoint(6, w->height() / 2)); }

    void triggerEntry(const char* member)
    {
        // at() throws for an unknown name, so a misspelled entry fails the test instead of adding
        // a null action.
        QAction* a = ui().entries.at(member);
        a->trigger();
    }
};

std::vector<int> greenOnly(int civ)
{
    // The rest are White even for the expansion civilizations: Match recolours all the options,
    // and the light grey they start with is gone afterwards.
    std::vector<int> c(kCivilizationCount, White);
    c[std::size_t(civ)] = Green;
    return c;
}

} // namespace

TEST_F(ChooserTest, OpensInItsDesignState)
{
    open();
    HoofdControls& c = ui();
    EXPECT_EQ(chooser().caption(), QStringLiteral("Civilization Chooser"));
    EXPECT_EQ(c.Client->size(), twipsSize(10035, 7575));
    EXPECT_EQ(chooser().picture().cacheKey(), mainScreenPicture().cacheKey());

    const char* captions[] = {"Assyrian       ", "Babylonian    ", "Carthaginian ", "Choson         ",
                              "Egyptian       ", "Greek           ", "Hittite           ", "Macedonian  ",
                              "Minoan         ", "Palmyran      ", "Persian         ", "Phoenician    ",
                              "Roman         ", "Shang           ", "Sumerian      ", "Yamato        "};
    // The lengths repeat what the captions hold, so that trailing spaces lost from a literal above
    // are noticed: "Roman" has 5 letters and 9 spaces, which makes 14.
    const int lengths[] = {15, 14, 13, 15, 15, 16, 18, 12, 15, 14, 16, 14, 14, 16, 14, 14};
    for (int i = 0; i < kCivilizationCount; ++i) {
        OptionButton* b = c.CivCheck(i);
        EXPECT_EQ(b->text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(b->text().size(), lengths[i]);
        EXPECT_EQ(b->text().trimmed(), civilizationName(i));
        EXPECT_EQ(b->parentWidget(), c.CivsFrame);
        // The options fill columns of three from top to bottom. Index 7 is column 2, row 1, so its
        // left is 120 + 3120 = 3240 and its top 240 + 260 = 500.
        EXPECT_EQ(b->geometry(), twips(120 + 1560 * (i / 3), 240 + 260 * (i % 3), 1455, 255));
        EXPECT_FALSE(b->value());
        EXPECT_EQ(foreColorIndex(b), isExpansionCivilization(i) ? LightGrey : White) << i;
        EXPECT_TRUE(b->toolTip().startsWith(civilizationName(i) + u' '));
        EXPECT_TRUE(b->toolTip().contains(QStringLiteral(" Right click for more information.")));
        EXPECT_EQ(b->toolTip().endsWith(QStringLiteral(" (RoR)")), isExpansionCivilization(i));
    }
    // The question marks are escaped because two of them followed by a closing bracket form a
    // trigraph, which a compiler that honours trigraphs would replace with another character.
    EXPECT_EQ(c.CivCheck(11)->toolTip(),
              QStringLiteral("Phoenician civilization (\?\?\?) Right click for more information."));
    EXPECT_EQ(c.CivCheck(3)->toolTip(), QStringLiteral("Choson Civilization (slow) Right click for more information."));

    EXPECT_EQ(c.CivsFrame->title(), QStringLiteral("Civilizations"));
    EXPECT_EQ(c.CivsFrame->geometry(), twips(120, 120, 9855, 1095));
    struct FrameCase {
        Frame* frame;
        const char* caption;
        QRect place;
        ChooserGroup group;
    };
    const FrameCase frames[] = {
        {c.InfantryFrame, "Infantry", twips(120, 1320, 2415, 1815), ChooserGroup::Infantry},
        {c.ArcherFrame, "Archers", twips(120, 3240, 2415, 1815), ChooserGroup::Archers},
        {c.CavalryFrame, "Cavalry", twips(120, 5160, 2415, 1575), ChooserGroup::Cavalry},
        {c.SiegeFrame, "Siege Weapons", twips(2640, 1320, 2415, 1335), ChooserGroup::Siege},
        {c.BoatFrame, "Boats", twips(2640, 2760, 2415, 1815), ChooserGroup::Boats},
        {c.BuildingFrame, "Buildings", twips(2640, 4680, 2415, 1335), ChooserGroup::Buildings},
        {c.TechnologieFrame, "Technologies", twips(5160, 1320, 2295, 6135), ChooserGroup::Technologies},
        {c.RoRFrame, "Rise of Rome", twips(7560, 1320, 2415, 2535), ChooserGroup::RiseOfRome},
    };
    for (const FrameCase& f : frames) {
        EXPECT_EQ(f.frame->title(), QString::fromLatin1(f.caption));
        EXPECT_EQ(f.frame->geometry(), f.place) << f.caption;
        EXPECT_EQ(foreColorIndex(f.frame), White);
        EXPECT_EQ(backColor(f.frame), QColor(Qt::black));
        // A box leaves 120 twips free on both sides of its frame: 2295 - 240 = 2055 for
        // Technologies and 2415 - 240 = 2175 for the other frames.
        const int width = f.group == ChooserGroup::Technologies ? 2055 : 2175;
        const ControlArray<CheckBox>& boxes = c.boxes(f.group);
        EXPECT_EQ(boxes.count(), chooserGroup(f.group).boxes);
        for (int i = 0; i < boxes.count(); ++i) {
            CheckBox* box = boxes(i);
            EXPECT_EQ(box->parentWidget(), f.frame);
            EXPECT_EQ(box->text(), chooserCaption(ChooserBox{f.group, i}));
            // The step is 240 but the height 255, so neighbouring boxes overlap by 15 twips. The
            // last of 24 technology boxes ends at 240 + 5520 + 255 = 6015, inside the frame's
            // 6135.
            EXPECT_EQ(box->geometry(), twips(120, 240 + 240 * i, width, 255));
            EXPECT_EQ(box->toolTip(), chooserTooltip(ChooserBox{f.group, i}));
            EXPECT_EQ(box->font().family(), QStringLiteral("Times New Roman"));
            EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 11.25);
            EXPECT_TRUE(showsArrow(box));
        }
    }
    EXPECT_EQ(ticks().count(), 0u);
    expectLooksFollowTicks("design");

    EXPECT_EQ(c.MatchCommand->text(), QStringLiteral("&Match"));
    EXPECT_EQ(c.MatchCommand->geometry(), twips(7560, 5880, 2415, 375));
    EXPECT_EQ(c.ClearCommand->text(), QStringLiteral("&Clear"));
    EXPECT_EQ(c.ClearCommand->geometry(), twips(7560, 6480, 2415, 375));
    EXPECT_EQ(c.ExitCommand->text(), QStringLiteral("&Go Back"));
    EXPECT_EQ(c.ExitCommand->geometry(), twips(7560, 7080, 2415, 375));
    EXPECT_EQ(chooser().window()->cancelButton(), c.ExitCommand);
    EXPECT_EQ(c.HebbenCheck->text(), QStringLiteral("hebben ?"));
    // This box is never on screen in normal use; it holds the tick state of the item whose
    // information was asked for last.
    EXPECT_FALSE(c.HebbenCheck->isVisible());
    EXPECT_FALSE(c.HebbenCheck->value());

    QStringList menus;
    for (QAction* a : c.MenuBar->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Units", "&Buildings", "&Technologies"}));
    EXPECT_EQ(c.entries.size(), 40u);
}

TEST_F(ChooserTest, ABoxLooksAsItsTickAndAnyChangeDeselectsTheCivilization)
{
    open();
    CheckBox* legion = ui().InfantryCheck(2);
    // A civilization is selected first, since otherwise the loss of the selection below could not
    // be seen.
    leftClick(ui().CivCheck(5));  // Greek: no Legion
    ASSERT_EQ(selected(), 5);
    const auto before = colours();
    leftClick(legion);
    EXPECT_TRUE(legion->value());
    EXPECT_EQ(foreColorIndex(legion), LightMagenta);
    EXPECT_FALSE(legion->strikeThrough());
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(colours(), before);
    leftClick(legion);
    EXPECT_FALSE(legion->value());
    EXPECT_EQ(foreColorIndex(legion), White);
    EXPECT_TRUE(legion->strikeThrough());
    // The second click brings back exactly the Greek row, yet Greek is not selected again: the
    // selection isn't worked out from the ticks.
    EXPECT_EQ(selected(), -1);
    // The space bar on the focused box flips it the same way.
    legion->setFocus();
    QTest::keyClick(legion, Qt::Key_Space);
    EXPECT_TRUE(legion->value());
    EXPECT_FALSE(legion->strikeThrough());
}

TEST_F(ChooserTest, ChoosingEachCivilizationTicksItsRowAndMatchMarksItAlone)
{
    open();
    for (int civ = 0; civ < kCivilizationCount; ++civ) {
        const std::string name = civilizationName(civ).toStdString();
        // Only the boxes in which the rows differ change.
        const ChooserTicks before = ticks();
        // New spies are made for each civilization, so their counts cover this one click and
        // nothing before it.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int p = 1; p <= kChooserItemCount; ++p)
            spies.push_back(std::make_unique<QSignalSpy>(ui().boxAt(p), &QCheckBox::toggled));
        leftClick(ui().CivCheck(civ));
        int changes = 0;
        for (const auto& spy : spies)
            changes += int(spy->count());
        // The exclusive or leaves the boxes in which the old ticks and the new row differ. Equal
        // counts mean that each of them flipped once. Clearing all boxes first and then ticking
        // the row would give more changes and fail here.
        EXPECT_EQ(changes, int((before ^ civItems(civ)).count())) << name;

        EXPECT_EQ(selected(), civ) << name;
        EXPECT_EQ(ticks(), civItems(civ)) << name;
        expectLooksFollowTicks(name);
        // Clicking the selected civilization again changes nothing.
        leftClick(ui().CivCheck(civ));
        EXPECT_EQ(selected(), civ) << name;
        EXPECT_EQ(ticks(), civItems(civ)) << name;

        ui().MatchCommand->click();
        EXPECT_EQ(colours(), greenOnly(civ)) << name;
        EXPECT_EQ(selected(), civ) << name;  // Match leaves the selection

        // Ticking any box afterwards drops the selection, not the marks.
        CheckBox* box = ui().boxAt(1 + (civ * 7) % kChooserItemCount);
        // The position moves by 7 with each civilization and stays within 1 to kChooserItemCount;
        // civilization 3 gives 1 + 21 = 22. The click also leaves one wrong box behind, so the
        // next civilization starts from ticks that match no row by design.
        leftClick(box);
        EXPECT_EQ(selected(), -1) << name;
        EXPECT_EQ(colours(), greenOnly(civ)) << name;
    }
}

TEST_F(ChooserTest, ChoosingOverridesHandTicksAndKeepsEarlierMarks)
{
    open();
    leftClick(ui().InfantryCheck(0));  // Broad Swordsman, which Greek lacks
    ui().MatchCommand->click();
    const auto marks = colours();
    leftClick(ui().CivCheck(5));
    EXPECT_FALSE(ui().InfantryCheck(0)->value());
    EXPECT_TRUE(ui().InfantryCheck(0)->strikeThrough());
    EXPECT_EQ(colours(), marks);
    // The totals 44, 51 and 37 show that a row replaces the former ticks. If rows were added to
    // each other, the count could not fall from 51 to 37.
    EXPECT_EQ(ticks().count(), 44u);
    leftClick(ui().CivCheck(11));
    EXPECT_EQ(ticks().count(), 51u);  // Phoenician
    leftClick(ui().CivCheck(7));
    EXPECT_EQ(ticks().count(), 37u);  // Macedonian
}

TEST_F(ChooserTest, ARightOrMiddlePressChoosesButLeavesNoneSelectedWhenBoxesChanged)
{
    open();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        ui().ClearCommand->click();
        chooser().activate();
        // The press ticks the row, and those box changes drop the selection as any box change
        // does. No completed left click follows to set it again, so the row stands with no
        // civilization selected.
        press(ui().CivCheck(10), button);  // Persian, not selected, row differs
        EXPECT_EQ(ticks(), civItems(10));
        EXPECT_EQ(selected(), -1);
        // Selected first, no box changes: it stays selected.
        ui().CivCheck(10)->setValue(true);
        chooser().activate();
        press(ui().CivCheck(10), button);
        EXPECT_EQ(selected(), 10);
        EXPECT_EQ(ticks(), civItems(10));
    }
}

TEST_F(ChooserTest, MatchDerivesTheMarksFromTheTicksOfEachClick)
{
    open();
    // A civilization matches when it has all the ticked items. With no ticks there is nothing it
    // could lack.
    ui().MatchCommand->click();  // nothing ticked: every civilization matches
    EXPECT_EQ(colours(), std::vector<int>(kCivilizationCount, Green));

    leftClick(ui().InfantryCheck(2));  // Legion
    EXPECT_EQ(colours(), std::vector<int>(kCivilizationCount, Green));  // marks wait for Match
    ui().MatchCommand->click();
    std::vector<int> legion(kCivilizationCount, White);
    for (int civ : {0, 1, 3, 10, 11, 12})
        legion[std::size_t(civ)] = Green;
    EXPECT_EQ(colours(), legion);
    // A second Match on the same ticks must give the same marks, since it works from the ticks and
    // not from the colours it left before.
    ui().MatchCommand->click();
    EXPECT_EQ(colours(), legion);

    leftClick(ui().RoRCheck(2));  // Fire Galley
    ui().MatchCommand->click();
    std::vector<int> both(kCivilizationCount, White);
    // Both items are required together, so of the six civilizations with the Legion only 0 and 1
    // stay green. A further tick can take marks away but can't add any.
    both[0] = both[1] = Green;
    EXPECT_EQ(colours(), both);

    // No civilization has all nine of these items, so Match must also be able to end with no green
    // at all.
    for (int i = 0; i < 9; ++i)
        ui().RoRCheck(i)->setValue(true);
    ui().MatchCommand->click();
    EXPECT_EQ(colours(), std::vector<int>(kCivilizationCount, White));
}

TEST_F(ChooserTest, ClearWhitensDeselectsAndUnticksButKeepsTheHasItemBox)
{
    open();
    ui().ClearCommand->click();  // fresh window: the expansion civilizations turn white
    EXPECT_EQ(colours(), std::vector<int>(kCivilizationCount, White));

    leftClick(ui().CivCheck(12));
    ui().MatchCommand->click();
    chooser().activate();
    // The right press copies the Legion's tick into the hidden has-item box, which gives that box
    // a value that Clear could wrongly wipe.
    press(ui().InfantryCheck(2), Qt::RightButton);  // ticked Legion: has-item box ticked
    ASSERT_TRUE(ui().HebbenCheck->value());
    // Match is disabled by hand, so that the check below proves that Clear enables it and not that
    // it was enabled all along.
    ui().MatchCommand->setEnabled(false);
    ui().ClearCommand->click();
    EXPECT_EQ(colours(), std::vector<int>(kCivilizationCount, White));
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(ticks().count(), 0u);
    expectLooksFollowTicks("cleared");
    EXPECT_TRUE(ui().HebbenCheck->value());
    EXPECT_TRUE(ui().MatchCommand->isEnabled());
    EXPECT_TRUE(ui().MEUnits->menuAction()->isEnabled());
}

TEST_F(ChooserTest, EachGroupEntryTicksOrUnticksExactlyItsBoxes)
{
    open();
    for (const GroupMenuRow& row : groupMenuRows()) {
        if (row.kind != GroupMenuRowKind::Entry)
            continue;
        ASSERT_TRUE(ui().entries.count(row.member)) << row.member;
        EXPECT_EQ(ui().entries.at(row.member)->text(), QString::fromLatin1(row.caption)) << row.member;
        // The expected set is built from the pair that the row names. Positions count from 1 and
        // bits from 0, hence the - 1.
        ChooserTicks boxes;
        for (const ChooserBox& b : groupMenuPairs()[std::size_t(row.pair)])
            boxes.set(std::size_t(chooserPosition(b) - 1));

        ui().ClearCommand->click();
        // A selecting entry starts from no ticks and an unselecting one from all boxes ticked.
        // Compared with boxes or its complement, both a box the entry missed and one it should
        // have left alone show up.
        if (!row.select)
            for (int p = 1; p <= kChooserItemCount; ++p)
                ui().boxAt(p)->setValue(true);
        triggerEntry(row.member);
        EXPECT_EQ(ticks(), row.select ? boxes : ~boxes) << row.member;
        expectLooksFollowTicks(row.member);
    }
}

TEST_F(ChooserTest, GroupEntriesByTheirNamedHandlers)
{
    open();
    chooser().MEUnitsInfantrySelectAll_Click();
    // Seven are the six boxes of the Infantry frame and the Slinger, which sits in the Rise of
    // Rome frame.
    EXPECT_EQ(ticks().count(), 7u);
    EXPECT_TRUE(ui().RoRCheck(4)->value());  // Slinger
    // The Slinger belongs to the archers' entry as well, so this one unticks it while the infantry
    // boxes stay ticked.
    chooser().MEUnitsArchersUnSelectAll_Click();
    EXPECT_FALSE(ui().RoRCheck(4)->value());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(ui().InfantryCheck(i)->value());
    // The Slinger is ticked again to show that the academy entry leaves it alone, although the
    // infantry entry includes it.
    ui().RoRCheck(4)->setValue(true);
    chooser().MEUnitsInfantryUnSelectAcademy_Click();
    EXPECT_TRUE(ui().RoRCheck(4)->value());
    EXPECT_FALSE(ui().InfantryCheck(3)->value());

    // An entry that changes nothing keeps the selection; one that changes a box drops it.
    leftClick(ui().CivCheck(11));  // Phoenician has every tower
    chooser().MEBuildingsTowers_Click();
    EXPECT_EQ(selected(), 11);
    // The elephants are spread over three frames, so one entry has to reach Archers, Cavalry and
    // Rise of Rome.
    chooser().MEUnitsOtherUnSelectElephants_Click();
    EXPECT_EQ(selected(), -1);
    EXPECT_FALSE(ui().ArcherCheck(3)->value());
    EXPECT_FALSE(ui().CavalryCheck(4)->value());
    EXPECT_FALSE(ui().RoRCheck(0)->value());

    // "Unselect All" reaches units only.
    chooser().MEUnitsUnSelectAll_Click();
    // Technologies take positions 32 to 55 and must still hold the Phoenician row. Of the Rise of
    // Rome boxes, at 56 to 64, those from index 5 on must keep theirs too.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(ui().TechnologieCheck(i)->value(), civHasItem(11, 32 + i)) << i;
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(ui().RoRCheck(i)->value(), civHasItem(11, 56 + i)) << i;
    EXPECT_TRUE(ui().BuildingCheck(0)->value());
}

TEST_F(ChooserTest, ARightPressOnEachBoxOpensItsInformationWithTheHasItemBoxSet)
{
    open();
    leftClick(ui().CivCheck(4));  // Egyptian: some boxes ticked, some not
    for (int p = 1; p <= kChooserItemCount; ++p) {
        CheckBox* box = ui().boxAt(p);
        const bool ticked = box->value();
        // The information window of the previous press may be the active one, so the chooser is
        // made active again before the next press.
        chooser().activate();
        // Odd positions get the right button and even ones the middle button, so both are tried
        // across the boxes.
        press(box, p % 2 ? Qt::RightButton : Qt::MiddleButton);
        EXPECT_EQ(form<InfoForm>().caption(), QStringLiteral("Information on ") + chooserCaption(p)) << p;
        EXPECT_TRUE(form<InfoForm>().visible()) << p;
        // The has-item box must follow the pressed box in both directions, from ticked to unticked
        // and back, and the press itself must not flip the box it asks about.
        EXPECT_EQ(ui().HebbenCheck->value(), ticked) << p;
        EXPECT_EQ(box->value(), ticked) << p;
    }
    EXPECT_EQ(selected(), 4);  // no box changed
    EXPECT_TRUE(chooser().visible());
    EXPECT_TRUE(chooser().enabled());

    // A left press opens nothing and writes nothing.
    form<InfoForm>().Unload();
    const bool hebben = ui().HebbenCheck->value();
    // The handler is called directly with the box index first and the button second. Here 1 is the
    // left button, which it ignores; the later call with 2 is the right one and opens the
    // information on Boats box 5.
    chooser().InfantryCheck_MouseDown(3, 1, 0, 0, 0);
    EXPECT_FALSE(form<InfoForm>().isLoaded());
    EXPECT_EQ(ui().HebbenCheck->value(), hebben);
    chooser().BoatCheck_MouseDown(5, 2, 0, 0, 0);
    EXPECT_EQ(form<InfoForm>().caption(), QStringLiteral("Information on Juggernaught"));
}

TEST_F(ChooserTest, GoBackEscAndTheCloseBoxUnloadAndTheNextOpeningStartsAfresh)
{
    open();
    // The main screen is put into the state that going back has to undo: disabled and minimized.
    form<OpstartForm>().setEnabled(false);
    form<OpstartForm>().setWindowState(WindowState::Minimized);
    leftClick(ui().CivCheck(0));
    ui().ExitCommand->click();
    EXPECT_FALSE(chooser().isLoaded());
    EXPECT_FALSE(programEnded());
    EXPECT_TRUE(form<OpstartForm>().enabled());
    EXPECT_EQ(form<OpstartForm>().windowState(), WindowState::Normal);

    chooser().Show();
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(ticks().count(), 0u);
    // Light grey here shows that the window was built anew, because Match and Clear both remove
    // that colour.
    EXPECT_EQ(foreColorIndex(ui().CivCheck(2)), LightGrey);
    QTest::keyClick(chooser().window(), Qt::Key_Escape);
    EXPECT_FALSE(chooser().isLoaded());

    chooser().Show();
    // The main screen is disabled once more, so that the close box has to enable it by itself and
    // can't profit from the earlier ways out.
    form<OpstartForm>().setEnabled(false);
    chooser().window()->close();
    EXPECT_FALSE(chooser().isLoaded());
    EXPECT_TRUE(form<OpstartForm>().enabled());
    EXPECT_FALSE(programEnded());
}

TEST_F(ChooserTest, AfterAQuickStartEveryWayOfClosingEndsTheProgram)
{
    for (int way = 0; way < 3; ++way) {
        resetProgramEnded();
        // All forms are destroyed so that the main screen is loaded afresh and hidden in each
        // round. One still visible would keep the program running.
        forms().destroyAll();
        form<OpstartForm>().Load();  // loaded, never shown
        chooser().Show();
        ui().ExitCommand->setText(QStringLiteral("Exit"));
        if (way == 0)
            ui().ExitCommand->click();
        else if (way == 1)
            QTest::keyClick(chooser().window(), Qt::Key_Escape);
        else
            chooser().window()->close();
        EXPECT_TRUE(programEnded()) << way;
    }
}

TEST_F(ChooserTest, CursorsFollowTheOption)
{
    open();
    EXPECT_FALSE(showsArrow(chooser().window()));
    for (QWidget* b : {static_cast<QWidget*>(ui().MatchCommand), static_cast<QWidget*>(ui().ClearCommand),
                       static_cast<QWidget*>(ui().ExitCommand)}) {
        EXPECT_FALSE(showsArrow(b));
        // Comparing cache keys shows that the buttons use the very pixmap of the shared cursor,
        // not just some cursor other than the arrow.
        EXPECT_EQ(b->cursor().pixmap().cacheKey(), aboutButtonCursor().pixmap().cacheKey());
    }
    EXPECT_TRUE(showsArrow(ui().InfantryCheck(0)));
    EXPECT_TRUE(showsArrow(ui().CivCheck(0)));

    chooser().Unload();
    // The option is changed while the chooser is unloaded, so the next opening is what has to
    // apply it.
    setMultipleCursors(false);
    chooser().Show();
    EXPECT_TRUE(showsArrow(chooser().window()));
    for (QWidget* b : {static_cast<QWidget*>(ui().MatchCommand), static_cast<QWidget*>(ui().ClearCommand),
                       static_cast<QWidget*>(ui().ExitCommand)})
        EXPECT_TRUE(showsArrow(b));
}

TEST_F(ChooserTest, RenderedCaptionsShowTheirColoursOnBlack)
{
    open();
    leftClick(ui().CivCheck(15));
    ui().MatchCommand->click();
    const QImage image = chooser().window()->grab().toImage();
    // The picture is saved only when the variable names a folder; a normal run writes nothing.
    if (const QByteArray dir = qgetenv("TORNWICK_RENDER_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/chooser.png"));

    auto count = [&](QWidget* w, const QColor& colour) {
        const QRect r(w->mapTo(chooser().window(), QPoint(0, 0)), w->size());
        int n = 0;
        // The loop runs over window coordinates and scales them to the image, which is larger on a
        // screen with a device pixel ratio above 1. At a ratio of 2, window column 10 reads image
        // column 20. Only exact colours count, so softened letter edges are left out.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x * image.width() / chooser().window()->width(),
                                      y * image.height() / chooser().window()->height())
                         .rgb()
                     == colour.rgb();
        return n;
    };
    // Yamato has Hoplite, lacks Legion; its option is green after Match.
    EXPECT_GT(count(ui().InfantryCheck(3), paletteColor(LightMagenta)), 20);
    // A ticked box still contains white from its indicator, so white can't be used to prove that
    // its caption isn't white. An unticked box has no magenta part at all, which allows the strict
    // zero below.
    EXPECT_EQ(count(ui().InfantryCheck(3), paletteColor(White)) > 0, true);  // the indicator face
    EXPECT_GT(count(ui().InfantryCheck(2), paletteColor(White)), 20);
    EXPECT_EQ(count(ui().InfantryCheck(2), paletteColor(LightMagenta)), 0);
    EXPECT_GT(count(ui().CivCheck(15), paletteColorOnDark(Green)), 10);
    EXPECT_GT(count(ui().InfantryCheck(2), QColor(Qt::black)), 500);  // black background

    // Every civilization's name reads on its black ground: the match in
    // green, the others in white and light grey.
    EXPECT_EQ(foreColorIndex(ui().CivCheck(15)), Green);
    for (int i = 0; i < kCivilizationCount; ++i) {
        OptionButton* b = ui().CivCheck(i);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The style tells where the caption begins after the indicator. Without this the white
        // indicator could be measured in place of the letters.
        const QRect contents = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        const QRect text = b->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, b->text().trimmed());
        // The text's rectangle is cut to the contents area, so that pixels beyond the caption
        // don't count when it is wider than its place.
        EXPECT_GE(test::lowestContrastOnGround(b, text & contents), 4.5) << b->text().toStdString();
    }
}
